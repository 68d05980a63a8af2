#include "game/scenes/GameplayPeriphery.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Build.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/collection/DragPartController.h"
#include "game/persistence/DailyBonusDataScriptable.h"
#include "game/persistence/DailyOfferScriptable.h"
#include "game/persistence/StaticVar.h"
#include "game/scene/MoneyPosScript.h"
#include "game/scene/PoolingScript.h"
#include "game/scenes/Build.h"
#include "game/shell/ChooseLevelTest.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/DailyRewardPanelScript.h"
#include "game/shell/GameplayController.h"
#include "game/shell/LeaguesPanel_Element.h"
#include "game/shell/PopupClaimItemScript.h"
#include "game/shell/RatePanel.h"
#include "game/shell/ShopController.h"
#include "game/shell/Tutorial.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::build::anchor;
using engine::build::at;
using engine::build::child;
using engine::build::image;
using engine::build::label;
using engine::build::rect;
using engine::build::stretch;

const Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
const Color kCard{0.98f, 0.96f, 0.9f, 1.0f};
const Color kTile{0.9f, 0.86f, 0.78f, 1.0f};
const Color kText{0.2f, 0.2f, 0.3f, 1.0f};
const Color kCoin{1.0f, 0.8f, 0.2f, 1.0f};
const Color kHintColor{0.4f, 0.85f, 1.0f, 1.0f};
const Color kYes{0.3f, 0.75f, 0.35f, 1.0f};
const Color kNo{0.9f, 0.45f, 0.3f, 1.0f};
const Color kVideo{0.55f, 0.35f, 0.85f, 1.0f};
const Color kHomeButton{0.16f, 0.3f, 0.55f, 0.95f};
const Color kDone{0.0f, 0.0f, 0.0f, 0.45f};

constexpr Vector2 kDialogSize{900.0f, 1100.0f};
constexpr Vector2 kCloseSize{120.0f, 120.0f};
constexpr Vector2 kCloseOffset{-20.0f, -20.0f};
constexpr Vector2 kWideButton{400.0f, 130.0f};
constexpr Vector2 kSmallButton{260.0f, 110.0f};
constexpr int kTitlePx = 84;
constexpr int kBodyPx = 52;
constexpr int kButtonPx = 48;
constexpr int kSmallPx = 40;
constexpr float kTitleY = 440.0f;

// Home view: a row of periphery buttons between the title and the shelves.
constexpr Vector2 kHomeButtonSize{300.0f, 110.0f};
constexpr float kHomeRowY = 520.0f;
constexpr float kHomeRowStepPx = 340.0f;
constexpr Vector2 kDevButtonPos{-390.0f, 390.0f};

// Daily reward: day cells in rows of four.
constexpr int kDays = 7;
constexpr int kDaysInRow = 4;
constexpr Vector2 kDaySize{190.0f, 240.0f};
constexpr Vector2 kDayStepPx{205.0f, 260.0f};
constexpr float kDaysTopY = 230.0f;

// Shop: two reward cards.
constexpr Vector2 kShopCardSize{380.0f, 560.0f};
constexpr float kShopCardX = 210.0f;
constexpr Vector2 kShopIconSize{180.0f, 180.0f};

// Claim popup: one slot per item.
constexpr int kClaimSlots = 3;
constexpr Vector2 kClaimSlotSize{240.0f, 300.0f};

// Leagues: the ranking view and its rows, never filled here.
constexpr Vector2 kRankRowSize{760.0f, 110.0f};
constexpr Vector2 kAvatarSize{200.0f, 200.0f};

// Developer tools: a grid of buttons, then the level row and the test panel's rows.
constexpr int kToolColumns = 3;
constexpr Vector2 kToolSize{260.0f, 100.0f};
constexpr Vector2 kToolStepPx{280.0f, 120.0f};
constexpr float kToolsTopY = 320.0f;
constexpr Vector2 kRowSize{840.0f, 100.0f};
constexpr float kRowWidgetPx = 200.0f;

// Tutorial: a badge pointing at the button of the step, with a caption.
constexpr Vector2 kHandSize{150.0f, 90.0f};
constexpr Vector2 kCaptionSize{900.0f, 120.0f};
constexpr Vector2 kPlayButtonPos{0.0f, -470.0f};    // the home view's Play button
constexpr Vector2 kChooseButtonPos{0.0f, -750.0f};  // the egg choice's Choose button
constexpr float kHandAbovePx = 130.0f;

// Backgrounds: far boxes that follow the in-game camera; none shows until one is picked.
constexpr int kBackgrounds = 3;
const Color kBackgroundColors[kBackgrounds] = {
    {0.95f, 0.8f, 0.6f, 1.0f}, {0.7f, 0.9f, 0.7f, 1.0f}, {0.8f, 0.75f, 0.95f, 1.0f}};
constexpr engine::Vector3 kBackgroundLocal{0.0f, 0.0f, 150.0f};
constexpr engine::Vector3 kBackgroundSize{600.0f, 600.0f, 1.0f};

// Flights: the icons that carry coins and hints.
constexpr Vector2 kFlyIconSize{70.0f, 70.0f};
constexpr int kFlyIconsPooled = 15;

struct Ctx {
  SceneObject& canvas;
  GameplayController& hub;
  Ref<GameplayController> hubRef;
  Ref<UIController> ui;
  DragPartController* play;
  build::Required& required;
};

// Standard button feedback, then the action.
std::function<void()> pressed(const Ref<UIController>& ui, std::function<void()> action) {
  return [ui, action = std::move(action)] {
    if (ui) ui->buttonMusic();
    action();
  };
}

SceneObject& textAt(const char* name, SceneObject& parent, std::string text, Vector2 pos,
                    Vector2 size, int px, const Color& color = kText) {
  auto& o = child(name, parent, size);
  at(o, pos);
  label(o, std::move(text), px, engine::TextAnchor::MiddleCenter, color);
  return o;
}

SceneObject& buttonAt(const char* name, SceneObject& parent, std::string text, Vector2 pos,
                      Vector2 size, const Color& color, std::function<void()> action) {
  auto& o = child(name, parent, size);
  at(o, pos);
  engine::build::button(o, color, std::move(action), std::move(text), kButtonPx);
  return o;
}

// A hidden dimmed panel over the canvas with a card in the middle; answers the card.
SceneObject& dialog(const char* name, SceneObject& parent, Vector2 size = kDialogSize) {
  auto& root = engine::build::panel(name, parent);
  image(root, kShade);
  auto& card = child("Box", root, size);
  image(card, kCard);
  return card;
}

SceneObject& closeButton(SceneObject& card, std::function<void()> action) {
  auto& o = child("CloseButton", card, kCloseSize);
  anchor(o, {1.0f, 1.0f}, kCloseOffset);
  engine::build::button(o, kNo, std::move(action), "X", kButtonPx);
  return o;
}

SceneObject& rootOf(SceneObject& card) {
  return card.transform().parent()->gameObject();
}

// Puts `o` just before the canvas child named `sibling` (drawn and hit under it).
void placeBefore(SceneObject& o, SceneObject& canvas, const char* sibling) {
  if (engine::Transform* next = canvas.transform().find(sibling))
    o.transform().setSiblingIndex(next->siblingIndex());
}

// The card of a dialog that the shell's builder made.
SceneObject* cardOf(const Ref<engine::Transform>& root) {
  engine::Transform* card = root ? root->find("Box") : nullptr;
  return card ? &card->gameObject() : nullptr;
}

// Home view

void buildHomeButtons(Ctx& c) {
  SceneObject* menu = c.hub.menuPanel ? &c.hub.menuPanel->gameObject() : nullptr;
  MoneyPosScript* money = menu ? menu->getComponentInChildren<MoneyPosScript>(true) : nullptr;
  if (!menu || !money) {
    c.required.gap(c.hub.gameObject(), "menuPanel with its currency counter");
    return;
  }
  c.hub.coinPosFly = money->cashPos;
  c.hub.hintPosFly = money->cubeBlockPos;
  const Ref<MoneyPosScript> counter(money);
  const Ref<GameplayController> hub = c.hubRef;
  // The coin counter's icon opens the coin offer.
  if (engine::Transform* icon = money->cashPos ? money->cashPos->find("Icon") : nullptr) {
    auto& b = icon->gameObject().addComponent<engine::Button>();
    b.onClick.add([counter] {
      if (counter) counter->openCoinOffer();
    });
    if (auto* picture = icon->gameObject().getComponent<engine::Image>()) picture->raycastTarget = true;
    auto& plus = child("Plus", icon->gameObject(), {0.0f, 0.0f});
    stretch(plus);
    label(plus, "+", kTitlePx, engine::TextAnchor::MiddleCenter, kText);
  }
  auto& row = child("PeripheryButtons", *menu, {0.0f, kHomeButtonSize.y});
  rect(row).setAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  at(row, {0.0f, kHomeRowY});
  struct Entry {
    const char* name;
    const char* text;
    std::function<void()> action;
  };
  const Entry entries[] = {
      {"DailyButton", "Daily", pressed(c.ui, [hub] {
         if (hub) hub->openDailyRewardPanel();
       })},
      {"ShopButton", "Shop", [counter] {
         if (counter) counter->openShop();
       }},
      {"LeaguesButton", "Leagues", pressed(c.ui, [hub] {
         if (hub) hub->showLeagesPanel();
       })},
  };
  float x = -kHomeRowStepPx;
  for (const Entry& e : entries) {
    buttonAt(e.name, row, e.text, {x, 0.0f}, kHomeButtonSize, kHomeButton, e.action);
    x += kHomeRowStepPx;
  }
  auto& dev = buttonAt("DebugToolSettingButton", *menu, "Dev", kDevButtonPos, kSmallButton, kNo,
                       pressed(c.ui, [hub] {
                         if (hub) hub->showDebugTool();
                       }));
  c.hub.debugToolSettingButton = Ref<SceneObject>(build::hidden(dev));  // shown in test builds
}

void buildCoinOfferWatch(Ctx& c) {
  SceneObject* card = cardOf(c.hub.coinOfferPanel);
  if (!card) {
    c.required.gap(c.hub.gameObject(), "coinOfferPanel with its box");
    return;
  }
  const Ref<GameplayController> hub = c.hubRef;
  buttonAt("WatchButton", *card, "Watch a video", {0.0f, -300.0f}, {520.0f, 140.0f}, kVideo,
           pressed(c.ui, [hub] {
             if (hub) hub->rewardCoinOffer();
           }));
}

// Daily reward: dailyRewardPanel / Box / Body holding the title, the days and the buttons.

void buildDailyReward(Ctx& c) {
  auto& card = dialog("DailyRewardPanel", c.canvas);
  auto& root = rootOf(card);
  placeBefore(root, c.canvas, "SettingPanel");
  auto& body = child("Body", card, {0.0f, 0.0f});
  stretch(body);
  textAt("Title", body, "Daily reward", {0.0f, kTitleY}, {840.0f, 140.0f}, kTitlePx);
  auto& days = child("Days", body, {0.0f, 0.0f});
  stretch(days);
  auto& buttons = child("Buttons", body, {0.0f, 0.0f});
  stretch(buttons);

  const Ref<GameplayController> hub = c.hubRef;
  auto* asset = engine::Engine::current().service<engine::Resources>().dataAsset<DailyBonusDataScriptable>(
      "DailyBonusData");
  // Every claim pays the first day's record (an absent asset is one warning: no gift).
  if (asset && !asset->dailyBonusDatas.empty()) c.hub.dailyBonusDataClaim = asset->dailyBonusDatas[0];
  const std::string reward = "+" + std::to_string(c.hub.dailyBonusDataClaim.cashValue);
  for (int i = 0; i < kDays; ++i) {
    const int rowIndex = i / kDaysInRow, column = i % kDaysInRow;
    const int inRow = rowIndex == 0 ? kDaysInRow : kDays - kDaysInRow;
    const float x = (static_cast<float>(column) - (inRow - 1) / 2.0f) * kDayStepPx.x;
    auto& day = child("Day", days, kDaySize);
    at(day, {x, kDaysTopY - static_cast<float>(rowIndex) * kDayStepPx.y});
    auto& cell = child("Cell", day, {0.0f, 0.0f});
    stretch(cell);
    image(cell, kTile).raycastTarget = false;
    textAt("Day", cell, "Day " + std::to_string(i + 1), {0.0f, 70.0f}, {kDaySize.x, 60.0f}, kSmallPx);
    auto& coin = child("Coin", cell, {80.0f, 80.0f});
    image(coin, kCoin).raycastTarget = false;
    textAt("Amount", cell, reward, {0.0f, -80.0f}, {kDaySize.x, 60.0f}, kSmallPx);
    auto& marker = child("Claimable", day, {kDaySize.x, 90.0f});  // over the day's name
    anchor(marker, {0.5f, 1.0f});
    image(marker, kYes).raycastTarget = false;
    auto& today = child("Text", marker, {0.0f, 0.0f});
    stretch(today);
    label(today, "Today!", kSmallPx);
    build::hidden(marker);
    auto& claimed = child("Claimed", day, {0.0f, 0.0f});
    stretch(claimed);
    image(claimed, kDone).raycastTarget = false;
    label(child("Text", claimed, {kDaySize.x, 60.0f}), "Claimed", kSmallPx);
    build::hidden(claimed);
  }
  buttonAt("ClaimButton", buttons, "Claim", {-220.0f, -380.0f}, kWideButton, kYes, pressed(c.ui, [hub] {
             if (hub) hub->claimDailyReward();
           }));
  buttonAt("ClaimX2Button", buttons, "x2 Video", {220.0f, -380.0f}, kWideButton, kVideo,
           pressed(c.ui, [hub] {
             if (hub) hub->claimDailyRewardx2();
           }));
  build::hidden(buttonAt("NextDayButton", buttons, "Next day: Video", {0.0f, -380.0f},
                         {600.0f, 130.0f}, kVideo, pressed(c.ui, [hub] {
                           if (hub) hub->rewardNextDayDaily();
                         })));
  closeButton(card, pressed(c.ui, [hub] {
                if (hub) hub->closeDailyRewardPanel();
              }));
  auto& marks = root.addComponent<DailyRewardPanelScript>();
  marks.dayList = &days.transform();
  marks.buttonGroup = &buttons.transform();
  c.hub.dailyRewardPanel = &root.transform();
  c.required.need(c.hub.dailyRewardPanel, c.hub.gameObject(), "dailyRewardPanel");
}

// Shop: the two rewarded cards and the claim popup.

void buildShopCards(Ctx& c, ShopController& shop) {
  SceneObject* card = cardOf(shop.shopPanel);
  if (!card) {
    c.required.gap(shop.gameObject(), "shopPanel with its box");
    return;
  }
  const Ref<ShopController> shopRef(shop);
  struct Item {
    const char* name;
    const char* amount;
    const Color& color;
    float x;
    void (ShopController::*watch)(engine::Transform*);
  };
  const Item items[] = {{"CoinCard", "+300", kCoin, -kShopCardX, &ShopController::watchRewardCash},
                        {"HintCard", "+1", kHintColor, kShopCardX, &ShopController::watchRewardHint}};
  for (const Item& item : items) {
    auto& shopCard = child(item.name, *card, kShopCardSize);
    at(shopCard, {item.x, 20.0f});
    image(shopCard, kTile).raycastTarget = false;
    auto& icon = child("Icon", shopCard, kShopIconSize);
    at(icon, {0.0f, 120.0f});
    image(icon, item.color).raycastTarget = false;
    textAt("Amount", shopCard, item.amount, {0.0f, -60.0f}, {kShopCardSize.x, 100.0f}, kTitlePx);
    const Ref<engine::Transform> from(icon.transform());
    buttonAt("WatchButton", shopCard, "Watch", {0.0f, -200.0f}, {300.0f, 110.0f}, kVideo,
             pressed(c.ui, [shopRef, from, watch = item.watch] {
               if (shopRef) ((*shopRef).*watch)(from.get());
             }));
  }
  closeButton(*card, pressed(c.ui, [shopRef] {
                if (shopRef) shopRef->closeShop();
              }));
}

void buildClaimPopup(Ctx& c, ShopController& shop) {
  auto& holder = child("PopupClaimItem", c.canvas, {0.0f, 0.0f});
  stretch(holder);
  placeBefore(holder, c.canvas, "SettingPanel");
  auto& popup = holder.addComponent<PopupClaimItemScript>();
  auto& card = dialog("PopupClaimItemPanel", holder, {900.0f, 900.0f});
  popup.popupClaimItemPanel = Ref<SceneObject>(rootOf(card));
  auto& list = child("Items", card, {0.0f, kClaimSlotSize.y});
  rect(list).setAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  at(list, {0.0f, 40.0f});
  list.addComponent<engine::HorizontalLayoutGroup>();
  list.addComponent<engine::ContentSizeFitter>().horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < kClaimSlots; ++i) {
    auto& slot = child("Slot", list, kClaimSlotSize);
    at(slot, {(static_cast<float>(i) - (kClaimSlots - 1) / 2.0f) * (kClaimSlotSize.x + 30.0f), 0.0f});
    auto& body = child("Body", slot, {0.0f, 0.0f});
    stretch(body);
    image(body, kTile).raycastTarget = false;
    auto& icons = child("Icons", body, {140.0f, 140.0f});
    at(icons, {0.0f, 40.0f});
    const Color* iconColors[] = {&kTile, &kTile, &kCoin, &kHintColor};  // by item type value
    for (const Color* color : iconColors) {
      auto& icon = child("Icon", icons, {0.0f, 0.0f});
      stretch(icon);
      image(icon, *color).raycastTarget = false;
      icon.setActive(color == &kHintColor);
    }
    textAt("Amount", body, "", {0.0f, -100.0f}, {kClaimSlotSize.x, 70.0f}, kBodyPx);
    auto& ribbon = child("Ribbon", slot, {kClaimSlotSize.x, 50.0f});
    anchor(ribbon, {0.5f, 1.0f}, {0.0f, 25.0f});
    image(ribbon, kYes).raycastTarget = false;
    label(child("Text", ribbon, {kClaimSlotSize.x, 50.0f}), "NEW", kSmallPx);
  }
  popup.t_ItemList = &list.transform();  // child 0 of the card: the fitted slot list
  popup.titleText = textAt("Title", card, "", {0.0f, 330.0f}, {840.0f, 140.0f}, kTitlePx)
                        .getComponent<engine::Text>();
  popup.claimText = Ref<SceneObject>(build::hidden(
      textAt("ClaimText", card, "Your rewards are ready!", {0.0f, -180.0f}, {840.0f, 80.0f}, kBodyPx)));
  const Ref<PopupClaimItemScript> popupRef(popup);
  popup.claimButton = Ref<SceneObject>(build::hidden(buttonAt(
      "ClaimButton", card, "Claim", {0.0f, -330.0f}, kWideButton, kYes, pressed(c.ui, [popupRef] {
        if (popupRef) popupRef->claimItem();
      }))));
  shop.popupClaimItemScript = &popup;
  shop.dailyOfferScriptable =
      engine::Engine::current().service<engine::Resources>().dataAsset<DailyOfferScriptable>(
          "DailyOfferData");
  c.required.need(shop.popupClaimItemScript, shop.gameObject(), "popupClaimItemScript");
}

// Rate prompt: the stars become buttons; rate and not now.

void buildRateButtons(Ctx& c) {
  RatePanel* rate = c.ui ? c.ui->ratePanel.get() : nullptr;
  SceneObject* card = rate ? cardOf(rate->ratePanel) : nullptr;
  if (!card || !rate->starPos) {
    c.required.gap(c.hub.gameObject(), "the UI hub's rate prompt with its box and stars");
    return;
  }
  const Ref<RatePanel> rateRef(rate);
  for (engine::Transform* star : rate->starPos->children()) {
    auto& b = star->gameObject().addComponent<engine::Button>();
    b.onClick.add([rateRef, starRef = Ref<engine::Transform>(star)] {
      if (rateRef && starRef) rateRef->changeStart(starRef.get());
    });
  }
  textAt("Body", *card, "Tap the stars to rate us", {0.0f, 150.0f}, {840.0f, 80.0f}, kBodyPx);
  buttonAt("NotNowButton", *card, "Not now", {-220.0f, -300.0f}, kWideButton, kNo, [rateRef] {
    if (rateRef) rateRef->closeRate();
  });
  buttonAt("RateButton", *card, "Rate", {220.0f, -300.0f}, kWideButton, kYes, [rateRef] {
    if (rateRef) rateRef->rateNow();
  });
}

// Leagues panel: the login button; the ranking rows stay hidden.

void buildLeagues(Ctx& c) {
  auto& holder = child("LeaguesController", c.canvas, {0.0f, 0.0f});
  stretch(holder);
  placeBefore(holder, c.canvas, "SettingPanel");
  auto& leagues = holder.addComponent<LeaguesPanel_Element>();
  auto& card = dialog("LeaguesPanel", holder);
  leagues.leaguesPanel = &rootOf(card).transform();
  textAt("Title", card, "Leagues", {0.0f, kTitleY}, {840.0f, 140.0f}, kTitlePx);
  auto& avatar = child("Avatar", card, kAvatarSize);
  at(avatar, {0.0f, 220.0f});
  auto& avatarImage = image(avatar, kTile);
  const Ref<GameplayController> hub = c.hubRef;
  auto& avatarButton = avatar.addComponent<engine::Button>();
  avatarButton.onClick.add([hub, picture = Ref<engine::Image>(avatarImage)] {
    if (hub) hub->setAvataFB(picture.get());
  });
  textAt("Note", card, "Log in to join the leagues", {0.0f, 40.0f}, {840.0f, 80.0f}, kBodyPx);
  const Ref<LeaguesPanel_Element> leaguesRef(leagues);
  leagues.loginButton = Ref<SceneObject>(buttonAt(
      "LoginButton", card, "Log in", {0.0f, -120.0f}, kWideButton, kHomeButton, pressed(c.ui, [leaguesRef] {
        if (leaguesRef) leaguesRef->login();
      })));
  leagues.continueButton = Ref<SceneObject>(build::hidden(buttonAt(
      "ContinueButton", card, "Continue", {0.0f, -420.0f}, kWideButton, kYes, pressed(c.ui, [leaguesRef] {
        if (leaguesRef) leaguesRef->closeLeaguesPanel();
      }))));
  auto& ranking = child("Ranking", card, {kRankRowSize.x, 500.0f});
  at(ranking, {0.0f, -100.0f});
  auto& scroll = ranking.addComponent<engine::ScrollRect>();
  auto& content = child("Content", ranking, {kRankRowSize.x, 500.0f});
  scroll.content = &rect(content);
  leagues.scrollRect = &scroll;
  leagues.rankListPos = &content.transform();
  build::hidden(content);
  auto row = [&](const char* name, float y) {
    auto& r = child(name, ranking, kRankRowSize);
    at(r, {0.0f, y});
    image(r, kTile).raycastTarget = false;
    return Ref<SceneObject>(build::hidden(r));
  };
  leagues.rankElementTop_1 = row("RankTop1", 190.0f);
  leagues.rankElementTop_2 = row("RankTop2", 70.0f);
  leagues.rankElementTop_3 = row("RankTop3", -50.0f);
  leagues.yourRankElement = row("YourRank", -190.0f);
  leagues.loadingEffect = Ref<SceneObject>(build::hidden(
      textAt("Loading", card, "Loading...", {0.0f, -300.0f}, {840.0f, 80.0f}, kBodyPx)));
  closeButton(card, pressed(c.ui, [leaguesRef] {
                if (leaguesRef) leaguesRef->closeLeaguesPanel();
              }));
  c.hub.leaguesPanel_Element = &leagues;
  c.required.need(c.hub.leaguesPanel_Element, c.hub.gameObject(), "leaguesPanel_Element");
}

// Developer tools and the test panel.

void buildTestPanel(Ctx& c, SceneObject& card) {
  auto& test = card.addComponent<ChooseLevelTest>();
  test.dragPartController = Ref<DragPartController>(c.play);
  const Ref<ChooseLevelTest> t(test);
  auto row = [&](const char* name, float y) -> SceneObject& {
    auto& r = child(name, card, kRowSize);
    at(r, {0.0f, y});
    return r;
  };
  auto widget = [&](const char* name, SceneObject& r, int slot) -> SceneObject& {
    auto& o = child(name, r, {kRowWidgetPx, kRowSize.y});
    at(o, {(static_cast<float>(slot) - 1.5f) * (kRowWidgetPx + 10.0f), 0.0f});
    return o;
  };
  auto toggle = [&](SceneObject& o, const char* text, void (ChooseLevelTest::*flip)()) {
    image(o, kTile);
    label(child("Label", o, {kRowWidgetPx, kRowSize.y}), text, kSmallPx,
          engine::TextAnchor::MiddleCenter, kText);
    auto& tg = o.addComponent<engine::Toggle>();
    tg.setIsOnWithoutNotify(false);
    tg.onValueChanged.add([t, flip](bool) {
      if (t) ((*t).*flip)();
    });
    return Ref<engine::Toggle>(tg);
  };
  auto dropdown = [&](SceneObject& o) {
    image(o, kCard);
    return Ref<engine::Dropdown>(o.addComponent<engine::Dropdown>());
  };
  auto act = [&](SceneObject& r, const char* name, const char* text, int slot,
                 void (ChooseLevelTest::*op)()) {
    auto& o = widget(name, r, slot);
    engine::build::button(
        o, kHomeButton,
        [t, op] {
          if (t) ((*t).*op)();
        },
        text, kSmallPx);
  };
  auto& hero = row("HeroRow", -300.0f);
  test.toggleTestCharacter = toggle(widget("Toggle", hero, 0), "Hero", &ChooseLevelTest::setCharacterTest);
  test.dropdownTestCharacter = dropdown(widget("Dropdown", hero, 1));
  act(hero, "Options", "List", 2, &ChooseLevelTest::spawnCharacterOption);
  act(hero, "Set", "Set", 3, &ChooseLevelTest::setCharacterIdTest);
  auto& egg = row("EggRow", -410.0f);
  test.toggleTestEgg = toggle(widget("Toggle", egg, 0), "Eggs", &ChooseLevelTest::setEggTest);
  test.dropdownTestEgg = dropdown(widget("Dropdown", egg, 1));
  act(egg, "Options", "Types", 2, &ChooseLevelTest::spawnEggTypeOption);
  act(egg, "Roll", "Roll", 3, &ChooseLevelTest::spawnEggTest);
  auto& count = row("CountRow", -520.0f);
  auto& field = widget("InputField", count, 0);
  image(field, kCard);
  test.inputFieldTestCountEggGacha = &field.addComponent<engine::InputField>();
  auto& shown = widget("Count", count, 1);
  test.textTestCountEggGacha = &label(shown, "(3)", kSmallPx, engine::TextAnchor::MiddleCenter, kText);
  act(count, "SetCount", "Count", 2, &ChooseLevelTest::setEggSpawnCount);
}

void buildDeveloperTools(Ctx& c) {
  auto& card = dialog("DebugToolPanel", c.canvas, {900.0f, 1200.0f});
  placeBefore(rootOf(card), c.canvas, "SettingPanel");
  textAt("Title", card, "Developer tools", {0.0f, 500.0f}, {840.0f, 120.0f}, kTitlePx);
  const Ref<GameplayController> hub = c.hubRef;
  using Op = void (GameplayController::*)();
  struct Tool {
    const char* name;
    const char* text;
    Op op;
  };
  const Tool tools[] = {
      {"AddCoin", "+1000 coins", &GameplayController::addCoinDebug},
      {"AddHint", "+100 hints", &GameplayController::addHintCountDebug},
      {"SkipAds", "Skip ads", &GameplayController::debugTool_SkipFullAds},
      {"Background", "Background",
       static_cast<Op>(&GameplayController::debugTool_ChangeBackground)},
      {"Fps", "FPS", &GameplayController::debugTool_ShowFPS},
      {"Leagues", "Leagues", &GameplayController::debugTool_ShowRankingPanel},
  };
  int i = 0;
  for (const Tool& tool : tools) {
    const float x = (static_cast<float>(i % kToolColumns) - 1.0f) * kToolStepPx.x;
    const float y = kToolsTopY - static_cast<float>(i / kToolColumns) * kToolStepPx.y;
    auto& o = buttonAt(tool.name, card, "", {x, y}, kToolSize, kHomeButton, pressed(c.ui, [hub, op = tool.op] {
                         if (hub) ((*hub).*op)();
                       }));
    label(child("Text", o, kToolSize), tool.text, kSmallPx);
    ++i;
  }
  // The level row: its second child holds the input field.
  auto& level = child("LevelRow", card, kRowSize);
  at(level, {0.0f, 40.0f});
  textAt("Label", level, "Level", {-300.0f, 0.0f}, {kRowWidgetPx, kRowSize.y}, kSmallPx);
  auto& field = textAt("InputField", level, "", {0.0f, 0.0f}, {300.0f, kRowSize.y}, kSmallPx);
  image(child("Frame", field, {300.0f, kRowSize.y}), kTile).raycastTarget = false;
  field.transform().find("Frame")->setAsFirstSibling();
  field.addComponent<engine::InputField>();
  const Ref<engine::Transform> row(level.transform());
  buttonAt("GoButton", level, "Go", {300.0f, 0.0f}, {kRowWidgetPx, kRowSize.y}, kYes,
           pressed(c.ui, [hub, row] {
             if (hub) hub->debugTool_ChooseLevel(row.get());
           }));
  buildTestPanel(c, card);
  closeButton(card, pressed(c.ui, [hub] {
                if (hub) hub->debugTool_ChooseLevel();
              }));
  c.hub.debugToolPanel = &rootOf(card).transform();
  c.required.need(c.hub.debugToolPanel, c.hub.gameObject(), "debugToolPanel");
}

// Tutorial: one panel per step, shown over the view it points at; the play buttons end
// the steps.

void buildTutorial(Ctx& c) {
  auto& holder = child("Tutorial", c.canvas, {0.0f, 0.0f});
  stretch(holder);
  placeBefore(holder, c.canvas, "WinPanel");
  auto& steps = child("TutorialPanel", holder, {0.0f, 0.0f});
  stretch(steps);
  struct Step {
    const char* caption;
    Vector2 button;
    float captionY;  // from the button
  };
  const Step table[] = {{"Tap Play to get your first eggs!", kPlayButtonPos, -150.0f},
                        {"Drag an egg into the circle, then tap Choose", kChooseButtonPos, 260.0f}};
  for (const Step& s : table) {
    auto& step = child("Step", steps, {0.0f, 0.0f});
    stretch(step);
    auto& hand = child("Hand", step, kHandSize);
    at(hand, {s.button.x, s.button.y + kHandAbovePx});
    image(hand, kCoin).raycastTarget = false;
    label(child("Text", hand, kHandSize), "TAP", kBodyPx, engine::TextAnchor::MiddleCenter, kText);
    auto& caption = child("Caption", step, kCaptionSize);
    at(caption, {0.0f, s.button.y + s.captionY});
    image(caption, kShade).raycastTarget = false;
    label(child("Text", caption, kCaptionSize), s.caption, kSmallPx);
    build::hidden(step);
  }
  auto& tutorial = holder.addComponent<Tutorial>();
  tutorial.tutorialPanel = &steps.transform();
  if (!c.play) return;
  const Ref<Tutorial> t(tutorial);
  auto onClick = [](const Ref<SceneObject>& button, std::function<void()> fn) {
    if (engine::Button* b = button ? button->getComponent<engine::Button>() : nullptr)
      b->onClick.add(std::move(fn));
  };
  onClick(c.play->buttonGoGachaBox, [t] {
    if (t) t->setTutorial(0);
  });
  onClick(c.play->buttonChooseEgg, [t] {
    if (!t) return;
    t->setTutorial(1);
    t->setTutorial(StaticVar::maxTutorialStep);  // the last step ends the tutorial
  });
}

// Backgrounds and flight pools

void buildBackgrounds(Ctx& c, CoreGameplay_Controller* shell) {
  if (!shell || !shell->cameraIngame) {
    c.required.gap(c.hub.gameObject(), "BG_List (the in-game camera to hang them on)");
    return;
  }
  auto& camera = shell->cameraIngame->gameObject();
  for (int i = 0; i < kBackgrounds; ++i) {
    auto& bg = build::node("Background", camera, kBackgroundLocal);
    build::box(bg, kBackgroundSize, build::material(kBackgroundColors[i]));
    c.hub.BG_List.emplace_back(build::hidden(bg));
  }
  c.hub.bgIndex = -1;  // the sky until a background is picked
}

void defineFlyIcon(const char* name, const Color& color) {
  auto& templates = engine::Engine::current().templates();
  if (templates.has(name)) return;
  templates.define(name, [name, color](SceneObject* parent) -> SceneObject& {
    auto& o = SceneObject::createWith<engine::RectTransform>(name, parent);
    rect(o).setSizeDelta(kFlyIconSize);
    image(o, color).raycastTarget = false;
    return o;
  });
}

void buildFlightPools(Ctx& c) {
  auto pool = [&](const char* name, const char* icon, const Color& color) {
    defineFlyIcon(icon, color);
    auto& o = child(name, c.canvas, {0.0f, 0.0f});
    stretch(o);
    placeBefore(o, c.canvas, "NoticationTextPanel");
    auto& p = o.addComponent<PoolingScript>();
    p.objectToPool = {icon};
    p.amountToPool = kFlyIconsPooled;
    return Ref<PoolingScript>(p);
  };
  c.hub.cashFlyEffectPoolingScript = pool("CashFlyEffectPool", "CoinFlyIcon", kCoin);
  c.hub.hintFlyEffectPoolingScript = pool("HintFlyEffectPool", "HintFlyIcon", kHintColor);
}

}  // namespace

void buildPeriphery(SceneObject& canvas, GameplayController& hub, UIController& ui,
                    DragPartController* play, build::Required& required) {
  Ctx c{canvas, hub, Ref<GameplayController>(hub), Ref<UIController>(ui), play, required};
  buildHomeButtons(c);
  buildCoinOfferWatch(c);
  buildTutorial(c);
  buildDailyReward(c);
  auto& scenes = engine::Engine::current().scenes();
  if (auto* shop = scenes.findObjectOfType<ShopController>()) {
    buildShopCards(c, *shop);
    buildClaimPopup(c, *shop);
  } else {
    required.gap(hub.gameObject(), "the shop (ShopController)");
  }
  buildRateButtons(c);
  buildLeagues(c);
  buildDeveloperTools(c);
  buildBackgrounds(c, scenes.findObjectOfType<CoreGameplay_Controller>());
  buildFlightPools(c);
}

}  // namespace game
