/*
 * Steps tweens of rotation, position, scale, shakes, plain values and paths through simulated
 * frames and compares the result with values worked out by hand. A test sets a start value, starts
 * the tween, runs the World for a counted number of frames and then reads the transform or what a
 * callback gathered. Progress follows from the count: 15 frames into a one second tween is a
 * quarter of the way.
 */
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "support/Recorder.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// Frames of 1/60 s: a 1 s run is 60 frames.
struct TweenKinds : ::testing::Test {
  // The members initialise in the order declared: the box is created while the World exists, and t
  // is taken from the box.
  World w;
  SceneObject& box = SceneObject::create("box");
  Transform& t = box.transform();
};

bool near(const Vector3& a, const Vector3& b) {
  return distance(a, b) < 1e-4f;
}

// Compares orientations, not angle triples, so an expected y of 270 accepts a tween that ended at
// -90.
void expectRotation(const Quaternion& actual, const Vector3& euler) {
  EXPECT_LT(angle(actual, engine::euler(euler)), 0.05f)
      << "expected (" << euler.x << ", " << euler.y << ", " << euler.z << "), got y "
      << eulerAngles(actual).y;
}

TEST(TweenRotation, InterpolatesEulerValues) {
  struct Row {
    const char* name;
    Space space;
    float parentYaw;
    Vector3 start;  // in the tween's space
    bool by;
    Vector3 target;
    Vector3 atQuarter, atHalf, atEnd;  // in the tween's space
  };
  // Euler values are what is interpolated: a turn by 360 passes 90 and 180 and ends facing 0,
  // where blending two equal orientations would not move at all. Going from 350 to 10 adds 20
  // rather than taking away 340, so a quarter gives 355 and half gives 360, which is 0.
  const Row rows[] = {
      {"local +180 by",
       Space::Local,
       0,
       {0, 0, 0},
       true,
       {0, 180, 0},
       {0, 45, 0},
       {0, 90, 0},
       {0, 180, 0}},
      {"local to 180",
       Space::Local,
       0,
       {0, 0, 0},
       false,
       {0, 180, 0},
       {0, 45, 0},
       {0, 90, 0},
       {0, 180, 0}},
      {"local to y - 90",
       Space::Local,
       0,
       {0, 0, 0},
       false,
       {0, -90, 0},
       {0, -22.5f, 0},
       {0, -45, 0},
       {0, 270, 0}},
      {"to goes the short way",
       Space::World,
       0,
       {0, 350, 0},
       false,
       {0, 10, 0},
       {0, 355, 0},
       {0, 0, 0},
       {0, 10, 0}},
      {"by a whole turn",
       Space::Local,
       0,
       {0, 0, 0},
       true,
       {0, 360, 0},
       {0, 90, 0},
       {0, 180, 0},
       {0, 0, 0}},
      {"world under a turned parent",
       Space::World,
       90,
       {0, 90, 0},
       false,
       {0, 180, 0},
       {0, 112.5f, 0},
       {0, 135, 0},
       {0, 180, 0}},
      {"local under a turned parent",
       Space::Local,
       90,
       {0, 0, 0},
       true,
       {30, 0, 0},
       {7.5f, 0, 0},
       {15, 0, 0},
       {30, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    World w;
    SceneObject& parent = SceneObject::create("parent");
    parent.transform().setEulerAngles({0, r.parentYaw, 0});
    SceneObject& o = SceneObject::create("o", &parent);
    Transform& tr = o.transform();
    // Reads in the space the tween works in: under a parent turned by 90, a world yaw of 112.5 is
    // a local yaw of 22.5.
    auto read = [&] { return r.space == Space::World ? tr.rotation() : tr.localRotation; };
    if (r.space == Space::World)
      tr.setEulerAngles(r.start);
    else
      tr.setLocalEulerAngles(r.start);
    TweenSettings s{.time = 1.0f, .space = r.space};
    if (r.by)
      tween::rotateBy(o, r.target, s);
    else
      tween::rotateTo(o, r.target, s);
    w.frames(15);
    expectRotation(read(), r.atQuarter);
    w.frames(15);
    expectRotation(read(), r.atHalf);
    w.frames(30);
    expectRotation(read(), r.atEnd);
  }
}

TEST_F(TweenKinds, MovesInWorldOrLocalSpaceAndOnOneAxis) {
  SceneObject& parent = SceneObject::create("parent");
  // With the parent at x 100, a has to reach local x -90 to stand at world x 10, while b ends at
  // local x 10, which is world x 110.
  parent.transform().localPosition = {100, 0, 0};
  SceneObject& a = SceneObject::create("a", &parent);
  SceneObject& b = SceneObject::create("b", &parent);
  tween::moveTo(a, {10, 0, 0}, {.time = 1.0f});                         // world
  tween::moveTo(b, {10, 0, 0}, {.time = 1.0f, .space = Space::Local});  // relative to the parent
  t.localPosition = {1, 2, 3};
  tween::moveAxisTo(box, Axis::Y, 600, {.time = 1.0f, .space = Space::Local});
  w.frames(30);
  t.localPosition.x = 50;  // someone else moves x meanwhile: the y tween leaves it
  w.frames(30);
  EXPECT_TRUE(near(a.transform().position(), {10, 0, 0}));
  EXPECT_EQ(b.transform().localPosition, Vector3(10, 0, 0));
  EXPECT_EQ(t.localPosition, Vector3(50, 600, 3));
}

TEST_F(TweenKinds, ScaleFollowsTheEase) {
  t.localScale = {0, 0, 0};
  tween::scaleTo(box, {1, 1, 1}, {.time = 1.0f, .ease = Ease::OutQuad});
  // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75.
  w.frames(30);
  EXPECT_NEAR(t.localScale.x, 0.75f, 1e-4f);
  w.frames(30);
  EXPECT_EQ(t.localScale, Vector3(1, 1, 1));
}

TEST_F(TweenKinds, ShakesStayWithinAFadingAmountAndEndWhereTheyBegan) {
  t.localPosition = {1, 2, 3};
  t.setLocalEulerAngles({0, 30, 0});
  SceneObject& scaled = SceneObject::create("scaled");
  std::uint64_t drawsBefore = w.random().draws();
  tween::shakePosition(box, {1, 0.5f, 0}, {.time = 0.5f, .ease = Ease::InOutBounce});
  tween::shakeRotation(box, {0, 0, 20}, {.time = 0.5f, .space = Space::Local});
  tween::shakeScale(scaled, {0.5f, 0.5f, 0.5f}, {.time = 0.5f});
  bool moved = false;
  // 0.5 s is 30 frames; the loop checks the first 29, and the frame after it lands on the start
  // values. At i = 15 the ease gives 0.5, so x may stray by 0.5 and y by 0.25.
  for (int i = 1; i < 30; ++i) {
    w.frame();
    float fade = 1.0f - ease(Ease::InOutBounce, i / 30.0f);
    Vector3 off = t.localPosition - Vector3(1, 2, 3);
    EXPECT_LE(std::abs(off.x), 1.0f * fade + 1e-5f) << i;
    EXPECT_LE(std::abs(off.y), 0.5f * fade + 1e-5f) << i;
    EXPECT_EQ(off.z, 0.0f);
    // A shake that stood still would pass the bounds above, so some movement is required too.
    moved = moved || off.x != 0.0f;
  }
  EXPECT_TRUE(moved);
  w.frame();
  EXPECT_EQ(t.localPosition, Vector3(1, 2, 3));
  expectRotation(t.localRotation, {0, 30, 0});
  EXPECT_EQ(scaled.transform().localScale, Vector3(1, 1, 1));
  EXPECT_GT(w.random().draws(), drawsBefore);  // shakes draw from the one random source
}

TEST_F(TweenKinds, ValueTweensReportEveryStep) {
  std::vector<float> floats;
  Color colour = Color::white().withAlpha(0);
  Vector3 vec{0.0f};
  tween::value(box, 3.0f, 5.0f, [&](float v) { floats.push_back(v); }, {.time = 0.1f});
  tween::value(box, colour, Color::white(), [&](const Color& c) { colour = c; }, {.time = 0.1f});
  tween::value(box, Vector3(0, 0, 0), Vector3(2, 4, 6), [&](const Vector3& v) { vec = v; },
               {.time = 0.1f});
  w.frames(10);
  // 0.1 s is 6 frames, so the four spare frames must add no call. The first report comes after one
  // step, at 3 + 2/6, not at the start value.
  ASSERT_EQ(floats.size(), 6u);
  EXPECT_NEAR(floats[0], 3.0f + 2.0f / 6.0f, 1e-4f);
  EXPECT_FLOAT_EQ(floats.back(), 5.0f);
  EXPECT_EQ(colour, Color::white());
  EXPECT_EQ(vec, Vector3(2, 4, 6));
}

class Level : public Component {
  ENGINE_TYPE_METHODS(Level, Component)

 public:
  explicit Level(std::vector<float>& values) : values_(values) {}
  void setLevel(float v) { values_.push_back(v); }

 private:
  // Held by reference so that the test can still count the calls after the component has been
  // destroyed.
  std::vector<float>& values_;
};
void Level::declareMethods(MethodTable& m) {
  m.add("setLevel", &Level::setLevel);
}

TEST_F(TweenKinds, ValueTweenCallsAnOperationByNameAndEndsWithItsComponent) {
  std::vector<float> values;
  auto& level = box.addComponent<Level>(values);
  auto log = makeLog();
  auto& rec = box.addComponent<Recorder>(log, "rec");
  TweenHandle h = tween::valueToMethod(
      level, "setLevel", 0, 1, {.time = 0.1f, .onComplete = tween::callMethod(rec, "ping")});
  w.frames(6);
  ASSERT_EQ(values.size(), 6u);
  EXPECT_FLOAT_EQ(values.back(), 1.0f);
  EXPECT_EQ(log->back(), "rec:ping");

  tween::valueToMethod(level, "setLevel", 0, 1, {.time = 1.0f});
  w.frame();
  // The second tween has added one value in its single frame, making 7; the 60 frames after the
  // destruction would have finished it but must add none.
  destroy(level);
  w.frames(60);
  EXPECT_EQ(values.size(), 7u);  // not a dangling call after it went
  EXPECT_TRUE(h.isDone());

  // An unknown name is refused at once, with one line.
  TweenHandle bad = tween::valueToMethod(rec, "nope", 0, 1);
  EXPECT_TRUE(bad.isDone());
  EXPECT_EQ(w.console().count(LogLevel::Error, "no operation named 'nope'"), 1);
}

TEST_F(TweenKinds, PathPassesEveryPointInEqualTimePerSpan) {
  // From the current position through three points: three spans of 20 frames.
  tween::moveAlongPath(box, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {.time = 1.0f});
  w.frames(20);
  EXPECT_TRUE(near(t.position(), {10, 0, 0}));
  // Frame 30 is the middle of the second span, from (10, 0) to (10, 10), where a straight line
  // would keep x at 10.
  w.frames(10);
  EXPECT_GT(t.position().x, 10.5f);  // a curve through the corner, not a straight line
  w.frames(10);
  EXPECT_TRUE(near(t.position(), {10, 10, 0}));
  w.frames(20);
  EXPECT_EQ(t.position(), Vector3(0, 10, 0));

  // Already on the first point: no extra span.
  tween::moveAlongPath(box, {{0, 10, 0}, {0, 20, 0}}, {.time = 1.0f});
  // One span from y 10 to 20 is half done here, giving 15. With an extra span from the current
  // position, y would still be 10 at this frame.
  w.frames(30);
  EXPECT_TRUE(near(t.position(), {0, 15, 0}));
}

TEST_F(TweenKinds, PathWithoutPointsMovesNothingButStillCompletes) {
  t.localPosition = {1, 1, 1};
  int completions = 0;
  tween::moveAlongPath(box, {}, {.time = 0.2f, .onComplete = [&] { ++completions; }});
  EXPECT_EQ(w.console().count(LogLevel::Warning, "a path with no points"), 1);
  // 0.2 s is 12 frames, so the run goes past the end and would show a second completion.
  w.frames(20);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t.localPosition, Vector3(1, 1, 1));
}

}  // namespace
}  // namespace engine::testing
