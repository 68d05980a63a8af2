/*
 * Keeps track of the unlocked egg themes, rolls the eggs of the gacha machine and drops them into
 * the scene. Unlocks are saved as positions in unlockOrderEggType; getEggTypeUnlock turns them
 * into eggTypeActives, which the rolls, the decorative eggs and the search for the next theme
 * read, so it has to run before them. getEggGacha loads the roll state, lets rollEggGacha choose
 * and saves the new state. The result goes to spawnEggByGachaMachine, which creates the eggs over
 * several frames and then hands over to the play controller. blowEggGacha enters that path after
 * blowing the decorative eggs about.
 */
#include "game/collection/GachaMachineScript.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rounding.h"
#include "game/collection/DragPartController.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/NumberListController.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

constexpr int kShuffleSwaps = 1000;
constexpr int kWelcomeBatch = 3;
constexpr int kEggsPerRoll = 3;
constexpr int kPickRange = 100000;     // draws of the guaranteed picks and shuffles
constexpr int kFreePickRange = 10000;  // draws of the free picks and the dispense
constexpr int kDecorativeMin = 15, kDecorativeMax = 20;  // decorative eggs, shared by themes

int drawBelow(int range) {
  return engine::Engine::current().random().range(0, range);
}

SaveGame* saveGame() {
  SaveGame* save = SaveGame::instance->get();
  if (!save) engine::console::error("GachaMachineScript: no SaveGame in the scene");
  return save;
}

int positionIn(std::span<const EggType> list, EggType eggType) {
  auto it = std::find(list.begin(), list.end(), eggType);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// How many of a roll's three eggs must come from themes that still have locked heroes. Types 4 to
// 6 give two on the first roll, one on the second and none later; types 7 and 8 give one on each
// of the first three. rollCount starts at 1.
int GachaMachineScript::guaranteedPicks(int unlockNewType, int rollCount) {
  switch (unlockNewType) {
    case 2:
    case 3:
      return 3;
    case 4:
    case 5:
    case 6:
      return rollCount == 1 ? 2 : rollCount == 2 ? 1 : 0;
    case 7:
    case 8:
      return rollCount <= 3 ? 1 : 0;
    default:
      return 0;
  }
}

// Chooses the eggs from its arguments and random draws, and saves nothing: state is a copy, and
// the changed copy goes back in Roll for getEggGacha to store.
GachaMachineScript::Roll GachaMachineScript::rollEggGacha(
    std::span<const EggType> unlockOrder, std::span<const EggType> actives,
    std::span<const std::pair<EggType, int>> available, RollState state, bool isUnlockNewEgg,
    bool isRollMoreEgg) {
  // One count per order position; a list of unlocked themes longer than the order (a
  // stored position given twice) still has a count for each of its own positions.
  std::vector<int> counts(std::max(unlockOrder.size(), actives.size()), 0);
  std::vector<bool> flags(unlockOrder.size(), false);
  // Stays false for a roll of free picks alone; pickDispenseTheme then ignores activeIndexes and
  // draws a theme for each egg.
  bool rolled = false;
  auto freePick = [&] {
    if (actives.empty()) return;  // nothing unlocked: nothing to pick from
    ++counts[positionIn(actives, actives[drawBelow(kFreePickRange) % actives.size()])];
  };

  // The new-theme case takes precedence, even once its batch has been given: isRollMoreEgg in the
  // same call then counts no roll. getEggGacha repeats this condition in rollMore.
  if (isUnlockNewEgg && state.unlockNewType >= 0) {
    // A position outside the order names no theme: no welcome batch, nothing changed.
    if (state.unlockNewCount == 0 && state.unlockNewType < static_cast<int>(unlockOrder.size())) {
      // This is an order position, later read by pickDispenseTheme as a position in
      // eggTypeActives. The two agree as long as themes are unlocked in order.
      counts[state.unlockNewType] = kWelcomeBatch;
      ++state.unlockNewCount;
      rolled = true;
    }
  } else if (isRollMoreEgg) {
    const int f = ++state.rollCount;
    const int h = guaranteedPicks(state.unlockNewType, f);
    if (h == 0) {
      for (int i = 0; i < kEggsPerRoll; ++i) freePick();
    } else {
      // Holds each theme once per locked hero, so themes with more of them are likelier: 2 for
      // Zoos and 1 for Dragon give Zoos, Zoos, Dragon.
      std::vector<EggType> pool;
      for (const auto& [theme, count] : available)
        for (int i = 0; i < count; ++i) pool.push_back(theme);
      if (pool.size() > 3) {
        // The shuffle of shuffleEggType, over the pool.
        for (int i = 0; i < kShuffleSwaps; ++i) {
          const int a = drawBelow(kPickRange) % static_cast<int>(pool.size());
          const int b = drawBelow(kPickRange) % static_cast<int>(pool.size());
          std::swap(pool[a], pool[b]);
        }
      }
      // A small pool lowers the guarantee: with h at 3 and two entries, two eggs are guaranteed
      // and one is a free pick. The limit also keeps the modulo below from dividing by zero.
      const int n = std::min<int>(h, static_cast<int>(pool.size()));
      for (int i = 0; i < n; ++i) {
        const auto at = pool.begin() + drawBelow(kPickRange) % static_cast<int>(pool.size());
        // Read before the erase, which invalidates the iterator. Removing the entry means that one
        // locked hero cannot back two guaranteed eggs.
        const int position = positionIn(actives, *at);
        pool.erase(at);
        if (position >= 0) ++counts[position];
      }
      for (int i = n; i < kEggsPerRoll; ++i) freePick();
      rolled = true;
    }
  }

  Roll roll;
  roll.state = state;
  // Counts of 0, 2, 1 become the positions 1, 1, 2. Equal themes stand together at this point, so
  // a rolled list is shuffled below.
  for (int i = 0; i < static_cast<int>(counts.size()); ++i)
    for (int k = 0; k < counts[i]; ++k) roll.result.activeIndexes.push_back(i);
  if (rolled) {
    auto& indexes = roll.result.activeIndexes;
    for (int i = 0; i < kShuffleSwaps; ++i) {
      const int a = NumberListController::getNumberRandom(static_cast<int>(indexes.size()));
      const int b = NumberListController::getNumberRandom(static_cast<int>(indexes.size()));
      if (indexes.empty()) continue;
      std::swap(indexes[a], indexes[b]);
      // The flags are as long as the unlock order and the indexes as long as the roll, so a swap
      // is mirrored only where both flags exist.
      if (a < static_cast<int>(flags.size()) && b < static_cast<int>(flags.size())) {
        const bool t = flags[a];
        flags[a] = flags[b];
        flags[b] = t;
      }
    }
  }
  roll.result.isRolled = rolled;
  roll.result.fixedEpicFlags = std::move(flags);
  return roll;
}

// Reads the unlock order from a JSON array of theme names. No value means that the current order
// stays in use. Princess, Zoos, Princess, an unknown name and Dragon give Princess, Zoos.
std::optional<std::vector<EggType>> GachaMachineScript::parseEggOrder(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto parsed = engine::parseJson(text, "order_egg");
  if (!parsed || !parsed->is_array() || parsed->empty()) return std::nullopt;
  std::vector<EggType> order;
  for (const auto& item : *parsed) {
    auto theme =
        item.is_string() ? engine::enumFromName<EggType>(item.get<std::string>()) : std::nullopt;
    if (!theme) break;  // a name that is no theme ends the order
    // A theme named twice keeps its first place: positions must name one theme each.
    if (std::find(order.begin(), order.end(), *theme) == order.end()) order.push_back(*theme);
  }
  if (order.empty()) return std::nullopt;
  return order;
}

void GachaMachineScript::loadEggOrder() {
  if (isLoadEggOrder) return;
  AdsController* ads = AdsController::instance->get();
  if (!ads) return;  // read at a later call
  // Set only after the ads controller was found, so awake can fail and start can try again. From
  // here on a text that does not parse is not asked for again.
  isLoadEggOrder = true;
  auto text = ads->getRemoteConfig(KeyRemoteConfig::order_egg, std::string_view());
  // Saved unlocks are positions in this list, so replacing it changes which themes they stand for.
  if (auto order = parseEggOrder(text.value_or(""))) unlockOrderEggType = std::move(*order);
}

engine::Json GachaMachineScript::getEggUnlock() {
  SaveGame* save = saveGame();
  if (!save) return engine::Json::array();
  return save->getValueNode("EggTypeUnlockByIndex", engine::Json::array())
      .value_or(engine::Json::array());
}

// Rebuilds eggTypeActives from the save. With an order of SuperHero, Dinosaurs, Princess, the
// stored positions 0, 2, 9 give SuperHero and Princess.
void GachaMachineScript::getEggTypeUnlock() {
  const engine::Json stored = getEggUnlock();
  engine::console::info("getEggTypeUnlock:  " + engine::dump(stored));
  eggTypeActives.clear();
  if (!stored.is_array()) return;
  for (const auto& item : stored) {
    // A position outside the order names no theme; it is skipped and left stored.
    const int p = item.is_number_integer() ? engine::asInt(item) : -1;
    if (p < 0 || p >= static_cast<int>(unlockOrderEggType.size())) continue;
    eggTypeActives.push_back(unlockOrderEggType[p]);
  }
}

void GachaMachineScript::unlockNewEgg(EggType eggType) {
  const int p = positionIn(unlockOrderEggType, eggType);
  SaveGame* save = saveGame();
  if (p < 0 || !save) {
    engine::console::warning("GachaMachineScript: " + std::string(engine::enumName(eggType)) +
                             " is not in the unlock order; nothing unlocked");
    return;
  }
  engine::Json stored = getEggUnlock();
  if (!stored.is_array()) stored = engine::Json::array();
  stored.push_back(p);
  save->setValueNode("EggTypeUnlockByIndex", stored, true);
  // Keeps eggTypeActives in step with the save; getEggProcessUnlock would otherwise offer the same
  // theme again.
  getEggTypeUnlock();
}

// Gives the first theme of the order that is not active, or None once all are. It relies on
// eggTypeActives being filled: with an empty list it gives the first theme of the order.
EggType GachaMachineScript::getEggProcessUnlock() {
  for (EggType theme : unlockOrderEggType)
    if (positionIn(eggTypeActives, theme) < 0) return theme;
  return EggType::None;
}

EggRollResult GachaMachineScript::getEggGacha(bool isUnlockNewEgg, bool isRollMoreEgg) {
  SaveGame* save = saveGame();
  if (!save) return {};
  engine::Json node = save->getValueNode("EggTypeUnlockNewByIndex", engine::Json::object())
                          .value_or(engine::Json());
  RollState state;
  const bool isObject = node.is_object();
  // A stored value that is not a record gives no welcome batch and stays as it is.
  state.unlockNewType = isObject ? engine::asInt(engine::member(node, "EggType")) : -1;
  state.unlockNewCount = isObject ? engine::asInt(engine::member(node, "Count")) : 0;
  state.rollCount = save->getValueNode("EggRollCountByType", 0);
  engine::console::info(std::string("getEggGacha: ") + (isUnlockNewEgg ? "True" : "False") + "  " +
                        (isRollMoreEgg ? "True" : "False"));
  // True in exactly the case where rollEggGacha counts a roll, so the roll number is saved only
  // when it moved.
  const bool rollMore = isRollMoreEgg && !(isUnlockNewEgg && state.unlockNewType >= 0);
  const auto available =
      rollMore ? getListHeroAvilableUnlock() : std::vector<std::pair<EggType, int>>();
  Roll roll = rollEggGacha(unlockOrderEggType, eggTypeActives, available, state, isUnlockNewEgg,
                           isRollMoreEgg);
  const int g = state.unlockNewType;
  engine::console::info("node[EggType]: " + std::to_string(g) + "  " +
                        (g >= 0 && g < static_cast<int>(unlockOrderEggType.size())
                             ? std::string(engine::enumName(unlockOrderEggType[g]))
                             : std::string()));
  // One line per appended entry, in the order they were appended (before the shuffle).
  std::vector<int> appended = roll.result.activeIndexes;
  std::sort(appended.begin(), appended.end());
  for (int position : appended) engine::console::info("isUseList:  " + std::to_string(position));
  if (rollMore) save->setValueNode("EggRollCountByType", roll.state.rollCount, true);
  if (isObject) {
    // Marks the welcome batch as given; without it each later new-theme call would give three
    // more.
    if (roll.state.unlockNewCount != state.unlockNewCount)
      node["Count"] = roll.state.unlockNewCount;
    save->setValueNode("EggTypeUnlockNewByIndex", node, true);
  }
  return roll.result;
}

// Lists the unlocked themes that still have locked normal heroes, with their number, as the
// weights for the guaranteed picks. Themes without a model, prototype or hero data are left out.
std::vector<std::pair<EggType, int>> GachaMachineScript::getListHeroAvilableUnlock() {
  std::vector<std::pair<EggType, int>> out;
  DragPartController* play = DragPartController::instance->get();
  ShelvesSlotScript* shelves = play ? play->shelvesSlotScript.get() : nullptr;
  if (!play || !shelves || !play->eggModelDatas) {
    engine::console::error("GachaMachineScript: no play controller with shelves and egg models");
    return out;
  }
  auto& templates = engine::Engine::current().templates();
  for (EggType theme : eggTypeActives) {
    auto model = play->eggModelDatas->getEggById(theme);
    engine::SceneObject* prototype = model ? templates.prototype(model->name) : nullptr;
    EggScript* egg = prototype ? prototype->getComponent<EggScript>() : nullptr;
    if (!egg || !egg->eggHeroDataScriptable) continue;
    const int count = static_cast<int>(
        shelves->getListIdHeroLock(egg->eggHeroDataScriptable->heroNormalIds).size());
    if (count > 0) out.emplace_back(theme, count);
  }
  return out;
}

std::vector<EggType> GachaMachineScript::shuffleEggType(std::vector<EggType> list) {
  for (int i = 0; i < kShuffleSwaps; ++i) {
    // The draws come before the empty test, so an empty list uses up as many random numbers as any
    // other; the test then avoids a modulo by zero.
    int a = drawBelow(kPickRange), b = drawBelow(kPickRange);
    if (list.empty()) continue;
    a %= static_cast<int>(list.size());
    b %= static_cast<int>(list.size());
    std::swap(list[a], list[b]);
  }
  return list;
}

// Uses the rolled position for egg i when there is one in range, else a random unlocked theme, so
// a batch may be larger than the roll. With nothing unlocked there is no theme, and the caller
// skips the egg.
std::optional<EggType> GachaMachineScript::pickDispenseTheme(const EggRollResult& listEgg,
                                                             int i) const {
  const auto& indexes = listEgg.activeIndexes;
  if (listEgg.isRolled && i >= 0 && i < static_cast<int>(indexes.size()) && indexes[i] >= 0 &&
      indexes[i] < static_cast<int>(eggTypeActives.size()))
    return eggTypeActives[indexes[i]];
  if (eggTypeActives.empty()) return std::nullopt;
  return eggTypeActives[drawBelow(kFreePickRange) % eggTypeActives.size()];
}

const engine::Template* GachaMachineScript::decorativeEgg(EggType eggType) const {
  switch (eggType) {
    case EggType::SuperHero:
      return &eggSuperHero;
    case EggType::Dinosaurs:
      return &eggDinosaurs;
    case EggType::Princess:
      return &eggPrincess;
    case EggType::Trans:
      return &eggTrans;
    case EggType::Zoos:
      return &eggZoos;
    case EggType::Halloween:
      return &eggHalloween;
    case EggType::Dragon:
      return &eggDragon;
    case EggType::Monster:
      return &eggMonster;
    default:
      return nullptr;
  }
}

void GachaMachineScript::spawnEgg() {
  getEggTypeUnlock();
  clearEgg();
  const int total = engine::Engine::current().random().range(kDecorativeMin, kDecorativeMax);
  if (eggTypeActives.empty() || !eggIdle) return;
  // Rounds down, so themes get equal shares: 17 eggs over 3 themes make 5 each, 15 in all. The
  // empty check above keeps the divisor from being zero.
  const int k = total / static_cast<int>(eggTypeActives.size());
  auto& templates = engine::Engine::current().templates();
  for (EggType theme : eggTypeActives) {
    const engine::Template* t = decorativeEgg(theme);
    if (!t || !t->valid() || !templates.has(t->name)) continue;
    for (int i = 0; i < k; ++i) {
      engine::SceneObject* egg = templates.instantiate(*t, eggIdle.get());
      if (!egg) continue;
      egg->transform().localPosition = engine::Vector3(0.0f);
      if (auto* body = egg->getComponent<engine::Rigidbody>()) eggRigidbody.emplace_back(body);
      egg->setActive(true);
    }
  }
}

void GachaMachineScript::clearEgg() {
  for (auto& body : eggRigidbody)
    if (body) engine::destroy(body->gameObject());
  eggRigidbody.clear();
}

void GachaMachineScript::addForceEgg() {
  auto& random = engine::Engine::current().random();
  for (auto& body : eggRigidbody) {
    if (!body) continue;
    engine::Vector3 d(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f),
                      random.range(-1.0f, 1.0f));
    const float length = glm::length(d);
    // A near-zero draw has no usable direction; it becomes a zero vector, so the egg gets no push
    // instead of a division by zero. A draw of 0.3, 0, 0.4 has length 0.5 and becomes 0.6, 0, 0.8.
    d = length <= 0.00001f ? engine::Vector3(0.0f) : d / length;
    body->addForce(d * random.range(force.x, force.y), engine::ForceMode::Impulse);
  }
  if (UIController* ui = UIController::instance->get())
    ui->onSoundWhileOff(StaticVar::keySound::Run_Machine);
}

void GachaMachineScript::blowEggGacha(float timeDelay) {
  startSequence(blowEggSequence(1.0f, timeDelay, eggCountGacha));
}

engine::Sequence GachaMachineScript::blowEggSequence(float time, float timeDelay, int countEgg) {
  co_await engine::seconds(timeDelay);
  DragPartController* play = DragPartController::instance->get();
  if (play) {
    play->logEvent(engine::enumName(LogEventKey::home_get_egg));
    if (play->boxChooseEgg) play->boxChooseEgg->setActive(false);
  }
  if (buttonBuyEgg) buttonBuyEgg->setActive(false);
  co_await engine::physicsStep();
  // Rounded, because a float quotient may land just below 50 and cutting it would drop a step.
  // Fifty pushes 0.02 s apart take about one second.
  const int steps = engine::roundToInt(time / 0.02f);
  for (int i = 0; i < steps; ++i) {
    addForceEgg();
    co_await engine::seconds(0.02f);
  }
  co_await engine::seconds(1.0f);
  // With both flags false nothing is rolled, so each egg gets a random unlocked theme in
  // pickDispenseTheme.
  startSequence(spawnEggByGachaMachine(getEggGacha(false, false), countEgg));
}

// listEgg is taken by value because the sequence runs over many frames; a reference to the
// caller's temporary would dangle after the first wait.
engine::Sequence GachaMachineScript::spawnEggByGachaMachine(EggRollResult listEgg, int countEgg) {
  engine::Ref<DragPartController> play(DragPartController::instance->get());
  SaveGame* save = saveGame();
  if (!play || !save) {
    engine::console::error(describe() + ": no play controller or SaveGame; nothing dispensed");
    co_return;
  }
  if (play->boxChooseEgg) play->boxChooseEgg->setActive(false);
  OrvLevelTracking* levels = OrvLevelTracking::Instance();
  if (levels)
    levels->LogLevelStart(play->getEggOpenCount(), LevelTrackingMode::Normal, save->getCash(),
                          save->getHintCount());
  if (gachaMachineAnim) gachaMachineAnim->play("Open");
  co_await engine::seconds(0.2f);
  co_await engine::physicsStep();
  if (UIController* ui = UIController::instance->get())
    ui->onSoundWhileOff(StaticVar::keySound::Gacha_Fall);
  auto& random = engine::Engine::current().random();
  for (int i = 0; i < countEgg; ++i) {
    if (!play) co_return;
    const EggRollResult::StoredEgg* stored =
        i < static_cast<int>(listEgg.storedEggs.size()) ? &listEgg.storedEggs[i] : nullptr;
    const auto theme = stored ? std::optional(stored->eggType) : pickDispenseTheme(listEgg, i);
    auto model =
        theme && play->eggModelDatas ? play->eggModelDatas->getEggById(*theme) : std::nullopt;
    if (!model || !play->eggSpawnParent) continue;
    engine::SceneObject* object = engine::Engine::current().templates().instantiate(
        *model, &play->eggSpawnParent->gameObject());
    EggScript* egg = object ? object->getComponent<EggScript>() : nullptr;
    if (!egg) continue;
    // A stored egg keeps its id and epic rate, so a claimed roll brings back the same egg; a new
    // one gets fresh values.
    egg->eggIndexId = stored ? stored->eggIndexId : play->getEggIndexId(*theme);
    if (stored)
      egg->epicRateCurrent = stored->rateEpic;
    else if (egg->eggHeroDataScriptable)
      egg->epicRateCurrent = egg->eggHeroDataScriptable->randomEpicRate();
    if (i < static_cast<int>(listEgg.fixedEpicFlags.size()) && listEgg.fixedEpicFlags[i])
      egg->isFixedEpic = true;
    play->eggScriptCurrents.emplace_back(egg);
    if (egg->eggRigidbody && eggSpawnPos) egg->eggRigidbody->setPosition(eggSpawnPos->position());
    // Stored eggs are already in the saved list; adding them again would duplicate them.
    if (!stored)
      play->addNewEggSave(*theme, egg->eggIndexId, egg->epicRateCurrent, egg->isFixedEpic);
    // Held separately because the egg may be destroyed during the step; the reference is tested
    // before the push.
    engine::Ref<engine::Rigidbody> body = egg->eggRigidbody;
    co_await engine::physicsStep();
    if (body) {
      const engine::Vector3 d = glm::normalize(engine::Vector3(random.range(-0.5f, 0.5f), 0, -1));
      body->addForce(d * random.range(5.0f, 10.0f), engine::ForceMode::Impulse);
    }
    co_await engine::seconds(0.05f);
    co_await engine::seconds(0.1f);
  }
  save = saveGame();
  // One for the whole batch, not one per egg.
  if (save) save->setValueNode("EggGachaCount", 1, false);
  co_await engine::seconds(0.2f);
  co_await engine::physicsStep();
  if (play) play->startSequence(play->activeChooseEgg());
  co_await engine::seconds(0.1f);
  if (gachaMachineAnim) gachaMachineAnim->play("Close");
  co_await engine::seconds(0.1f);
  if (play) play->endLevelRecord();
}

void GachaMachineScript::awake() {
  loadEggOrder();
}

// A second try for the case where no ads controller existed at awake; after a successful load it
// does nothing.
void GachaMachineScript::start() {
  loadEggOrder();
}

}  // namespace game
