/*
 * Steps a simulated world frame by frame to check three components: a timed list that plays
 * animation names on an animator and two skeletons, a skin mixer that joins named skins into one,
 * and a spawner that gives audio clips to sources by object name. The first two are added while
 * the hero is inactive, so that their fields are filled before enabling starts them. Their tests
 * then toggle activity to start, stop or repeat the work, while the spawner is called directly and
 * needs no frames.
 */
#include "game/components/RunAnimationByList.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/components/SoundSpawn.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::SkeletonAnimation;
using engine::testing::World;
using Names = std::vector<std::string>;

// An object with an animator and two skeletons, as the heroes' display objects are.
struct Players : ::testing::Test {
  // Stays the first member: members are built in declaration order, so the world exists before the
  // initialisers below create objects, and it is destroyed after the other members.
  World w;
  std::shared_ptr<engine::SkeletonData> data = std::make_shared<engine::SkeletonData>(
      "hero", std::vector<engine::SkeletonData::Animation>{{"a", 1}, {"b", 1}, {"c", 1}},
      Names{"default", "hat", "shoes", "cape"});
  SceneObject& obj = SceneObject::create("hero");
  engine::Animator& anim = obj.addComponent<engine::Animator>();
  SkeletonAnimation& world = SceneObject::create("sk", &obj).addComponent<SkeletonAnimation>();
  engine::SkeletonGraphic& ui =
      SceneObject::create("ui", &obj).addComponent<engine::SkeletonGraphic>();

  void SetUp() override {
    auto clip = [](const char* n) { return std::make_shared<engine::AnimationClip>(n, 1.0f); };
    anim.controller = std::make_shared<engine::AnimatorController>(
        "hero", std::vector{clip("idle"), clip("a"), clip("b"), clip("c")}, "idle");
    world.skeletonData = data;
    ui.skeletonData = data;
  }
  // Appends "~" to the name when the entry on track 0 loops, so one string comparison checks both
  // name and loop flag. An empty track gives "".
  std::string track(SkeletonAnimation& s) {
    auto e = s.state().getCurrent(0);
    return e ? e->animationName + (e->loop ? "~" : "") : "";
  }
};

TEST_F(Players, ListDelaysAddUpFromThePreviousPlay) {
  obj.setActive(false);
  auto& list = obj.addComponent<RunAnimationByList>();
  list.animator = engine::Ref<engine::Animator>(anim);
  list.skeletalAnimation = engine::Ref<SkeletonAnimation>(world);
  list.skeletalGraphic = engine::Ref<engine::SkeletonGraphic>(ui);
  list.animationDatas = {{"a", 0.5f, false}, {"b", 0, true}, {"c", 1, false}};
  obj.setActive(true);
  w.frame();  // the animator restarts its default state on activation
  // 1 + 28 = 29 frames are about 0.483 s, just short of the first delay of 0.5 s; the 30th frame
  // reaches it.
  w.frames(28);
  EXPECT_TRUE(anim.isName("idle"));
  w.frame();  // 0.5 s after enabling
  EXPECT_TRUE(anim.isName("a"));
  EXPECT_EQ(track(world), "a");
  w.frame();  // a delay of 0 still waits a frame
  EXPECT_TRUE(anim.isName("b"));
  EXPECT_EQ(track(world), "b~");
  EXPECT_EQ(track(ui), "b~");
  // The last entry's delay of 1 s counts from the play of "b", not from enabling: 59 frames are
  // too few and the 60th plays "c".
  w.frames(59);
  EXPECT_TRUE(anim.isName("b"));
  w.frame();
  EXPECT_TRUE(anim.isName("c"));

  // Disabling stops the pass; enabling starts again from the first entry.
  obj.setActive(false);
  obj.setActive(true);
  // 15 frames are 0.25 s, half of the first delay, so the list is disabled before "a" can play and
  // the skeleton still shows "c".
  w.frames(15);
  list.setEnabled(false);
  w.frames(60);
  EXPECT_EQ(track(world), "c");
  list.setEnabled(true);
  w.frames(30);
  EXPECT_EQ(track(world), "a");

  // Both direct calls are checked without a frame in between, so they must take effect at once;
  // setAnim also has to drop the loop flag.
  list.setAnimLoop("c");
  EXPECT_EQ(track(world), "c~");
  list.setAnim("b");
  EXPECT_EQ(track(ui), "b");
  EXPECT_TRUE(anim.isName("b"));
}

TEST_F(Players, SkinIsMadeOfTheListedSkinsAndShownAtOnce) {
  auto uiSkin = ui.skin();
  obj.setActive(false);
  auto& mix = obj.addComponent<MixAndMatchSkin>();
  mix.skinName = "outfit";
  mix.skeletalAnimation = engine::Ref<SkeletonAnimation>(world);
  // "nope" is not among the skeleton's skins and is dropped. The rest keep the order of this list,
  // not that of the skeleton data, where "hat" comes before "cape".
  mix.listBoneMix = {"cape", "nope", "hat"};
  obj.setActive(true);
  ASSERT_TRUE(world.skin());
  EXPECT_EQ(world.skin()->name(), "outfit");
  EXPECT_EQ(world.skin()->skins(), (Names{"cape", "hat"}));
  EXPECT_EQ(world.pose().slotSkin, world.skin());
  EXPECT_EQ(ui.skin(), uiSkin);  // not set: left alone

  mix.skeletalGraphic = engine::Ref<engine::SkeletonGraphic>(ui);
  mix.listBoneMix = {"shoes"};
  // The mix is made on enable, so a changed list needs this toggle. The new skin replaces the old
  // one: "cape" and "hat" are gone afterwards.
  mix.setEnabled(false);
  mix.setEnabled(true);
  EXPECT_EQ(world.skin()->skins(), (Names{"shoes"}));
  EXPECT_EQ(ui.skin()->skins(), (Names{"shoes"}));
}

TEST(SoundSpawnTest, GivesClipLessActiveSourcesTheClipOfTheirName) {
  World w;
  auto clip = [](const char* n) { return std::make_shared<engine::AudioClip>(n, 1.0f); };
  auto click = clip("sfx_Click");
  auto coin = clip("Get_Coin");
  SceneObject& root = SceneObject::create("sounds");
  auto& rootSource = root.addComponent<engine::AudioSource>();
  auto& clickSource = SceneObject::create("sfx_Click", &root).addComponent<engine::AudioSource>();
  SceneObject& hidden = SceneObject::create("Get_Coin", &root);
  auto& hiddenSource = hidden.addComponent<engine::AudioSource>();
  hidden.setActive(false);
  // Has the same object name as clickSource, but its clip is already set, so it shows that a name
  // match does not overwrite a clip.
  auto& kept = SceneObject::create("sfx_Click", &root).addComponent<engine::AudioSource>();
  kept.clip = coin;

  auto& spawn = root.addComponent<SoundSpawn>();
  // Two different clips are called "sfx_Click". The pointer comparison below tells them apart, so
  // the order here matters.
  spawn.audioClips = {coin, click, clip("sfx_Click")};
  spawn.spawnSound();
  EXPECT_EQ(w.console().count("targetParent is missing"), 1);
  EXPECT_EQ(clickSource.clip, nullptr);

  spawn.targetParent = engine::Ref<engine::Transform>(root.transform());
  spawn.spawnSound();
  EXPECT_EQ(clickSource.clip, click);     // the first of that name
  EXPECT_EQ(hiddenSource.clip, nullptr);  // inactive: skipped
  EXPECT_EQ(kept.clip, coin);             // had one
  EXPECT_EQ(rootSource.clip, nullptr);    // no clip named "sounds"
}

}  // namespace
}  // namespace game
