/*
 * Checks how shelves of hero slots are filled, searched and laid out. The Shelves fixture makes
 * four slots by hand and tests loading stored snapshots, adding a finished icon and finding a
 * hero's position. The layout test instead lets ShelvesSlotScript spawn its slots from templates
 * and a character list held by a DragPartController. In both, a slot's children are read by index,
 * so their order matters.
 */
#include "game/collection/ShelvesSlotScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/KeyValueStore.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/persistence/SaveGame.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

// Shelves of hand-made slots: child 0 the silhouette, child 1 the done icon.
struct Shelves : ::testing::Test {
  Shelves() {
    save = &SceneObject::create("SaveGame").addComponent<SaveGame>();
    shelves = &SceneObject::create("Shelves").addComponent<ShelvesSlotScript>();
    // Slot i belongs to hero "H" plus i and stands at (i, 2, 0), so a position returned by a test
    // tells which slot was chosen.
    for (int i = 0; i < 4; ++i) {
      auto& slot = SceneObject::create("Slot" + std::to_string(i));
      slot.transform().localPosition = {static_cast<float>(i), 2, 0};
      // Created before Done so that it becomes child 0; the accessors below rely on this order.
      SceneObject::create("Silhouette", &slot).addComponent<engine::SpriteRenderer>();
      SceneObject::create("Done", &slot).addComponent<engine::SpriteRenderer>();
      // The last two fields start empty, so an icon found later must have been put there by the
      // code under test.
      shelves->shelvesSlotCurrent.push_back(
          {"H" + std::to_string(i), engine::Ref<engine::Transform>(slot.transform()), {}, {}});
    }
  }
  SceneObject& silhouette(int i) {
    return shelves->shelvesSlotCurrent[i].slotShevesTransform->child(0)->gameObject();
  }
  engine::SpriteRenderer* done(int i) {
    return shelves->shelvesSlotCurrent[i]
        .slotShevesTransform->child(1)
        ->gameObject()
        .getComponent<engine::SpriteRenderer>();
  }
  // Encodes a plain red square through SaveGame itself, so the tests use the same text form that
  // the loading code decodes.
  std::string snapshot(int side) {
    auto t = engine::Texture2D::create(side, side);
    t->setPixels(std::vector<engine::Color>(side * side, engine::Color(1, 0, 0, 1)));
    t->apply();
    return save->getStringSprite(t);
  }
  World w;
  SaveGame* save = nullptr;
  ShelvesSlotScript* shelves = nullptr;
};

TEST_F(Shelves, StoredSnapshotsLoadIntoTheirSlotsAndABadOneKeepsItsSilhouette) {
  auto& store = w.engine().service<engine::KeyValueStore>();
  // A snapshot is stored under the hero's id followed by _IconDone.
  store.setString("H0_IconDone", snapshot(100));
  store.setString("H1_IconDone", "not a snapshot!");
  store.setString("H3_IconDone", snapshot(50));  // H2 never built
  w.frames(2);
  w.advance(0.15);  // loaded 0.1 s after the first frame

  for (int i : {0, 3}) {
    EXPECT_FALSE(silhouette(i).activeSelf()) << i;
    ASSERT_TRUE(done(i)->sprite) << i;
    EXPECT_TRUE(shelves->shelvesSlotCurrent[i].iconDone == done(i)->sprite);
  }
  // The same height on the shelf whatever the picture's size.
  EXPECT_FLOAT_EQ(done(0)->transform().localScale.x, 2.0f);
  EXPECT_FLOAT_EQ(done(3)->transform().localScale.x, 4.0f);
  EXPECT_EQ(done(0)->transform().localPosition, engine::Vector3(0, 1, 0));
  // The unreadable snapshot and the absent one end alike, with the silhouette still showing and no
  // sprite set.
  for (int i : {1, 2}) {
    EXPECT_TRUE(silhouette(i).activeSelf()) << i;
    EXPECT_FALSE(done(i)->sprite) << i;
  }
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, ""), 1);  // the bad one, once
  EXPECT_EQ(store.getString("H1_IconDone"), "not a snapshot!");    // left as it is

  // A hero finished after loading is shown at once, without another frame.
  shelves->addShelvesSlot("H2", save->getSpriteByString(snapshot(20)));
  EXPECT_FALSE(silhouette(2).activeSelf());
  shelves->addShelvesSlot("H1", {});  // nothing to show: unchanged
  EXPECT_TRUE(silhouette(1).activeSelf());
}

TEST_F(Shelves, AHeroWithoutASlotFliesToTheFirstOneAndEmptyShelvesToTheOrigin) {
  EXPECT_EQ(shelves->getPosSlotShelves("H2"), engine::Vector3(2, 2, 0));
  // An unknown hero gets slot 0 at (0, 2, 0), so the flight still has a target; with no slots at
  // all the result is the origin.
  EXPECT_EQ(shelves->getPosSlotShelves("nobody"), engine::Vector3(0, 2, 0));
  shelves->shelvesSlotCurrent.clear();
  EXPECT_EQ(shelves->getPosSlotShelves("H2"), engine::Vector3(0.0f));
}

TEST(ShelvesLayout, RowsAlternateRightAndLeftAndEachLevelHoldsTwoRows) {
  World w;
  CharacterModelData characters;
  const engine::Color normal{0.1f, 0.1f, 0.1f, 1}, epic{0.5f, 0, 0.5f, 1};
  for (int i = 0; i < 8; ++i) {
    const std::string id = "H" + std::to_string(i);
    // Everything is captured by value, because the template runs later, when the loop's id and i
    // no longer exist.
    w.engine().templates().define(id, [id, i, normal, epic](SceneObject* parent) -> SceneObject& {
      auto& o = SceneObject::create(id, parent);
      auto& hero = o.addComponent<HeroScript>();
      hero.heroId = id;
      // Only H4 is epic, which lets the colour check below tell the two silhouette colours apart.
      hero.isEpicHero = i == 4;
      hero.colorDefault = normal;
      hero.colorEpic = epic;
      hero.iconDefault = engine::Sprite::load("sprites/heroes/Zoos_Lion_Icon");
      return o;
    });
    characters.characterModels.push_back({id});
  }
  w.engine().templates().define("Slot", [](SceneObject* parent) -> SceneObject& {
    auto& slot = SceneObject::create("Slot", parent);
    SceneObject::create("Silhouette", &slot).addComponent<engine::SpriteRenderer>();
    SceneObject::create("Done", &slot).addComponent<engine::SpriteRenderer>();
    return slot;
  });
  auto& o = SceneObject::create("Play");
  auto& play = o.addComponent<DragPartController>();
  play.characterModelData = &characters;
  auto& shelves = o.addComponent<ShelvesSlotScript>();
  shelves.dragPartController = engine::Ref<DragPartController>(play);
  auto& holder = SceneObject::create("Slots");
  shelves.shelvesSlotTransform = engine::Ref<engine::Transform>(holder.transform());
  shelves.slotShelvesModel = {"Slot"};
  shelves.slotInRow = 3;
  shelves.pivotRight = 1;
  shelves.pivotLeft = -1;
  shelves.horizontalSpacing = 2;
  shelves.verticalSpacing = 3;
  shelves.spawnShelvesSlot();
  shelves.spawnShelvesSlot();  // made again: the old slots go
  // The frame lets the slots of the first spawn disappear, so the holder has 8 children and not
  // 16.
  w.frame();

  ASSERT_EQ(shelves.maxSlotSheves, 8);
  ASSERT_EQ(shelves.shelvesSlotCurrent.size(), 8u);
  EXPECT_EQ(holder.transform().childCount(), 8);
  // With three slots to a row, even rows start at 1 and step by +2, odd rows start at -1 and step
  // by -2, and the height rises by 3 after every two rows. Slot 7 is in row 2, column 1: x = 1 + 2
  // = 3 and y = 1 * 3 = 3.
  const engine::Vector3 at[] = {{1, 0, 0},  {3, 0, 0},  {5, 0, 0}, {-1, 0, 0},
                                {-3, 0, 0}, {-5, 0, 0}, {1, 3, 0}, {3, 3, 0}};
  for (int i = 0; i < 8; ++i) {
    const ShelvesSlotData& slot = shelves.shelvesSlotCurrent[i];
    EXPECT_EQ(slot.heroId, "H" + std::to_string(i));
    EXPECT_EQ(slot.slotShevesTransform->localPosition, at[i]) << i;
    ASSERT_TRUE(slot.iconDefault);
    auto* silhouette =
        slot.slotShevesTransform->child(0)->gameObject().getComponent<engine::SpriteRenderer>();
    // A spawned slot shows the hero's default icon as its silhouette, tinted with the hero's epic
    // or default colour.
    EXPECT_TRUE(silhouette->sprite == slot.iconDefault);
    EXPECT_EQ(silhouette->color, i == 4 ? epic : normal) << i;
    // The silhouette is scaled by the same 200-pixel rule as the finished pictures, here from the
    // icon's width.
    EXPECT_FLOAT_EQ(silhouette->transform().localScale.x,
                    200.0f / static_cast<float>(slot.iconDefault->texture()->width()));
  }
}

}  // namespace
}  // namespace game
