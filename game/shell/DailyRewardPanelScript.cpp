/*
 * Polls the saved claim count and date on a timer and turns them into which marks and buttons are
 * active. The panel holds no claim state of its own, so a claim stored elsewhere shows on the next
 * pass.
 */
#include "game/shell/DailyRewardPanelScript.h"

#include "engine/core/SceneObject.h"
#include "game/persistence/RealTime.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/ShellServices.h"

namespace game {

void DailyRewardPanelScript::onEnable() {
  startSequence(refresh());
}

engine::Sequence DailyRewardPanelScript::refresh() {
  while (true) {
    markDays();
    co_await engine::seconds(kRefreshSeconds);
  }
}

void DailyRewardPanelScript::markDays() {
  SaveGame* save = SaveGame::instance->get();
  RealTime* clock = RealTime::instance->get();
  if (!save || !dayList) return;
  const int claimed =
      save->getValueNode(engine::enumName(StaticVar::keyDataSave::DailyRewardDayCount), 0);
  const std::string date =
      save->getValueNode(engine::enumName(StaticVar::keyDataSave::DailyRewardDate), "");
  const bool claimedToday = clock && date == clock->getShortDate(true);
  bool any = false;
  for (engine::Transform* day : dayList->children()) {
    const int i = day->siblingIndex();
    // With 2 days claimed and an older date, cells 0 and 1 get the claimed mark and cell 2 the
    // claim marker. Once the stored date is today, no cell is claimable.
    const bool claimable = i == claimed && !claimedToday;
    any = any || claimable;
    setShown(day->child(1), claimable);
    setShown(day->child(2), i < claimed);
  }
  if (!buttonGroup) return;
  setShown(buttonGroup->child(0), any);
  setShown(buttonGroup->child(1), any);
  setShown(buttonGroup->child(2), !any && claimed < dayList->childCount());
}

}  // namespace game
