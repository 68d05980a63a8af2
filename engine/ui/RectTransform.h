#pragma once
// RectTransform: a transform that places a rectangle inside its parent's rectangle.
//
// The pivot sits at anchoredPosition from the anchor reference point (the point of
// the anchor box at the pivot's fractions); the size is the anchor box plus
// sizeDelta. Local position stays the truth the core reads: the setters below move
// it, and a change of this rectangle keeps every rect child's anchored position.
// Create objects with SceneObject::createWith<RectTransform>(name, parent); a new one
// starts at local position 0, so builders set its anchored position.
#include <array>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
struct ScreenRay;

class RectTransform : public Transform {
  ENGINE_TYPE(RectTransform, Transform)

 public:
  // Anchors and pivot are fractions of the parent's rectangle and of this one.
  Vector2 anchorMin() const { return anchorMin_; }  // (0.5, 0.5) at first
  Vector2 anchorMax() const { return anchorMax_; }  // (0.5, 0.5) at first
  Vector2 pivot() const { return pivot_; }          // (0.5, 0.5) at first
  void setAnchorMin(Vector2 v);                     // keeps the anchored position
  void setAnchorMax(Vector2 v);
  void setAnchors(Vector2 min, Vector2 max);
  void setPivot(Vector2 v);  // keeps the anchored position: the rectangle moves

  Vector2 anchoredPosition() const;  // pivot relative to the anchor reference point
  void setAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }  // (100, 100) at first
  void setSizeDelta(Vector2 v);
  Rect rect() const;  // in local space, relative to the pivot

  RectTransform* parentRect() const;  // the parent when it is a rect transform
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> worldCorners() const;
  // The point of the rectangle's plane under a screen point, in local space; none
  // when the plane is edge-on or the object has no canvas above it.
  std::optional<Vector2> screenPointToLocal(Vector2 screen) const;
  bool containsScreenPoint(Vector2 screen) const;  // min edges inside, max edges outside
  // The rectangle's centre in screen pixels (origin bottom-left), where a touch lands on
  // it; none without a canvas above it or, in world space, a camera to see it.
  std::optional<Vector2> screenPoint() const;
  // Where a ray meets the rectangle's plane, in local space; none when it runs along
  // the plane or (for a camera ray) meets it behind the camera.
  std::optional<Vector2> localPointOnPlane(const ScreenRay& ray) const;

 private:
  Vector2 anchorReference() const;
  template <class F>
  void changeLayout(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
