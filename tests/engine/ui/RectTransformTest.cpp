#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/platform/Device.h"
#include "support/World.h"

namespace engine::testing {
namespace {

RectTransform& rectOf(SceneObject& o) {
  return static_cast<RectTransform&>(o.transform());
}

void expectNear(Vector3 got, Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.z, want.z, 1e-3);
}

TEST(RectTransform, WorldPositionThroughParentsOnAScaledCanvas) {
  World w;
  w.engine().service<Device>().setScreenSize(540, 960);
  auto& c = makeCanvas();
  addScaler(c, {1080, 1920});  // scale 0.5: the canvas is 1080 x 1920 units
  w.frame();

  // A panel in the lower-left quarter, pivot at its lower-left corner.
  auto& panel = makeRect("panel", c, {0, 0}, {400, 300});
  rectOf(panel).setAnchors({0, 0}, {0, 0});
  rectOf(panel).setPivot({0, 0});
  rectOf(panel).setAnchoredPosition({100, 200});
  // A child anchored to the panel's top-right corner, 20 units in.
  auto& badge = makeRect("badge", panel, {0, 0}, {40, 40});
  rectOf(badge).setAnchors({1, 1}, {1, 1});
  rectOf(badge).setAnchoredPosition({-20, -20});
  // A child stretched over the panel with a 10-unit margin.
  auto& fill = makeRect("fill", panel, {0, 0}, {-20, -20});
  rectOf(fill).setAnchors({0, 0}, {1, 1});
  rectOf(fill).setAnchoredPosition({0, 0});

  // Canvas units are half a pixel: (100 + 400 - 20, 200 + 300 - 20) / 2.
  expectNear(rectOf(badge).position(), {240, 240, 0});
  EXPECT_EQ(rectOf(fill).rect(), (Rect{-190, -140, 380, 280}));
  expectNear(rectOf(fill).worldCorners()[0], {55, 105, 0});

  // Growing the panel keeps each child's anchored position, so the badge follows its corner.
  rectOf(panel).setSizeDelta({600, 300});
  expectNear(rectOf(badge).position(), {340, 240, 0});
  EXPECT_EQ(rectOf(badge).anchoredPosition(), Vector2(-20, -20));
  EXPECT_FLOAT_EQ(rectOf(fill).rect().width, 580);

  // Moving the pivot keeps the anchored position: the rectangle moves, not the pivot point.
  rectOf(panel).setPivot({0.5f, 0.5f});
  EXPECT_EQ(rectOf(panel).anchoredPosition(), Vector2(100, 200));
  expectNear(rectOf(badge).position(), {190, 165, 0});
}

TEST(RectTransform, ScreenPointToLocalFollowsRotationAndScale) {
  World w;
  auto& c = makeCanvas();
  auto& box = makeRect("box", c, {100, 0}, {200, 100});
  rectOf(box).setLocalEulerAngles({0, 0, 90});
  rectOf(box).localScale = {2, 2, 1};
  // The box's local +x points up the screen, two pixels a unit.
  auto local = rectOf(box).screenPointToLocal({640, 1160});
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, 100, 1e-3);
  EXPECT_NEAR(local->y, 0, 1e-3);
  EXPECT_TRUE(rectOf(box).containsScreenPoint({640, 1150}));
  EXPECT_FALSE(rectOf(box).containsScreenPoint({640, 1170}));  // local x 105: outside

  // Without a canvas above there is no screen mapping.
  auto& loose = SceneObject::createWith<RectTransform>("loose");
  EXPECT_FALSE(rectOf(loose).screenPointToLocal({0, 0}).has_value());
  EXPECT_FALSE(rectOf(loose).screenPoint().has_value());
}

TEST(RectTransform, ScreenPointIsTheCentreATouchHits) {
  World w;
  w.engine().service<Device>().setScreenSize(540, 960);
  auto& c = makeCanvas();
  addScaler(c, {1080, 1920});  // scale 0.5
  w.frame();
  auto& box = makeRect("box", c, {100, 0}, {200, 100});
  rectOf(box).setLocalEulerAngles({0, 0, 90});
  const auto at = rectOf(box).screenPoint();
  ASSERT_TRUE(at.has_value());
  EXPECT_TRUE(rectOf(box).containsScreenPoint(*at));
  const auto local = rectOf(box).screenPointToLocal(*at);
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, rectOf(box).rect().center().x, 1e-3);
  EXPECT_NEAR(local->y, rectOf(box).rect().center().y, 1e-3);
}

}  // namespace
}  // namespace engine::testing
