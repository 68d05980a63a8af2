/*
 * Drives a CharacterAnimScript against a real Animator in a simulated World and checks which state
 * plays after a counted number of frames. Sixty frames make one second, so most checks sit just
 * before and just after the frame on which a delay or a clip length runs out. Plays go through
 * setAnim, which waits at least until the next frame, and scrubs through setProcessAnim, which
 * acts inside the call when its delay is zero. Lengths, and with them the waits for follow-ups,
 * come from the clip table recorded in the first frame, so the fixture runs that frame before each
 * test body.
 */
#include "game/components/AnimScript.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/World.h"

namespace game {
namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::SceneObject;
using engine::WrapMode;
using engine::testing::World;

// Each call makes a new clip, which matters because a play can rewrite wrapMode on the clip
// itself. The frame rate of 30 is what the scrub test's frame number is computed from.
std::shared_ptr<AnimationClip> clip(const std::string& name, float length, WrapMode wrap,
                                    std::vector<engine::AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>(name, length);
  c->wrapMode = wrap;
  c->frameRate = 30;
  c->events = std::move(events);
  return c;
}

// A character whose animator sits on its first child, as the models are set up: Idle (1 s
// loop, default), Open (2 s once), Walk twice and Walk_Fast (for the prefix lookup), Jump
// with events named by number.
struct Driver : ::testing::Test {
  World w;
  std::shared_ptr<AnimationClip> idle = clip("Idle", 1, WrapMode::Loop);
  std::shared_ptr<AnimationClip> open = clip("Open", 2, WrapMode::Once);
  std::shared_ptr<AnimationClip> walk = clip("Walk", 1, WrapMode::Loop);
  std::shared_ptr<AnimationClip> jump =
      clip("Jump", 1, WrapMode::Once,
           {{0.25f, "0", std::string("a")}, {0.5f, "1", {}}, {0.75f, "0", std::string("b")}});
  // Members initialise in declaration order: build() needs the world and the clips above it, and
  // anim needs the mainAnim that is bound by the time build() returns. Moving these lines up would
  // read members that do not exist yet.
  CharacterAnimScript& driver = build();
  Animator& anim = *driver.mainAnim;

  // The script is added before the child that carries the animator exists, so its lookup can only
  // succeed once the hierarchy is complete. The scope therefore spans the whole construction, and
  // SceneObjects added later belong inside it.
  CharacterAnimScript& build() {
    engine::SceneManager::BuildScope scope(w.engine().scenes());
    SceneObject& root = SceneObject::create("hero");
    auto& d = root.addComponent<CharacterAnimScript>();
    SceneObject& model = SceneObject::create("model", &root);
    model.addComponent<Animator>().controller = std::make_shared<engine::AnimatorController>(
        "hero", std::vector{idle, open, walk, clip("Walk_Fast", 0.5f, WrapMode::Loop), walk, jump},
        "Idle");
    SceneObject::create("second", &root).addComponent<Animator>();  // never looked at
    return d;
  }
  void SetUp() override {
    w.frame();  // first frame: the clip table
    ASSERT_TRUE(anim.isName("Idle"));
  }
};

TEST_F(Driver, FindsTheAnimatorOnTheFirstChildAndRecordsTheClips) {
  EXPECT_EQ(driver.mainAnim.get(), driver.gameObject().childObject(0)->getComponent<Animator>());
  // Six entries, not five: Walk is in the controller twice and the table keeps both.
  ASSERT_EQ(driver.animationClipDurationList.size(), 6u);
  EXPECT_FLOAT_EQ(driver.getDurationClipByName("Open"), 2);
  EXPECT_FLOAT_EQ(driver.getDurationClipByName("Nope"), -1);
  EXPECT_EQ(driver.getAnimationClipByName("Jump"), jump);
  EXPECT_EQ(driver.getAnimationClipByName("Nope"), nullptr);
  AnimClipEntry none = driver.getClipByName("Nope");
  EXPECT_EQ(none.name, "");
  EXPECT_FLOAT_EQ(none.length, -1);
  EXPECT_EQ(none.clip, nullptr);

  // Three entries start with "Wal", but the repeated Walk is reported once. The empty prefix below
  // matches all six entries and gives the five distinct names.
  EXPECT_EQ(driver.getListSameAnim("Wal"), (std::vector<std::string>{"Walk", "Walk_Fast"}));
  EXPECT_EQ(driver.getListSameAnim("").size(), 5u);
  EXPECT_FLOAT_EQ(driver.getDurationFirstEventClipByName("Jump"), 0.25f);
  EXPECT_FLOAT_EQ(driver.getDurationFirstEventClipByName("Idle"), -1);
  // The key 0 selects events whose function name is "0", in clip order: 0.25 and 0.75 match, and
  // the "1" at 0.5 is skipped.
  EXPECT_EQ(driver.getDurationEventClipByName("Jump", StaticKeyEnum::EventAnimationKey{0}),
            (std::vector<float>{0.25f, 0.75f}));
  auto events = driver.getEventClipByName("Jump", StaticKeyEnum::EventAnimationKey{0});
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].stringParameter, "b");
}

TEST_F(Driver, DelayedPlayOfZeroTakesEffectOnTheNextFrame) {
  driver.animCurrentStatus = "before";
  // The third argument is the delay in seconds. The fifth switches on a follow-up, whose name and
  // loop flag are the sixth and seventh.
  driver.setAnim("Open", false, 0, 0, false, "", false, 0);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_EQ(driver.animCurrentStatus, "before");
  w.frame();
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_EQ(driver.animCurrentStatus, "Open");
  EXPECT_TRUE(driver.delaySetAnimSequence.ended());  // forgotten once it ended
}

TEST_F(Driver, SecondMainPlayReplacesTheFirst) {
  driver.setAnim("Open", false, 0.5f, 0, false, "", false, 0);
  driver.setAnim("Walk", true, 0.5f, 0, false, "", false, 0);
  w.frames(40);
  EXPECT_TRUE(anim.isName("Walk"));
  EXPECT_EQ(anim.lastPlayedState(), "Walk");

  // A play that is not main runs beside the main one.
  driver.setAnim(&anim, false, "Open", false, 0.25f, 0, false, "", false, 0);
  // This would cancel the pending Open if both were main plays. Open was queued with the main flag
  // false, so it still starts after 0.25 s (15 frames), and Idle takes over after 0.5 s (30
  // frames); the checks fall at frames 16 and 31.
  driver.setAnim("Idle", false, 0.5f, 0, false, "", false, 0);
  w.frames(16);
  EXPECT_TRUE(anim.isName("Open"));
  w.frames(15);
  EXPECT_TRUE(anim.isName("Idle"));
}

TEST_F(Driver, FollowUpWaitsTheRecordedLengthWhateverTheSpeed) {
  anim.speed = 2;  // Open would be over after 1 s
  driver.setAnim("Open", false, 0, 0, true, "Walk", true, 0);
  w.frame();  // the cross-fade: 2 s of game time from here
  ASSERT_TRUE(anim.isName("Open"));
  // The recorded 2 s are 120 frames, so frame 119 is the last one with Open. A wait divided by the
  // speed of 2 would have switched at frame 60.
  w.frames(119);
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_EQ(driver.animCurrentStatus, "Open");
  w.frame();
  EXPECT_TRUE(anim.isName("Walk"));
  EXPECT_EQ(driver.animCurrentStatus, "Walk");
  EXPECT_FLOAT_EQ(anim.speed, 2);
}

TEST_F(Driver, FrozenAnimatorRestartsAtSpeedOneButTheFollowUpLeavesTheSpeed) {
  anim.speed = 0;
  driver.setAnim("Walk", false, 0, 0, true, "Open", false, 0);
  w.frame();
  EXPECT_FLOAT_EQ(anim.speed, 1);
  // Freezing the animator again does not hold up the follow-up: its wait of 1 s, Walk's length,
  // runs on game time and not on the animator's progress.
  anim.speed = 0;
  w.frames(60);
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_FLOAT_EQ(anim.speed, 0);
}

TEST_F(Driver, LoopFlagSwitchesOnceAndLoopOnTheClipItself) {
  // The flag is written to the clip object, so it outlasts this play. Open now loops, yet the
  // follow-up still starts after its recorded 2 s and turns Walk from Loop to Once.
  driver.setAnim("Open", true, 0, 0, true, "Walk", false, 0);
  w.frame();
  EXPECT_EQ(open->wrapMode, WrapMode::Loop);
  w.frames(120);
  EXPECT_EQ(walk->wrapMode, WrapMode::Once);
  jump->wrapMode = WrapMode::PingPong;  // neither Once nor Loop: left alone
  driver.setAnim("Jump", true, 0, 0, false, "", false, 0);
  w.frame();
  EXPECT_EQ(jump->wrapMode, WrapMode::PingPong);
}

TEST_F(Driver, ScrubWithoutDelayHoldsBeforeTheCallReturns) {
  // Scrubbing to 0.5 s of a 2 s clip gives a normalized time of 0.25. The flag before the last
  // argument asks for the freeze, which leaves the speed at 0.
  driver.setProcessAnim(&anim, true, "Open", 0, 0.5f, 0, true, 0);
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(anim.speed, 0);
  EXPECT_EQ(driver.frameProcessCurrent, 15);  // 0.5 s at 30 frames per second
  EXPECT_EQ(driver.animCurrentStatus, "Open");
  w.frames(30);
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);

  // Infinity has no defined conversion to int in C++, so the result for it is pinned explicitly
  // here.
  driver.setProcessAnim(&anim, false, "Walk", 0, std::numeric_limits<float>::infinity(), 0, false,
                        0);
  EXPECT_EQ(driver.frameProcessCurrent, std::numeric_limits<int>::min());
}

TEST_F(Driver, SecondScrubCancelsThePendingFreeze) {
  driver.setProcessAnim(&anim, true, "Open", 0, 0, 0, true, 0.5f);
  w.frames(15);
  // The first scrub would freeze at frame 30. This one replaces it at frame 15 without a freeze,
  // and 30 more frames run past the old deadline to show that the speed stays at 1.
  driver.setProcessAnim(&anim, true, "Walk", 0, 0, 0, false, 0);
  w.frames(30);
  EXPECT_FLOAT_EQ(anim.speed, 1);
  EXPECT_TRUE(anim.isName("Walk"));

  // A scrub leaves the remembered main play alone.
  driver.setAnim("Open", false, 0.5f, 0, false, "", false, 0);
  driver.setProcessAnim(&anim, true, "Idle", 0, 0, 0, false, 0);
  EXPECT_FALSE(driver.delaySetAnimSequence.ended());
  w.frames(31);
  EXPECT_TRUE(anim.isName("Open"));
}

TEST_F(Driver, DisablingDropsPendingPlaysForGood) {
  driver.setAnim("Open", false, 0.25f, 0, false, "", false, 0);
  driver.setProcessAnim(&anim, true, "Walk", 0.25f, 0, 0, false, 0);
  bool stepped = false;
  engine::tween::value(driver.gameObject(), 0.0f, 1.0f, [&](float) { stepped = true; });
  engine::tween::moveTo(driver.gameObject(), {1, 0, 0});
  // Both plays are due after 15 frames. Enabling again at once does not bring them back, which the
  // 60 frames below leave ample time to show.
  driver.setEnabled(false);
  driver.setEnabled(true);
  w.frames(60);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_FALSE(stepped);
  EXPECT_FLOAT_EQ(driver.transform().position().x, 1);  // only value tweens are stopped
}

TEST_F(Driver, UnknownNamesAndNoAnimator) {
  driver.setAnim("Nope", false, 0, 0, true, "Walk", false, 0);
  w.frame();  // the cross-fade to an unknown state is the animator's to refuse
  EXPECT_EQ(driver.animCurrentStatus, "Nope");
  w.frame();  // an absent entry waits -1: the follow-up comes on the next frame
  EXPECT_TRUE(anim.isName("Walk"));

  driver.setProcessAnim(&anim, true, "Nope", 0, 0.5f, 0, true, 0);
  EXPECT_FLOAT_EQ(anim.speed, 1);  // set before the lookup, then the scrub ends
  EXPECT_TRUE(anim.isName("Walk"));

  // With no animator to drive, the play ends in a single console line and the fixture's own
  // animator keeps its state.
  driver.setAnim(nullptr, true, "Open", false, 0, 0, false, "", false, 0);
  w.frame();
  EXPECT_TRUE(anim.isName("Walk"));
  EXPECT_EQ(w.console().count("no animator to play 'Open'"), 1);
}

}  // namespace
}  // namespace game
