/*
 * Checks components that animate a property of their object (position, rotation, scale, alpha,
 * fill and others) and report through start and complete events. The fixture holds an inactive
 * object; member() adds a component and hooks its events into a shared log, and activating the
 * object then starts the play for most kinds. Tests step frames at 60 per second, so a run of one
 * second lasts 60 frames, and compare the property or the log at chosen frames. The last tests
 * cover an enable event delayed through a separate hub object and the actions that events can be
 * bound to.
 */
#include "game/components/TweenComponent.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/Canvas.h"
#include "game/shell/UIController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::testing::World;

// Compares components directly, so angles of 359.9 and 0.1 would count as far apart; the rows that
// use it for angles stay between 10 and 50. Angles that went through a quaternion need the wider
// eps.
bool near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  return engine::distance(a, b) < eps;
}

// One animated object per test; members are added inactive, set up, then activated as a
// scene's objects are.
struct Tweening : ::testing::Test {
  World w;
  SceneObject& obj = SceneObject::create("panel");
  std::vector<std::string> log;

  // Keeps a new member from being enabled before its fields are set.
  void SetUp() override { obj.setActive(false); }
  // Sets a run of one second and adds the log listeners before calling setUp, so setUp can
  // override the time and its own listeners fire after the logging ones. It does not activate the
  // object.
  template <class T>
  T& member(const std::function<void(T&)>& setUp = {}) {
    auto& m = obj.addComponent<T>();
    m.tweenTime = 1;
    m.onStart.add([this] { log.push_back("start@" + std::to_string(frame())); });
    m.onComplete.add([this] { log.push_back("complete@" + std::to_string(frame())); });
    if (setUp) setUp(m);
    return m;
  }
  std::int64_t frame() { return w.time().frameCount; }
  // Counts the entries that begin with the prefix, since rfind from position 0 can match only
  // there. "start@" thus counts starts at whatever frame, while a full entry such as "start@11"
  // also pins the frame.
  int count(const std::string& prefix) {
    int n = 0;
    for (auto& l : log) n += l.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(Tweening, AutoPlayPlaysTwiceOnTheFirstActivationAndOncePerLaterEnable) {
  for (bool autoPlay : {true, false}) {
    SCOPED_TRACE(autoPlay);
    log.clear();
    auto& m = member<TweenScaleTo>([&](TweenScaleTo& m) { m.autoPlay = autoPlay; });
    obj.setActive(true);
    w.frame();
    // Enabling plays once by itself, and autoPlay adds a second play on the first activation only.
    // The log is not cleared in between, so the totals go 2, 3 with autoPlay and 1, 2 without.
    EXPECT_EQ(count("start@"), autoPlay ? 2 : 1);
    w.frames(60);
    EXPECT_EQ(count("complete@"), autoPlay ? 2 : 1);
    obj.setActive(false);
    obj.setActive(true);
    w.frames(61);
    EXPECT_EQ(count("start@"), autoPlay ? 3 : 2);
    // Left on the object, this member would play again when the next pass activates it and add its
    // events to the same log.
    engine::destroy(&m);
    obj.setActive(false);
    w.frame();
  }
}

TEST_F(Tweening, VectorMembersWriteTheirPropertyAlongTheRun) {
  struct Row {
    const char* name;
    std::function<TweenVectorMember&(Tweening&)> add;
    std::function<Vector3(SceneObject&)> read;
  };
  // Pairs each member with the property it should write. Position is read in local terms and
  // rotation once in each space, so a mix-up of the two spaces shows.
  const Row rows[] = {
      {"position", [](Tweening& t) -> TweenVectorMember& { return t.member<TweenPositionTo>(); },
       [](SceneObject& o) { return o.transform().localPosition; }},
      {"rotation", [](Tweening& t) -> TweenVectorMember& { return t.member<TweenRotationTo>(); },
       [](SceneObject& o) { return o.transform().eulerAngles(); }},
      {"local rotation",
       [](Tweening& t) -> TweenVectorMember& { return t.member<TweenLocalRotationToNoneReset>(); },
       [](SceneObject& o) { return o.transform().localEulerAngles(); }},
      {"scale", [](Tweening& t) -> TweenVectorMember& { return t.member<TweenScaleTo>(); },
       [](SceneObject& o) { return o.transform().localScale; }},
  };
  SceneObject& parent = SceneObject::create("parent");
  // With the parent moved by 100 and turned 10 degrees about z, local and world values differ;
  // without that, a member writing in the wrong space would still pass.
  parent.transform().localPosition = {100, 0, 0};
  parent.transform().localRotation = engine::euler(0, 0, 10);
  obj.transform().setParent(&parent.transform(), false);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row leaves its end value behind, and both rotation rows write the same transform, so
    // every pass starts from neutral values.
    obj.transform().localPosition = Vector3(0);
    obj.transform().localRotation = engine::identityRotation();
    obj.transform().localScale = Vector3(1);
    TweenVectorMember& m = r.add(*this);
    m.valueFrom = {10, 20, 30};
    m.valueTo = {30, 40, 50};
    obj.setActive(true);
    EXPECT_TRUE(near(r.read(obj), {10, 20, 30}, 1e-3f));  // written when the play is asked
    // The distance to cover, end minus start: 30 - 10, 40 - 20 and 50 - 30.
    EXPECT_EQ(m._transition, Vector3(20, 20, 20));
    w.frames(30);
    EXPECT_TRUE(near(r.read(obj), {20, 30, 40}, 1e-3f));
    w.frames(30);
    EXPECT_TRUE(near(r.read(obj), {30, 40, 50}, 1e-3f));
    obj.setActive(false);
    engine::destroy(&m);
    w.frame();
  }
}

TEST_F(Tweening, ResetMembersWriteTheStartAgainWhenTheDelayEnds) {
  // What the start listener sees of a change made during the delay.
  struct Row {
    bool reset;
    std::function<TweenVectorMember&(Tweening&)> add;
  };
  const Row rows[] = {
      {true, [](Tweening& t) -> TweenVectorMember& { return t.member<TweenPositionTo>(); }},
      {false,
       [](Tweening& t) -> TweenVectorMember& { return t.member<TweenPositionToNoneReset>(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.reset);
    TweenVectorMember& m = r.add(*this);
    m.waitTime = 0.5f;
    m.valueFrom = {1, 0, 0};
    m.valueTo = {2, 0, 0};
    // The listener captures this by reference, so the member has to be removed before the pass
    // ends.
    Vector3 seen;
    m.onStart.add([&] { seen = obj.transform().localPosition; });
    obj.setActive(true);
    w.frames(10);
    // Changed 10 frames into a wait of 30. A member that resets overwrites this when the wait
    // ends, and one that does not lets the start listener see it.
    obj.transform().localPosition = {7, 7, 7};
    // 10 + 21 = 31 frames, one past the wait. The run has made at most a step of 1/60, about
    // 0.017, hence the tolerance of 0.02 below.
    w.frames(21);
    EXPECT_EQ(seen, r.reset ? Vector3(1, 0, 0) : Vector3(7, 7, 7));
    EXPECT_NEAR(obj.transform().localPosition.x, 1.0f, 0.02f);  // the first step, either way
    obj.setActive(false);
    engine::destroy(&m);
    w.frame();
  }
}

TEST_F(Tweening, ReenablingRestartsAndScaleWithoutResetKeepsItsScaleUntilTheFirstStep) {
  auto& m = member<TweenScaleToNoneReset>([](TweenScaleToNoneReset& m) {
    m.valueFrom = Vector3(1);
    m.valueTo = Vector3(3);
    m.waitTime = 0.25f;
  });
  obj.setActive(true);
  // 15 frames of wait and 30 of the run: 1 + (3 - 1) / 2 = 2.
  w.frames(45);  // half way
  EXPECT_NEAR(obj.transform().localScale.x, 2.0f, 1e-3f);
  obj.setActive(false);
  obj.setActive(true);
  EXPECT_NEAR(obj.transform().localScale.x, 2.0f, 1e-3f);  // not written before the run
  // One frame less than the wait of 0.25 s. The next frame begins the run, and only then does the
  // scale fall back to its start of 1.
  w.frames(14);
  EXPECT_NEAR(obj.transform().localScale.x, 2.0f, 1e-3f);
  w.frame();
  EXPECT_FLOAT_EQ(obj.transform().localScale.x, 1.0f);
  EXPECT_EQ(m.name, "");
}

TEST_F(Tweening, DisablingOneMemberStopsEveryTweenOnItsObject) {
  auto& fade = member<TweenPositionTo>();
  auto& grow = member<TweenScaleTo>([](TweenScaleTo& m) { m.valueTo = Vector3(5); });
  obj.setActive(true);
  engine::tween::moveTo(obj, {9, 9, 9});  // someone else's tween on the same object
  w.frames(10);
  // Cancelling goes by object, not by member: this also ends the run of `grow` and the foreign
  // move, and none of them fires its complete event.
  fade.setEnabled(false);
  const Vector3 scale = obj.transform().localScale;
  w.frames(120);
  EXPECT_EQ(obj.transform().localScale, scale);
  EXPECT_FALSE(engine::tween::isTweening(obj));
  EXPECT_EQ(count("complete@"), 0);
  // `grow` is still enabled although its tween is gone, so it must be switched off first for the
  // enable to start a new play.
  grow.setEnabled(false);
  grow.setEnabled(true);  // a fresh run from its start value
  EXPECT_EQ(obj.transform().localScale, Vector3(0));
}

TEST_F(Tweening, OvershootingEasesCarryThePropertyBeyondItsEnds) {
  member<TweenPositionTo>([](TweenPositionTo& m) {
    m.easeType = engine::easeFromNumber(27);  // out-back
    m.valueFrom = Vector3(0);
    m.valueTo = Vector3(10, 0, 0);
  });
  obj.setActive(true);
  float top = 0;
  // The overshoot is over by the end of the run, so the highest value has to be collected frame by
  // frame.
  for (int i = 0; i < 60; ++i) {
    w.frame();
    top = std::max(top, obj.transform().localPosition.x);
  }
  EXPECT_GT(top, 10.5f);
  EXPECT_FLOAT_EQ(obj.transform().localPosition.x, 10);
}

TEST_F(Tweening, LoopsForeverAndRealTimeRunsWhilePaused) {
  member<TweenScaleTo>([](TweenScaleTo& m) {
    m.loopType = engine::LoopType::PingPong;
    m.ignoreTimescale = true;
    m.valueTo = Vector3(2);
  });
  obj.setActive(true);
  w.time().timeScale = 0;
  // One second up from 0 to 2 and half a second back gives 1, although game time stands still.
  w.frames(90);  // 1.5 s: on the way back
  EXPECT_NEAR(obj.transform().localScale.x, 1.0f, 0.02f);
  // Ten more seconds are five full trips up and back, and still there is no complete event,
  // because an endless loop has no end to report.
  w.frames(600);
  EXPECT_EQ(count("complete@"), 0);
  EXPECT_TRUE(engine::tween::isTweening(obj));
}

TEST_F(Tweening, ValueReportsItsStartFromTheStartCallbackThenEveryStep) {
  std::vector<float> values;
  auto& m = member<TweenValueTo>([&](TweenValueTo& m) {
    m.valueFrom = 3;
    m.valueTo = 5;
    // Four frames, so four steps of (5 - 3) / 4 = 0.5. With the report of the start value that
    // makes five: 3, 3.5, 4, 4.5, 5.
    m.tweenTime = 4.0f / 60;
    m.onUpdate.add([&](float v) { values.push_back(v); });
  });
  obj.setActive(true);  // no play on enable
  w.frames(10);
  EXPECT_TRUE(values.empty());
  m.tweenPlay();
  w.frames(10);
  ASSERT_EQ(values.size(), 5u);
  EXPECT_FLOAT_EQ(values[0], 3);
  EXPECT_FLOAT_EQ(values[1], 3.5f);
  EXPECT_FLOAT_EQ(values.back(), 5);
  // Ten idle frames come before the play is asked for, and the start event follows on the next
  // frame.
  EXPECT_EQ(log.front(), "start@11");
  EXPECT_EQ(count("complete@"), 1);
}

TEST_F(Tweening, ShakeStartsAFifthOfASecondAfterEachPlay) {
  auto& shake = member<TweenShake>([](TweenShake& m) {
    m.amount = {1, 1, 1};
    m.tweenTime = 0.5f;
  });
  obj.setActive(true);  // a play: the call by name is due at 0.2 s, the shake starts a frame later
  w.frames(12);
  EXPECT_EQ(count("start@"), 0);
  // 0.2 s are 12 frames, which the check above shows to be too early; by frame 14 the extra frame
  // has passed as well.
  w.frames(2);
  EXPECT_EQ(count("start@"), 1);
  w.frames(30);
  EXPECT_EQ(count("complete@"), 1);
  EXPECT_EQ(obj.transform().position(), Vector3(0));  // a shake ends where it began

  shake.tweenPlay();
  shake.tweenPlay();  // two plays in one frame: two starts
  w.frames(14);
  EXPECT_EQ(count("start@"), 3);
  // Lets both shakes end before the log is cleared; otherwise their complete events would land in
  // the log that must stay empty.
  w.frames(30);

  log.clear();
  // A type the shake does not handle ends in one console message, with neither event fired.
  shake.type = 3;
  shake.tweenPlay();
  w.frames(60);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(w.console().count("shake type 3"), 1);
}

TEST_F(Tweening, PathMoveStartsAFifthOfASecondAfterThePlayAndItsWait) {
  SceneObject& pathObject = SceneObject::create("path");
  // Inactive while name and nodes are set, because the path registers when it is activated.
  pathObject.setActive(false);
  auto& path = pathObject.addComponent<engine::TweenPath>();
  path.pathName = "arc";
  path.nodes = {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
  pathObject.setActive(true);  // registers under its name
  auto& mover = member<TweenPositionPath>([](TweenPositionPath& m) {
    m.path = "arc";
    m.waitTime = 0.5f;
  });
  obj.setActive(true);
  // The start is due after about 12 + 1 + 30 = 43 frames, so 40 are too few and 45 are enough.
  w.frames(40);  // 0.2 s, a frame to begin, then 0.5 s
  EXPECT_EQ(count("start@"), 0);
  w.frames(5);
  EXPECT_EQ(count("start@"), 1);
  w.frames(60);
  EXPECT_TRUE(near(obj.transform().position(), {10, 0, 0}));

  mover.path = "none";  // no points: the move runs its events without moving
  mover.tweenPlay();
  // Covers the 43 frames of waiting and the 60 of the run, so the complete event comes even for an
  // unknown path.
  w.frames(120);
  EXPECT_EQ(count("complete@"), 2);
  EXPECT_TRUE(near(obj.transform().position(), {10, 0, 0}));
}

TEST_F(Tweening, AlphaFadesEveryTargetKeepingItsColour) {
  auto& image = obj.addComponent<engine::Image>();
  image.color = {1, 0, 0, 1};
  auto& text = obj.addComponent<engine::Text>();
  auto& outline = obj.addComponent<engine::Outline>();
  auto& group = obj.addComponent<engine::CanvasGroup>();
  auto& sprite = obj.addComponent<engine::SpriteRenderer>();
  sprite.color = {0, 1, 0, 1};
  auto& mesh = obj.addComponent<engine::MeshRenderer>();
  // One fade drives the six targets above together, which is why there is a single complete event
  // at the end.
  auto& fade = member<TweenAlphaTo>([](TweenAlphaTo& m) {
    m.valueFrom = 1;
    m.valueTo = 0;
  });
  obj.setActive(true);
  EXPECT_EQ(fade._uiOutline.get(), &outline);
  EXPECT_EQ(fade._uiShadow.get(), &outline);  // an outline is a shadow effect too
  w.frames(30);
  for (float a : {image.color.a, text.color.a, outline.effectColor.a, group.alpha, sprite.color.a,
                  mesh.material()->color().a})
    EXPECT_NEAR(a, 0.5f, 1e-4f);
  // Putting alpha back to 1 leaves red, green and blue as the only thing compared.
  EXPECT_EQ(image.color.withAlpha(1), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(sprite.color.withAlpha(1), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(mesh.material().get(), fade._MaterialMesh.get());  // its own copy, cached on wake
  w.frames(30);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_EQ(count("complete@"), 1);
}

TEST_F(Tweening, AlphaWithNothingToFadeStillFiresItsEvents) {
  // The run does not depend on having found a target: it lasts its 60 frames and reports both
  // ends.
  member<TweenAlphaTo>();
  obj.setActive(true);
  w.frames(61);
  EXPECT_EQ(count("start@"), 1);
  EXPECT_EQ(count("complete@"), 1);
}

TEST_F(Tweening, FillWritesItsStartAgainWhenTheDelayEnds) {
  auto& image = obj.addComponent<engine::Image>();
  member<TweenFillAmountTo>([](TweenFillAmountTo& m) {
    m.valueFrom = 0.25f;
    m.waitTime = 0.5f;
  });
  obj.setActive(true);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
  // Overwrites the start value during the wait. The listener below must see 0.25 again, so the
  // reset has to come before the start event.
  image.setFillAmount(0.9f);
  float seen = -1;
  obj.getComponent<TweenFillAmountTo>()->onStart.add([&] { seen = image.fillAmount(); });
  w.frames(30);
  EXPECT_FLOAT_EQ(seen, 0.25f);
  w.frames(60);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

TEST_F(Tweening, RectangleMembersNeedARectTransform) {
  // The object has a plain transform, so the member reports it once and never starts a run.
  member<TweenRectPositionTo>();
  obj.setActive(true);
  w.frames(61);
  EXPECT_EQ(count("start@"), 0);
  EXPECT_EQ(w.console().count("needs a RectTransform"), 1);

  SceneObject& panel = SceneObject::createWith<engine::RectTransform>("rect");
  panel.setActive(false);
  auto& m = panel.addComponent<TweenRectPositionToNoneReset>();
  m.valueFrom = {5, 6, 0};
  m.valueTo = {15, 6, 0};
  // This panel is not set up through member(), so the run time has to be given here.
  m.tweenTime = 1;
  m.waitTime = 1;
  panel.setActive(true);  // on the start at once, before the run begins
  EXPECT_EQ(panel.transform().localPosition, Vector3(5, 6, 0));
  // One second of wait and half of the run: 5 + (15 - 5) / 2 = 10.
  w.frames(90);
  EXPECT_NEAR(panel.transform().localPosition.x, 10, 1e-3f);
}

TEST_F(Tweening, EnabledObjectStartsThroughTheHubAndFinishesWhenAsked) {
  // Must exist before the object is enabled, because the wait before the start event runs on it.
  auto& hub = SceneObject::create("UIController").addComponent<UIController>();
  auto& m = member<OnEnabledObject>();
  obj.setActive(true);
  w.frames(2);
  EXPECT_EQ(count("start@"), 0);
  w.frame();  // 0.05 s
  EXPECT_EQ(count("start@"), 1);
  // Even with a delay of 0, the complete event comes a frame later and not inside this call.
  m.finish(0);
  EXPECT_EQ(count("complete@"), 0);
  w.frame();
  EXPECT_EQ(count("complete@"), 1);

  // The start wait belongs to the hub: it outlives the object's deactivation.
  obj.setActive(false);
  obj.setActive(true);
  obj.setActive(false);
  // The start that was scheduled during the short activation still arrives, which brings the total
  // to 2.
  w.frames(3);
  EXPECT_EQ(count("start@"), 2);

  // Without a start event nothing is scheduled.
  m.onStart = {};
  obj.setActive(true);
  EXPECT_EQ(hub.runningSequences(), 0u);
}

TEST_F(Tweening, BoundActionsNeedTheirArgument) {
  // The object stays inactive in this test, so these actions must work on a component that was
  // never enabled.
  auto& m = member<TweenScaleTo>();
  SceneObject& other = SceneObject::create("other");
  m.DisableObject(&other);
  EXPECT_FALSE(other.activeSelf());
  m.EnableObject(&other);
  EXPECT_TRUE(other.activeSelf());
  // A null argument is reported under the name of the action, and nothing else happens.
  m.EnableObject(nullptr);
  m.PlayTween(nullptr);
  EXPECT_EQ(w.console().count("EnableObject needs its argument"), 1);
  EXPECT_EQ(w.console().count("PlayTween needs its argument"), 1);
  w.engine().scenes().registerScene("Shop", [] { SceneObject::create("shop"); });
  m.LoadLevelAdditive("Shop");
  w.frame();
  EXPECT_NE(w.engine().scenes().findObject("shop"), nullptr);

  auto& sample = SceneObject::create("sample").addComponent<TweenEventSample>();
  // Calls the method by name; the returned true says that the name was found.
  EXPECT_TRUE(sample.callMethod("OnStartEvent"));
  EXPECT_TRUE(sample.callMethod("OnCompleteEvent"));
  EXPECT_EQ(w.console().count("Tween Started!"), 1);
  EXPECT_EQ(w.console().count("Tween Completed!"), 1);
}

}  // namespace
}  // namespace game
