#pragma once
// ScrollRect: a scroll view. Dragging moves its content inside the view (the
// viewport, else its own rectangle); after a drag the content glides on with its
// velocity (inertia) and springs back inside the view (elastic). Positions are the
// content's anchored position. The drag handlers are virtual for snapping views.
// Movement runs in late update on real (unscaled) time.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  ENGINE_TYPE(ScrollRect, Component)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // Fields.
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes to pull the content back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity left after one second
  Ref<RectTransform> viewport;      // none: its own rectangle
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  EventList<Vector2> onValueChanged;  // with the normalised position, when it moved

  // Velocity in canvas units per second.
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = Vector2(0.0f); }
  bool dragging() const { return dragging_; }
  // The view: the viewport, else its own rectangle. What is drawn below it is cut to it.
  RectTransform* viewRect() const;

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);

  // Drag handlers.
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;

  void lateUpdate() override;
  void onDisable() override;  // ends a drag and stops the content

 private:
  struct Bounds {
    Vector2 min{0.0f}, max{0.0f};
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  void updateBounds() const;
  Vector2 calculateOffset(Vector2 delta) const;
  void setContentAnchoredPosition(Vector2 position);
  float normalized(int axis) const;
  void setNormalized(float value, int axis);
  void syncScrollbars();

  Vector2 velocity_{0.0f};
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_{0.0f};
  Vector2 contentStartPosition_{0.0f};
  mutable Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_{0.0f};
  float pushedHorizontal_ = -1.0f, pushedVertical_ = -1.0f;  // last values given to the bars
};

}  // namespace engine
