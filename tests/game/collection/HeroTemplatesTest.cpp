/*
 * Builds the heroes of the catalogue from their templates and compares the resulting object trees
 * with the JSON they come from. The main test walks hero by hero and part by part, checking
 * identity, transforms, colliders, materials and paint, then runs two frames and requires a
 * console without warnings or errors. Smaller tests check that the theme and after-done sprites
 * load, and that a required reference left unset is reported with its object's path. The helpers
 * problems and under serve these checks.
 */
#include "game/scenes/HeroTemplates.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "game/collection/HeroScript.h"
#include "game/collection/PartDragScript.h"
#include "game/egg/EggType.h"
#include "game/persistence/CharacterModelData.h"
#include "game/persistence/EggHeroDataScriptable.h"
#include "game/persistence/StaticVar.h"
#include "game/scenes/Build.h"
#include "support/World.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::testing::World;

// Every line at warning level or above, joined: what a clean build must not print.
std::string problems(World& w) {
  // Returns the text itself rather than a flag, so comparing it with an empty string prints the
  // offending lines when a test fails.
  std::string out;
  for (const auto& line : w.console().lines())
    if (line.level != LogLevel::Info) out += line.text + "\n";
  return out;
}

// Climbs the parent chain from t. A transform counts as being under itself, and a null t gives
// false, so an unset reference fails the expectation instead of being dereferenced.
bool under(const engine::Transform* t, const engine::Transform& root) {
  for (; t; t = t->parent())
    if (t == &root) return true;
  return false;
}

TEST(HeroTemplates, EveryHeroOfTheCatalogueIsBuiltWithItsPartsReadyToDragAndPaint) {
  World w;
  auto& templates = w.engine().templates();
  defineHeroTemplates(templates);
  auto& resources = w.engine().service<engine::Resources>();
  auto* characters = resources.dataAsset<CharacterModelData>("CharacterModelData");
  ASSERT_TRUE(characters);
  ASSERT_EQ(characters->characterModels.size(), 48u);
  // Which heroes are epic, by the themes' lists.
  std::set<std::string> epic;
  // A theme without a data asset gives null and is skipped. It is asked for quietly because the
  // test ends by requiring that nothing was logged as a problem.
  for (const auto& member : enumInfo(EggType{}).members())
    if (auto* theme = resources.dataAsset<EggHeroDataScriptable>(
            "eggs/EggHeroData_" + member.name, engine::Resources::IfAbsent::Quiet))
      epic.insert(theme->heroEpicIds.begin(), theme->heroEpicIds.end());
  // Heroes in this array and entries in characterModels are matched by index, so both must list
  // the heroes in the same order; the name check inside the loop catches a shift.
  const auto heroes = StaticVar::loadTextData("data/HeroModelData.json")->at("heroModels");

  auto& holder = SceneObject::create("Heroes");
  for (std::size_t h = 0; h < heroes.size(); ++h) {
    const auto& data = heroes[h];
    const std::string id = data["heroId"];
    // Adds the hero's id to each failure message inside this iteration, which the bare
    // expectations would not show.
    SCOPED_TRACE(id);
    SceneObject* root = templates.instantiate(characters->characterModels[h], &holder);
    ASSERT_TRUE(root);
    auto* hero = root->getComponent<HeroScript>();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->heroId, id);
    EXPECT_EQ(characters->characterModels[h].name, id);
    EXPECT_EQ(engine::enumName(hero->heroTheme), data["heroTheme"].get<std::string>());
    EXPECT_EQ(engine::enumName(hero->dragonId), data["dragonId"].get<std::string>());
    EXPECT_EQ(hero->isEpicHero, epic.count(id) > 0);
    EXPECT_NE(hero->colorDefault, hero->colorEpic);
    ASSERT_TRUE(hero->iconDefault);
    EXPECT_GE(hero->iconDefault->texture()->width(), 128);
    ASSERT_TRUE(hero->animator);
    // Animation states are looked up by name, so a renamed state would only show when it is
    // played; checking here finds it for every hero.
    for (const char* state : {"Idle", "Freeze", "EndMerge", "DefaultScale"})
      EXPECT_TRUE(hero->animator->hasState(state)) << state;
    ASSERT_EQ(hero->stickerDatas.size(), data["stickers"].size());
    for (const StickerData* s : hero->stickerDatas) {
      EXPECT_TRUE(s->stickerIcon) << s->stickerId;
      EXPECT_TRUE(s->stickerTexture) << s->stickerId;
    }

    ASSERT_EQ(hero->bodyPartTargets.size(), data["bodyParts"].size());
    ASSERT_EQ(hero->cloneMaterials.size(), hero->bodyPartTargets.size());  // woke: own copies
    // Declared per hero, so the insert below fails when two parts of the same hero share a
    // material; painting one would then show on the other.
    std::set<const engine::Material*> materials;
    for (std::size_t i = 0; i < hero->bodyPartTargets.size(); ++i) {
      PartDragScript* part = hero->bodyPartTargets[i].get();
      ASSERT_TRUE(part);
      EXPECT_EQ(part->gameObject().name(), data["bodyParts"][i]["name"].get<std::string>());
      EXPECT_EQ(engine::enumName(part->partId), data["bodyParts"][i]["partId"].get<std::string>());
      for (auto* t : {part->dragTransform.get(), part->scaleTransform.get(),
                      part->offsetPositionTransform.get(), part->rotateTransform.get(),
                      part->rootMeshTransform.get()})
        ASSERT_TRUE(t && under(t, part->transform()));  // the moving root and its pose nodes
      // The merge parent belongs to the hero but lies outside the part, so the target stays where
      // it is while the part itself is dragged.
      EXPECT_TRUE(under(part->parentMerge.get(), root->transform()));
      EXPECT_FALSE(under(part->parentMerge.get(), part->transform()));
      ASSERT_TRUE(part->partTransparent && part->partGreen && part->effectMergePos);
      // The three versions of a part hang under three separate lists of the hero: transparent,
      // green and draggable.
      EXPECT_TRUE(under(&part->partTransparent->transform(), *hero->partList_Transparent));
      EXPECT_TRUE(under(&part->partGreen->transform(), *hero->partList_Green));
      EXPECT_TRUE(under(&part->transform(), *hero->partList_Drag));

      SceneObject& mesh = part->rootMeshTransform->gameObject();
      // Layer, collider, renderer and paint all sit on the same mesh object. Ray tests filter by
      // this layer, so a mesh on another one could not be hit for painting.
      EXPECT_EQ(mesh.layer, build::kPartLayer);
      ASSERT_EQ(part->colliders.size(), 1u);
      EXPECT_EQ(part->colliders[0].get(), mesh.getComponent<engine::BoxCollider>());
      ASSERT_EQ(part->meshRenderers.size(), 1u);
      engine::MeshRenderer* renderer = part->meshRenderers[0].get();
      ASSERT_EQ(renderer, mesh.getComponent<engine::MeshRenderer>());
      // cloneMaterials and defaultMaterials run parallel to bodyPartTargets: index i is the same
      // part in all three.
      EXPECT_TRUE(renderer->sharedMaterial() == hero->cloneMaterials[i]);
      EXPECT_TRUE(materials.insert(renderer->sharedMaterial().get()).second);
      EXPECT_EQ(renderer->sharedMaterial()->color(), hero->defaultMaterials[i]->color());
      auto* paintMesh = mesh.getComponent<engine::PaintableMesh>();
      auto* paint = mesh.getComponent<engine::PaintableTexture>();
      ASSERT_TRUE(paintMesh && paint);
      EXPECT_TRUE(paintMesh->activated());
      EXPECT_TRUE(paint->activated());
      // The material must already show the paint's texture, otherwise strokes would not appear on
      // the mesh.
      EXPECT_TRUE(renderer->sharedMaterial()->mainTexture() == paint->texture());
    }
    // Neighbouring parts differ in colour, so a snapshot shows where each one sits.
    // Their colour is their texture (stickers are not tinted by it), read on the main
    // shape away from the face.
    auto colourOf = [](const engine::Ref<engine::Material>& m) {
      // Samples a tenth in from the left edge at half height, for example pixel (25, 128) of a 256
      // by 256 texture. A missing texture or one of another type reads as black, so two such parts
      // compare equal and fail the check below.
      auto* t = dynamic_cast<engine::Texture2D*>(m->mainTexture().get());
      return t ? t->getPixel(t->width() / 10, t->height() / 2) : engine::Color::black();
    };
    EXPECT_NE(colourOf(hero->defaultMaterials[0]), colourOf(hero->defaultMaterials[1]));
    EXPECT_EQ(hero->defaultMaterials[0]->color(), engine::Color::white());
  }
  // Frames run before the console is read, so problems logged by the components' first updates
  // count as well as those from building.
  w.frames(2);
  EXPECT_EQ(problems(w), "");
}

TEST(HeroTemplates, ThemeIconsAndAfterDonePicturesAreThere) {
  World w;
  for (const auto& member : enumInfo(EggType{}).members()) {
    // None stands for no theme and is not expected to have an icon.
    if (member.name == "None") continue;
    EXPECT_TRUE(engine::Sprite::load("sprites/eggs/Icon_" + member.name)) << member.name;
  }
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(engine::Sprite::load("sprites/afterdone/AfterDone_" + std::to_string(i))) << i;
  EXPECT_EQ(problems(w), "");
}

TEST(SceneBuild, ARequiredReferenceLeftUnsetIsOneErrorNamingTheObjectsPath) {
  World w;
  auto& root = SceneObject::create("Hero");
  // The inner call creates Parts under the root and the outer one Head under Parts, which gives
  // the path Hero/Parts/Head expected in the message.
  auto& part = build::node("Head", build::node("Parts", root));
  build::Required required;
  required.need(engine::Ref<SceneObject>(root), part, "set");
  EXPECT_TRUE(required.check());
  // The same Required is used again: the reference that was set leaves check true, and adding one
  // unset reference turns it false.
  required.need(engine::Ref<SceneObject>(), part, "partGreen");
  EXPECT_FALSE(required.check());
  // Exactly one line although check ran twice, since nothing was missing at the first call.
  EXPECT_EQ(w.console().count(LogLevel::Error, "Hero/Parts/Head: required partGreen is not set"),
            1);
}

}  // namespace
}  // namespace game
