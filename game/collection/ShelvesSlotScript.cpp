/*
 * Keeps the hero shelves in step with the key-value store and the hero templates. Whether a hero
 * is built or unlocked is decided by the presence of store keys made from its id, while its icon,
 * colours and id are read from the template prototype. spawnShelvesSlot() builds the slots and
 * their list; start() then schedules loadIconDone(), which swaps silhouettes for stored snapshots.
 * The slot methods rely on the same prefab layout, child 0 for the silhouette and child 1 for the
 * finished icon. Egg draws go through getHeroLock(), which prefers heroes not yet built.
 */
#include "game/collection/ShelvesSlotScript.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/egg/EggScript.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/ChooseLevelTest.h"

namespace game {

namespace {

constexpr int kRandomRange = 10000;

engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

// `count` must be above zero, because the remainder by zero is undefined; the callers rule out
// empty lists first. A draw of 7345 with a count of 12 gives 7345 % 12 = 1.
int randomBelow(int count) {
  return engine::Engine::current().random().range(0, kRandomRange) % count;
}

}  // namespace

// Returns components of the shared prototypes, not of spawned heroes, so writing through these
// pointers would alter the template. Catalogue entries without a prototype or a HeroScript are
// skipped, so an index here need not match the index in `characterModels`. The list is rebuilt on
// each call.
std::vector<HeroScript*> ShelvesSlotScript::heroTemplates() {
  std::vector<HeroScript*> out;
  DragPartController* play = dragPartController.get();
  if (!play || !play->characterModelData) {
    engine::console::error(describe() + ": no play controller with hero templates");
    return out;
  }
  auto& templates = engine::Engine::current().templates();
  for (const auto& t : play->characterModelData->characterModels) {
    engine::SceneObject* prototype = templates.prototype(t.name);
    HeroScript* hero = prototype ? prototype->getComponent<HeroScript>() : nullptr;
    if (hero) out.push_back(hero);
  }
  return out;
}

// Because of the random fallback, the returned hero's `heroId` may differ from the one asked for.
// Null comes back only when there are no templates at all.
HeroScript* ShelvesSlotScript::getHero(std::string_view idHero) {
  const auto heroes = heroTemplates();
  for (HeroScript* hero : heroes)
    if (hero->heroId == idHero) return hero;
  if (heroes.empty()) return nullptr;
  return heroes[randomBelow(static_cast<int>(heroes.size()))];
}

// With ids {a, b, c} and a already built, the draw is between b and c; once all three are built it
// is among all three again. An id that has no template still ends in getHero()'s random pick.
HeroScript* ShelvesSlotScript::randomHero(const std::vector<std::string>& ids) {
  if (ids.empty()) return nullptr;
  auto candidates = getListIdHeroLock(ids);
  if (candidates.empty()) candidates = ids;
  return getHero(candidates[randomBelow(static_cast<int>(candidates.size()))]);
}

HeroScript* ShelvesSlotScript::getHeroLock(bool isEpicHero,
                                           const std::vector<std::string>& normalIds,
                                           const std::vector<std::string>& epicIds) {
  // A test build's panel may force the hero.
  if (ChooseLevelTest* test = ChooseLevelTest::instance->get();
      test && test->isChooseTestCharacter && test->characterTestId >= 0) {
    // The remainder keeps any non-negative test id in range: id 14 with 12 templates picks index
    // 2. Without templates the normal draw below is tried.
    const auto heroes = heroTemplates();
    if (!heroes.empty())
      return heroes[static_cast<std::size_t>(test->characterTestId) % heroes.size()];
  }
  // An epic request with an empty epic list falls through to the normal heroes.
  if (isEpicHero && !epicIds.empty()) return randomHero(epicIds);
  return randomHero(normalIds);
}

// Order and duplicates are kept, so an id listed twice weighs double in randomHero()'s draw.
std::vector<std::string> ShelvesSlotScript::getListIdHeroLock(
    const std::vector<std::string>& listIds) {
  std::vector<std::string> out;
  for (const auto& id : listIds)
    if (!checkHeroMergeDone(id)) out.push_back(id);
  return out;
}

// Tests only that the key exists. A snapshot that is empty or fails to decode still counts as
// built, although its slot keeps the silhouette.
bool ShelvesSlotScript::checkHeroMergeDone(std::string_view idHero) {
  return store().has(std::string(idHero) + "_IconDone");
}

bool ShelvesSlotScript::checkHeroUnlock(std::string_view idHero) {
  return checkHeroMergeDone(idHero) || store().has("Reward_Epic_" + std::string(idHero));
}

void ShelvesSlotScript::unlockEpicHero(std::string_view idHero) {
  engine::console::info("unlockEpicHero:  " + std::string(idHero));
  // The stored 0 carries no meaning, since checkHeroUnlock() asks only whether the key is present.
  store().setInt("Reward_Epic_" + std::string(idHero), 0);
  store().commit();
}

// A break anywhere in the chain from play controller to hero lists answers false, so missing data
// is not taken for a finished egg. Two empty lists answer true, as no hero is left unbuilt.
bool ShelvesSlotScript::checkHeroDoneByType(EggType eggType) {
  DragPartController* play = dragPartController.get();
  if (!play || !play->eggModelDatas) return false;
  auto model = play->eggModelDatas->getEggById(eggType);
  engine::SceneObject* prototype =
      model ? engine::Engine::current().templates().prototype(model->name) : nullptr;
  EggScript* egg = prototype ? prototype->getComponent<EggScript>() : nullptr;
  if (!egg || !egg->eggHeroDataScriptable) return false;
  for (const auto* ids :
       {&egg->eggHeroDataScriptable->heroNormalIds, &egg->eggHeroDataScriptable->heroEpicIds})
    for (const auto& id : *ids)
      if (!checkHeroMergeDone(id)) return false;
  return true;
}

void ShelvesSlotScript::declareMethods(engine::MethodTable& t) {
  // The text must match the name that start() passes to invoke().
  t.add("loadIconDone", &ShelvesSlotScript::loadIconDone);
}

void ShelvesSlotScript::start() {
  invoke("loadIconDone", 0.1f);
}

// A slot whose transform is unset or gone is passed over, and the search ends at slot 0 as for an
// unknown hero.
engine::Vector3 ShelvesSlotScript::getPosSlotShelves(std::string_view heroId) {
  for (const auto& slot : shelvesSlotCurrent)
    if (slot.heroId == heroId && slot.slotShevesTransform)
      return slot.slotShevesTransform->position();
  if (!shelvesSlotCurrent.empty() && shelvesSlotCurrent[0].slotShevesTransform)
    return shelvesSlotCurrent[0].slotShevesTransform->position();
  return engine::Vector3(0.0f);  // no slot at all: the shelves' origin
}

void ShelvesSlotScript::placeIcon(engine::Transform& child,
                                  const engine::Ref<engine::Sprite>& icon) const {
  // Every icon stands at the same height whatever its resolution.
  const float h = icon && icon->texture() ? static_cast<float>(icon->texture()->height()) : 0.0f;
  child.localPosition = {0.0f, iconScale, 0.0f};
  // Scales inversely to texture height. With iconScale 0.5 and defaultSizeIcon 200, a
  // 400-pixel-high texture gets 0.5 * 200 / 400 = 0.25, and 400 * 0.25 equals 200 * 0.5. Without a
  // texture the division is avoided and plain iconScale is used.
  child.localScale = engine::Vector3(h > 0 ? iconScale * defaultSizeIcon / h : iconScale);
  if (auto* renderer = child.gameObject().getComponent<engine::SpriteRenderer>())
    renderer->sprite = icon;
}

void ShelvesSlotScript::showDone(const ShelvesSlotData& slot,
                                 const engine::Ref<engine::Sprite>& icon) {
  engine::Transform* t = slot.slotShevesTransform.get();
  engine::Transform* silhouette = t ? t->child(0) : nullptr;
  engine::Transform* done = t ? t->child(1) : nullptr;
  // Leaves before anything changes, so the silhouette is hidden only once a finished icon has
  // taken its place.
  if (!icon || !done) return;
  placeIcon(*done, icon);
  if (silhouette) silhouette->gameObject().setActive(false);
}

void ShelvesSlotScript::tintSilhouette(const ShelvesSlotData& slot, const HeroScript& hero) {
  engine::Transform* t = slot.slotShevesTransform.get();
  engine::Transform* silhouette = t ? t->child(0) : nullptr;
  auto* renderer =
      silhouette ? silhouette->gameObject().getComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer) renderer->color = hero.isEpicHero ? hero.colorEpic : hero.colorDefault;
}

engine::Ref<engine::Sprite> ShelvesSlotScript::getIconDefault(std::string_view heroId) {
  for (HeroScript* hero : heroTemplates())
    if (hero->heroId == heroId) return hero->iconDefault;
  return {};
}

void ShelvesSlotScript::spawnShelvesSlot() {
  const auto heroes = heroTemplates();
  maxSlotSheves = static_cast<int>(heroes.size());
  if (!shelvesSlotTransform) {
    engine::console::error(describe() + ": no shelvesSlotTransform; no slots made");
    return;
  }
  // Must run before the loop below, or the new slots would be marked for destruction along with
  // the old ones.
  if (shelvesSlotTransform->childCount() > 0) clearShelvesSlot();
  shelvesSlotCurrent.clear();
  // Keeps the divisions below valid when slotInRow is zero or negative.
  const int perRow = std::max(1, slotInRow);
  auto& templates = engine::Engine::current().templates();
  for (int i = 0; i < maxSlotSheves; ++i) {
    engine::SceneObject* slot =
        templates.instantiate(slotShelvesModel, &shelvesSlotTransform->gameObject());
    // Stops at the first failed instantiation; the slots made so far stay listed, and the list is
    // then shorter than maxSlotSheves.
    if (!slot) return;
    // Even rows run rightwards from pivotRight, odd rows leftwards from pivotLeft, and each such
    // pair shares one height. With three per row, slot 4 is row 1, column 1: x is pivotLeft minus
    // one spacing and the height is 4 / 6 = 0. Slot 7 is row 2, column 1: x is pivotRight plus one
    // spacing, one verticalSpacing up.
    const int row = i / perRow, column = i % perRow;
    const float x = row % 2 == 0 ? pivotRight + horizontalSpacing * static_cast<float>(column)
                                 : pivotLeft - horizontalSpacing * static_cast<float>(column);
    slot->transform().localPosition = {x, verticalSpacing * static_cast<float>(i / (2 * perRow)),
                                       0.0f};
    const HeroScript& hero = *heroes[i];
    ShelvesSlotData data{
        hero.heroId, engine::Ref<engine::Transform>(slot->transform()), hero.iconDefault, {}};
    if (engine::Transform* silhouette = slot->transform().child(0))
      placeIcon(*silhouette, hero.iconDefault);
    tintSilhouette(data, hero);
    // The finished icon starts empty, so only the silhouette shows until showDone() fills it.
    if (engine::Transform* done = slot->transform().child(1))
      if (auto* renderer = done->gameObject().getComponent<engine::SpriteRenderer>())
        renderer->sprite = {};
    shelvesSlotCurrent.push_back(std::move(data));
  }
}

// Removal is deferred, so the child count and indices hold still during the loop. The slot list is
// not touched here; spawnShelvesSlot() empties it itself.
void ShelvesSlotScript::clearShelvesSlot() {
  if (!shelvesSlotTransform) return;
  // Gone at the end of the frame; the slots made meanwhile are listed instead.
  for (int i = 0; i < shelvesSlotTransform->childCount(); ++i)
    engine::destroy(shelvesSlotTransform->child(i)->gameObject());
}

// setSizeIcon() draws the silhouettes from these stored sprites, so after a template's icon
// changes this has to run first.
void ShelvesSlotScript::loadIconDefault() {
  for (auto& slot : shelvesSlotCurrent) slot.iconDefault = getIconDefault(slot.heroId);
}

void ShelvesSlotScript::setSizeIcon() {
  for (auto& slot : shelvesSlotCurrent) {
    engine::Transform* t = slot.slotShevesTransform.get();
    if (!t) continue;
    if (engine::Transform* silhouette = t->child(0)) placeIcon(*silhouette, slot.iconDefault);
    if (engine::Transform* done = t->child(1)) {
      done->localPosition = {0.0f, iconScale, 0.0f};
      done->localScale = engine::Vector3(iconScale);
    }
  }
}

void ShelvesSlotScript::setColorIconDefault() {
  for (auto& slot : shelvesSlotCurrent)
    if (HeroScript* hero = getHero(slot.heroId)) tintSilhouette(slot, *hero);
}

// Creates no slot: it shows the icon in every listed slot of that hero and does nothing for an
// unlisted one. The slot's `iconDone` field is left as it was.
void ShelvesSlotScript::addShelvesSlot(std::string_view heroId,
                                       const engine::Ref<engine::Sprite>& icon) {
  for (const auto& slot : shelvesSlotCurrent)
    if (slot.heroId == heroId) showDone(slot, icon);
}

engine::Ref<engine::Sprite> ShelvesSlotScript::getIconDone(std::string_view heroId) {
  const std::string key = std::string(heroId) + "_IconDone";
  // An absent key and an empty value are treated alike, and neither reaches the decoder.
  const std::string data = store().has(key) ? store().getString(key) : std::string();
  if (data.empty()) return {};
  return getSpriteByString(data);
}

engine::Ref<engine::Sprite> ShelvesSlotScript::getSpriteByString(std::string_view dataSprite) {
  if (dataSprite.empty()) return {};
  SaveGame* save = SaveGame::instance->get();  // the one decoder of stored snapshots
  return save ? save->getSpriteByString(dataSprite) : engine::Ref<engine::Sprite>();
}

void ShelvesSlotScript::loadIconDone() {
  for (auto& slot : shelvesSlotCurrent) {
    // Unbuilt heroes are skipped before any decoding. Running this again is harmless to the
    // layout, since it reapplies the same icons to the same slots.
    if (!checkHeroMergeDone(slot.heroId)) continue;
    // A snapshot that does not decode (one line from the decoder) leaves the silhouette.
    slot.iconDone = getIconDone(slot.heroId);
    showDone(slot, slot.iconDone);
  }
}

}  // namespace game
