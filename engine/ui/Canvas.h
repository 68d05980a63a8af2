#pragma once
// Canvas: the root of a user interface. A root screen-space canvas is laid over the
// screen: its rectangle is the screen size divided by the scale factor (from a
// CanvasScaler on the same object, else 1).
//   overlay              centred on the screen, scaled by the scale factor: a world unit
//                        is a screen pixel
//   camera (worldCamera) planeDistance in front of the camera, facing it, scaled to fill
//                        its view; without a camera it is laid out as an overlay
//   world                placed by its scene like any object; hit through worldCamera,
//                        else the main camera
// The event system applies the layout each frame before pointer events, and when the
// canvas or its scaler is enabled.
//
// Order (one rule for drawing, bottom first, and for pointer hits, top first), by the
// root canvas: canvases seen through a camera (camera and world space) in the order
// their cameras draw (ascending depth, then creation), each drawn right after its
// camera's 3D pass; then overlays (and camera canvases without a camera) over
// everything; within each, the higher sorting order on top, then the later created.
// Inside a canvas, hierarchy order: children over their parent, later siblings over
// earlier ones, later components over earlier ones.
#include <compare>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A canvas's place in the order above; the lower is drawn first.
struct CanvasOrder {
  bool overlay = false;
  int cameraRank = 0;  // place of its camera among the cameras in drawing order
  int sortingOrder = 0;
  std::uint64_t serial = 0;
  auto operator<=>(const CanvasOrder&) const = default;
};

// A ray from a screen point into a canvas's world.
struct ScreenRay {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
  bool fromCamera = false;  // only points in front of the origin count
};

class Canvas : public Component {
  ENGINE_TYPE(Canvas, Component)

 public:
  Canvas();

  // Fields.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;  // higher is drawn (and hit) on top
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;  // camera mode: distance in front of the camera

  // Queries.
  RectTransform* rectTransform() const;  // null when the object was made with a plain transform
  bool isRootCanvas() const;             // no enabled canvas above it
  Canvas& rootCanvas() const;            // the outermost enabled canvas at or above it
  float scaleFactor() const;             // of the root canvas, as last applied
  float referencePixelsPerUnit() const;  // the scaler's, else 100
  // The ray through a screen point (pixels, origin bottom-left); none when the
  // canvas cannot be hit from the screen (world space without a camera).
  std::optional<ScreenRay> screenRay(Vector2 screen) const;
  std::uint64_t serial() const { return serial_; }  // creation order
  // The camera its pointer rays come from: none for an overlay (or a camera canvas
  // without a camera), the world camera or else the main camera in world space.
  Camera* eventCamera() const;
  bool drawnAsOverlay() const;  // its root is an overlay, or a camera canvas without a camera
  CanvasOrder order() const;    // see the order above

  // Lays a root screen-space canvas over the screen (also done each frame).
  void applyScreen();

  void onEnable() override;
  void onDisable() override;

 private:
  std::uint64_t serial_ = 0;
  float scaleFactor_ = 1.0f;
  LogOnce noRect_;
};

}  // namespace engine
