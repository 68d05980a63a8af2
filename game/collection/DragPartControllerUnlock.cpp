// Egg-type unlock progress of the play controller.
#include <algorithm>
#include <array>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/PlayServices.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

// First-time heroes that unlock the theme at each unlock-order position.
constexpr std::array<int, 11> kUnlockTargetCounts = {1, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5};
// Nonzero, as unlockProgress divides by it. Used for position -1, a theme missing from the order,
// and for positions past the table.
constexpr int kTargetOutsideTable = 3;

}  // namespace

// Works out the bar for one more hero. At position 1 the target is 3: an old count of 1 gives
// count 2, a fill from 0.33 to 0.67 and no unlock; an old count of 2 fills to 1 and unlocks.
DragPartController::UnlockProgress DragPartController::unlockProgress(int oldCount,
                                                                      int orderPosition) {
  UnlockProgress p;
  p.target = orderPosition >= 0 && orderPosition < static_cast<int>(kUnlockTargetCounts.size())
                 ? kUnlockTargetCounts[orderPosition]
                 : kTargetOutsideTable;
  p.count = oldCount + 1;
  // Clamped because the count may pass the target: 6 of 5 would otherwise fill to 1.2.
  p.start = std::clamp(static_cast<float>(oldCount) / static_cast<float>(p.target), 0.0f, 1.0f);
  p.end = std::clamp(static_cast<float>(p.count) / static_cast<float>(p.target), 0.0f, 1.0f);
  p.unlocks = p.count >= p.target;
  return p;
}

engine::Ref<engine::Sprite> DragPartController::getIconEgg(EggType eggType) {
  // iconEggs must be in the order of these cases, which need not be the order of the enum.
  int i = -1;
  switch (eggType) {
    case EggType::SuperHero:
      i = 0;
      break;
    case EggType::Dinosaurs:
      i = 1;
      break;
    case EggType::Princess:
      i = 2;
      break;
    case EggType::Trans:
      i = 3;
      break;
    case EggType::Zoos:
      i = 4;
      break;
    case EggType::Halloween:
      i = 5;
      break;
    case EggType::Dragon:
      i = 6;
      break;
    case EggType::Monster:
      i = 7;
      break;
    default:
      return {};
  }
  // A list too short for the theme gives an empty reference, and showProcessUnlockEgg then skips
  // the bar.
  return i < static_cast<int>(iconEggs.size()) ? iconEggs[i] : engine::Ref<engine::Sprite>();
}

// Counts one more hero towards the next theme. Each call moves the stored count, so it is made
// once per shown progress.
DragPartController::UnlockProgress DragPartController::addProcessUnlockEgg(EggType eggTypeProcess) {
  SaveGame* save = SaveGame::instance->get();
  GachaMachineScript* gacha = gachaMachineScript.get();
  if (!save || !gacha) {
    engine::console::error(describe() + ": no SaveGame or gacha machine; no unlock progress");
    return {};
  }
  const auto& order = gacha->unlockOrderEggType;
  const auto at = std::find(order.begin(), order.end(), eggTypeProcess);
  const int position = at == order.end() ? -1 : static_cast<int>(at - order.begin());
  // The call returns the count with this hero added, so the old count is one less.
  const int count = save->setValueNode("CountProcessEggUnlockByIndex", 1, false);
  return unlockProgress(count - 1, position);
}

// Unlocks the theme and resets the counters tied to it: the progress for the next theme, the
// welcome batch, and the roll number behind guaranteedPicks.
void DragPartController::unlockProcessEgg(EggType eggTypeProcess) {
  SaveGame* save = SaveGame::instance->get();
  GachaMachineScript* gacha = gachaMachineScript.get();
  if (!save || !gacha) return;
  gacha->unlockNewEgg(eggTypeProcess);
  const auto& order = gacha->unlockOrderEggType;
  const auto at = std::find(order.begin(), order.end(), eggTypeProcess);
  save->setValueNode("CountProcessEggUnlockByIndex", 0, true);
  // Stores the position in the order, not the enum value. Count 0 lets getEggGacha give this
  // theme's welcome batch once.
  if (at != order.end())
    save->setValueNode(
        "EggTypeUnlockNewByIndex",
        engine::Json{{"EggType", static_cast<int>(at - order.begin())}, {"Count", 0}}, true);
  save->setValueNode("EggRollCountByType", 0, true);
  isUnlockNewEgg = true;
}

}  // namespace game

namespace game {

using play::setActive;

// With no machine or no theme left to unlock, play goes straight on to moveChooseNewEgg, the same
// step closeProcessEgg leads to.
void DragPartController::checkUnlockEgg() {
  GachaMachineScript* gacha = gachaMachineScript.get();
  const EggType next = gacha ? gacha->getEggProcessUnlock() : EggType::None;
  if (next != EggType::None)
    startSequence(showProcessUnlockEgg(next));
  else
    startSequence(moveChooseNewEgg(0.7f));
}

engine::Sequence DragPartController::showProcessUnlockEgg(EggType eggTypeProcess) {
  isUnlockNewEgg = false;
  setTimeStartAction();
  co_await engine::physicsStep();
  // Counted before the bar is shown, so the animation presents a change already made.
  const UnlockProgress p = addProcessUnlockEgg(eggTypeProcess);
  auto show = [this](float v) {
    if (processUnlockEggText)
      processUnlockEggText->text = std::to_string(engine::roundToInt(v * 100.0f)) + "%";
    if (iconEggProcessUnlock) iconEggProcessUnlock->setFillAmount(v);
  };
  const engine::Ref<engine::Sprite> icon = getIconEgg(eggTypeProcess);
  if (icon) {
    if (iconEggProcessUnlock) iconEggProcessUnlock->sprite = icon;
    if (iconEggProcessUnlockBack) iconEggProcessUnlockBack->sprite = icon;
    co_await engine::physicsStep();
    // Hidden until the sequence ends, so the popup cannot be closed by it while the bar moves or
    // before the unlock is done.
    setActive(buttonCloseUnlockEgg, false);
    if (processUnlockEggText) processUnlockEggText->gameObject().setActive(true);
    setActive(fxUnlockEgg, false);
    co_await engine::physicsStep();
    play::showBanner();
    setActive(eggUnlockProcessPanel, true);
    setCheckpointGameplay(CheckPointGameplay::get_egg);
    show(p.start);
    co_await engine::seconds(1.25f);
    if (UIController* ui = UIController::instance->get())
      ui->onSound(StaticVar::keySound::Increase_Percent, false);
    // Twenty steps of 0.05 s make one second. The loop stops at 19/20 of the way, which from 0.33
    // to 0.67 is 65%, and the call after it sets the exact end.
    for (int i = 0; i < 20; ++i) {
      show(p.start + (p.end - p.start) * static_cast<float>(i) / 20.0f);
      co_await engine::seconds(0.05f);
    }
    co_await engine::physicsStep();
    show(p.end);
  }
  if (p.unlocks) {
    // Outside the icon branch, so a theme without an icon is unlocked as well.
    unlockProcessEgg(eggTypeProcess);
    isUnlockNewEgg = false;  // set once the popup shows it, below
    co_await engine::seconds(0.5f);
    if (processUnlockEggText) processUnlockEggText->gameObject().setActive(false);
    if (UIController* ui = UIController::instance->get())
      ui->onSound(StaticVar::keySound::Get_New_Egg, false);
    setActive(fxUnlockEgg, true);
    isUnlockNewEgg = true;
    co_await engine::seconds(0.5f);
  } else {
    co_await engine::seconds(0.5f);
  }
  setActive(buttonCloseUnlockEgg, true);
  // Without an icon nothing was shown: the popup is still closed through its button's flow.
  if (!icon) setActive(eggUnlockProcessPanel, true);
}

void DragPartController::closeProcessEgg() {
  interstitialOnce("unlock_close", "inter_egg_progress", [](DragPartController& self) {
    setActive(self.eggUnlockProcessPanel, false);
    // Ends the timing begun in showProcessUnlockEgg before the play time is read for the event.
    self.setTimeEndAction();
    if (AdsController* ads = AdsController::instance->get())
      ads->logEvent(LogEventKey::collection_screen,
                    {play::param(ParamGameplayEvent::play_time,
                                 static_cast<std::int32_t>(self.getTimeCountAction())),
                     play::param(ParamGameplayEvent::time_get,
                                 static_cast<std::int32_t>(self.getGachaCount())),
                     play::param(ParamGameplayEvent::egg_open,
                                 static_cast<std::int32_t>(self.getEggOpenCount()))});
    self.startSequence(self.moveChooseNewEgg(0.7f));
  });
}

}  // namespace game
