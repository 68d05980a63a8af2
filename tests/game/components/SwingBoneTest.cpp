#include "game/components/SwingBone.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::testing::World;

// A tail: a root bone with a chain of two segments hanging below it.
struct Tail : ::testing::Test {
  World w;
  SceneObject& body = SceneObject::create("body");
  SceneObject& base = SceneObject::create("base", &body);
  SceneObject& mid = SceneObject::create("mid", &base);
  SceneObject& tip = SceneObject::create("tip", &mid);
  SwingBone& root = base.addComponent<SwingBone>();

  void SetUp() override {
    mid.transform().localPosition = {0, -1, 0};
    tip.transform().localPosition = {0, -1, 0};
    root.drag = 30;
    root.angelDrag = 40;
    w.frames(3);  // each level gets its bone on its own first frame
  }
};

TEST_F(Tail, EveryDescendantGetsABoneDrivenByTheRoot) {
  SwingBone* m = mid.getComponent<SwingBone>();
  SwingBone* t = tip.getComponent<SwingBone>();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(root.IsRoot);
  EXPECT_FALSE(m->IsRoot);
  EXPECT_FALSE(t->IsRoot);
  EXPECT_FLOAT_EQ(m->drag, 30);
  EXPECT_FLOAT_EQ(t->angelDrag, 40);
  ASSERT_EQ(root.m_Bones.size(), 1u);
  EXPECT_EQ(root.m_Bones[0].get(), m);

  // At rest nothing turns: no change of position, lag equal to the rotation.
  const engine::Quaternion before = mid.transform().rotation();
  w.frames(10);
  EXPECT_TRUE(engine::approxEqual(mid.transform().rotation(), before));
  EXPECT_EQ(mid.transform().position(), Vector3(0, -1, 0));
}

TEST_F(Tail, TurningTheBodyLeavesTheTailLaggingBehind) {
  // At drag 30 and 60 frames per second a frame closes half the lag.
  body.transform().localRotation = engine::euler(0, 0, 30);
  w.frame();
  EXPECT_NEAR(engine::angle(mid.transform().rotation(), engine::identityRotation()), 15, 0.1f);
  EXPECT_NEAR(mid.transform().localEulerAngles().z, 345, 0.1f);
  // The segment under it lags behind that one again.
  EXPECT_LT(engine::angle(tip.transform().rotation(), engine::identityRotation()), 15);

  // Once settled, a pure slide turns nothing.
  w.frame();
  const engine::Quaternion before = mid.transform().rotation();
  body.transform().localPosition = {3, 0, 0};
  w.frame();
  EXPECT_TRUE(engine::approxEqual(mid.transform().rotation(), before));

  // A parent bone hands its settings down on every update.
  root.drag = 5;
  w.frame();
  EXPECT_FLOAT_EQ(tip.getComponent<SwingBone>()->drag, 5);
}

}  // namespace
}  // namespace game
