#include "game/components/CurveMoveClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using engine::testing::World;

bool near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  return engine::distance(a, b) < eps;
}

struct Flight : ::testing::Test {
  World w;
  CurveMoveClass& mover = SceneObject::create("mover").addComponent<CurveMoveClass>();
  SceneObject& coin = at("coin", {0, 0, 0});
  SceneObject& slot = at("slot", {10, 0, 0});
  int done = 0;

  SceneObject& at(const char* name, Vector3 p) {
    SceneObject& o = SceneObject::create(name);
    o.transform().localPosition = p;
    return o;
  }
  engine::EventList<> counted() {
    return engine::EventList<>().add([this] { ++done; });
  }
  void fly(const std::string& type, float maxOffset, float time, bool keep = true,
           float delay = 0) {
    mover.CurveMove(&coin, &slot.transform(), type, counted(), keep, false, false, maxOffset, time,
                    delay, 1, false);
  }
  Vector3 pos() { return coin.transform().position(); }
};

TEST_F(Flight, TimeOneFliesThirtyTwoStepsAndLandsOneStepLater) {
  fly("Y", 2, 1);
  w.frame();  // the delay of 0: the first step of progress, in this frame
  EXPECT_NEAR(pos().x, 0.2f, 1e-5f);
  float top = 0;
  for (int i = 0; i < 31; ++i) {
    EXPECT_LT(pos().x, 10.0f) << "step " << i;
    w.physicsSteps(1);
    top = std::max(top, pos().y);
  }
  EXPECT_TRUE(near(pos(), {10, 0, 0}));  // the 32nd step: p just above 1, clamped
  EXPECT_NEAR(top, 2.0f, 0.05f);
  w.physicsSteps(1);  // the flight is over
  EXPECT_EQ(done, 0);
  w.physicsSteps(1);  // one step later: the landing
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(coin.activeSelf());  // kept alive, not disabled

  // The same flight at 30 frames per second takes the same 32 steps.
  Ref<SceneObject> other(at("other", {0, 0, 0}));
  mover.CurveMove(other.get(), &slot.transform(), "Y", counted(), false, false, false, 2, 1, 0, 1,
                  false);
  int frames = 0;
  while (other && frames < 100) {
    w.frame(0.04);  // two physics steps a frame
    ++frames;
  }
  EXPECT_EQ(frames, 18);  // the first step of progress in frame 1, the 33rd physics step in 18
  EXPECT_EQ(done, 2);
}

TEST_F(Flight, SidewaysArcBulgesAwayFromTheDestinationSide) {
  struct Row {
    Vector3 from, to;
    bool towardsPlusX;
  };
  for (const Row& r : {Row{{5, 0, 0}, {0, 10, 0}, true}, Row{{0, 0, 0}, {5, 10, 0}, false}}) {
    coin.transform().localPosition = r.from;
    slot.transform().localPosition = r.to;
    fly("X", 3, 1);
    w.frame();
    w.physicsSteps(12);  // about half way
    const float lineX = r.from.x + (r.to.x - r.from.x) * (pos().y / 10);
    EXPECT_EQ(pos().x > lineX + 2, r.towardsPlusX) << pos().x << " vs " << lineX;
    EXPECT_EQ(pos().x < lineX - 2, !r.towardsPlusX);
    w.physicsSteps(30);
  }
}

TEST_F(Flight, NegativeArcHeightFliesStraight) {
  fly("Y", -3, 1);
  w.frame();
  for (int i = 0; i < 30; ++i) {  // while p <= 1: the height of the last step uses p past 1
    EXPECT_FLOAT_EQ(pos().y, 0.0f);
    w.physicsSteps(1);
  }
}

TEST_F(Flight, NoFlightForAnotherTypeOrATimeThatMakesNoProgress) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    const char* type;
    float time;
  };
  for (const Row& r : {Row{"", 1}, Row{"Z", 1e9f}, Row{"Y", 0}, Row{"X", -1}, Row{"Y", nan},
                       Row{"X", inf}, Row{"Y", 1e-45f}}) {
    SCOPED_TRACE(std::string(r.type) + " " + std::to_string(r.time));
    coin.transform().localPosition = {0, 0, 0};
    done = 0;
    fly(r.type, 2, r.time);
    w.frame();
    EXPECT_TRUE(near(pos(), {0, 0, 0}));
    w.physicsSteps(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(near(pos(), {10, 0, 0}));
  }
  // Not kept alive: destroyed at the end of the landing frame.
  Ref<SceneObject> c(coin);
  fly("", 2, 1, false);
  w.frame();
  w.physicsSteps(1);
  EXPECT_FALSE(c);
}

TEST_F(Flight, ScaleRotationAndDisableAtTheEnd) {
  coin.transform().localScale = Vector3(1);
  mover.CurveMove(&coin, &slot.transform(), "X", {}, true, true, true, 1, 1, 0.5f, 3, true);
  w.frames(29);
  EXPECT_TRUE(near(pos(), {0, 0, 0}));  // still in its delay
  w.frame();
  EXPECT_NEAR(coin.transform().localScale.y, 1.04f, 1e-4f);  // p = 0.02 of the way to 3
  w.physicsSteps(5);
  // Moving towards +x: its up axis points along +x.
  Vector3 up = coin.transform().up();
  EXPECT_GT(up.x, 0.9f);
  w.physicsSteps(40);
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_EQ(coin.transform().localScale, Vector3(3));
  EXPECT_TRUE(near(pos(), {10, 0, 0}));
}

TEST_F(Flight, TargetOrDestinationGoneEndsWithTheLanding) {
  fly("Y", 1, 1);
  w.frame();
  w.physicsSteps(5);
  engine::destroy(slot);
  w.physicsSteps(1);
  const Vector3 stopped = pos();
  w.physicsSteps(2);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(near(pos(), stopped));  // no destination to land on

  // Gone before the start: nothing at all.
  SceneObject& late = at("late", {0, 0, 0});
  mover.CurveMove(&late, &coin.transform(), "Y", counted(), true, false, false, 1, 1, 0.5f, 1,
                  false);
  engine::destroy(late);
  w.frames(60);
  EXPECT_EQ(done, 1);
}

struct Gun : Flight {
  SkillsGun& gun = SceneObject::create("gun").addComponent<SkillsGun>();
};

TEST_F(Gun, ThrowSwellsAtMidFlightAndRestoresTheScaleExactly) {
  coin.transform().localScale = {1, 2, 1};
  Vector3 endScale, endPos;
  engine::EventList<> landed;
  landed.add([&] {
    endScale = coin.transform().localScale;
    endPos = pos();
  });
  gun.Throw(&coin, {10, 0, 0}, 1, 1, landed);  // no delay: the first step is in the call
  EXPECT_TRUE(gun.isStartThrow);
  float biggest = 0;
  Ref<SceneObject> c(coin);
  for (int i = 0; i < 60 && gun.isStartThrow; ++i) {
    biggest = std::max(biggest, coin.transform().localScale.x);
    EXPECT_LT(pos().y, 1e-6f);  // a straight line
    w.physicsSteps(1);
  }
  EXPECT_NEAR(biggest, 2.0f, 0.05f);
  EXPECT_EQ(endScale, Vector3(1, 2, 1));
  EXPECT_TRUE(near(endPos, {10, 0, 0}));
  EXPECT_FALSE(c);  // destroyed at the end of the landing frame
}

TEST_F(Gun, NewJumpReplacesTheRunningOne) {
  gun.Jump(&coin, {10, 0, 0}, 2, 1, 0, counted(), 0, true);
  w.frame();
  w.physicsSteps(10);
  EXPECT_GT(pos().y, 0.5f);  // up: the start is not above the destination
  EXPECT_GT(gun.JumpProgress, 0.2f);
  gun.Jump(&coin, {0, -10, 0}, 2, 1, 1, counted(), 0, true);
  EXPECT_FLOAT_EQ(gun.JumpProgress, 0);
  w.frame();
  w.physicsSteps(10);
  EXPECT_GT(pos().x, 0.5f);  // sideways, towards +x: the start is right of the destination
  EXPECT_TRUE(gun.isStartJump);
  w.physicsSteps(30);
  EXPECT_FALSE(gun.isStartJump);
  EXPECT_EQ(done, 1);  // the replaced jump never fired
  EXPECT_TRUE(near(pos(), {0, -10, 0}));
}

TEST_F(Gun, AJumpOrThrowWithoutAUsableTimeLandsAtOnce) {
  gun.Jump(&coin, {3, 4, 0}, 2, 0, 0, counted(), 0, true);
  w.frame();
  EXPECT_FALSE(gun.isStartJump);
  EXPECT_TRUE(near(pos(), {3, 4, 0}));
  SceneObject& ball = at("ball", {0, 0, 0});
  gun.Throw(&ball, {5, 0, 0}, 1, std::numeric_limits<float>::quiet_NaN(), counted());
  EXPECT_FALSE(gun.isStartThrow);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(ball.transform().localScale, Vector3(1));
}

}  // namespace
}  // namespace game
