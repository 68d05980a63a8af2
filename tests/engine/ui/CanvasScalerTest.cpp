/*
 * Checks how a canvas scale is derived from the screen size and a reference resolution, first as a
 * plain calculation and then as applied to a canvas by running frames. Scaler fields are set
 * directly, so a frame has to pass before the canvas shows them.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/platform/Device.h"
#include "support/World.h"

namespace engine::testing {
namespace {

struct ScaleRow {
  Vector2 screen;
  float match;
  float scale;
};

TEST(CanvasScaler, MatchWidthOrHeightAveragesInLogSpace) {
  // Reference 1080 x 1920; width ratio rw, height ratio rh: 2^lerp(log2 rw, log2 rh, match).
  const ScaleRow rows[] = {
      {{1080, 1920}, 0.0f, 1.0f},       {{1080, 1920}, 0.5f, 1.0f},
      {{1080, 1920}, 1.0f, 1.0f},       {{1080, 2400}, 0.0f, 1.0f},
      {{1080, 2400}, 0.5f, 1.118034f},  // sqrt(1.25)
      {{1080, 2400}, 1.0f, 1.25f},      {{1536, 2048}, 0.0f, 1.4222222f},
      {{1536, 2048}, 0.5f, 1.2316806f},                                    // sqrt(1.4222 x 1.0667)
      {{1536, 2048}, 1.0f, 1.0666667f}, {{1536, 2048}, 2.0f, 1.0666667f},  // match clamped
  };
  World w;
  auto& c = makeCanvas();
  auto& scaler = addScaler(c, {1080, 1920});
  for (const ScaleRow& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << row.screen.x << "x" << row.screen.y << " match " << row.match);
    scaler.matchWidthOrHeight = row.match;
    // The screen is passed in, so no device size or frame is needed to get the result.
    EXPECT_NEAR(scaler.scaleFactorFor(row.screen), row.scale, 1e-5);
  }
}

void expectCentred(const RectTransform& rt, Vector2 centre) {
  EXPECT_NEAR(rt.position().x, centre.x, 1e-3);
  EXPECT_NEAR(rt.position().y, centre.y, 1e-3);
}

TEST(CanvasScaler, CanvasTakesTheScaleAndTheScreenInCanvasUnits) {
  World w;
  w.engine().service<Device>().setScreenSize(1536, 2048);
  auto& c = makeCanvas();
  // Match 1 follows the height: 2048 / 1920 = 1.0667, so the canvas is 1920 units high and 1536 /
  // 1.0667 = 1440 wide.
  auto& scaler = addScaler(c, {1080, 1920}, 1);
  auto& rt = static_cast<RectTransform&>(c.transform());
  // Field changes show from the next frame's event step, which applies the scaler.
  EXPECT_FLOAT_EQ(c.getComponent<Canvas>()->scaleFactor(), 1);
  w.frame();
  float s = 2048.0f / 1920.0f;
  EXPECT_FLOAT_EQ(c.getComponent<Canvas>()->scaleFactor(), s);
  EXPECT_NEAR(rt.rect().width, 1536 / s, 1e-3);
  EXPECT_NEAR(rt.rect().height, 1920, 1e-3);
  EXPECT_FLOAT_EQ(rt.localScale.x, s);
  expectCentred(rt, {768, 1024});

  // Match 0 follows the width: 1536 / 1080 = 1.4222, which makes the canvas 1080 units wide.
  scaler.matchWidthOrHeight = 0;
  w.frame();
  EXPECT_NEAR(rt.rect().width, 1080, 1e-3);
}

TEST(CanvasScaler, BadReferenceFallsBackToOneWithOneWarning) {
  World w;
  auto& c = makeCanvas();
  addScaler(c, {0, 1920});
  // A reference width of 0 gives no usable ratio; three frames show that the warning is not
  // repeated with each one.
  w.frames(3);
  EXPECT_FLOAT_EQ(c.getComponent<Canvas>()->scaleFactor(), 1.0f);
  EXPECT_EQ(w.console().count("reference resolution"), 1);
}

}  // namespace
}  // namespace engine::testing
