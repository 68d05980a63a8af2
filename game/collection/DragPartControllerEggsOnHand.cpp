// The stored egg list of the play controller: the eggs on hand across launches.
#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/platform/Guid.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/PlayServices.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/components/PoolingScript.h"
#include "game/egg/EggScript.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

// The limit is exclusive: with 9 eggs on hand the button can show, with 10 it is hidden.
constexpr int kMaxEggsForIngameButton = 10;
// Each axis of a restored egg is turned by a random angle between minus and plus this value.
constexpr float kRestoreTurnDegrees = 360.0f;

// The one place that reads an item's id; adding, removing and restoring all match eggs through it.
std::string idOf(const engine::Json& item) {
  return engine::asString(engine::member(item, "EggIndexId"));
}

}  // namespace

// Gives an empty Json when there is no SaveGame or no value comes back, so callers test is_array()
// before they use the result as a list.
engine::Json DragPartController::getEggSave() {
  SaveGame* save = SaveGame::instance->get();
  if (!save) return engine::Json();
  return save->getValueNode("EggSave", engine::Json()).value_or(engine::Json());
}

// The theme's enum name and two new GUIDs, joined by underscores. Two eggs of the same theme
// therefore get different ids, which removal relies on.
std::string DragPartController::getEggIndexId(EggType eggType) {
  return std::string(engine::enumName(eggType)) + "_" + engine::newGuid() + "_" + engine::newGuid();
}

// Reads the whole list, appends one item and writes the whole list back. The theme is stored by
// enum name, which spawnEggSave() turns back into an EggType.
void DragPartController::addNewEggSave(EggType eggType, std::string_view eggIndexId, int rateEpic,
                                       bool isFixedEpic) {
  SaveGame* save = SaveGame::instance->get();
  if (!save) return;
  engine::Json list = getEggSave();
  if (!list.is_array()) {
    // A stored value that is not a list is left for what can read it; nothing is added.
    engine::console::warning(describe() + ": EggSave is not a list; the egg is not stored");
    return;
  }
  // An id already in the list is left as it is, so adding the same egg twice stores it once and
  // keeps the first rate.
  for (const auto& item : list)
    if (idOf(item) == eggIndexId) return;
  list.push_back(engine::Json{{"EggType", std::string(engine::enumName(eggType))},
                              {"EggIndexId", std::string(eggIndexId)},
                              {"RateEpic", rateEpic},
                              {"isFixedEpic", isFixedEpic}});
  save->setValueNode("EggSave", list, true);
}

// Rebuilds the list without the items that carry this id. An id that is not found writes the same
// items back.
void DragPartController::removeEggSave(std::string_view eggIndexId) {
  SaveGame* save = SaveGame::instance->get();
  engine::Json list = getEggSave();
  if (!save || !list.is_array()) return;
  // Made as an array from the start, so removing the last egg stores an empty list and not a null,
  // which addNewEggSave() would refuse to extend.
  engine::Json kept = engine::Json::array();
  for (const auto& item : list)
    if (idOf(item) != eggIndexId) kept.push_back(item);
  save->setValueNode("EggSave", kept, true);
}

void DragPartController::clearEgg() {
  engine::Json list = getEggSave();
  if (!list.is_array()) return;
  // The loop runs over its own copy while removeEggSave() rewrites the stored list, so items are
  // not skipped. Each item costs one write: three eggs, three writes.
  for (const auto& item : list) removeEggSave(idOf(item));
}

// Turns the stored list back into egg objects, one per physics step. Each restored egg joins
// eggScriptCurrents, gets its id, rate and epic flag back and is then switched off.
engine::Sequence DragPartController::spawnEggSave() {
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  // A copy held by the sequence: removeEggSave() below may change the stored list without
  // disturbing the loop, even across the waits.
  const engine::Json list = getEggSave();
  engine::console::info("eggSave: " + engine::dump(list));
  if (!list.is_array()) {
    if (!list.is_null())
      engine::console::warning(describe() + ": EggSave is not a list; no egg restored");
    co_return;
  }
  auto& random = engine::Engine::current().random();
  for (const auto& item : list) {
    // Items that cannot be read are skipped and kept, so nothing stored is lost.
    const auto theme =
        item.is_object()
            ? engine::enumFromName<EggType>(engine::asString(engine::member(item, "EggType")))
            : std::nullopt;
    if (!theme) {
      engine::console::warning(describe() + ": stored egg " + engine::dump(item) + " is skipped");
      continue;
    }
    const std::string id = idOf(item);
    GachaMachineScript* gacha = gachaMachineScript.get();
    // Unlike an unreadable item, an egg whose theme is not among the active ones is deleted from
    // the stored list.
    if (!gacha || std::find(gacha->eggTypeActives.begin(), gacha->eggTypeActives.end(), *theme) ==
                      gacha->eggTypeActives.end()) {
      removeEggSave(id);
      continue;
    }
    // Stored rates are brought into 0 to 100, the range rollEpicHero() works with.
    const int rate = std::clamp(engine::asInt(engine::member(item, "RateEpic")), 0, 100);
    auto model = eggModelDatas ? eggModelDatas->getEggById(*theme) : std::nullopt;
    // From here on a failure skips the egg but leaves it stored, so a later launch can try it
    // again.
    if (!model || !eggSpawnParent) continue;
    engine::SceneObject* object =
        engine::Engine::current().templates().instantiate(*model, &eggSpawnParent->gameObject());
    EggScript* egg = object ? object->getComponent<EggScript>() : nullptr;
    if (!egg) continue;
    eggScriptCurrents.emplace_back(egg);
    const float x = random.range(-kRestoreTurnDegrees, kRestoreTurnDegrees);
    const float y = random.range(-kRestoreTurnDegrees, kRestoreTurnDegrees);
    const float z = random.range(-kRestoreTurnDegrees, kRestoreTurnDegrees);
    object->transform().setEulerAngles({x, y, z});
    // The position is first pulled inside the border, then shifted by a random vector of length 1.
    // Eggs do not all land on one point, and an egg can end up to one unit outside the border.
    if (egg->eggRigidbody)
      egg->eggRigidbody->setPosition(getEggUnchoosePointBorder(egg->eggRigidbody->position()) +
                                     random.onUnitSphere());
    // The new object must carry the stored id, or sellEggSequence() could not find the item to
    // remove.
    egg->eggIndexId = id;
    egg->epicRateCurrent = rate;
    // An item without this field keeps the value the egg template came with.
    if (const auto* fixed = engine::member(item, "isFixedEpic"))
      egg->isFixedEpic = engine::asBool(*fixed);
    // The object may be destroyed during the step, so it is held by a Ref and tested before it is
    // switched off.
    engine::Ref<engine::SceneObject> restored(*object);
    co_await engine::physicsStep();
    if (restored) restored->setActive(false);
  }
}

// Clamps x and z to a rectangle and leaves y alone. Point 0 holds the lowest x and highest z,
// point 1 the highest x and lowest z. With points at (-2, 0, 3) and (2, 0, -3), the position (5,
// 1, 4) becomes (2, 1, 3). With either of the two points missing, the position comes back
// unchanged.
engine::Vector3 DragPartController::getEggUnchoosePointBorder(engine::Vector3 position) const {
  if (eggUnchoosePoints.size() < 2 || !eggUnchoosePoints[0] || !eggUnchoosePoints[1])
    return position;
  const engine::Vector3 p0 = eggUnchoosePoints[0]->position();
  const engine::Vector3 p1 = eggUnchoosePoints[1]->position();
  if (position.x < p0.x) position.x = p0.x;
  if (position.z > p0.z) position.z = p0.z;
  if (position.x > p1.x) position.x = p1.x;
  if (position.z < p1.z) position.z = p1.z;
  return position;
}

// Held at zero or more, because payRoll() passes the negated price to changeCash(): a configured
// -50 would otherwise add 50 coins.
int DragPartController::getNewEggPrice() {
  return std::max(0, remoteInt(KeyRemoteConfig::coin_get_more_egg, 0));
}

// Depends on eggScriptChoose and on the size of eggScriptCurrents, so it has to be called again
// after either changes.
void DragPartController::checkButtonGetNewEggIngame() {
  if (buttonGetNewEggIngame)
    buttonGetNewEggIngame->setActive(!eggScriptChoose &&
                                     eggScriptCurrents.size() < kMaxEggsForIngameButton);
}

}  // namespace game

namespace game {

namespace {

constexpr std::string_view kPendingRollKey = "PendingEggRoll";  // a bought roll not yet claimed

using play::setActive;
using play::sound;
// Finds a child of the i-th egg element, or null when the element is missing; i must not be
// negative. Child 1 carries the egg icon, 2 is the cover, 3 is switched on as the cover goes, and
// 4 marks a theme with normal heroes still locked.
engine::Transform* element(const std::vector<engine::Ref<engine::Transform>>& elements, int i,
                           int child) {
  engine::Transform* e = i < static_cast<int>(elements.size()) ? elements[i].get() : nullptr;
  return e ? e->child(child) : nullptr;
}
engine::TweenSettings tween(float time, engine::Ease ease) {
  engine::TweenSettings s;
  s.time = time;
  s.ease = ease;
  return s;
}

}  // namespace

// False without a SaveGame too, so a true result also tells payRoll() that its save pointer can be
// used.
bool DragPartController::coverPrice() {
  SaveGame* save = SaveGame::instance->get();
  return save && save->checkCash(getNewEggPrice());
}

void DragPartController::openCoinOfferInstead() {
  if (GameplayController* hub = GameplayController::instance->get()) hub->openCoinOffer();
}

void DragPartController::openGetNewEgg() {
  // Nothing is bought yet; closing the panel in this state dispenses no eggs.
  isGetEgg = false;
  // With no egg on hand the panel has no close button.
  setActive(buttonCloseGetNewEgg, !eggScriptCurrents.empty());
  const std::string price = std::to_string(getNewEggPrice());
  if (costGetNewEggText) costGetNewEggText->text = "Get " + price;
  if (costRerollNewEggText) costRerollNewEggText->text = "Reroll " + price;
  if (costRerollNewEggGrayText) costRerollNewEggGrayText->text = "Reroll " + price;
  // Too little cash opens the coin offer in place of the panel, which stays as it was.
  if (!coverPrice()) {
    openCoinOfferInstead();
    return;
  }
  setActive(buttonGetNewEgg, true);
  setActive(buttonRerollNewEgg, false);
  setActive(buttonRerollNewEggGray, false);
  setActive(buttonClaimNewEgg, false);
  for (int i = 0; i < static_cast<int>(eggElements.size()); ++i) {
    if (engine::Transform* cover = element(eggElements, i, 2)) {
      // A scale tween left from an earlier reveal would go on overwriting the size set on the next
      // line.
      engine::tween::stop(cover->gameObject());
      cover->localScale = engine::Vector3(1.0f);
      cover->gameObject().setActive(true);
    }
    setActive(element(eggElements, i, 4), false);
  }
  setActive(getNewEggPanel, true);
  play::showBanner();
}

// Shared by buying and rerolling. True means that the price is spent, listGetNewEgg is drawn and
// the pending key is written; on false nothing was rolled.
bool DragPartController::payRoll() {
  SaveGame* save = SaveGame::instance->get();
  if (!coverPrice()) {
    openCoinOfferInstead();
    return false;
  }
  // The roll is drawn at the press and kept as pending in the spend's own commit, so a
  // kill at any moment after the press still gives the eggs paid for.
  SaveGame::OneCommit together;
  if (!save->changeCash(-getNewEggPrice(), "", false)) return false;
  listGetNewEgg = rollNewEgg();
  // From now on closing the panel hands out the eggs just as claiming does.
  isGetEgg = true;
  // Theme names are stored, not indexes, so restorePendingRoll() does not depend on the order of
  // eggTypeActives.
  engine::Json pending = engine::Json::array();
  if (GachaMachineScript* gacha = gachaMachineScript.get())
    for (int index : listGetNewEgg.activeIndexes)
      pending.push_back(std::string(engine::enumName(gacha->eggTypeActives[index])));
  // setKey() takes the value first and the key second. A reroll writes over the pending roll
  // before it.
  save->setKey(engine::dump(pending), kPendingRollKey);
  return true;
}

// Draws indexes, turns them into themes, shuffles those and looks up their indexes again. With
// actives {A, B, C}, a draw of {2, 0, 0} gives C, A, A; shuffled to A, C, A it returns {0, 2, 0}.
EggRollResult DragPartController::rollNewEgg() {
  EggRollResult result;
  result.isRolled = true;
  GachaMachineScript* gacha = gachaMachineScript.get();
  if (!gacha) return result;
  std::vector<EggType> themes;
  const auto& actives = gacha->eggTypeActives;
  const EggRollResult roll = gacha->getEggGacha(false, true);
  const std::string rolled = std::to_string(roll.activeIndexes.size());
  // Indexes outside the active list are dropped here, because payRoll() and getNewEggSequence()
  // index eggTypeActives with the result unchecked.
  for (int index : roll.activeIndexes)
    if (index >= 0 && index < static_cast<int>(actives.size())) {
      themes.push_back(actives[index]);
      engine::console::info("listEggtypeTemp.Add:  " + rolled + "   " + std::to_string(index) +
                            "  " + std::string(engine::enumName(actives[index])));
    }
  engine::console::info("listEggtypeTemp1: " + std::to_string(themes.size()));
  if (!themes.empty()) themes = gacha->shuffleEggType(std::move(themes));
  engine::console::info("listEggtypeTem2: " + std::to_string(themes.size()));
  for (EggType theme : themes) {
    const int position =
        static_cast<int>(std::find(actives.begin(), actives.end(), theme) - actives.begin());
    result.activeIndexes.push_back(position);
    // Kept parallel to activeIndexes, one flag per egg; a bought egg is never fixed epic.
    result.fixedEpicFlags.push_back(false);
    engine::console::info("listEggtypeTemp: " + std::string(engine::enumName(theme)));
    engine::console::info("listGetNewEgg.Item2[i]: " + std::to_string(position) + "  " +
                          std::to_string(actives.size()));
  }
  return result;
}

void DragPartController::buyNewEgg() {
  // The pending test comes first, so no coins are spent while a claim or close is waiting for its
  // interstitial.
  if (isPending("get_more_egg") || !payRoll()) return;
  sound(StaticVar::keySound::Lost_Coin);
  setActive(buttonGetNewEgg, false);
  startSequence(getNewEggSequence(0.2f));
  logEvent(engine::enumName(LogEventKey::more_egg_get));
}

// Pays the full price again; the new roll replaces the one on show, which is lost.
void DragPartController::rerollNewEgg() {
  if (isPending("get_more_egg") || !payRoll()) return;
  sound(StaticVar::keySound::Lost_Coin);
  for (auto* b :
       {&buttonGetNewEgg, &buttonRerollNewEgg, &buttonRerollNewEggGray, &buttonClaimNewEgg})
    setActive(*b, false);
  // The covers go back on before the sequence starts, so the new icons are not seen early.
  for (int i = 0; i < static_cast<int>(eggElements.size()); ++i)
    setActive(element(eggElements, i, 2), true);
  startSequence(getNewEggSequence(0.3f));
  logEvent(engine::enumName(LogEventKey::more_egg_reroll));
}

// Only shows a roll already paid for: it fills the icons under the covers, lifts the covers one by
// one and then offers reroll and claim. It draws and saves nothing.
engine::Sequence DragPartController::getNewEggSequence(float timeDelay) {
  for (int i = 0; i < static_cast<int>(eggElements.size()); ++i) {
    if (engine::Transform* cover = element(eggElements, i, 2)) {
      engine::tween::stop(cover->gameObject());
      cover->localScale = engine::Vector3(1.0f);
    }
    setActive(element(eggElements, i, 4), false);
  }
  // Stays on until the last line of the sequence. An early co_return added in between would leave
  // it on.
  if (UIController* ui = UIController::instance->get()) ui->setActiveNotRaycastItem(true);
  co_await engine::seconds(timeDelay);
  co_await engine::physicsStep();
  // The eggs were rolled and kept as pending at the press (payRoll).
  GachaMachineScript* gacha = gachaMachineScript.get();
  std::vector<EggType> themes;
  if (gacha)
    for (int index : listGetNewEgg.activeIndexes) {
      const EggType theme = gacha->eggTypeActives[index];
      // themes.size() is read before the push, so it is the slot of this egg: the first theme goes
      // to element 0, the second to element 1.
      if (engine::Transform* icon = element(eggElements, static_cast<int>(themes.size()), 1))
        if (auto* image = icon->getComponent<engine::Image>()) image->sprite = getIconEgg(theme);
      themes.push_back(theme);
    }
  co_await engine::physicsStep();
  // Reveals at most three elements, each taking 0.85 seconds of waits (0.15, 0.1, 0.1 and 0.5) and
  // a physics step, so about 2.6 seconds for three.
  for (int i = 0; i < 3 && i < static_cast<int>(eggElements.size()); ++i) {
    engine::Ref<engine::Transform> cover(element(eggElements, i, 2));
    if (cover)
      engine::tween::scaleTo(cover->gameObject(), engine::Vector3(0.9f),
                             tween(0.15f, engine::Ease::Linear));
    co_await engine::seconds(0.15f);
    if (cover)
      engine::tween::scaleTo(cover->gameObject(), engine::Vector3(1.1f),
                             tween(0.2f, engine::Ease::OutBack));
    co_await engine::seconds(0.1f);
    setActive(element(eggElements, i, 3), true);
    co_await engine::seconds(0.1f);
    co_await engine::physicsStep();
    if (cover) cover->gameObject().setActive(false);
    sound(StaticVar::keySound::Show_Item_Random);
    co_await engine::seconds(0.5f);
    // Read from the theme's template without spawning an egg. The mark shows when at least one of
    // its normal heroes is still locked; a missing model or hero list leaves it off.
    bool unbuilt = false;
    if (i < static_cast<int>(themes.size()) && eggModelDatas && shelvesSlotScript)
      if (auto model = eggModelDatas->getEggById(themes[i]))
        if (auto* proto = engine::Engine::current().templates().prototype(model->name))
          if (auto* egg = proto->getComponent<EggScript>(); egg && egg->eggHeroDataScriptable)
            unbuilt =
                !shelvesSlotScript->getListIdHeroLock(egg->eggHeroDataScriptable->heroNormalIds)
                     .empty();
    setActive(element(eggElements, i, 4), unbuilt);
  }
  co_await engine::physicsStep();
  // Asked again because the roll has just been paid for. Exactly one of the two reroll buttons
  // shows, while claiming is possible either way.
  const bool covered = coverPrice();
  setActive(buttonRerollNewEgg, covered);
  setActive(buttonRerollNewEggGray, !covered);
  setActive(buttonClaimNewEgg, true);
  co_await engine::physicsStep();
  if (UIController* ui = UIController::instance->get()) ui->setActiveNotRaycastItem(false);
}

// Stores the bought eggs first and shows them second. The inner block ends the shared commit
// before the machine's sequence starts.
void DragPartController::dispenseNewEggs() {
  SaveGame* save = SaveGame::instance->get();
  GachaMachineScript* gacha = gachaMachineScript.get();
  if (!save || !gacha) return;
  // The eggs join the stored list in the commit that drops the pending roll; the machine
  // then only shows them falling.
  EggRollResult roll = listGetNewEgg;
  {
    SaveGame::OneCommit together;
    for (int i = 0; i < gacha->eggCountGacha; ++i) {
      const auto theme = gacha->pickDispenseTheme(roll, i);
      // No theme for this position ends the loop, so fewer than eggCountGacha eggs can be stored.
      if (!theme) break;
      // Id and rate are fixed once here and go both to the stored list and, through storedEggs, to
      // the machine, so the egg shown can match the egg saved.
      EggRollResult::StoredEgg egg{*theme, getEggIndexId(*theme), epicRateOf(*theme)};
      addNewEggSave(egg.eggType, egg.eggIndexId, egg.rateEpic, false);
      roll.storedEggs.push_back(std::move(egg));
    }
    save->deleteKey(kPendingRollKey);
  }
  gacha->startSequence(gacha->spawnEggByGachaMachine(roll, gacha->eggCountGacha));
}

// Reads the rate from the theme's template; a missing model, template, egg script or hero list
// gives 0.
int DragPartController::epicRateOf(EggType eggType) {
  auto model = eggModelDatas ? eggModelDatas->getEggById(eggType) : std::nullopt;
  auto* proto = model ? engine::Engine::current().templates().prototype(model->name) : nullptr;
  auto* egg = proto ? proto->getComponent<EggScript>() : nullptr;
  return egg && egg->eggHeroDataScriptable ? egg->eggHeroDataScriptable->randomEpicRate() : 0;
}

// Uses the same "get_more_egg" key as closeGetNewEgg(), so claim and close share one guard, which
// buying and rerolling check too.
void DragPartController::claimNewEgg() {
  interstitialOnce("get_more_egg", "inter_get_more_egg", [](DragPartController& self) {
    setActive(self.getNewEggPanel, false);
    self.dispenseNewEggs();
    self.logEvent(engine::enumName(LogEventKey::more_egg_done));
  });
}

void DragPartController::closeGetNewEgg() {
  // Taken at the press: a roll already paid for is dispensed on close as well, so closing does not
  // lose it.
  const bool bought = isGetEgg;
  interstitialOnce("get_more_egg", "inter_get_more_egg_close", [bought](DragPartController& self) {
    setActive(self.getNewEggPanel, false);
    self.logEvent(engine::enumName(LogEventKey::more_egg_close));
    if (bought) self.dispenseNewEggs();
  });
}

// Moves a roll that was paid for but never claimed into the stored egg list. It spawns nothing
// itself, so it has to run before spawnEggSave() reads the list if the eggs are to appear in the
// same launch.
void DragPartController::restorePendingRoll() {
  SaveGame* save = SaveGame::instance->get();
  if (!save || !save->checkKey(kPendingRollKey)) return;
  const std::string text = save->getKey(kPendingRollKey, std::string_view());
  auto parsed = engine::parseJson(text, kPendingRollKey);
  if (!parsed || !parsed->is_array()) {
    engine::console::warning(describe() + ": the unclaimed egg roll is unreadable; it is kept");
    return;
  }
  // The added eggs and the dropped key go into one commit; apart, a stop between them could grant
  // the eggs twice.
  SaveGame::OneCommit together;
  for (const auto& item : *parsed) {
    auto theme =
        item.is_string() ? engine::enumFromName<EggType>(item.get<std::string>()) : std::nullopt;
    // A name that matches no EggType is passed over and goes away with the key below.
    if (!theme) continue;
    addNewEggSave(*theme, getEggIndexId(*theme), epicRateOf(*theme), false);
  }
  save->deleteKey(kPendingRollKey);
}

void DragPartController::sellEgg() {
  // The choice is being confirmed (its interstitial may be up): the egg is no longer for sale.
  if (isPending("choose") || !eggScriptChoose) return;
  startSequence(sellEggSequence());
}

engine::Sequence DragPartController::sellEggSequence() {
  sound(StaticVar::keySound::Egg_Remove);
  setActive(sellEggPos, false);
  setActive(eggRateEpicPos, false);
  setActive(buttonChooseEgg, false);
  setActive(circleEggChoose, true);
  co_await engine::physicsStep();
  if (PoolingController* pools = PoolingController::instance->get())
    if (PoolingScript* pool = pools->effectSmokeSellEgg.get())
      if (engine::SceneObject* smoke = pool->getPoolObject()) {
        if (circleEggChoose)
          smoke->transform().setPosition(circleEggChoose->transform().position());
        smoke->setActive(true);
      }
  co_await engine::seconds(0.1f);
  // The choice is emptied here, after the waits. A second sale started in the meantime finds no
  // egg and ends on the next line.
  engine::Ref<EggScript> egg = eggScriptChoose;
  eggScriptChoose = {};
  if (!egg) co_return;
  // The egg leaves both the list on hand and the stored list before it shrinks, so neither depends
  // on the animation finishing.
  std::erase(eggScriptCurrents, egg);
  removeEggSave(egg->eggIndexId);
  engine::tween::scaleTo(egg->gameObject(), engine::Vector3(0.0f),
                         tween(0.1f, engine::Ease::OutSine));
  // As long as the shrinking tween, so the egg is destroyed at size zero.
  co_await engine::seconds(0.1f);
  if (egg) engine::destroy(egg->gameObject());
  checkButtonGetNewEggIngame();
  AdsController* ads = AdsController::instance->get();
  // Selling the last egg leads on to the gacha box after half a second, but only if the remote
  // setting allows it; its default is false.
  if (eggScriptCurrents.empty() && ads &&
      ads->getRemoteConfig(KeyRemoteConfig::gacha_free_while_egg_empty, false)) {
    co_await engine::seconds(0.5f);
    goGachaBox();
  }
}

}  // namespace game
