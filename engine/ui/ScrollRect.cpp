/*
 * Scrolls a content rectangle within a view by changing its anchored position, driven by drags,
 * velocity, scrollbars and the normalized setters. updateBounds() measures both rectangles in the
 * view's space, and calculateOffset() and the normalized arithmetic read that result, so it has to
 * be refreshed after a move. The drag handlers place the content directly; lateUpdate() first
 * takes in scrollbar changes, then springs or glides, measures the drag's velocity and last
 * reports a change to the bars and listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

// A critically damped spring towards `target` reaching it in about `smoothTime`
// (the usual closed-form approximation of its exponential).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never overshoot.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    // out equals target here, so the velocity becomes 0 and the spring stops; dt must be above 0
    // for the division.
    velocity = (out - target) / dt;
  }
  return out;
}

// Pulling content past the view's edge moves it less and less.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  // Example: 100 past the edge of a 200 view gives 1 - 1 / 1.275 = 0.216, so 43 units are shown.
  // The factor stays below 1, so the content can't be pulled further than one view size.
  float k = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
  return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

bool approximately(float a, float b) {
  // The tolerance is relative for large values, with a fixed floor so that values near 0 can still
  // match.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::updateBounds() const {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view) return;
  Rect vr = view->rect();
  // The view is measured in its own space, so its rect needs no transform.
  viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
  if (!c) {
    contentBounds_ = {};
    return;
  }
  // The content's corners in the view's space.
  glm::mat4 toView = view->worldToLocal() * c->localToWorld();
  Rect cr = c->rect();
  // Starts inverted, so the first corner sets both ends. All four corners are needed because a
  // rotated content's extremes may lie at any of them.
  Vector2 mn(std::numeric_limits<float>::max()), mx(std::numeric_limits<float>::lowest());
  for (Vector2 corner : {Vector2(cr.xMin(), cr.yMin()), Vector2(cr.xMin(), cr.yMax()),
                         Vector2(cr.xMax(), cr.yMax()), Vector2(cr.xMax(), cr.yMin())}) {
    glm::vec4 p = toView * glm::vec4(corner, 0.0f, 1.0f);
    mn = glm::min(mn, Vector2(p.x, p.y));
    mx = glm::max(mx, Vector2(p.x, p.y));
  }
  // Content smaller than the view counts as the view's size, grown away from its pivot:
  // scrolling is only possible when the content is larger.
  Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
  Vector2 excess = viewBounds_.size() - size;
  Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] <= 0) continue;
    // Example: view height 100, content height 40, pivot y 1: the centre drops by 60 * 0.5 = 30
    // and the size becomes 100, so the top edge stays where it was and the extra space lies below.
    centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
    size[axis] = viewBounds_.size()[axis];
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that brings the content back over the view once it has moved by delta; 0
// on an axis that is covered or locked. Content 0 to 300 in a view 0 to 100, moved by 20, leaves a
// gap at the low end, so the offset is 0 - 20 = -20. The 0.001 margins keep rounding noise from
// starting the spring.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
  Vector2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
  if (horizontal) {
    float minOffset = viewBounds_.min.x - mn.x, maxOffset = viewBounds_.max.x - mx.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    float minOffset = viewBounds_.min.y - mn.y, maxOffset = viewBounds_.max.y - mx.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 now = c->anchoredPosition();
  // A locked axis keeps its present position, whatever the drag or velocity asked for.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  c->setAnchoredPosition(position);
  updateBounds();
}

float ScrollRect::normalized(int axis) const {
  updateBounds();
  float content = contentBounds_.size()[axis], view = viewBounds_.size()[axis];
  // Content that fits has no range to divide by, so the answer is one end or the other.
  if (content <= view || approximately(content, view))
    return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (content - view);
}

void ScrollRect::setNormalized(float value, int axis) {
  RectTransform* c = content.get();
  if (!c || !std::isfinite(value)) return;
  updateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // Example: view 0 to 100 and content size 300 hide 200, so value 0.25 puts the content's low
  // edge at -50. normalized() then gives 50 / 200 = 0.25 again.
  float contentMin = viewBounds_.min[axis] - value * hidden;
  Vector2 position = c->anchoredPosition();
  float target = position[axis] + contentMin - contentBounds_.min[axis];
  if (std::abs(position[axis] - target) <= 0.01f) return;
  position[axis] = target;
  c->setAnchoredPosition(position);
  // Only this axis stops, or its old glide would carry the content off the position just set.
  velocity_[axis] = 0;
  updateBounds();
}

Vector2 ScrollRect::normalizedPosition() const {
  return {normalized(0), normalized(1)};
}
void ScrollRect::setNormalizedPosition(Vector2 v) {
  setNormalized(v.x, 0);
  setNormalized(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const {
  return normalized(0);
}
void ScrollRect::setHorizontalNormalizedPosition(float v) {
  setNormalized(v, 0);
}
float ScrollRect::verticalNormalizedPosition() const {
  return normalized(1);
}
void ScrollRect::setVerticalNormalizedPosition(float v) {
  setNormalized(v, 1);
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!isActiveAndEnabled() || !content || !view) return;
  updateBounds();
  // The cursor is taken in the view's space, not the content's: the content moves under the drag,
  // which would shift the cursor's own coordinates.
  pointerStartLocalCursor_ = view->screenPointToLocal(e.position).value_or(Vector2(0.0f));
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!dragging_ || !isActiveAndEnabled() || !content || !view) return;
  std::optional<Vector2> cursor = view->screenPointToLocal(e.position);
  if (!cursor) return;
  updateBounds();
  // Measured from the start of the drag rather than the last event, so rubber-band resistance does
  // not build up over events.
  Vector2 position = contentStartPosition_ + (*cursor - pointerStartLocalCursor_);
  // contentBounds_ describes the content where it is now, so the delta is taken from its present
  // position, not from the drag's start.
  Vector2 offset = calculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The full correction is already added; subtracting the damped part lets the content stay a
    // little past the edge. Clamped skips this and stops at the edge.
    if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = Vector2(0.0f);
}

void ScrollRect::syncScrollbars() {
  // A bar moved by someone else since the content last set it moves the content.
  Scrollbar* h = horizontalScrollbar.get();
  // A negative pushed value means the bar has not been set from the content yet, so its initial
  // value must not move the content.
  if (h && horizontal && pushedHorizontal_ >= 0 && h->value() != pushedHorizontal_)
    setNormalized(h->value(), 0);
  Scrollbar* v = verticalScrollbar.get();
  if (v && vertical && pushedVertical_ >= 0 && v->value() != pushedVertical_)
    setNormalized(v->value(), 1);
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content.get();
  if (!c || !viewRect()) return;
  // Comes before the bounds are measured, so the spring below sees the position a bar asked for.
  syncScrollbars();
  updateBounds();
  float dt = Engine::current().time().unscaledDeltaTime();
  Vector2 offset = calculateOffset(Vector2(0.0f));
  // A frame without elapsed time would divide by 0 in the velocity and spring code.
  if (dt > 0) {
    if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
          float speed = velocity_[axis];
          // The target is where the edge meets the view. This runs even without inertia, so
          // released content still returns.
          position[axis] =
              smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
          if (std::abs(speed) < 1) speed = 0;
          velocity_[axis] = speed;
        } else if (inertia) {
          // The power of dt makes the slowdown independent of frame rate: 0.135 leaves about 97%
          // after 1/60 second and 13.5% after one.
          velocity_[axis] *= std::pow(decelerationRate, dt);
          if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        offset = calculateOffset(position - c->anchoredPosition());
        position += offset;
      }
      setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      Vector2 measured = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends towards the measured speed, by 20% at dt 0.02, so one uneven frame does not decide
      // the glide after release.
      velocity_ = glm::mix(velocity_, measured, std::min(dt * 10.0f, 1.0f));
    }
  }
  if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      c->anchoredPosition() != prevPosition_) {
    Vector2 normal = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.get()) {
      h->setValueWithoutNotify(normal.x);
      // Read back rather than storing normal.x: the bar clamps, so an elastic 1.2 is held as 1 and
      // would otherwise look like a move by someone else.
      pushedHorizontal_ = h->value();
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
      v->setValueWithoutNotify(normal.y);
      pushedVertical_ = v->value();
    }
    onValueChanged.invoke(normal);
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    // Stored after the listeners ran, so a move they make is not reported again next frame.
    prevPosition_ = c->anchoredPosition();
  }
}

}  // namespace engine
