// The stored egg list of the play controller: the eggs on hand across launches.
#include "engine/core/Console.h"
#include "engine/platform/Guid.h"
#include "game/collection/DragPartController.h"
#include "game/persistence/SaveGame.h"

namespace game {

namespace {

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

}  // namespace game
