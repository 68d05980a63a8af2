// Notices, the full-screen input blocker and the earn popups of the UI hub.
#include <string>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

// Panel and text must both be present; otherwise the error is logged and the panel is left as it
// was.
void UIController::setNoticationText(const std::string& text) {
  if (!noticationTextPanel || !noticationText) {
    engine::console::error(describe() + ": the notice panel or its text is missing");
    return;
  }
  noticationText->text = text;
  noticationTextPanel->setActive(true);
}

// Shows the notice through the overload above, then schedules the panel to be hidden after the
// given seconds.
void UIController::setNoticationText(const std::string& text, float seconds) {
  setNoticationText(text);
  if (noticationTextPanel) delaySetActive(noticationTextPanel.get(), seconds, false);
}

namespace {

// Shows the notice; one already up is hidden first so that its appearance restarts.
void replay(const Ref<SceneObject>& notice, const std::string& owner, const char* field) {
  if (!notice) {
    engine::console::error(owner + ": " + field + " is missing");
    return;
  }
  if (notice->activeSelf()) notice->setActive(false);
  notice->setActive(true);
}

// The label of a popup row: the second child of the row's first child.
engine::Text* rowLabel(engine::Transform* row) {
  // Any missing level of the row yields null, and callers then leave the text alone instead of
  // failing.
  engine::Transform* body = row ? row->child(0) : nullptr;
  engine::Transform* label = body ? body->child(1) : nullptr;
  return label ? label->gameObject().getComponent<engine::Text>() : nullptr;
}

// The icon of an item row; an id that would leave the item folder loads nothing.
void setItemIcon(engine::Transform* row, const std::string& itemId) {
  // Same row layout as in rowLabel, but the icon is the body's first child and the label its
  // second.
  engine::Transform* body = row ? row->child(0) : nullptr;
  engine::Transform* iconAt = body ? body->child(0) : nullptr;
  auto* icon = iconAt ? iconAt->gameObject().getComponent<engine::Image>() : nullptr;
  if (!icon) return;
  // The id becomes part of a resource path: "sword" is loaded from the item folder, while "a/b",
  // "..", or an empty id is logged and the current icon stays.
  if (itemId.empty() || itemId.find_first_of("/\\") != std::string::npos ||
      itemId.find("..") != std::string::npos) {
    engine::console::error("UIController: no item icon for the id \"" + itemId + "\"");
    return;
  }
  Ref<engine::Sprite> sprite = engine::Sprite::load("Sprites\\Item\\" + itemId);
  // A sprite that fails to load leaves the previous icon in place.
  if (sprite) icon->sprite = sprite;
}

}  // namespace

void UIController::setNoInternetNoti() {
  replay(noInternetNoticationObject, describe(), "noInternetNoticationObject");
}

void UIController::setAdsNotReadyNoti() {
  replay(adsNotReadyNoticationObject, describe(), "adsNotReadyNoticationObject");
}

void UIController::setNotiAds() {
  // An ad can be unavailable for two reasons, and the network state decides which notice appears:
  // reachable means the ad is not ready, otherwise the connection is missing.
  if (engine::Engine::current().service<engine::Reachability>().isReachable())
    setAdsNotReadyNoti();
  else
    setNoInternetNoti();
}

void UIController::setActiveNotRaycastItem(bool on) {
  if (!notRaycastItem) {
    engine::console::error(describe() + ": notRaycastItem is missing; no input blocker");
    return;
  }
  notRaycastItem->setActive(on);
}

// The rows have a fixed order: gold, gear, item. Gold 100, gear 0 and two items show "+100" in the
// first row, hide the second and show "+2" in the third.
void UIController::setPopupEarn(std::int32_t gold, std::int32_t gear, const std::string& itemId,
                                std::int32_t itemCount) {
  engine::Transform* rows = popupEarn ? popupEarn->child(0) : nullptr;
  // The loop below indexes three rows, so a popup with fewer is refused before anything changes.
  if (!rows || rows->childCount() < 3) {
    engine::console::error(describe() + ": popupEarn lacks its three rows");
    return;
  }
  const std::int32_t amounts[3] = {gold, gear, itemCount};
  for (int i = 0; i < 3; ++i) {
    engine::Transform* row = rows->child(i);
    row->gameObject().setActive(amounts[i] != 0);
    if (amounts[i] == 0) continue;
    if (engine::Text* label = rowLabel(row)) label->text = "+" + std::to_string(amounts[i]);
  }
  if (itemCount != 0) setItemIcon(rows->child(2), itemId);
  popupEarn->gameObject().setActive(true);
}

// Fills one slot per item, in order. Items beyond the number of slots are not shown: five items
// with three slots show the first three.
void UIController::setPopupEarnPack(const std::vector<EarnPackItem>& items) {
  engine::Transform* slots = popupEarnPack ? popupEarnPack->child(0) : nullptr;
  if (!slots) {
    engine::console::error(describe() + ": popupEarnPack has no slots");
    return;
  }
  // Clears the kinds in all slots first, so nothing from an earlier pack shows through. The slots
  // themselves are not switched off here.
  for (engine::Transform* slot : slots->children())
    for (engine::Transform* kind : slot->children()) kind->gameObject().setActive(false);
  for (std::size_t i = 0; i < items.size() && static_cast<int>(i) < slots->childCount(); ++i) {
    engine::Transform* slot = slots->child(static_cast<int>(i));
    const EarnPackItem& item = items[i];
    // The type is also the child index within the slot. A type outside 0 to 2 shows nothing,
    // though its slot is still activated.
    engine::Transform* shown = item.type >= 0 && item.type <= 2 ? slot->child(item.type) : nullptr;
    if (shown) {
      shown->gameObject().setActive(true);
      if (engine::Text* label = rowLabel(shown)) label->text = std::to_string(item.count);
      // Only type 2 takes its icon from itemId; the other kinds keep the icon they already have.
      if (item.type == 2) setItemIcon(shown, item.itemId);
    }
    slot->gameObject().setActive(true);
  }
  // Activated last, so the popup appears with its contents already filled in.
  popupEarnPack->gameObject().setActive(true);
}

}  // namespace game
