#pragma once
// Small user-interface scenes for the ui tests: an overlay canvas over the default
// 1080 x 1920 screen, boxes placed by their centre, and a handler that logs events.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

using EventLog = std::shared_ptr<std::vector<std::string>>;
inline EventLog makeEventLog() {
  return std::make_shared<std::vector<std::string>>();
}

// Logs "<label>:<event>", drags with their delta ("a:drag(3,0)").
class Listener : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
  ENGINE_TYPE(Listener, Component)

 public:
  Listener(EventLog log, std::string label) : log_(std::move(log)), label_(std::move(label)) {}
  void onPointerEnter(PointerEventData&) override { put("enter"); }
  void onPointerExit(PointerEventData&) override { put("exit"); }
  void onPointerDown(PointerEventData&) override { put("down"); }
  void onPointerUp(PointerEventData&) override { put("up"); }
  void onPointerClick(PointerEventData&) override { put("click"); }
  void onBeginDrag(PointerEventData&) override { put("begin"); }
  void onDrag(PointerEventData& e) override {
    put("drag(" + std::to_string(static_cast<int>(e.delta.x)) + "," +
        std::to_string(static_cast<int>(e.delta.y)) + ")");
  }
  void onEndDrag(PointerEventData&) override { put("end"); }

 private:
  void put(const std::string& what) { log_->push_back(label_ + ":" + what); }
  EventLog log_;
  std::string label_;
};

// Only clicks, for tests where the other events are noise.
class ClickCounter : public Component, public PointerClickHandler {
  ENGINE_TYPE(ClickCounter, Component)

 public:
  void onPointerClick(PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

inline SceneObject& makeCanvas(std::string name = "canvas", int sortingOrder = 0) {
  SceneObject& o = SceneObject::createWith<RectTransform>(std::move(name));
  o.addComponent<Canvas>().sortingOrder = sortingOrder;
  return o;
}

// A scaler matching `reference` by width (0) or height (1).
inline CanvasScaler& addScaler(SceneObject& canvas, Vector2 reference, float match = 0) {
  auto& scaler = canvas.addComponent<CanvasScaler>();
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = reference;
  scaler.matchWidthOrHeight = match;
  return scaler;
}

// A rect object centred at `centre` (canvas units from the parent's centre), sized `size`.
inline SceneObject& makeRect(const std::string& name, SceneObject& parent, Vector2 centre,
                             Vector2 size) {
  SceneObject& o = SceneObject::createWith<RectTransform>(name, &parent);
  auto& rt = static_cast<RectTransform&>(o.transform());
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(centre);
  return o;
}

// The same with an image: a raycast target.
inline SceneObject& makeBox(const std::string& name, SceneObject& parent, Vector2 centre,
                            Vector2 size) {
  SceneObject& o = makeRect(name, parent, centre, size);
  o.addComponent<Image>();
  return o;
}

}  // namespace engine::testing
