/*
 * Runs the popup as two sequences over the slot children of `t_ItemList`. startPopupClaimItem
 * stores the items and starts reveal, which pairs item i with the slot of sibling index i,
 * collects the used slots in activeSlots_ and uncovers them in turn before the claim button
 * appears. claimItem then starts claim, which walks the same itemClaimCurrent, sends coin items
 * that have a slot to the hub's fly effect and hands the remaining coin items to claimNoneEffect.
 * Both sequences read the member, not a copy, so a list stored in between is the one that gets
 * claimed.
 */
#include "game/shell/PopupClaimItemScript.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/GameplayController.h"
#include "game/shell/ShellServices.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

engine::Sequence steps(int n) {
  for (int i = 0; i < n; ++i) co_await engine::physicsStep();
}

}  // namespace

void PopupClaimItemScript::declareMethods(engine::MethodTable& t) {
  t.add("claimItem", &PopupClaimItemScript::claimItem);
}

void PopupClaimItemScript::startPopupClaimItem(std::string titlePopup,
                                               std::vector<RewardItemData> itemClaims,
                                               std::string source_) {
  // Set before the sequence starts, because reveal reads the list from the member.
  itemClaimCurrent = std::move(itemClaims);
  if (titleText) titleText->text = std::move(titlePopup);
  source = std::move(source_);
  startSequence(reveal());
}

engine::Sequence PopupClaimItemScript::reveal() {
  co_await engine::physicsStep();
  setShown(claimButton.get(), false);
  setShown(claimText.get(), false);
  // Collected anew for each popup; otherwise slots of an earlier, longer list would be uncovered
  // again.
  activeSlots_.clear();
  if (t_ItemList)
    for (engine::Transform* slot : t_ItemList->children()) {
      setShown(slot->child(0), false);
      setShown(slot->child(1), false);
      // With 2 items and 5 slots, slots 0 and 1 are filled and slots 2 to 4 are hidden.
      const auto i = static_cast<std::size_t>(slot->siblingIndex());
      if (i >= itemClaimCurrent.size()) {
        setShown(slot, false);
        continue;
      }
      activeSlots_.emplace_back(slot);
      setShown(slot, true);
      const RewardItemData& item = itemClaimCurrent[i];
      engine::Transform* body = slot->child(0);
      // A slot with another item type is still revealed, but its text and icons stay as the scene
      // has them.
      if (item.typeItemProduct != RewardItemType::Coin || !body) continue;
      if (engine::Transform* amount = body->child(1))
        if (auto* text = amount->gameObject().getComponent<engine::Text>())
          text->text = "+" + std::to_string(item.countValue);
      // Leaves one icon on: the one whose sibling index equals the type's enum value, so the icons
      // must stand in enum order.
      if (engine::Transform* icons = body->child(0))
        for (engine::Transform* icon : icons->children())
          setShown(icon, icon->siblingIndex() == static_cast<int>(RewardItemType::Coin));
    }
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  setShown(popupClaimItemPanel.get(), true);
  co_await steps(2);
  engine::Transform* first =
      popupClaimItemPanel ? popupClaimItemPanel->transform().child(0) : nullptr;
  engine::Transform* fitted = first ? first->child(0) : nullptr;
  auto* fitter = fitted ? fitted->gameObject().getComponent<engine::ContentSizeFitter>() : nullptr;
  if (fitter) fitter->setEnabled(false);  // off and on again: the layout rebuilds for the slots
  co_await steps(3);
  if (fitter) fitter->setEnabled(true);
  co_await engine::seconds(0.35);
  for (const auto& slot : activeSlots_) {
    // The waits between slots give a slot time to be destroyed, so each reference is tested when
    // its turn comes.
    if (!slot) continue;
    setShown(slot->child(0), true);
    setShown(slot->child(1), true);
    if (UIController* ui = UIController::instance->get())
      ui->onSound(StaticVar::keySound::sfx_Click, false);
    co_await engine::seconds(0.25);
  }
  // Three slots take 0.75 s to uncover; the text follows 1 s later and the button 0.5 s after
  // that.
  co_await engine::seconds(1);
  setShown(claimText.get(), true);
  co_await engine::seconds(0.5);
  setShown(claimButton.get(), true);
}

void PopupClaimItemScript::claimItem() {
  setShown(claimText.get(), false);
  setShown(claimButton.get(), false);
  startSequence(claim());
}

engine::Sequence PopupClaimItemScript::claim() {
  co_await engine::physicsStep();
  bool flown = false;
  std::vector<RewardItemData> extra;  // no slot to fly from
  GameplayController* hub = GameplayController::instance->get();
  for (std::size_t i = 0; i < itemClaimCurrent.size(); ++i) {
    const RewardItemData& item = itemClaimCurrent[i];
    if (item.typeItemProduct != RewardItemType::Coin) continue;
    // The count is checked before the child is fetched. With 3 coin items over 2 slots, items 0
    // and 1 fly and item 2 goes to `extra`, as does every coin item when there is no hub.
    engine::Transform* slot = t_ItemList && i < static_cast<std::size_t>(t_ItemList->childCount())
                                  ? t_ItemList->child(static_cast<int>(i))
                                  : nullptr;
    if (!slot || !hub) {
      extra.push_back(item);
      continue;
    }
    GameplayController::FlyEffect fly;
    fly.cash = item.countValue;
    fly.countSeed = 15;
    fly.startTransform = engine::Ref<engine::Transform>(slot);
    fly.targetFly = hub->coinPosFly;
    fly.source = source;
    fly.offsetCurve = {-2.0f, 2.0f};
    fly.offsetX = {-1.5f, 1.5f};
    fly.offsetY = {-1.5f, 1.5f};
    fly.timeRange = {1.0f, 1.2f};
    fly.timeDelayFly = {0.1f, 0.5f};
    hub->cashFlyEffect(std::move(fly));
    flown = true;
  }
  claimNoneEffect(extra, source);
  // The wait equals the upper end of timeRange and is skipped when nothing flew.
  if (flown) co_await engine::seconds(1.2);
  co_await steps(2);
  setShown(popupClaimItemPanel.get(), false);
  co_await engine::seconds(0.5);
}

// Makes one changeCash call per coin item, all under the same source. An empty list or an absent
// save store changes nothing.
void PopupClaimItemScript::claimNoneEffect(const std::vector<RewardItemData>& itemClaims,
                                           std::string_view source) {
  SaveGame* save = SaveGame::instance->get();
  for (const RewardItemData& item : itemClaims)
    if (item.typeItemProduct == RewardItemType::Coin && save)
      save->changeCash(item.countValue, source, true);
}

}  // namespace game
