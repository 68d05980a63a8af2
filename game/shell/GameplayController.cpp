#include "game/shell/GameplayController.h"

#include <cstdlib>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticKeyEnum.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/UIController.h"

namespace game {

void GameplayController::declareMethods(engine::MethodTable& t) {
  t.add("openCoinOffer", &GameplayController::openCoinOffer);
  t.add("addHintCountDebug", &GameplayController::addHintCountDebug);
  t.add("debugTool_PlusHintCount", &GameplayController::debugTool_PlusHintCount);
}

void GameplayController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<GameplayController>(this);
}

void GameplayController::onMusicStage(StaticVar::keyMusic keyMusic) {
  keyMusicStageCurrent = keyMusic;
  UIController* hub = UIController::instance->get();
  if (!hub) return;
  for (auto track : {StaticVar::keyMusic::BG_Home, StaticVar::keyMusic::BG_Gameplay,
                     StaticVar::keyMusic::BG_Gacha}) {
    if (track == keyMusic)
      hub->onMusic(track);
    else
      hub->offMusic(track);
  }
}

void GameplayController::openCoinOffer() {
  if (!coinOfferPanel || !coinOfferText) {
    engine::console::error(describe() + ": the coin offer panel or its text is missing");
    return;
  }
  coinOfferText->text = "+" + std::to_string(StaticKeyEnum::coinOfferValue);
  coinOfferPanel->gameObject().setActive(true);
}

void GameplayController::debugTool_PlusHintCount(int value) {
  if (!StaticVar::IsTestMode()) return;
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store to add hints to");
    return;
  }
  if (value >= 0 || save->checkHintCount(std::abs(value))) save->changeHintCount(value);
}

void GameplayController::addHintCountDebug() {
  debugTool_PlusHintCount(100);
}

}  // namespace game
