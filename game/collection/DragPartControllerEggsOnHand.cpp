// The stored egg list of the play controller: the eggs on hand across launches.
#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/platform/Guid.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/egg/EggScript.h"
#include "game/persistence/SaveGame.h"

namespace game {

namespace {

constexpr int kMaxEggsForIngameButton = 10;
constexpr float kRestoreTurnDegrees = 360.0f;

std::string idOf(const engine::Json& item) {
  return engine::asString(engine::member(item, "EggIndexId"));
}

}  // namespace

engine::Json DragPartController::getEggSave() {
  SaveGame* save = SaveGame::instance->get();
  if (!save) return engine::Json();
  return save->getValueNode("EggSave", engine::Json()).value_or(engine::Json());
}

std::string DragPartController::getEggIndexId(EggType eggType) {
  return std::string(engine::enumName(eggType)) + "_" + engine::newGuid() + "_" + engine::newGuid();
}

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
  for (const auto& item : list)
    if (idOf(item) == eggIndexId) return;
  list.push_back(engine::Json{{"EggType", std::string(engine::enumName(eggType))},
                              {"EggIndexId", std::string(eggIndexId)},
                              {"RateEpic", rateEpic},
                              {"isFixedEpic", isFixedEpic}});
  save->setValueNode("EggSave", list, true);
}

void DragPartController::removeEggSave(std::string_view eggIndexId) {
  SaveGame* save = SaveGame::instance->get();
  engine::Json list = getEggSave();
  if (!save || !list.is_array()) return;
  engine::Json kept = engine::Json::array();
  for (const auto& item : list)
    if (idOf(item) != eggIndexId) kept.push_back(item);
  save->setValueNode("EggSave", kept, true);
}

void DragPartController::clearEgg() {
  engine::Json list = getEggSave();
  if (!list.is_array()) return;
  for (const auto& item : list) removeEggSave(idOf(item));
}

engine::Sequence DragPartController::spawnEggSave() {
  co_await engine::physicsStep();
  co_await engine::physicsStep();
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
    if (!gacha || std::find(gacha->eggTypeActives.begin(), gacha->eggTypeActives.end(), *theme) ==
                      gacha->eggTypeActives.end()) {
      removeEggSave(id);
      continue;
    }
    const int rate = std::clamp(engine::asInt(engine::member(item, "RateEpic")), 0, 100);
    auto model = eggModelDatas ? eggModelDatas->getEggById(*theme) : std::nullopt;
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
    if (egg->eggRigidbody)
      egg->eggRigidbody->setPosition(getEggUnchoosePointBorder(egg->eggRigidbody->position()) +
                                     random.onUnitSphere());
    egg->eggIndexId = id;
    egg->epicRateCurrent = rate;
    if (const auto* fixed = engine::member(item, "isFixedEpic"))
      egg->isFixedEpic = engine::asBool(*fixed);
    engine::Ref<engine::SceneObject> restored(*object);
    co_await engine::physicsStep();
    if (restored) restored->setActive(false);
  }
}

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

int DragPartController::getNewEggPrice() {
  return std::max(0, remoteInt(KeyRemoteConfig::coin_get_more_egg, 0));
}

void DragPartController::checkButtonGetNewEggIngame() {
  if (buttonGetNewEggIngame)
    buttonGetNewEggIngame->setActive(!eggScriptChoose &&
                                     eggScriptCurrents.size() < kMaxEggsForIngameButton);
}

}  // namespace game
