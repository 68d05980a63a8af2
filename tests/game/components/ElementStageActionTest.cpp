/*
 * Runs single stage steps in a simulated World and checks when each takes effect and when its
 * isDone event fires. A step is configured inside a build scope, then started by being enabled, by
 * runAction or by TestRunAction; after its delay it acts on its targets and reports done. When
 * done comes differs by step: one physics step after acting, after the longest tween time, or as
 * an animation starts. A missing reference ends the run with a console line and no done event.
 */
#include "game/components/ElementStageAction.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tween.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using engine::testing::World;

bool near(const Vector3& a, const Vector3& b) {
  return engine::distance(a, b) < 1e-4f;
}

// A stage with one step object; `done` counts the step's done events.
struct Stage : ::testing::Test {
  World w;
  int done = 0;

  // The done listener and setUp are applied before the scope closes. A step with isRunWhileActive
  // starts on its own, so its fields must be filled in by then; setting them after step() returns
  // would be too late for that first run.
  template <class Step>
  Step& step(const std::function<void(Step&)>& setUp, bool active = true) {
    engine::SceneManager::BuildScope scope(w.engine().scenes());
    SceneObject& o = SceneObject::create("step");
    o.setActive(active);
    auto& s = o.addComponent<Step>();
    s.isDone.add([this] { ++done; });
    setUp(s);
    return s;
  }
  SceneObject& thing(const char* name, bool active = true) {
    SceneObject& o = SceneObject::create(name);
    o.setActive(active);
    return o;
  }
};

TEST_F(Stage, SetActiveRunsOnTheNextFrameAndIsDoneOnePhysicsStepLater) {
  SceneObject& a = thing("a", false);
  SceneObject& b = thing("b", false);
  auto& s = step<ESA_SetActive>([&](ESA_SetActive& s) {
    s.isRunWhileActive = true;
    s.isActive = true;
    s.targetObjects = {Ref<SceneObject>(a), Ref<SceneObject>(b)};
  });
  EXPECT_TRUE(s.isRunAction);
  EXPECT_FALSE(a.activeSelf());
  w.frame();  // no physics step in this first short frame
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  EXPECT_EQ(done, 0);
  w.physicsSteps(1);
  EXPECT_EQ(done, 1);

  // runAction runs a step once in its life; TestRunAction every time.
  s.isActive = false;
  // The step has already run, so this call does nothing: a stays active although isActive is now
  // false. TestRunAction below ignores that limit and switches it off.
  s.runAction();
  w.frames(5);
  EXPECT_TRUE(a.activeSelf());
  s.TestRunAction();
  w.frames(5);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(done, 2);
}

TEST_F(Stage, DisablingDuringTheDelayDropsTheRunAndEnablingStartsAfresh) {
  SceneObject& a = thing("a");
  // isActive keeps its default of false, so a run that gets through switches a off.
  auto& s = step<ESA_SetActive>([&](ESA_SetActive& s) {
    s.isRunWhileActive = true;
    s.timeDelay = 1;
    s.targetObjects = {Ref<SceneObject>(a)};
  });
  w.frames(30);
  s.setEnabled(false);
  // The first run was due 30 frames after the disable. Waiting 60 shows that it was dropped, not
  // merely paused.
  w.frames(60);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_EQ(done, 0);
  s.setEnabled(true);
  w.frames(59);
  EXPECT_TRUE(a.activeSelf());  // a whole new second from the enable
  w.frame();
  EXPECT_FALSE(a.activeSelf());
  w.frames(3);
  EXPECT_EQ(done, 1);
}

TEST_F(Stage, ClearingStopsTheValueTweensOfTheStepsOwnObjectOnly) {
  auto& s = step<ESA_SetActive>([](ESA_SetActive&) {});
  SceneObject& child = SceneObject::create("child", &s.gameObject());
  int own = 0, below = 0;
  engine::tween::value(s.gameObject(), 0.0f, 1.0f, [&](float) { ++own; });
  engine::tween::value(child, 0.0f, 1.0f, [&](float) { ++below; });
  engine::tween::moveTo(s.gameObject(), {1, 0, 0}, {.time = 0.5f});
  // Only the value tween on the step's own object stops. The child's tween calls back once in each
  // of the 30 frames, and the move, which is no value tween, reaches its end after 0.5 s.
  s.clearFunction();
  w.frames(30);
  EXPECT_EQ(own, 0);
  EXPECT_EQ(below, 30);
  EXPECT_FLOAT_EQ(s.transform().position().x, 1);
}

TEST_F(Stage, RunsAreNotExclusiveAndAMissingTargetEndsTheRunWithOneLine) {
  SceneObject& a = thing("a");
  SceneObject& gone = thing("gone");
  auto& s = step<ESA_SetActive>([&](ESA_SetActive& s) {
    s.timeDelay = 0.5f;
    // The missing object comes first on purpose: the run ends there, before a, whose active state
    // shows that nothing after the gap was touched.
    s.targetObjects = {Ref<SceneObject>(gone), Ref<SceneObject>(a)};
  });
  s.TestRunAction();
  w.frames(15);
  // Starting again does not cancel the run in progress. The two come due at frames 30 and 45, both
  // after the target is destroyed, so the message appears twice.
  s.TestRunAction();
  engine::destroy(gone);
  w.frames(60);
  EXPECT_TRUE(a.activeSelf());  // stopped at the missing first target, twice
  EXPECT_EQ(done, 0);
  EXPECT_EQ(w.console().count("a target object is missing"), 2);
}

TEST_F(Stage, TransformDoneWaitsTheLongestTimeOfAllThreeGroups) {
  SceneObject& mover = thing("mover");
  SceneObject& dest = thing("dest");
  dest.transform().localPosition = {4, 0, 0};
  dest.transform().localScale = {2, 3, 4};
  auto& s = step<ESA_SetTransform>([&](ESA_SetTransform& s) {
    s.targetTransform = Ref<Transform>(mover.transform());
    s.isPosition = true;
    s.timePosition = 1;
    s.destinationPosition = Ref<Transform>(dest.transform());
    s.timeScale = 3;  // its group is off, its time still counts
  });
  s.runAction();
  dest.transform().localPosition = {8, 0, 0};  // read at the start: no change to the tween
  w.frames(60);
  EXPECT_TRUE(near(mover.transform().position(), {4, 0, 0}));
  // The longest time is the scale's 3 s, or 180 frames. At 60 + 119 = 179 the step is still
  // waiting, though the move ended at frame 60.
  w.frames(119);
  EXPECT_EQ(done, 0);
  w.frame();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(w.console().count("destinationScale"), 0);

  // The camera form takes the level shell's camera for good; scale writes its line.
  SceneObject& cam = thing("camera");
  s.isCameraIngame = true;
  s.TestRunAction();
  EXPECT_EQ(w.console().count("the level shell's in-game camera is missing"), 1);
  auto& shell = thing("shell").addComponent<CoreGameplay_Controller>();
  shell.cameraIngameTransform = Ref<Transform>(cam.transform());
  s.isPosition = false;
  s.isScale = true;
  s.timeScale = 0.5f;
  s.destinationScale = Ref<Transform>(dest.transform());
  s.TestRunAction();
  // The camera has replaced the configured mover in targetTransform, so later runs of this step
  // start from the camera.
  EXPECT_EQ(s.targetTransform.get(), &cam.transform());
  EXPECT_EQ(w.console().count("destinationScale.localScale:  (2.00, 3.00, 4.00)"), 1);
}

TEST_F(Stage, AnimationStepIsDoneWhenTheAnimationStartsNotWhenItEnds) {
  SceneObject& hero = thing("hero");
  auto& anim = hero.addComponent<engine::Animator>();
  anim.controller = std::make_shared<engine::AnimatorController>(
      "hero",
      std::vector{std::make_shared<engine::AnimationClip>("Idle", 1.0f),
                  std::make_shared<engine::AnimationClip>("Win_2", 5.0f),
                  std::make_shared<engine::AnimationClip>("Lose_1", 1.0f)},
      "Idle");
  auto& driver = hero.addComponent<CharacterAnimScript>();
  // The animator sits on the hero itself and there is no child to find it on, so the reference is
  // set by hand.
  driver.mainAnim = Ref<engine::Animator>(anim);
  w.frame();  // the driver's clip table
  auto& s = step<ESA_SetAnimCharacter>([&](ESA_SetAnimCharacter& s) {
    s.characterAnimScript = Ref<CharacterAnimScript>(driver);
    // The ids are played by their enumerator names, so each must be spelled exactly like the state
    // in the controller.
    s.animationName = CharacterAnimationId::Win_2;
    s.nextAnimationName = CharacterAnimationId::Lose_1;
    s.timeDelay = 2;
  });
  s.runAction();
  w.frames(119);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_EQ(done, 0);
  w.frame();
  EXPECT_TRUE(anim.isName("Win_2"));
  EXPECT_EQ(done, 1);
  // Win_2's recorded length of 5 s is 300 frames. The follow-up raises no second done event.
  w.frames(300);
  EXPECT_TRUE(anim.isName("Lose_1"));  // the follow-up, 5 s later
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine::enumName(CharacterAnimationId::Jump_Fart_End), "Jump_Fart_End");
}

// Two bodies pushed from the step's own position towards a point up and to the right.
struct Push : Stage {
  SceneObject& a = body("a", {0, 0, 0});
  SceneObject& b = body("b", {10, 0, 0});
  SceneObject& towards = thing("towards");

  SceneObject& body(const char* name, Vector3 at) {
    SceneObject& o = thing(name);
    o.transform().localPosition = at;
    o.addComponent<engine::SphereCollider>();
    return o;
  }
  // `more` runs last, so a test can override any of the defaults set here, even clear the
  // direction. From the step at the origin, the point (3, 4, 0) is 5 units away, which gives the
  // unit direction (0.6, 0.8, 0).
  ESA_AddForce& push(const std::function<void(ESA_AddForce&)>& more = {}) {
    towards.transform().localPosition = {3, 4, 0};
    return step<ESA_AddForce>([&](ESA_AddForce& s) {
      s.targetObjects = {Ref<SceneObject>(a), Ref<SceneObject>(b)};
      s.directionTransform = Ref<Transform>(towards.transform());
      s.force = {10, 20};
      if (more) more(s);
    });
  }
  Vector3 velocity(SceneObject& o) { return o.getComponent<engine::Rigidbody>()->velocity(); }
};

TEST_F(Push, SameImpulseForEveryTargetAlongTheUnitDirection) {
  // Inactive and kinematic, b could not be pushed as it stands; the step has to activate it and
  // clear isKinematic first.
  b.setActive(false);
  b.addComponent<engine::Rigidbody>().isKinematic = true;
  auto& s = push();
  s.runAction();
  w.frame();
  ASSERT_NE(a.getComponent<engine::Rigidbody>(), nullptr);  // added when missing
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(b.getComponent<engine::Rigidbody>()->isKinematic);
  // Each axis has its own force: 0.6 * 10 = 6 and 0.8 * 20 = 16. No physics step has run yet, so
  // gravity has not changed the velocity.
  EXPECT_TRUE(near(velocity(a), {0.6f * 10, 0.8f * 20, 0}));
  EXPECT_TRUE(near(velocity(b), velocity(a)));
  EXPECT_EQ(done, 0);
  w.physicsSteps(1);
  EXPECT_EQ(done, 1);
}

TEST_F(Push, JitterIsDrawnPerTargetAndTheTargetsMayMoveUnderTheHoldingPlace) {
  SceneObject& draft = thing("draft");
  draft.transform().localPosition = {0, 5, 0};
  auto& shell = thing("shell").addComponent<CoreGameplay_Controller>();
  shell.draftPos = Ref<Transform>(draft.transform());
  auto& s = push([](ESA_AddForce& s) {
    s.offset = {1, 1, 1};
    s.offsetPosition = {1, 1, 1};
    s.setDraftParent = true;
  });
  // x and y jitter, then the point's x, y and z: for a, then for b.
  w.random().script({0.4, -0.3, 0, 0, 0, -0.6, 0.2, 0, 0, 0});
  s.runAction();
  w.frame();
  // All ten numbers are used up, five for each target. An added or reordered draw would shift the
  // values that b receives.
  EXPECT_EQ(w.random().scriptedLeft(), 0u);
  // The jitter is added to the unit direction without normalizing again: a gets (1.0, 0.5) and so
  // (10, 10), b gets (0, 1.0) and so (0, 20).
  EXPECT_TRUE(near(velocity(a), {(0.6f + 0.4f) * 10, (0.8f - 0.3f) * 20, 0}));
  EXPECT_TRUE(near(velocity(b), {(0.6f - 0.6f) * 10, (0.8f + 0.2f) * 20, 0}));
  EXPECT_EQ(a.parent(), &draft);
  EXPECT_TRUE(near(b.transform().position(), {10, 0, 0}));  // world placement kept
}

TEST_F(Push, MissingDirectionEndsTheRunWithOneLine) {
  auto& s = push([](ESA_AddForce& s) { s.directionTransform = {}; });
  s.runAction();
  w.frames(5);
  // No body was added, so the direction is checked before any target is changed.
  EXPECT_EQ(a.getComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(w.console().count("directionTransform is missing"), 1);
}

}  // namespace
}  // namespace game
