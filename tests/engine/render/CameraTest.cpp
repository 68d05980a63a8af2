/*
 * Checks how a camera maps world points to pixels and back, which camera counts as the main one,
 * and where a ray through a screen point starts and leads. A screen point holds pixels in x and y,
 * from the bottom left, and the distance along the view in z. Expected values follow from the
 * screen size, the view size and the camera's place.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// The tolerance applies to each component by itself, in the caller's units: world units for world
// points, pixels for screen x and y.
void expectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Camera, WorldAndScreenPointsRoundTrip) {
  World w;
  struct Row {
    const char* name;
    bool orthographic;
    Vector3 position, euler;
  } rows[] = {
      {"orthographic", true, {0, 0, -10}, {0, 0, 0}},
      {"orthographic, turned and moved", true, {3, -2, 5}, {10, 30, 15}},
      {"perspective", false, {0, 0, -10}, {0, 0, 0}},
      {"perspective, turned and moved", false, {3, -2, 5}, {10, 30, 15}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 7, 0.5f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto& o = SceneObject::create("cam");
    o.transform().localPosition = r.position;
    o.transform().setEulerAngles(r.euler);
    auto& cam = o.addComponent<Camera>();
    cam.orthographic = r.orthographic;
    for (const auto& p : points) {
      // The z of s carries the distance ahead, which the way back needs to find the same point
      // along the line of sight.
      const Vector3 s = cam.worldToScreenPoint(p);
      expectNear(cam.screenToWorldPoint(s), p, 1e-3f);
    }
    // The point straight ahead is the screen centre at its distance.
    const Vector3 ahead = o.transform().position() + o.transform().forward() * 7.0f;
    // Half of a 1080 x 1920 screen, whatever the projection or turn of the camera.
    expectNear(cam.worldToScreenPoint(ahead), {540, 960, 7}, 1e-2f);
    o.setActive(false);
  }
}

TEST(Camera, ScreenEdgesFollowSizeFieldOfViewAndPixelSize) {
  World w;
  w.engine().service<Device>().setScreenSize(720, 1280);
  auto& o = SceneObject::create("cam");
  o.transform().localPosition = {0, 0, -10};
  auto& cam = o.addComponent<Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 8;  // 16 units high, 9 wide on a 720 x 1280 screen
  EXPECT_EQ(cam.pixelWidth(), 720);
  EXPECT_EQ(cam.pixelHeight(), 1280);
  // The top right corner: half the height is 8, half the width 8 x 720 / 1280 = 4.5, and the depth
  // is 0 - (-10) = 10.
  expectNear(cam.worldToScreenPoint({4.5f, 8, 0}), {720, 1280, 10}, 1e-3f);
  // The pointer at a screen point with depth 0 lies on the camera's plane.
  expectNear(cam.screenToWorldPoint({0, 0, 0}), {-4.5f, -8, -10}, 1e-4f);

  cam.orthographic = false;
  cam.fieldOfView = 90;  // at distance d the view is 2d high
  // The point is 5 ahead, where half the view is 5 high, so y = 5 meets the top edge at 1280 and x
  // = 0 the middle at 360.
  expectNear(cam.worldToScreenPoint({0, 5, -5}), {360, 1280, 5}, 1e-2f);

  // A target texture takes the place of the screen for sizes and aspect: 100 / 50 = 2.
  cam.targetTexture = RenderTexture::create(100, 50);
  EXPECT_EQ(cam.pixelWidth(), 100);
  EXPECT_EQ(cam.pixelHeight(), 50);
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
}

TEST(Camera, MainIsTheFirstActiveEnabledOneTaggedMainCamera) {
  World w;
  EXPECT_EQ(Camera::main(), nullptr);
  // Created first but left untagged: it stays active and enabled throughout, so the final null
  // shows that the tag is required.
  auto& other = SceneObject::create("other").addComponent<Camera>();
  auto& first = SceneObject::create("first");
  first.tag = "MainCamera";
  auto& a = first.addComponent<Camera>();
  auto& second = SceneObject::create("second");
  second.tag = "MainCamera";
  auto& b = second.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &a);
  a.setEnabled(false);
  EXPECT_EQ(Camera::main(), &b);
  second.setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  (void)other;
}

}  // namespace
}  // namespace engine::testing

namespace engine {
namespace {

// The ray through the centre of the screen runs along the view, from the near plane.
TEST(CameraRay, ThroughAScreenPointHitsWhatIsDrawnThere) {
  testing::World w;
  for (bool ortho : {true, false}) {
    auto& camObj = SceneObject::create("cam");
    camObj.transform().localPosition = {0, 0, -10};
    auto& cam = camObj.addComponent<Camera>();
    cam.orthographic = ortho;
    Vector3 onScreen = cam.worldToScreenPoint({1, 2, 0});
    Ray ray = cam.screenPointToRay(onScreen);
    // Solves origin.z + t * direction.z = 0, which gives the ray's point on the plane z = 0 where
    // the projected point lies.
    float t = (0 - ray.origin.z) / ray.direction.z;
    Vector3 at = ray.origin + ray.direction * t;
    EXPECT_NEAR(at.x, 1, 1e-3) << ortho;
    EXPECT_NEAR(at.y, 2, 1e-3) << ortho;
    EXPECT_NEAR(ray.origin.z, -10 + cam.nearClipPlane, 1e-3) << ortho;
    destroy(camObj);
    // Destruction takes effect at the end of a frame, so this one removes the camera before the
    // next round makes its own.
    w.frame();
  }
}

}  // namespace
}  // namespace engine
