/*
 * Checks where canvases tied to a camera or placed in the world end up, and which screen points
 * hit them. Each test builds a fresh World with one canvas and one box, runs a frame before it
 * measures, then compares positions or asks the EventSystem for a raycast at chosen pixels.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "support/World.h"

namespace engine::testing {
namespace {

Camera& makeCamera(Vector3 position, bool orthographic, const char* tag = "Untagged") {
  auto& o = SceneObject::create("camera");
  o.tag = tag;
  o.transform().localPosition = position;
  auto& cam = o.addComponent<Camera>();
  cam.orthographic = orthographic;
  cam.orthographicSize = 9.6f;  // 1920 pixels high: a hundredth of a unit a pixel
  return cam;
}

TEST(Canvas, CameraCanvasFillsTheCamerasViewAndIsHitThroughIt) {
  World w;
  Camera& cam = makeCamera({0, 0, -10}, true);
  auto& c = makeCanvas();
  auto& canvas = *c.getComponent<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  // The camera stands at z -10, so a plane 10 in front of it lies at z 0, where the box is
  // expected below.
  canvas.planeDistance = 10;
  auto log = makeEventLog();
  auto& box = makeBox("box", c, {100, 0}, {100, 100});
  box.addComponent<Listener>(log, "box");
  w.frame();

  EXPECT_NEAR(c.transform().lossyScale().x, 0.01f, 1e-6);
  Vector3 at = box.transform().position();
  // Canvas x 100 at 0.01 a pixel is world x 1, which the camera maps back to pixel 540 + 100 =
  // 640.
  EXPECT_NEAR(at.x, 1, 1e-4);
  EXPECT_NEAR(at.y, 0, 1e-4);
  EXPECT_NEAR(at.z, 0, 1e-4);
  EXPECT_NEAR(cam.worldToScreenPoint(at).x, 640, 1e-2);

  w.tap(640, 960);
  EXPECT_EQ(log->size(), 5u);
  // The box covers x 590 to 690, so 700 misses it by 10 pixels.
  EXPECT_EQ(w.engine().service<EventSystem>().raycast({700, 960}), nullptr);
}

TEST(Canvas, WorldCanvasIsHitThroughTheMainCameraOnly) {
  World w;
  auto& c = makeCanvas();
  auto& canvas = *c.getComponent<Canvas>();
  canvas.renderMode = RenderMode::WorldSpace;
  auto& rt = static_cast<RectTransform&>(c.transform());
  rt.localPosition = {5, 0, 0};
  rt.localScale = {0.01f, 0.01f, 0.01f};
  rt.setSizeDelta({200, 200});
  auto& box = makeBox("box", c, {0, 0}, {200, 200});
  auto& events = w.engine().service<EventSystem>();
  w.frame();
  EXPECT_EQ(events.raycast({540, 960}), nullptr);  // no camera to see it

  // The tag makes this the camera the canvas is seen through, since worldCamera is not set here.
  // No frame runs before the next raycast, so the camera must be found at the time of the call.
  Camera& cam = makeCamera({5, 0, -10}, false, "MainCamera");
  EXPECT_EQ(events.raycast({540, 960}), &box);
  // 200 units at scale 0.01 make the box 2 wide around x 5. It ends at x 6, so 5.9 hits and 6.1
  // misses.
  Vector3 edge = cam.worldToScreenPoint({5.9f, 0, 0});
  EXPECT_EQ(events.raycast({edge.x, edge.y}), &box);
  edge = cam.worldToScreenPoint({6.1f, 0, 0});
  EXPECT_EQ(events.raycast({edge.x, edge.y}), nullptr);

  // Turned away from the camera it is not hit.
  rt.setLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(events.raycast({540, 960}), nullptr);
}

}  // namespace
}  // namespace engine::testing
