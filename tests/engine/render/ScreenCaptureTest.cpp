#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/core/Sequence.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"
#include "support/World.h"

namespace engine::testing {
namespace {

struct Shooter : Component {
  ENGINE_TYPE(Shooter, Component)
 public:
  Ref<Texture2D> shot;
  bool blankRightAfter = false;
  Sequence capture() {
    co_await endOfFrame();
    shot = ScreenCapture::captureScreenshotAsTexture();
    blankRightAfter = shot->getPixel(0, 0) == Color::clear();
  }
};

TEST(ScreenCapture, FillsAtTheEndOfTheFrameWithTheCamerasWithoutTarget) {
  World w;
  w.engine().service<Device>().setScreenSize(8, 16);
  auto& screenCam = orthoCamera({}, 2, {0, 0, 1, 1});  // 2 x 4 units on the 8 x 16 screen
  screenCam.depth = 0;
  auto& overlay = orthoCamera({}, 2);
  overlay.depth = 1;
  overlay.clearFlags = CameraClearFlags::Depth;  // draws over the one below
  auto& offscreen = orthoCamera(RenderTexture::create(4, 4), 1, {0, 1, 0, 1});
  (void)offscreen;
  boxAt({0, -1, 0}, {2, 1, 1}, {1, 0, 0, 1});  // lower middle: x in [-1, 1], y in [-1.5, -0.5]

  auto& shooter = SceneObject::create("shooter").addComponent<Shooter>();
  shooter.startSequence(shooter.capture());
  w.frame();
  ASSERT_TRUE(shooter.shot);
  EXPECT_TRUE(shooter.blankRightAfter);  // filled after the end-of-frame waits
  const auto& shot = *shooter.shot;
  EXPECT_EQ(shot.width(), 8);
  EXPECT_EQ(shot.height(), 16);
  EXPECT_EQ(shot.format(), TextureFormat::RGBA32);
  EXPECT_EQ(shot.getPixel(0, 0), Color(0, 0, 1, 1));
  // The box is drawn twice (both cameras): opaque either way.
  EXPECT_EQ(shot.getPixel(4, 3), Color(1, 0, 0, 1));
  EXPECT_EQ(shot.getPixel(4, 12), Color(0, 0, 1, 1));

  // Outside a frame the capture is filled at once.
  screenCam.backgroundColor = {1, 1, 1, 1};
  EXPECT_EQ(ScreenCapture::captureScreenshotAsTexture()->getPixel(0, 15), Color::white());
}

TEST(ScreenCapture, ReadPixelsWithNoActiveRenderTextureReadsTheScreen) {
  World w;
  w.engine().service<Device>().setScreenSize(4, 4);
  orthoCamera({}, 1, {1, 0, 1, 1});
  RenderTexture::setActive({});
  auto t = Texture2D::create(4, 4);
  t->readPixels({0, 0, 4, 4}, 0, 0);
  EXPECT_EQ(t->getPixel(3, 3), Color(1, 0, 1, 1));
}

// The screen starts black under a first camera that keeps its pixels, not with what the
// frame before drew; one that clears paints every pixel.
TEST(ScreenCapture, TheScreenIsBlackUnderAFirstCameraThatDoesNotClear) {
  World w;
  w.engine().service<Device>().setScreenSize(4, 4);
  auto& cam = orthoCamera({}, 1, {1, 1, 1, 1});
  auto& render = w.engine().service<RenderSystem>();
  EXPECT_EQ(render.renderScreen().get(0, 0), Color::white());
  for (auto flags : {CameraClearFlags::Depth, CameraClearFlags::Nothing}) {
    cam.clearFlags = flags;
    EXPECT_EQ(render.renderScreen().get(0, 0), Color::black());
  }
  cam.clearFlags = CameraClearFlags::Skybox;
  EXPECT_EQ(render.renderScreen().get(3, 3), Color::white());
}

}  // namespace
}  // namespace engine::testing
