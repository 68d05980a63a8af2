/*
 * Runs a skeleton component through frames and direct updates, and checks its track entries, its
 * pose and the console. The fixture registers a template whose builder fills in the data and the
 * start animation, then instantiates it, so the tests begin with idle looping on track 0. The pose
 * lags behind requests: a new animation shows after an update, a new skin after a slot reset.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Names = std::vector<std::string>;

// A hero skeleton with two animations and four skins, built as a scene would build it.
struct SkeletonFixture : ::testing::Test {
  World w;
  std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>(
      "hero", std::vector<SkeletonData::Animation>{{"idle", 1.0f}, {"wave", 0.5f}},
      Names{"default", "hat", "shoes", "cape"});
  // Members are initialised in declaration order, so this must stay below the world and the data:
  // build() uses the first, and the builder it runs copies the second.
  SkeletonAnimation& sk = build();

  SkeletonAnimation& build() {
    w.engine().templates().define("hero", [this](SceneObject* parent) -> SceneObject& {
      SceneObject& o = SceneObject::create("hero", parent);
      auto& s = o.addComponent<SkeletonAnimation>();
      s.skeletonData = data;
      s.animationName = "idle";
      s.loop = true;
      return o;
    });
    return *w.engine().templates().instantiate("hero")->getComponent<SkeletonAnimation>();
  }
};

using SkeletonPlayback = SkeletonFixture;

TEST_F(SkeletonPlayback, TracksAdvanceWithGameTimeAndLoopWhenAsked) {
  auto idle = sk.state().getCurrent(0);
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->animationName, "idle");
  EXPECT_TRUE(idle->loop);
  ASSERT_TRUE(sk.skin());
  EXPECT_EQ(sk.skin()->name(), "default");

  w.frames(90);
  // 90 frames of 1/60 s make 1.5 s. The track time keeps growing, while the animation time wraps
  // at the 1 s duration to 0.5.
  EXPECT_NEAR(idle->trackTime, 1.5, 1e-4);
  EXPECT_NEAR(idle->animationTime(), 0.5, 1e-4);
  EXPECT_EQ(sk.pose().animation, "idle");

  auto wave = sk.state().setAnimation(0, "wave", false);
  ASSERT_TRUE(wave);
  EXPECT_EQ(sk.state().getCurrent(0), wave);
  EXPECT_FLOAT_EQ(wave->duration, 0.5f);
  w.frames(60);
  EXPECT_NEAR(wave->animationTime(), 0.5, 1e-6);  // held at its end
  EXPECT_NEAR(idle->trackTime, 1.5, 1e-4);        // replaced: no longer advanced

  sk.setEnabled(false);
  w.frames(30);
  // A disabled component gains nothing from these frames: 1.0 is still the 60 frames played
  // before, already past the 0.5 s duration.
  EXPECT_NEAR(wave->trackTime, 1.0, 1e-4);
  sk.setEnabled(true);
  w.time().timeScale = 0.5;
  w.frames(30);
  // 30 frames at half scale add 0.25 s.
  EXPECT_NEAR(wave->trackTime, 1.25, 1e-4);
}

TEST_F(SkeletonPlayback, UnknownNamesWriteOneLineAndChangeNothing) {
  auto before = sk.state().getCurrent(0);
  EXPECT_EQ(sk.state().setAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(sk.state().setAnimation(-1, "wave", true), nullptr);
  EXPECT_FALSE(sk.setSkin("armour"));
  EXPECT_EQ(w.console().count("animation 'dance' not found"), 1);
  EXPECT_EQ(w.console().count("no track -1"), 1);
  EXPECT_EQ(w.console().count("skin 'armour' not found"), 1);
  EXPECT_EQ(sk.state().getCurrent(0), before);
  EXPECT_EQ(sk.skin()->name(), "default");
}

TEST_F(SkeletonPlayback, ACombinedSkinShowsAfterTheSlotResetAndAZeroUpdate) {
  // Mix and match: a new skin made of the named skins the data has, in list order.
  auto mix = std::make_shared<Skin>("mix");
  // The data has no wizard skin, so that name is skipped, and the second cape adds no entry.
  for (const char* name : {"cape", "wizard", "hat", "cape"})
    if (auto s = data->findSkin(name)) mix->addSkin(*s);
  EXPECT_EQ(mix->skins(), (Names{"cape", "hat"}));

  w.frames(30);
  sk.setSkin(mix);
  EXPECT_EQ(sk.skin(), mix);
  EXPECT_EQ(sk.pose().slotSkin->name(), "default");  // the slots keep what they showed
  sk.setSlotsToSetupPose();
  EXPECT_EQ(sk.pose().slotSkin, mix);

  sk.state().setAnimation(0, "wave", true);
  EXPECT_EQ(sk.pose().animation, "idle");
  // The track already holds wave; a zero step brings it into the pose without moving its time from
  // 0.
  sk.update(0);
  EXPECT_EQ(sk.pose().animation, "wave");
  EXPECT_FLOAT_EQ(sk.pose().animationTime, 0);
  EXPECT_FLOAT_EQ(sk.state().getCurrent(0)->trackTime, 0);

  sk.setToSetupPose();
  EXPECT_EQ(sk.pose().animation, "");
}

}  // namespace
}  // namespace engine::testing
