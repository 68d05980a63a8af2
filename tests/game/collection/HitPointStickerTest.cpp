/*
 * Shoots rays at a lion hero's head and checks what gets painted there. The fixture builds the
 * hero, a pool for the paste effect, and a HitPointSticker with a decal painter limited to the
 * part layer. Tests read the outcome from the head's PaintableTexture, as a stamp count or a
 * showing preview, and from the effect pool. The last test drives HitPointPaintFromCode instead,
 * which paints from a pointer transform while the pointer is held.
 */
#include "game/collection/HitPointSticker.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Texture2D.h"
#include "game/collection/HeroScript.h"
#include "game/collection/HitPointPaintFromCode.h"
#include "game/collection/PartDragScript.h"
#include "game/components/PoolingScript.h"
#include "game/scenes/Build.h"
#include "game/scenes/HeroTemplates.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::testing::World;

// A hero at the origin, a decal painter and the adapter on the part layer, as in play.
struct Sticker : ::testing::Test {
  Sticker() {
    defineHeroTemplates(w.engine().templates());
    hero = w.engine().templates().instantiate("Zoos_Lion")->getComponent<HeroScript>();
    w.engine().templates().define("Puff", [](SceneObject* parent) -> SceneObject& {
      return SceneObject::create("Puff", parent);
    });
    // The paste effect is taken from the controller's effectMerge pool, so the pool must exist
    // before a test pastes; its contents also show whether an effect was played.
    auto& pools = SceneObject::create("Pools");
    auto& controller = pools.addComponent<PoolingController>();
    auto& merge = SceneObject::create("EffectMerge", &pools).addComponent<PoolingScript>();
    merge.objectToPool = {"Puff"};
    controller.effectMerge = engine::Ref<PoolingScript>(merge);
    auto& o = SceneObject::create("HitPointSticker");
    painter = &o.addComponent<engine::DecalPainter>();
    auto picture = engine::Texture2D::create(2, 2);
    // Four opaque red pixels, one for each cell of the 2 by 2 picture.
    picture->setPixels(std::vector<engine::Color>(4, engine::Color(1, 0, 0, 1)));
    picture->apply();
    painter->texture = picture;
    painter->radius = 0.2f;
    sticker = &o.addComponent<HitPointSticker>();
    sticker->decalPainter = engine::Ref<engine::DecalPainter>(*painter);
    // Layers takes a bit mask, not a layer number, hence the shift.
    sticker->Layers(1u << build::kPartLayer);
    sticker->preview = true;
    sticker->isActiveHitDecal = true;
  }
  // The paint of the part whose mesh the ray from in front meets first: the head.
  engine::PaintableTexture& head() {
    return *hero->bodyPartTargets[0]
                ->rootMeshTransform->gameObject()
                .getComponent<engine::PaintableTexture>();
  }
  Vector3 headAt() { return hero->bodyPartTargets[0]->rootMeshTransform->position(); }
  // Ten units before the head on the z axis, so a ray along +z runs straight into it.
  Vector3 fromFront() { return headAt() + Vector3(0, 0, -10); }  // level with the head
  World w;
  HeroScript* hero = nullptr;
  engine::DecalPainter* painter = nullptr;
  HitPointSticker* sticker = nullptr;
};

const Vector3 kForward{0, 0, 1};

TEST_F(Sticker, APreviewShowsUntilTheNextRequestAndAPastePaintsForGoodWithItsEffect) {
  EXPECT_TRUE(sticker->previewDecal(fromFront(), kForward));
  EXPECT_TRUE(head().previewShowing());
  // A preview is visible but not permanent, so the stamp count stays at zero.
  EXPECT_EQ(head().stampCount(), 0);
  // The sticker's rotation must turn +z onto the ray's direction; the length of the difference is
  // compared because rotating leaves small rounding errors.
  EXPECT_NEAR(glm::length(engine::rotate(sticker->rotation, Vector3(0, 0, 1)) - kForward), 0.0f,
              1e-5f);

  // Pasting also ends the preview left by the call above, so the decal is not shown twice.
  EXPECT_TRUE(sticker->checkPaintDecal(fromFront(), kForward));
  EXPECT_FALSE(head().previewShowing());
  EXPECT_EQ(head().stampCount(), 1);
  SceneObject* puff = PoolingController::instance->get()->effectMerge->pooledObjects.at(0).get();
  ASSERT_TRUE(puff);
  EXPECT_TRUE(puff->activeSelf());
  // The effect belongs at the hit point, not at the mesh's centre: the ray meets the front face
  // 0.45 units before the centre.
  EXPECT_NEAR(puff->transform().position().z, headAt().z - 0.45f,
              1e-4f);  // on the head's front face
}

TEST_F(Sticker, NothingIsRequestedWhenOffMissingOrWithoutAPainter) {
  sticker->isActiveHitDecal = false;
  EXPECT_FALSE(sticker->checkPaintDecal(fromFront(), kForward));
  // Each condition is restored before the next one is broken, so every refusal has a single cause.
  sticker->isActiveHitDecal = true;
  EXPECT_FALSE(
      sticker->checkPaintDecal(headAt() + Vector3(5, 5, -10), kForward));  // beside the hero
  sticker->Layers(1u << 3);                                                // not the part layer
  EXPECT_FALSE(sticker->checkPaintDecal(fromFront(), kForward));
  sticker->Layers(1u << build::kPartLayer);
  sticker->decalPainter = {};
  EXPECT_FALSE(sticker->checkPaintDecal(fromFront(), kForward));
  // Checked once at the end for all four requests: a refusal must leave neither paint nor an
  // effect behind.
  EXPECT_EQ(head().stampCount(), 0);
  EXPECT_EQ(PoolingController::instance->get()->effectMerge->pooledObjects.size(), 0u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Sticker, PaintFromCodeFollowsItsPointerTransformWhileThePointerIsHeld) {
  auto& o = engine::SceneObject::create("PaintFromCode");
  auto& sphere = o.addComponent<engine::SpherePainter>();
  auto& paint = o.addComponent<HitPointPaintFromCode>();
  auto& pointer = engine::SceneObject::create("Pointer");
  pointer.transform().setPosition(fromFront());  // forward is +z: towards the head
  // The ray comes from this transform and not from the screen position, which is why pointerDown
  // below can use arbitrary coordinates.
  paint.targetPointPaint = engine::Ref<engine::Transform>(pointer.transform());
  paint.Layers(1u << build::kPartLayer);
  paint.spherePainter = engine::Ref<engine::SpherePainter>(sphere);
  paint.isActiveHitPoint = true;
  w.frame();
  EXPECT_EQ(head().stampCount(), 0);  // the pointer is up
  w.pointerDown(10, 10);
  // No frame call is needed in between: the press alone has already led to one stamp.
  EXPECT_EQ(head().stampCount(), 1);
  // The pointer stays down from here on, so each further frame would paint again; only the painter
  // changes.
  paint.spherePainter = {};
  paint.decalPainter = engine::Ref<engine::DecalPainter>(*painter);
  w.frame();
  EXPECT_EQ(head().stampCount(), 2);  // the decal painter when there is no sphere painter
  // The pointer is still held, so the unchanged count shows that the flag alone stops the
  // painting.
  paint.isActiveHitPoint = false;
  w.frame();
  EXPECT_EQ(head().stampCount(), 2);
}

}  // namespace
}  // namespace game
