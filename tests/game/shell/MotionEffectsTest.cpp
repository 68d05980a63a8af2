/*
 * Runs the hub's moves, popups, shakes, count-up labels and coin flights in a simulated world, and
 * checks where things end, when completion events fire and what gets paid. A base fixture owns the
 * world, the hub and a counter bumped by the completion callback; tests start an effect, advance
 * steps or frames, then read the counter and the transforms. The coin fixture adds a save store
 * and analytics, so a payment shows up twice: as cash and as a recorded earning. Effects progress
 * only while the world is advanced, so an assertion right after a call sees just its immediate
 * part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using engine::testing::World;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Motion : ::testing::Test {
  // Members are built in declaration order, so the world has to stay ahead of the hub, whose
  // initializer already creates a scene object. The same holds for the scene objects that derived
  // fixtures add.
  World w;
  UIController& hub = SceneObject::create("UIController").addComponent<UIController>();
  int done = 0;
  // The callback captures the fixture and adds to one shared counter. A test that starts several
  // moves must either reset it to 0 or expect the running total.
  UIController::Done count() {
    return [this] { ++done; };
  }
  // Returns a plain reference to an object that lives in the scene. Where a move may destroy the
  // object, tests wrap it in a Ref, which turns false once the object is gone; a plain reference
  // gives no such sign.
  SceneObject& thing(Vector3 at = {0, 0, 0}) {
    auto& o = SceneObject::create("thing");
    o.transform().setPosition(at);
    return o;
  }
  // Physics steps until the completion event, at most 200.
  int stepsUntilDone() {
    int n = 0;
    // The limit turns a move that never completes into a failed step count instead of a hang. If
    // the counter is already above 0 the loop does not run and the result is 0.
    while (done == 0 && n < 200) {
      w.physicsSteps(1);
      ++n;
    }
    return n;
  }
};

bool finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Pins the exact length of each kind of move, and shows that a time of zero, below zero, NaN or
// infinity still lands the object on its destination and fires the event once.
TEST_F(Motion, StepCountsAndTimesThatMoveNothing) {
  const Vector3 to{4, 2, 0};
  struct Row {
    const char* what;
    float time;
    int steps;  // physics steps after the call until the event
    std::function<void(Motion&, SceneObject&, float)> start;
  };
  // Each starter wraps one hub call behind the same signature, so one loop can drive them all. The
  // destination is captured by value, and the counter comes from the fixture passed in.
  auto curve = [to](Motion& m, SceneObject& o, float t) {
    m.hub.CurveMove(&o, to, 1, t, "Y", m.count(), 0, true, false, false);
  };
  // The destination here is a transform, so a separate target object has to exist for the length
  // of the move.
  auto curveToTransform = [to](Motion& m, SceneObject& o, float t) {
    auto& target = SceneObject::create("target");
    target.transform().setPosition(to);
    m.hub.CurveMove(&o, &target.transform(), 1, t, "X", m.count(), 0, true, true, false);
  };
  auto jump = [to](Motion& m, SceneObject& o, float t) {
    m.hub.Jump1(&o, to, 1, t, 0, m.count(), 0, true);
  };
  auto throwIt = [to](Motion& m, SceneObject& o, float t) {
    m.hub.Throw(&o, to, 0.5f, t, m.count());
  };
  // The delay's frame (a wait of 0 is the next frame) counts as the first step.
  std::vector<Row> rows = {{"curve", 1, 32, curve},
                           {"curve to a transform", 1, 33, curveToTransform},
                           {"jump", 1, 33, jump},
                           {"throw", 1, 41, throwIt}};
  // With an unusable duration the curve and jump moves take one step, the one their delay uses,
  // while a throw finishes inside the call itself and so expects 0 steps.
  for (float bad : {0.0f, -1.0f, kNaN, kInf}) {
    rows.push_back({"curve, bad time", bad, 1, curve});
    rows.push_back({"curve to a transform, bad time", bad, 1, curveToTransform});
    rows.push_back({"jump, bad time", bad, 1, jump});
    rows.push_back({"throw, bad time", bad, 0, throwIt});
  }
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.what) + " " + std::to_string(r.time));
    done = 0;
    Ref<SceneObject> o(thing());
    r.start(*this, *o, r.time);
    EXPECT_EQ(done == 1 ? 0 : stepsUntilDone(), r.steps);
    EXPECT_EQ(done, 1);
    // A throw destroys its object, so the Ref may be empty by now and the position can be read
    // only if it still holds. Exact equality is meant: the move must end on the destination, not
    // near it.
    if (o) {
      EXPECT_TRUE(finite(o->transform().position()));
      EXPECT_TRUE(finite(o->transform().localEulerAngles()));
      EXPECT_EQ(o->transform().position(), to);
    }
    w.frame();
    // A search limited to position 0 is a prefix test, so it matches both "throw" and "throw, bad
    // time" but no other row. The frame before it gives the destruction time to take effect.
    if (std::string(r.what).rfind("throw", 0) == 0) EXPECT_FALSE(o) << "a throw ends destroyed";
  }
}

// Samples each curve at the first step at or past half way and compares its sideways offset with
// the table. Type "Y" bends along y and never below the line; type "X" bends along x, away from
// the target's side, and a negative offset flips the direction.
TEST_F(Motion, ArcShapes) {
  struct Row {
    std::string type;
    float maxOffset;
    Vector3 from, to;
    Vector3 midOffset;  // from the straight line, half way
  };
  for (const Row& r : {Row{"Y", 2, {0, 0, 0}, {4, 0, 0}, {0, 2, 0}},
                       Row{"Y", -2, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}},  // clamped to the line
                       Row{"X", 2, {4, 0, 0}, {0, 4, 0}, {2, 0, 0}},   // start right: bends right
                       Row{"X", 2, {0, 0, 0}, {4, 4, 0}, {-2, 0, 0}},
                       Row{"X", -2, {0, 0, 0}, {4, 4, 0}, {2, 0, 0}}}) {
    SCOPED_TRACE(r.type + " " + std::to_string(r.maxOffset));
    done = 0;
    auto& o = thing(r.from);
    hub.CurveMove(&o, r.to, r.maxOffset, 1, r.type, count(), 0, true, false, false);
    float lowest = 0;
    bool sawMid = false;
    for (int i = 0; i < 40 && done == 0; ++i) {
      w.physicsSteps(1);
      // On completion the object already sits on its destination. Without this exit that end
      // point, at progress 1 and with no offset, could be taken for the half-way sample.
      if (done) break;
      // Progress p is recovered from the straight part along the main axis of the move.
      Vector3 p = o.transform().position();
      // The Y rows run along y = 0 from x = 0 to x = 4, so x / 4 is the progress and y itself is
      // the height above the line.
      if (r.type == "Y") {
        lowest = std::min(lowest, p.y);
        float t = p.x / r.to.x;
        if (!sawMid && t >= 0.5f) {
          sawMid = true;
          EXPECT_NEAR(p.y, r.midOffset.y, 0.15f);
        }
      } else {
        float t = p.y / r.to.y;
        // The X rows climb from y = 0 to y = 4, so y gives the progress and the line's x follows
        // from it. From {4, 0} to {0, 4} at y = 2, t is 0.5 and the line is at x = 2; a bend of 2
        // puts the object near x = 4.
        float lineX = r.from.x + (r.to.x - r.from.x) * t;
        if (!sawMid && t >= 0.5f) {
          sawMid = true;
          // The tolerance is wide because the sample is the first step past the middle, not the
          // middle itself.
          EXPECT_NEAR(p.x - lineX, r.midOffset.x, 0.15f);
        }
      }
    }
    EXPECT_TRUE(sawMid);
    // Only the Y rows update this value; for the X rows it stays at 0 and the check holds
    // trivially.
    EXPECT_GE(lowest, 0.0f) << "never below the line";
    EXPECT_EQ(o.transform().position(), r.to);
  }
}

// Unlike a curve, a jump of type 0 takes its sign from the direction of travel: from {0, 4} down
// to {4, 0} it passes 1 below the middle of its line, and going up it passes 1 above.
TEST_F(Motion, AVerticalJumpDownBendsBelowItsLineASidewaysOneAwayFromItsTarget) {
  struct Row {
    int type;
    Vector3 from, to;
    float side;  // signed distance from the line half way: along y for type 0, x otherwise
  };
  for (const Row& r : {Row{0, {0, 4, 0}, {4, 0, 0}, -1}, Row{0, {0, 0, 0}, {4, 4, 0}, 1},
                       Row{1, {4, 0, 0}, {0, 4, 0}, 1}, Row{1, {0, 0, 0}, {4, 4, 0}, -1}}) {
    SCOPED_TRACE(std::to_string(r.type) + " from " + std::to_string(r.from.x));
    done = 0;
    auto& o = thing(r.from);
    hub.Jump1(&o, r.to, 1, 1, r.type, count(), 0, true);
    bool sawMid = false;
    while (done == 0 && !sawMid) {
      w.physicsSteps(1);
      // The hub publishes the running jump's progress, so it need not be worked out from the
      // position. Steps before the half are skipped, and the loop ends after one sample.
      if (hub.JumpProgress1 < 0.5f) continue;
      sawMid = true;
      Vector3 p = o.transform().position();
      // The clamp keeps the reference point on the segment should the progress read past 1. Taking
      // the line at the same progress as the object removes the error of sampling a little late.
      // For {0, 0} to {4, 4} at 0.5 the line is at {2, 2}, so type 0 expects y near 3.
      float t = std::clamp(hub.JumpProgress1, 0.0f, 1.0f);
      Vector3 line = r.from + (r.to - r.from) * t;
      EXPECT_NEAR(r.type == 0 ? p.y - line.y : p.x - line.x, r.side, 0.05f);
    }
    stepsUntilDone();
    EXPECT_EQ(o.transform().position(), r.to);
  }
}

// A type that is neither "X" nor "Y" has no flight: the object jumps to its destination when the
// delay is over. With a delay of 0.5 the checks at 0.45 and 0.55 bracket that moment.
TEST_F(Motion, UnknownTypeLandsAfterTheDelayAndTheEndsKeepDestroyOrHide) {
  auto& kept = thing();
  hub.CurveMove(&kept, Vector3{1, 1, 0}, 1, 1, "Z", count(), 0.5f, true, false, true);
  w.advance(0.45);
  EXPECT_EQ(done, 0);
  w.advance(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(kept.transform().position(), (Vector3{1, 1, 0}));
  EXPECT_FALSE(kept.activeSelf()) << "hidden after the event";

  Ref<SceneObject> dropped(thing());
  // The flag after the delay decides whether the object is kept; false destroys it at the end. The
  // last flag, set in the call above, hides a kept object instead.
  hub.CurveMove(dropped.get(), Vector3{1, 1, 0}, 1, 1, "Z", count(), 0, false, false, false);
  w.frames(2);
  // The counter was not reset, so 2 means one event from each move.
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(dropped);
}

// The delay is the dividing line. An object destroyed while its move still waits causes no event
// at all, while one destroyed in flight ends the move early and still reports completion, so
// callers waiting on the event are not left hanging.
TEST_F(Motion, AnObjectGoneBeforeTheStartEndsSilentlyOneGoneLaterStillCompletes) {
  Ref<SceneObject> early(thing());
  hub.CurveMove(early.get(), Vector3{1, 0, 0}, 1, 1, "Y", count(), 0.2f, true, false, false);
  engine::destroy(*early);
  w.advance(1);
  EXPECT_EQ(done, 0);

  Ref<SceneObject> late(thing());
  hub.CurveMove(late.get(), Vector3{1, 0, 0}, 1, 1, "Y", count(), 0, true, false, false);
  w.physicsSteps(5);
  engine::destroy(*late);
  // Two steps are far fewer than the move's full second needs, so the event must come from
  // noticing the lost object, not from the time running out.
  w.physicsSteps(2);
  EXPECT_EQ(done, 1);
}

// The destination moves after ten steps, and the object must land on the new place. The transform
// therefore has to be read during the flight, not just at the start.
TEST_F(Motion, TheTransformVariantFollowsAMovingDestination) {
  auto& o = thing();
  auto& target = thing({2, 0, 0});
  hub.CurveMove(&o, &target.transform(), 1, 1, "Y", count(), 0, true, false, false);
  w.physicsSteps(10);
  target.transform().setPosition({6, 3, 0});
  stepsUntilDone();
  EXPECT_EQ(o.transform().position(), (Vector3{6, 3, 0}));
}

// Jumps share one progress value on the hub, so only one can run at a time. Starting a second
// resets the progress within the call and abandons the first: it stays where it was and its
// callback never runs.
TEST_F(Motion, ASecondJumpStopsTheFirstWhereItIs) {
  auto& first = thing();
  int firstDone = 0;
  hub.Jump1(
      &first, Vector3{4, 0, 0}, 1, 1, 1, [&] { ++firstDone; }, 0, false);
  w.physicsSteps(10);
  // Read before the second call, so the later comparison proves that the first object did not move
  // even once more. That object was started without the keep flag, yet it survives, because its
  // jump never reaches its end.
  Vector3 where = first.transform().position();
  auto& second = thing({0, 5, 0});
  hub.Jump1(&second, Vector3{0, 0, 0}, 1, 1, 0, count(), 0, true);
  EXPECT_FLOAT_EQ(hub.JumpProgress1, 0.0f);
  stepsUntilDone();
  w.frame();
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(first.transform().position(), where);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(second.transform().position(), (Vector3{0, 0, 0}));
}

// Splits a value into shares that add up to it exactly. The positive rows fit a share of value /
// count + 1 in whole numbers, handed out from the second place on while it lasts, with the rest
// going first: 100 over 15 gives 7 fourteen times, which is 98, and 2 in front. For 15 over 15 the
// share is 2, so seven places use 14, the first gets 1 and the others 0.
TEST_F(Motion, ShareSplit) {
  struct Row {
    std::int32_t count, value;
    std::vector<std::int32_t> expected;  // empty: only the sum and the size are checked
  };
  const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (const Row& r :
       {Row{15, 15, {1, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
        Row{15, 100, {2, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}}, Row{3, 2, {0, 1, 1}},
        Row{1, kMax, {kMax}}, Row{4, kMax, {}}, Row{3, 0, {0, 0, 0}}, Row{3, -7, {-7, 0, 0}},
        Row{2, kMin, {kMin, 0}}, Row{0, 5, {5}}, Row{-3, 5, {5}}, Row{kMin, -1, {-1}}}) {
    SCOPED_TRACE(std::to_string(r.count) + " " + std::to_string(r.value));
    auto shares = UIController::caculatorEffectCount(r.count, r.value);
    if (!r.expected.empty()) EXPECT_EQ(shares, r.expected);
    // A count of zero or below acts as 1, so there is a first place to hold the value. Values of
    // zero or less go whole into that place.
    EXPECT_EQ(shares.size(), static_cast<std::size_t>(std::max(r.count, 1)));
    // The sum runs in 64 bits, so shares near the 32-bit limits cannot overflow and hide a wrong
    // total.
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), std::int64_t{0}), r.value);
  }
}

TEST_F(Motion, PopupOpenAndCloseScales) {
  w.frame();  // the hub's start sets its close ease
  struct Row {
    const char* what;
    std::function<void(UIController&, SceneObject&)> act;
    Vector3 atOnce;  // right after the call
    float time;
    Vector3 end;
  };
  // Starting from 2 on every axis makes the first scale telling: an opening must overwrite it
  // within the call, while a closing must leave it alone until time passes.
  const Vector3 two{2, 2, 2};
  for (const Row& r : std::vector<Row>{
           {"popupScale",
            [](UIController&h, SceneObject&o) { h.popupScale(&o); },
            {0, 0, 0},
            0.5f,
            {1, 1, 1}},
           {"popupScale (scale, time)",
            [](UIController&h, SceneObject&o) {
              h.popupScale(&o, {0.5f, 0.2f}, 1);
            },
            {0.5f, 0.2f, 0},
            1,
            {1, 1, 1}},
           {"popupScaleHorizontal",
            [](UIController&h, SceneObject&o) { h.popupScaleHorizontal(&o); },
            {1, 0, 0},
            0.5f,
            {1, 1, 1}},
           {"popupScaleVertical",
            [](UIController&h, SceneObject&o) { h.popupScaleVertical(&o); },
            {0, 1, 0},
            0.5f,
            {1, 1, 1}},
           {"popupScaleOff",
            [](UIController&h, SceneObject&o) { h.popupScaleOff(&o); },
            two,
            0.4f,
            {0, 0, 1}},
           {"popupScaleHorizontalOff",
            [](UIController&h, SceneObject&o) { h.popupScaleHorizontalOff(&o); },
            two,
            0.4f,
            {1, 0, 1}},
           {"popupScaleVerticalOff",
            [](UIController&h, SceneObject&o) { h.popupScaleVerticalOff(&o); },
            two,
            0.4f,
            {0, 1, 1}},
       }) {
    SCOPED_TRACE(r.what);
    auto& o = thing();
    o.transform().localScale = two;
    r.act(hub, o);
    EXPECT_EQ(o.transform().localScale, r.atOnce);
    // The two waits bracket the end: for 0.5 s the scale is read at 0.45, where it must still
    // differ, and at 0.55, where it must be exact.
    w.advance(r.time - 0.05);
    EXPECT_NE(o.transform().localScale, r.end);
    w.advance(0.1);
    EXPECT_EQ(o.transform().localScale, r.end);
    // Closing only shrinks the object. It stays active, so hiding it is left to the caller.
    EXPECT_TRUE(o.activeSelf());
  }
}

// The offset stays within the given strength on each axis, and the object returns exactly to its
// start, so repeated shakes cannot make it drift.
TEST_F(Motion, ShakesEndWhereTheyBegan) {
  auto& o = thing({1, 1, 0});
  hub.ShakePosition(&o, {0.3f, 0.1f});
  bool moved = false;
  for (int i = 0; i < 11; ++i) {
    w.frame();
    Vector3 d = o.transform().position() - Vector3{1, 1, 0};
    EXPECT_LE(std::fabs(d.x), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 0.1f + 1e-5f);
    EXPECT_FLOAT_EQ(d.z, 0);
    // Without this a shake that did nothing would pass the bounds checks.
    moved = moved || d.x != 0;
  }
  EXPECT_TRUE(moved);
  w.advance(0.1);
  EXPECT_EQ(o.transform().position(), (Vector3{1, 1, 0}));
  EXPECT_FALSE(engine::tween::isTweening(o));
}

// The shown number is the start plus a whole-number part of the distance: 0 to 10 in 3 steps gives
// 3, 6, 10. From the lowest to the highest value the distance is 4294967295, too wide for 32 bits;
// half of it, cut to 2147483647, gives -1. A count of 0 or less shows the finish at once and fires
// no step event.
TEST_F(Motion, CountUpLabel) {
  auto& label = SceneObject::create("label").addComponent<engine::Text>();
  struct Row {
    std::int32_t start, finish, count;
    std::vector<std::string> shown;  // one text per frame, from the call on
  };
  const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (const Row& r : {Row{0, 10, 3, {"0", "3", "6", "10"}}, Row{5, 1, 2, {"5", "3", "1"}},
                       Row{kMin, kMax, 2, {std::to_string(kMin), "-1", std::to_string(kMax)}},
                       Row{7, 9, 0, {"9"}}, Row{7, 9, -4, {"9"}}}) {
    SCOPED_TRACE(std::to_string(r.start) + ".." + std::to_string(r.finish) + " in " +
                 std::to_string(r.count));
    int ended = 0, stepped = 0;
    engine::EventList<> end, step;
    end.add([&] { ++ended; });
    step.add([&] { ++stepped; });
    // A step delay of 0 waits one frame per step.
    hub.startSequence(hub.delayCountNumber(0, &label, r.start, r.finish, r.count, end, step));
    // The text is read before any frame passes, so the sequence must write its first number while
    // it is being started.
    std::vector<std::string> shown{label.text};
    while (ended == 0 && shown.size() < 10) {
      w.frame();
      shown.push_back(label.text);
    }
    EXPECT_EQ(shown, r.shown);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stepped, std::max(r.count, 0));
  }
}

// A fly-to-target fixture: a save store, the analytics component, a coin sound, a pool of
// hidden coins and an effect holder whose effect has a particle system.
struct Fly : Motion {
  SaveGame& save = SceneObject::create("SaveGame").addComponent<SaveGame>();
  SceneObject& poolObject = SceneObject::create("pool");
  SceneObject& effectHolder = SceneObject::create("effects");
  SceneObject& startObject = SceneObject::create("start");
  SceneObject& targetObject = SceneObject::create("target");
  engine::AudioSource* coinSound = nullptr;

  // Builds the sound hierarchy before adding its controller, and sets the analytics flags by hand
  // so that earnings reach the recorder. Cash starts at 0, so later balances are exactly what the
  // flights paid.
  void SetUp() override {
    auto& sound = SceneObject::create("SoundController");
    auto& groups = SceneObject::create("groups", &sound);
    coinSound = &SceneObject::create("Get_Coin", &groups).addComponent<engine::AudioSource>();
    coinSound->clip = std::make_shared<engine::AudioClip>("Get_Coin", 5);
    sound.addComponent<SoundController>();
    auto& analytics = SceneObject::create("OrvFirebase").addComponent<OrvAnalytics>();
    analytics.EnableAnalytics = true;
    analytics.IsFirebaseInitialized = true;
    startObject.transform().setPosition({1, 2, 0});
    targetObject.transform().setPosition({5, 9, 3});
    save.setKey(0, "Cash");
  }
  // Coins are created inactive because a flight takes hidden children of the pool; one already
  // shown is not available.
  void coins(int n) {
    for (int i = 0; i < n; ++i) SceneObject::create("coin", &poolObject).setActive(false);
  }
  // With no continuous emission and no loop, a single burst at time 0 fixes the particle count,
  // and with it the number of coins that leave.
  engine::ParticleSystem& effect(int particles) {
    auto& e = SceneObject::create("effect", &effectHolder);
    e.setActive(false);
    auto& system = e.addComponent<engine::ParticleSystem>();
    system.rateOverTime = 0;
    system.loop = false;
    system.startSpeed = 1;
    system.bursts = {{0, particles}};
    return system;
  }
  void fly(bool withEffect, std::int32_t value) {
    hub.objectFlyToTarget(withEffect ? &effectHolder.transform() : nullptr, 0.1f,
                          &startObject.transform(), &poolObject.transform(),
                          &targetObject.transform(), 1, value, 0, 0);
  }
  // Reads the payments back from the recorded analytics calls, in the order they were made and
  // over the whole test, not since the last flight.
  std::vector<std::int64_t> earned() {
    std::vector<std::int64_t> values;
    for (const auto& call : w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
             "analytics.logEvent")) {
      if (call.args["event"] != "earn_virtual_currency") continue;
      for (const auto& p : call.args["params"])
        if (p["name"] == "value") values.push_back(p["value"].get<std::int64_t>());
    }
    return values;
  }
  std::int64_t earnedSum() {
    auto v = earned();
    return std::accumulate(v.begin(), v.end(), std::int64_t{0});
  }
};

// Follows one flight in time: effect and pool show at once, coins leave after 0.1 s, and cash
// rises only as they land. Five particles pick five of the eight coins; 100 / 5 + 1 is 21, paid
// four times, and the remaining 16 goes to one coin.
TEST_F(Fly, ParticlesSpreadTheCoinsAndEachPaysItsShareOnArrival) {
  coins(8);
  effect(5);
  fly(true, 100);
  w.advance(0.05);
  EXPECT_TRUE(poolObject.activeSelf());
  EXPECT_TRUE(effectHolder.transform().child(0)->gameObject().activeSelf());
  w.advance(0.1);  // the delay: five coins leave, the effect hides
  int flying = 0;
  for (auto* c : poolObject.transform().children()) flying += c->gameObject().activeSelf();
  EXPECT_EQ(flying, 5);
  EXPECT_FALSE(effectHolder.transform().child(0)->gameObject().activeSelf());
  EXPECT_EQ(save.getCash(), 0);
  w.advance(0.3);
  EXPECT_EQ(save.getCash(), 0) << "none arrives before its 0.2 s wait and 0.9 s flight";
  w.advance(1.5);
  EXPECT_EQ(save.getCash(), 100);
  auto shares = earned();  // in arrival order, which the random flight times set
  std::sort(shares.begin(), shares.end());
  EXPECT_EQ(shares, (std::vector<std::int64_t>{16, 21, 21, 21, 21}));
  EXPECT_TRUE(coinSound->isPlaying());
  for (int i = 0; i < 5; ++i) {
    engine::Transform* c = poolObject.transform().child(i);
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_NEAR(c->position().x, 5, 1e-4f);
    EXPECT_NEAR(c->position().y, 9, 1e-4f);
  }
  w.advance(0.5);
  EXPECT_FALSE(poolObject.activeSelf()) << "hidden 2 s after the delay";
}

// Whatever is lacking, the total paid must be 77. If no coin can fly, or the effect yields none,
// the whole value is paid once the delay is over; otherwise it waits for the landing.
TEST_F(Fly, ShortPoolsAndMissingObjectsStillPayTheWholeValue) {
  struct Row {
    const char* what;
    int poolCoins, particles;  // particles < 0: no effect holder
    std::int64_t paidAtOnce;   // before any flight could arrive
  };
  for (const Row& r : {Row{"fewer coins than particles", 2, 6, 0}, Row{"no particle", 3, 0, 77},
                       Row{"single coin", 1, -1, 0}, Row{"no hidden coin", 0, -1, 77},
                       Row{"no hidden effect", 2, -2, 77}}) {
    SCOPED_TRACE(r.what);
    // The fixture's own hub and save belong to the scene from before the relaunch, so each row
    // builds and uses local ones.
    w.relaunch();
    // A fresh scene on the relaunched engine.
    auto& hub2 = SceneObject::create("UIController").addComponent<UIController>();
    auto& save2 = SceneObject::create("SaveGame").addComponent<SaveGame>();
    auto& pool = SceneObject::create("pool");
    auto& holder = SceneObject::create("effects");
    auto& from = SceneObject::create("start");
    auto& to = SceneObject::create("target");
    to.transform().setPosition({3, 3, 0});
    for (int i = 0; i < r.poolCoins; ++i) SceneObject::create("coin", &pool).setActive(false);
    if (r.particles >= 0) {
      auto& e = SceneObject::create("effect", &holder);
      e.setActive(false);
      auto& system = e.addComponent<engine::ParticleSystem>();
      system.rateOverTime = 0;
      system.loop = false;
      system.bursts = {{0, r.particles}};
    } else if (r.particles == -2) {
      SceneObject::create("shown effect", &holder);
    }
    save2.setKey(0, "Cash");
    hub2.objectFlyToTarget(r.particles == -1 ? nullptr : &holder.transform(), 0.1f,
                           &from.transform(), &pool.transform(), &to.transform(), 1, 77, 0, 0);
    w.advance(0.2);
    EXPECT_EQ(save2.getCash(), r.paidAtOnce);
    w.advance(2);
    EXPECT_EQ(save2.getCash(), 77);
  }
}

// A pause or the hub's destruction pays what is still in the air right away, since the landings
// may never come. The payment must also mark those coins as paid, or resuming would pay the 40 a
// second time.
TEST_F(Fly, CoinsInFlightArePaidOnceWhenTheHubGoesOrTheAppPauses) {
  coins(4);
  effect(4);
  fly(true, 40);
  w.advance(0.2);
  w.engine().pause(true);  // the app goes to the background mid-flight
  EXPECT_EQ(save.getCash(), 40);
  EXPECT_EQ(earnedSum(), 40);
  w.engine().pause(false);
  w.advance(2);  // the flights land later: paid already
  EXPECT_EQ(save.getCash(), 40);
  EXPECT_EQ(earnedSum(), 40);

  fly(false, 9);
  w.advance(0.3);
  engine::destroy(hub.gameObject());  // the scene goes
  w.frame();
  EXPECT_EQ(save.getCash(), 49);
  EXPECT_EQ(earnedSum(), 49);
}

// The same promise holds earlier, while the flight is still in its delay and no coin has moved:
// the value is owed from the call on.
TEST_F(Fly, CoinsNotYetLeftArePaidOnceAtTeardownToo) {
  coins(2);
  fly(false, 9);
  w.frame();  // still in its delay
  w.engine().pause(true);
  EXPECT_EQ(save.getCash(), 9);
  w.engine().pause(false);
  w.advance(2);  // the coin still flies, for show
  EXPECT_EQ(save.getCash(), 9);
  EXPECT_EQ(earnedSum(), 9);

  fly(false, 5);
  w.frame();
  engine::destroy(hub.gameObject());
  w.frame();
  EXPECT_EQ(save.getCash(), 14);
  EXPECT_EQ(earnedSum(), 14);
}

// A wipe drops the coins in flight: none is paid at teardown. The wipe key drops them
// itself, before the save is wiped.
struct FlyWipe : Fly, ::testing::WithParamInterface<bool> {};

TEST_P(FlyWipe, AWipeDropsTheCoinsInFlight) {
  coins(1);
  fly(false, 9);
  w.advance(0.3);
  // Both ways of dropping are followed by the hub's destruction, which would otherwise pay the 9.
  // With the key, cash could also read 0 because the save was wiped after a payment, so the empty
  // list of earnings is the check that rules this out.
  if (GetParam())
    w.key(engine::KeyCode::D);
  else
    hub.dropFlights();
  engine::destroy(hub.gameObject());
  w.frame();
  EXPECT_EQ(save.getCash(), 0);
  EXPECT_TRUE(earned().empty());
}

INSTANTIATE_TEST_SUITE_P(Fly, FlyWipe, ::testing::Values(false, true));

}  // namespace
}  // namespace game
