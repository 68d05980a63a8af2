#pragma once
// The shop's reward-claim popup: reveals the granted items one slot at a time and, on the
// claim, flies the coins to the counter. It sits on an object that stays active while the
// popup hides, so its sequences run to their end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "game/persistence/DailyOfferScriptable.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class PopupClaimItemScript : public engine::Component {
  ENGINE_TYPE_METHODS(PopupClaimItemScript, engine::Component)

 public:
  // Fields
  std::vector<RewardItemData> itemClaimCurrent;  // the items being granted
  engine::Ref<engine::SceneObject> popupClaimItemPanel;  // its child 0 / child 0 fits the slots
  engine::Ref<engine::SceneObject> claimButton;
  engine::Ref<engine::SceneObject> claimText;
  engine::Ref<engine::Text> titleText;
  // One slot per child: child 0 the body (child 0 the icons, one per item type by value;
  // child 1 the amount text), child 1 a decoration shown with it.
  engine::Ref<engine::Transform> t_ItemList;
  std::string source;  // the coins' earn source

  // Operations
  // Shows the popup and reveals the items; the claim button comes last.
  void startPopupClaimItem(std::string titlePopup, std::vector<RewardItemData> itemClaims,
                           std::string source);
  // The coins of each slot fly to the counter (coins beyond the slots are paid at once),
  // then the popup hides.
  void claimItem();
  // The coin items paid at once with the coin sound; other items grant nothing.
  static void claimNoneEffect(const std::vector<RewardItemData>& itemClaims,
                              std::string_view source);

 private:
  engine::Sequence reveal();
  engine::Sequence claim();
  std::vector<engine::Ref<engine::Transform>> activeSlots_;
};

}  // namespace game
