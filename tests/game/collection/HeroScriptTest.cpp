/*
 * Runs a hero built from its "Dragon_Fire" template inside a test World and checks how it behaves
 * over time. The fixture registers the templates, instantiates the hero and lets one frame pass;
 * each test then calls the hero or its parts and advances the World before reading the result. The
 * tests cover the animator's speed during a gradual freeze, the return of colliders and paint for
 * stickers, and the single completion when the last two parts attach together.
 */
#include "game/collection/HeroScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "game/collection/DragPartController.h"
#include "game/collection/PartDragScript.h"
#include "game/components/PoolingScript.h"
#include "game/scenes/HeroTemplates.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

struct Hero : ::testing::Test {
  Hero() {
    // The templates have to be registered first, because instantiate looks the hero up by name.
    defineHeroTemplates(w.engine().templates());
    hero = w.engine().templates().instantiate("Dragon_Fire")->getComponent<HeroScript>();
    w.frames(1);
  }
  World w;
  HeroScript* hero = nullptr;
};

TEST_F(Hero, SlowingToAStopStepsTheSpeedDownOncePerPhysicsStep) {
  hero->setAnim("EndMerge", 0.1f);
  EXPECT_EQ(hero->animator->nextStateName(), "EndMerge");
  hero->freezeAnim(true);
  EXPECT_EQ(hero->animator->speed, 0.0f);
  hero->setAnim("Idle", 0);  // playing again runs at full speed
  EXPECT_EQ(hero->animator->speed, 1.0f);

  // The first physics step still shows full speed: step 0 reads 25/25 = 1, step 24 reads 1/25 =
  // 0.04, and step 25 is the first to read exactly 0.
  hero->freezeHeroSlow(25);
  std::vector<float> speeds;
  for (int i = 0; i < 27; ++i) {
    w.physicsSteps(1);
    speeds.push_back(hero->animator->speed);
  }
  for (int i = 0; i < 25; ++i) EXPECT_NEAR(speeds[i], (25 - i) / 25.0f, 1e-6f) << i;
  EXPECT_EQ(speeds[25], 0.0f);
  // A second call restarts from the speed it finds.
  hero->freezeAnim(false);
  // The second call replaces the first rather than running beside it: from speed 1 with four
  // steps, two physics steps leave 3/4 = 0.75, where a two-step slowdown still at work would have
  // pulled it lower.
  hero->freezeHeroSlow(2);
  hero->freezeHeroSlow(4);
  w.physicsSteps(2);
  EXPECT_FLOAT_EQ(hero->animator->speed, 0.75f);
}

TEST_F(Hero, PartsBecomePaintableAgainForStickersWithFreshPaint) {
  for (auto& part : hero->bodyPartTargets) part->disableCollider();
  // Confirms that the colliders really are off, so that finding them on later proves
  // activeColliderSticker did it.
  for (auto& part : hero->bodyPartTargets)
    for (auto& c : part->colliders) EXPECT_FALSE(c->enabled());
  auto& paint = *hero->bodyPartTargets[0]
                     ->rootMeshTransform->gameObject()
                     .getComponent<engine::PaintableTexture>();
  paint.setEnabled(false);  // as after a part's attach: off
  hero->activeColliderSticker();
  for (auto& part : hero->bodyPartTargets)
    for (auto& c : part->colliders) {
      EXPECT_TRUE(c->enabled());
      auto* p = c->gameObject().getComponent<engine::PaintableTexture>();
      ASSERT_TRUE(p);
      EXPECT_TRUE(p->enabled() && p->activated());
      // Being enabled is not enough: the renderer's material must show the paint's own texture, or
      // strokes would land on a texture nobody sees.
      EXPECT_TRUE(
          c->gameObject().getComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture() ==
          p->texture());
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Hero, TwoAttachesEndingInTheSameStepFinishTheHeroOnce) {
  w.engine().templates().define("Puff", [](engine::SceneObject* parent) -> engine::SceneObject& {
    return engine::SceneObject::create("Puff", parent);
  });
  auto& pools = engine::SceneObject::create("Pools");
  auto& controller = pools.addComponent<PoolingController>();
  auto& done = engine::SceneObject::create("EffectMergeDone", &pools).addComponent<PoolingScript>();
  done.objectToPool = {"Puff"};
  controller.effectMergeDone = engine::Ref<PoolingScript>(done);
  auto& play = engine::SceneObject::create("Play").addComponent<DragPartController>();
  play.heroScriptCurrent = engine::Ref<HeroScript>(hero);
  ASSERT_GE(hero->bodyPartTargets.size(), 2u);
  for (auto& part : hero->bodyPartTargets) {
    part->heroScriptCurrent = engine::Ref<HeroScript>(hero);
    // All parts are marked as attached and then the first two are reopened, so the hero is
    // complete exactly when both of these have ended.
    part->isDoneDrag = true;
  }
  PartDragScript* a = hero->bodyPartTargets[0].get();
  PartDragScript* b = hero->bodyPartTargets[1].get();
  a->isDoneDrag = b->isDoneDrag = false;
  // Both sequences start with no time passing between them, which makes them end in the same step,
  // where each could find every part done.
  a->merggedHandle = a->startSequence(a->mergged());
  b->merggedHandle = b->startSequence(b->mergged());
  w.advance(1.5);  // both attaches end, and the completion shows its effect
  EXPECT_TRUE(a->isDoneDrag && b->isDoneDrag);
  EXPECT_EQ(done.pooledObjects.size(), 1u);  // one completion, not two
}

}  // namespace
}  // namespace game
