/*
 * Taps at a box collider through simulated pointer input and counts how often ButtonObject's
 * onClick fires. The pointer goes down, moves and comes up within one test row, and the click
 * count is compared after the release. A second part checks that ScriptEvent's methods can be
 * called by name.
 */
#include "game/components/ButtonObject.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

// A 2-unit box 10 units in front of the main camera, in the middle of the screen.
struct Tap : ::testing::Test {
  World w;
  SceneObject& box = SceneObject::create("box");
  ButtonObject& button = box.addComponent<ButtonObject>();
  int clicks = 0;

  void SetUp() override {
    SceneObject& eye = SceneObject::create("camera");
    eye.tag = "MainCamera";
    eye.addComponent<engine::Camera>();
    box.transform().localPosition = {0, 0, 10};
    box.addComponent<engine::BoxCollider>().size = engine::Vector3(2);
    button.onClick.add([this] { ++clicks; });
  }
};

TEST_F(Tap, ClickNeedsPressAndReleaseOnTheSameCollider) {
  struct Row {
    const char* name;
    float downX, upX;
    int clicks;
  };
  // The box covers x = 540 and 545 at y = 960 but not x = 10. Pressing at 540 and releasing at 10
  // therefore gives no click, nor does the reverse.
  const Row rows[] = {
      {"on and on", 540, 545, 1}, {"on, then off", 540, 10, 0}, {"off, then on", 10, 540, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clicks = 0;
    w.pointerDown(r.downX, 960);
    w.pointerMove(r.upX, 960);
    w.pointerUp();
    EXPECT_EQ(clicks, r.clicks);
  }
  auto& events = SceneObject::create("events").addComponent<ScriptEvent>();
  // callMethod must find each method by its exact string, so renaming one breaks this check.
  for (const char* name : {"eventCall", "eventDamageCall", "eventEndDamage", "KickEvent"})
    EXPECT_TRUE(events.callMethod(name));
}

}  // namespace
}  // namespace game
