#pragma once
// Graphic: the base of everything a canvas draws (images, texts); a raycast target
// while raycastTarget is on (see EventSystem.h for the hit rules). Drawn in its colour
// by the canvas renderer (CanvasRenderer.h), with the Shadow and Outline effects of its
// object under it.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public CanvasElement {
  ENGINE_TYPE(Graphic, Component)

 public:
  Graphic();  // every graphic is known to the event system from here to its destructor
  ~Graphic() override;

  // Fields.
  Color color = Color::white();
  bool raycastTarget = true;
  Ref<Material> material;  // an override; none draws with the "UI/Default" material

  // What it draws with: the override, else the engine's "UI/Default" material.
  virtual Ref<Material> materialForRendering() const;

  RectTransform* rectTransform() const;  // null when the object has a plain transform
  Canvas* canvas() const;                // the nearest canvas at or above it

  void awake() override;  // warns once when there is no rect transform
  // Its shapes in its rect transform's plane (a plain graphic draws its rect).
  void drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const override;

 private:
  friend class EventSystem;
  mutable RectTransform* rect_ = nullptr;
  mutable bool rectKnown_ = false;
  std::size_t registryIndex_ = 0;
};

}  // namespace engine
