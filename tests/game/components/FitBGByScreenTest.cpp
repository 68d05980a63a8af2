/*
 * Checks that a background image is resized or rescaled to fill its canvas, and that dragging a
 * pad turns a model. The fixture builds canvas and image in a simulated world, and fit() adds the
 * component inside a build scope. Time moves only when a test asks for frames or physics steps, so
 * the checks between those calls pin down when the fit lands. It needs both: frames for the
 * real-time delay, then physics steps.
 */
#include "game/components/FitBGByScreen.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/components/RotateTrigger.h"
#include "support/World.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::testing::World;

// A background image on the default 1080 x 1920 screen canvas.
struct Background : ::testing::Test {
  // Must stay the first member: members are built in declaration order, and the objects below are
  // created while this world exists. For the same reason canvas precedes image, which takes it as
  // parent.
  World w;
  SceneObject& canvas = make("Canvas", nullptr);
  SceneObject& image = make("BG", &canvas);
  SceneObject& extra = SceneObject::create("extra");

  SceneObject& make(const char* name, SceneObject* parent) {
    SceneObject& o = SceneObject::createWith<RectTransform>(name, parent);
    if (!parent) o.addComponent<engine::Canvas>();
    return o;
  }
  // The cast is unchecked, so pass only objects created with a RectTransform; extra is not one of
  // them.
  RectTransform& rect(SceneObject& o) { return static_cast<RectTransform&>(o.transform()); }
  FitBGByScreen& fit(const std::function<void(FitBGByScreen&)>& setUp) {
    rect(image).setSizeDelta({1000, 500});
    // The scope stays open until the return, so setUp fills the fields within it, as a scene load
    // would.
    engine::SceneManager::BuildScope scope(w.engine().scenes());
    auto& f = image.addComponent<FitBGByScreen>();
    f.imageRectTransform = engine::Ref<RectTransform>(rect(image));
    setUp(f);
    return f;
  }
};

TEST_F(Background, SizeModeCoversTheCanvasKeepingTheAspect) {
  auto& f = fit([](FitBGByScreen&) {});
  // No canvas was assigned in fit(), so the component found this one by itself among its parents.
  EXPECT_EQ(f.canvasRectTransform.get(), &rect(canvas));
  w.frames(3);  // 0.05 s of real time
  EXPECT_EQ(rect(image).sizeDelta(), Vector2(1000, 500));
  w.physicsSteps(2);
  EXPECT_TRUE(f.isSetupFit);
  EXPECT_EQ(f.screenSize, Vector2(1080, 1920));
  // 1080 / 1000 = 1.08 and 1920 / 500 = 3.84. The larger factor covers both axes, giving 3840 x
  // 1920, and 10 units are added to each side.
  EXPECT_EQ(f.fitSize, Vector2(3850, 1930));  // k = max(1.08, 3.84)
  EXPECT_EQ(rect(image).sizeDelta(), Vector2(3850, 1930));

  // Later enables re-apply the stored size on the next frame, without reading again.
  rect(image).setSizeDelta({10, 10});
  // A new canvas size makes a second reading visible: only the stored size can still give 3850 x
  // 1930.
  rect(canvas).setSizeDelta({5000, 5000});
  image.setActive(false);
  image.setActive(true);
  EXPECT_EQ(rect(image).sizeDelta(), Vector2(10, 10));
  w.frame(0.001);  // a delay of 0 is the next frame, whatever its length
  EXPECT_EQ(rect(image).sizeDelta(), Vector2(3850, 1930));
}

TEST_F(Background, ScaleModeFitsTheWidthOnRealTime) {
  auto& f = fit([&](FitBGByScreen& f) {
    f.isFitLocalScale = true;
    f.isFitHorizontal = true;
    f.defaultSize = {1070, 2000};
    f.transformScale = engine::Ref<engine::Transform>(extra.transform());
  });
  w.time().timeScale = 0.5;  // the first delay is real time: unaffected
  w.frames(3);
  w.physicsSteps(3);
  // Here the margin of 10 goes on the canvas width before dividing: (1080 + 10) / 1070.
  const float k = 1090.0f / 1070.0f;
  EXPECT_EQ(f.fitSize, Vector2(k, k));
  EXPECT_EQ(image.transform().localScale, engine::Vector3(k, k, 1));
  EXPECT_EQ(extra.transform().localScale, engine::Vector3(k, k, 1));
}

TEST_F(Background, NoCanvasAboveCannotFit) {
  SceneObject& loose = SceneObject::createWith<RectTransform>("loose");
  // Inactive while the fields are set, so the component is first enabled with them in place.
  loose.setActive(false);
  auto& f = loose.addComponent<FitBGByScreen>();
  f.imageRectTransform = engine::Ref<RectTransform>(rect(loose));
  f.canvasRectTransform = engine::Ref<RectTransform>(rect(canvas));  // not above it: dropped
  loose.setActive(true);
  EXPECT_EQ(f.canvasRectTransform.get(), nullptr);
  w.frames(3);
  w.physicsSteps(2);
  EXPECT_FALSE(f.isSetupFit);
  EXPECT_EQ(w.console().count("no canvas above it"), 1);
}

TEST(RotateTriggerTest, DraggingTurnsTheModelByTheHorizontalTravel) {
  World w;
  SceneObject& canvas = SceneObject::createWith<RectTransform>("Canvas");
  canvas.addComponent<engine::Canvas>();
  SceneObject& pad = SceneObject::createWith<RectTransform>("pad", &canvas);
  pad.addComponent<engine::Image>();
  pad.addComponent<engine::EventTrigger>();
  SceneObject& model = SceneObject::create("model");
  model.transform().setLocalEulerAngles({10, 30, 5});
  auto& r = pad.addComponent<RotateTrigger>();
  r.rotateTransform = engine::Ref<engine::Transform>(model.transform());
  w.frame();  // its first frame: the drag entry

  w.pointerDown(540, 960);
  w.pointerMove(560, 960);  // past the drag threshold: 20 pixels to the right
  // 20 pixels to the right take 4 degrees off the 30, which is 0.2 degrees per pixel with the sign
  // reversed.
  EXPECT_NEAR(model.transform().localEulerAngles().y, 26, 1e-3f);
  // The starting tilt of 10 is not kept: a drag writes x as 0.
  EXPECT_NEAR(model.transform().localEulerAngles().x, 0, 1e-3f);
  // The pointer also moves 20 pixels vertically here, which must not add to the turn.
  w.pointerMove(540, 980);  // back 20 pixels
  EXPECT_NEAR(model.transform().localEulerAngles().y, 30, 1e-3f);
  w.pointerUp();

  // Without a relay on its object there is nothing to listen to.
  SceneObject::createWith<RectTransform>("bare", &canvas).addComponent<RotateTrigger>();
  w.frame();
  EXPECT_EQ(w.console().count("no EventTrigger on this object"), 1);
}

}  // namespace
}  // namespace game
