/*
 * Builds the side panels of the gameplay canvas in code and wires their buttons to the
 * controllers: home row, coin offer video, tutorial, daily reward, shop, rate prompt, leagues,
 * developer tools, backgrounds and flight pools. buildPeriphery packs the shared objects into one
 * Ctx and hands it to a builder per area. A builder either creates a panel or extends one that the
 * shell made, then stores what it made in fields of the hub, the shop or the panel's own
 * component. Taps run later, through callbacks that hold Refs and test them before the call. The
 * shell's panels must therefore exist first, and checkRequired runs last, when the fields are set.
 * A builder that lacks its base reports a gap and leaves its area out, while the others still run.
 */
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
#include "game/components/MoneyPosScript.h"
#include "game/components/PoolingScript.h"
#include "game/persistence/DailyBonusDataScriptable.h"
#include "game/persistence/DailyOfferScriptable.h"
#include "game/persistence/StaticVar.h"
#include "game/scenes/Build.h"
#include "game/scenes/Palette.h"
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

using namespace palette;

// Dialogs, from the middle of their card: the title near its top, lines of text across it,
// the buttons in a pair either side of the middle.
constexpr Vector2 kDialogSize{900.0f, 1100.0f};
constexpr Vector2 kWideButton{400.0f, 130.0f};
constexpr Vector2 kSmallButton{260.0f, 110.0f};
constexpr Vector2 kTitleSize{840.0f, 140.0f};
constexpr Vector2 kLineSize{840.0f, 80.0f};
constexpr int kTitlePx = 84;
constexpr int kBodyPx = 52;
constexpr int kButtonPx = 48;
constexpr int kSmallPx = 40;
constexpr float kTitleY = 440.0f;
// Half the distance between a pair's middles: with 400 px buttons the inner edges lie at -20 and
// 20, so 40 px stay free between them. A wider button needs a larger value here.
constexpr float kButtonPairX = 220.0f;
constexpr float kButtonsY = -380.0f;  // the daily reward's

// Home view: a row of periphery buttons between the title and the shelves, from the top.
constexpr Vector2 kHomeButtonSize{300.0f, 110.0f};
constexpr float kHomeRowTopPx = 370.0f;  // from the screen's top: under the top bar and title
constexpr float kHomeRowStepPx = 340.0f;
constexpr Vector2 kPlusSize{44.0f, 44.0f};  // the coin counter's "+" plate
constexpr int kPlusPx = 44;
constexpr Vector2 kDevButtonFromTop{-390.0f, -570.0f};

// Coin offer: the watch button under the amount.
constexpr Vector2 kWatchPos{0.0f, -300.0f};
constexpr Vector2 kWatchSize{520.0f, 140.0f};

// Daily reward: day cells in rows of four.
constexpr int kDays = 7;
constexpr int kDaysInRow = 4;
constexpr Vector2 kDaySize{190.0f, 240.0f};
// Distance between cell middles, not the gap: cells of 190 by 240 leave 15 px between columns and
// 20 px between rows.
constexpr Vector2 kDayStepPx{205.0f, 260.0f};
constexpr float kDaysTopY = 230.0f;
constexpr float kDayNameY = 70.0f, kDayAmountY = -80.0f;  // over and under the coin
constexpr float kDayLineHeightPx = 60.0f;
constexpr Vector2 kDayCoinSize{80.0f, 80.0f};
constexpr float kDayMarkerHeightPx = 90.0f;
constexpr Vector2 kNextDaySize{600.0f, 130.0f};

// Shop: two reward cards.
constexpr Vector2 kShopCardSize{380.0f, 560.0f};
constexpr float kShopCardX = 210.0f;
constexpr Vector2 kShopIconSize{180.0f, 180.0f};
constexpr float kShopCardY = 20.0f;
constexpr float kShopIconY = 120.0f;
constexpr float kShopAmountY = -60.0f, kShopAmountHeightPx = 100.0f;
constexpr Vector2 kShopWatchPos{0.0f, -200.0f};
constexpr Vector2 kShopWatchSize{300.0f, 110.0f};

// Claim popup: one slot per item.
constexpr Vector2 kClaimSize{900.0f, 900.0f};
constexpr int kClaimSlots = 3;
constexpr Vector2 kClaimSlotSize{240.0f, 300.0f};
constexpr float kClaimSlotGapPx = 30.0f;
constexpr float kClaimListY = 40.0f;
constexpr Vector2 kClaimIconSize{140.0f, 140.0f};
constexpr float kClaimIconY = 40.0f;
constexpr float kClaimAmountY = -100.0f, kClaimAmountHeightPx = 70.0f;
constexpr float kRibbonHeightPx = 50.0f;  // its middle on the slot's top edge
constexpr float kClaimTitleY = 330.0f;
constexpr float kClaimTextY = -180.0f;
constexpr float kClaimButtonY = -330.0f;

// Rate prompt: a line over the stars, the buttons under them.
constexpr float kRateLineY = 150.0f;
constexpr float kRateButtonsY = -300.0f;

// Leagues: the ranking view and its rows, never filled here.
constexpr Vector2 kRankRowSize{760.0f, 110.0f};
constexpr float kRankingY = -100.0f, kRankingHeightPx = 500.0f;
constexpr float kRankRowsY[] = {190.0f, 70.0f, -50.0f, -190.0f};  // top three, then yours
constexpr Vector2 kAvatarSize{200.0f, 200.0f};
constexpr float kAvatarY = 220.0f;
constexpr float kLeaguesNoteY = 40.0f;
constexpr float kLoginY = -120.0f;
constexpr float kContinueY = -420.0f;
constexpr float kLoadingY = -300.0f;

// Developer tools: a grid of buttons, then the level row and the test panel's rows.
constexpr int kToolColumns = 3;
constexpr Vector2 kToolSize{260.0f, 100.0f};
constexpr Vector2 kToolStepPx{280.0f, 120.0f};
constexpr float kToolsTopY = 320.0f;
constexpr Vector2 kToolsSize{900.0f, 1200.0f};
constexpr Vector2 kToolsTitleSize{600.0f, 120.0f};
constexpr float kToolsTitleY = 500.0f;
constexpr Vector2 kRowSize{840.0f, 100.0f};
constexpr float kRowWidgetPx = 200.0f;
constexpr float kRowWidgetGapPx = 10.0f;
constexpr float kLevelRowY = 40.0f;
constexpr float kLevelRowSidePx = 300.0f;  // the label and the button from the middle
constexpr float kLevelInputWidthPx = 300.0f;
constexpr float kTestRowsY[] = {-160.0f, -270.0f, -380.0f};  // hero, eggs, count
constexpr float kCheckmarkPx = 24.0f, kCheckmarkInsetPx = 8.0f;

// Tutorial: a badge pointing at the button of the step, with a caption.
constexpr Vector2 kHandSize{150.0f, 90.0f};
constexpr Vector2 kCaptionSize{900.0f, 120.0f};
constexpr Vector2 kPlayButtonPos{0.0f, -470.0f};    // the home view's Play button
constexpr Vector2 kChooseButtonPos{0.0f, -750.0f};  // the egg choice's Choose button
constexpr float kHandGapPx = 30.0f;                 // between the badge and its button
// Used when the scene has no button to measure: the first step's badge then goes to x = 0 - 330 =
// -330, level with the fixed button position.
constexpr float kHandBesidePx = 330.0f;             // its middle from the button's, without one
constexpr float kCaptionUnderPromptPx = 125.0f;     // the choice's caption from its prompt
constexpr float kCaptionUnderPlayPx = 150.0f;       // the first caption from Play

// Backgrounds: far boxes that follow the in-game camera; none shows until one is picked.
constexpr int kBackgrounds = 3;
// One colour per background; buildBackgrounds reads entry i for box i, so a larger kBackgrounds
// needs another entry or the added box has all-zero components.
const Color kBackgroundColors[kBackgrounds] = {
    {0.95f, 0.8f, 0.6f, 1.0f}, {0.7f, 0.9f, 0.7f, 1.0f}, {0.8f, 0.75f, 0.95f, 1.0f}};
// In the camera's own space, because the boxes are its children: they keep this distance when the
// camera moves.
constexpr engine::Vector3 kBackgroundLocal{0.0f, 0.0f, 150.0f};
constexpr engine::Vector3 kBackgroundSize{600.0f, 600.0f, 1.0f};

// Flights: the icons that carry coins and hints.
constexpr Vector2 kFlyIconSize{70.0f, 70.0f};
// The count per pool; coins and hints have separate pools, so 30 icons in all are asked for.
constexpr int kFlyIconsPooled = 15;

// What the builders share during one buildPeriphery call. It lives on that call's stack, so a
// callback must copy the Refs it needs and never capture the Ctx itself. `play` may be null; the
// builders that use it have to allow for that.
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
  // The sound and the action are guarded apart: if the UI controller is gone the action still
  // runs, only without the sound. Both are captured by value because the returned function
  // outlives the builder that made it.
  return [ui, action = std::move(action)] {
    if (ui) ui->buttonMusic();
    action();
  };
}

// The shared way to place a line of text: a child of the given size with its label centred in it.
// Since the text is centred, `pos` is the middle of the line and not its left edge.
SceneObject& textAt(const char* name, SceneObject& parent, std::string text, Vector2 pos,
                    Vector2 size, int px, const Color& color = kInk) {
  auto& o = child(name, parent, size);
  at(o, pos);
  label(o, std::move(text), px, engine::TextAnchor::MiddleCenter, color);
  return o;
}

// The action is used as given: callers that want the click sound wrap it in pressed first. The
// caption takes the common kButtonPx size, so a button with smaller text passes an empty caption
// and adds its own label.
SceneObject& buttonAt(const char* name, SceneObject& parent, std::string text, Vector2 pos,
                      Vector2 size, const Color& color, std::function<void()> action) {
  auto& o = child(name, parent, size);
  at(o, pos);
  engine::build::button(o, color, std::move(action), std::move(text), kButtonPx);
  return o;
}

// A button that plays a rewarded video: the video badge before its caption.
SceneObject& videoButtonAt(const char* name, SceneObject& parent, std::string text, Vector2 pos,
                           Vector2 size, std::function<void()> action) {
  auto& o = buttonAt(name, parent, std::move(text), pos, size, kVideo, std::move(action));
  build::leadingIcon(o, "Video");
  return o;
}

// The action comes from the caller because closing differs per dialog: the daily reward closes
// through the hub, the shop and the leagues through their own controllers.
SceneObject& closeButton(SceneObject& card, std::function<void()> action) {
  auto& o = build::closeCorner(card);
  engine::build::button(o, kNo, std::move(action), "X", kButtonPx);
  return o;
}

// Puts `o` just before the canvas child named `sibling` (drawn and hit under it).
void placeBefore(SceneObject& o, SceneObject& canvas, const char* sibling) {
  // Works on an object just added at the end of the canvas: it takes the sibling's index and
  // pushes the sibling one place up, so with the sibling at 5 and `o` at 9, `o` becomes 5 and the
  // sibling 6. If no child has that name, `o` stays last and is drawn over the rest.
  if (engine::Transform* next = canvas.transform().find(sibling))
    o.transform().setSiblingIndex(next->siblingIndex());
}

// The card of a dialog that the shell's builder made.
SceneObject* cardOf(const Ref<engine::Transform>& root) {
  // Relies on the shell naming the card "Box". An unset root and a missing child both give null,
  // which the callers report as a gap before they leave.
  engine::Transform* card = root ? root->find("Box") : nullptr;
  return card ? &card->gameObject() : nullptr;
}

// Home view

void buildHomeButtons(Ctx& c) {
  SceneObject* menu = c.hub.menuPanel ? &c.hub.menuPanel->gameObject() : nullptr;
  // The search includes inactive objects (the true), so the counter is found even if the home view
  // is hidden while the scene is being built.
  MoneyPosScript* money = menu ? menu->getComponentInChildren<MoneyPosScript>(true) : nullptr;
  if (!menu || !money) {
    c.required.gap(c.hub.gameObject(), "menuPanel with its currency counter");
    return;
  }
  // The flights need these places on the counter. They are set past the guard above, so without a
  // menu or counter both fields stay as they were and the whole home row is left out.
  c.hub.coinPosFly = money->cashPos;
  c.hub.hintPosFly = money->cubeBlockPos;
  const Ref<MoneyPosScript> counter(money);
  const Ref<GameplayController> hub = c.hubRef;
  // The coin counter's icon opens the coin offer.
  if (engine::Transform* icon = money->cashPos ? money->cashPos->find("Icon") : nullptr) {
    // The counter's picture is turned into a button in place. Its callback calls openCoinOffer
    // directly, without the click sound that pressed would add.
    auto& b = icon->gameObject().addComponent<engine::Button>();
    b.onClick.add([counter] {
      if (counter) counter->openCoinOffer();
    });
    // The picture must accept raycasts or the new button would get no taps. The plate added below
    // does the opposite and lets hits pass through to the coin.
    if (auto* picture = icon->gameObject().getComponent<engine::Image>())
      picture->raycastTarget = true;
    // A small plate at the coin's lower right corner, the coin itself left clear.
    auto& plus = child("Plus", icon->gameObject(), kPlusSize);
    anchor(plus, {1.0f, 0.0f});
    image(plus, kInk).raycastTarget = false;
    auto& sign = child("Text", plus, {0.0f, 0.0f});
    stretch(sign);
    label(sign, "+", kPlusPx, engine::TextAnchor::MiddleCenter, Color::white());
  }
  auto& row = child("PeripheryButtons", *menu, {0.0f, kHomeButtonSize.y});
  // The row spans the menu's width: its anchors run from the left to the right edge and its own
  // width is 0. With the pivot at the top, the offset of -370 is the distance from the menu's top
  // edge to the row's top edge.
  rect(row).setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect(row).setPivot({0.5f, 1.0f});
  at(row, {0.0f, -kHomeRowTopPx});
  struct Entry {
    const char* name;
    const char* text;
    std::function<void()> action;
  };
  // The shop entry goes through the counter and is not wrapped in pressed, unlike the two entries
  // that call the hub. The actions are copied into the buttons, so this local table may end with
  // the function.
  const Entry entries[] = {
      {"DailyButton", "Daily",
       pressed(c.ui,
               [hub] {
                 if (hub) hub->openDailyRewardPanel();
               })},
      {"ShopButton", "Shop",
       [counter] {
         if (counter) counter->openShop();
       }},
      {"LeaguesButton", "Leagues",
       pressed(c.ui,
               [hub] {
                 if (hub) hub->showLeagesPanel();
               })},
  };
  // Starts one step left of the middle so that three buttons come out centred, at -340, 0 and 340.
  // A fourth entry would land at 680 and needs another start value.
  float x = -kHomeRowStepPx;
  for (const Entry& e : entries) {
    buttonAt(e.name, row, e.text, {x, 0.0f}, kHomeButtonSize, kHomeButton, e.action);
    x += kHomeRowStepPx;
  }
  auto& dev = buttonAt("DebugToolSettingButton", *menu, "Dev", kDevButtonFromTop, kSmallButton, kNo,
                       pressed(c.ui, [hub] {
                         if (hub) hub->showDebugTool();
                       }));
  // buttonAt has already set the offset; moving both anchors to the top middle makes it count from
  // there, 390 px left and 570 px down. Without this the same numbers would count from the menu's
  // middle.
  rect(dev).setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  c.hub.debugToolSettingButton = Ref<SceneObject>(build::hidden(dev));  // shown in test builds
}

void buildCoinOfferWatch(Ctx& c) {
  SceneObject* card = cardOf(c.hub.coinOfferPanel);
  if (!card) {
    // The shell owns this dialog, and only the video button is added to it here. Without the card
    // nothing is added and the gap is reported against the hub.
    c.required.gap(c.hub.gameObject(), "coinOfferPanel with its box");
    return;
  }
  const Ref<GameplayController> hub = c.hubRef;
  videoButtonAt("WatchButton", *card, "Watch a video", kWatchPos, kWatchSize, pressed(c.ui, [hub] {
                  if (hub) hub->rewardCoinOffer();
                }));
}

// Daily reward: dailyRewardPanel / Box / Body holding the title, the days and the buttons.

void buildDailyReward(Ctx& c) {
  auto& card = build::popup("DailyRewardPanel", c.canvas, kDialogSize);
  // The popup helper returns the card, while the panel as a whole is its root. The root is what
  // gets reordered, carries the panel script and is stored in the hub; the contents go into the
  // card.
  auto& root = build::popupOf(card);
  placeBefore(root, c.canvas, "SettingPanel");
  auto& body = child("Body", card, {0.0f, 0.0f});
  stretch(body);
  textAt("Title", body, "Daily reward", {0.0f, kTitleY}, kTitleSize, kTitlePx);
  auto& days = child("Days", body, {0.0f, 0.0f});
  stretch(days);
  auto& buttons = child("Buttons", body, {0.0f, 0.0f});
  stretch(buttons);

  const Ref<GameplayController> hub = c.hubRef;
  auto* asset =
      engine::Engine::current().service<engine::Resources>().dataAsset<DailyBonusDataScriptable>(
          "DailyBonusData");
  // Every claim pays the first day's record (an absent asset is one warning: no gift).
  if (asset && !asset->dailyBonusDatas.empty())
    c.hub.dailyBonusDataClaim = asset->dailyBonusDatas[0];
  // Read after the record has been copied from the asset, so the cells show what a claim pays.
  // With no asset or an empty list, the hub's existing value is shown. The same text goes into all
  // seven cells.
  const std::string reward = "+" + std::to_string(c.hub.dailyBonusDataClaim.cashValue);
  for (int i = 0; i < kDays; ++i) {
    const int rowIndex = i / kDaysInRow, column = i % kDaysInRow;
    // Each row is centred by its own count. The first holds 4 cells, at -307.5, -102.5, 102.5 and
    // 307.5; the second holds 7 - 4 = 3, at -205, 0 and 205. The second count is simply what is
    // left over, so this fits two rows: more than eight days need another formula.
    const int inRow = rowIndex == 0 ? kDaysInRow : kDays - kDaysInRow;
    const float x = (static_cast<float>(column) - (inRow - 1) / 2.0f) * kDayStepPx.x;
    // The order of the children is the drawing order: the cell first, then the "Today!" marker,
    // then the "Claimed" cover over the whole day. Putting the cell later would hide the other
    // two.
    auto& day = child("Day", days, kDaySize);
    at(day, {x, kDaysTopY - static_cast<float>(rowIndex) * kDayStepPx.y});
    auto& cell = child("Cell", day, {0.0f, 0.0f});
    stretch(cell);
    image(cell, kTile).raycastTarget = false;
    const Vector2 line{kDaySize.x, kDayLineHeightPx};
    textAt("Day", cell, "Day " + std::to_string(i + 1), {0.0f, kDayNameY}, line, kSmallPx);
    build::icon(child("Coin", cell, kDayCoinSize), "Coin");
    textAt("Amount", cell, reward, {0.0f, kDayAmountY}, line, kSmallPx);
    auto& marker =
        child("Claimable", day, {kDaySize.x, kDayMarkerHeightPx});  // over the day's name
    // Hung from the cell's top edge at 120, the 90 px marker reaches down to 30 and so covers the
    // day's name, whose 60 px line spans 40 to 100.
    anchor(marker, {0.5f, 1.0f});
    image(marker, kYes).raycastTarget = false;
    auto& today = child("Text", marker, {0.0f, 0.0f});
    stretch(today);
    label(today, "Today!", kSmallPx);
    build::hidden(marker);
    auto& claimed = child("Claimed", day, {0.0f, 0.0f});
    stretch(claimed);
    image(claimed, kDone).raycastTarget = false;
    label(child("Text", claimed, line), "Claimed", kSmallPx);
    build::hidden(claimed);
  }
  buttonAt("ClaimButton", buttons, "Claim", {-kButtonPairX, kButtonsY}, kWideButton, kYes,
           pressed(c.ui, [hub] {
             if (hub) hub->claimDailyReward();
           }));
  videoButtonAt("ClaimX2Button", buttons, "x2 Video", {kButtonPairX, kButtonsY}, kWideButton,
                pressed(c.ui, [hub] {
                  if (hub) hub->claimDailyRewardx2();
                }));
  // Shares the row of the claim pair: its 600 px span -300 to 300, while the pair fills -420 to
  // -20 and 20 to 420. It starts hidden and must not be shown together with them, or they would
  // overlap.
  build::hidden(videoButtonAt("NextDayButton", buttons, "Next day: Video", {0.0f, kButtonsY},
                              kNextDaySize, pressed(c.ui, [hub] {
                                if (hub) hub->rewardNextDayDaily();
                              })));
  closeButton(card, pressed(c.ui, [hub] {
                if (hub) hub->closeDailyRewardPanel();
              }));
  // The script gets the two groups rather than single cells and buttons. A new day cell belongs
  // under Days and a new action under Buttons, so that it is within the script's reach.
  auto& marks = root.addComponent<DailyRewardPanelScript>();
  marks.dayList = &days.transform();
  marks.buttonGroup = &buttons.transform();
  c.hub.dailyRewardPanel = &root.transform();
}

// Shop: the two rewarded cards and the claim popup.

void buildShopCards(Ctx& c, ShopController& shop) {
  SceneObject* card = cardOf(shop.shopPanel);
  if (!card) {
    c.required.gap(shop.gameObject(), "shopPanel with its box");
    return;
  }
  const Ref<ShopController> shopRef(shop);
  // One row per card. The amount is only a caption: what is paid is decided in the method behind
  // `watch`, so the two have to be changed together.
  struct Item {
    const char* name;
    const char* amount;
    const char* picture;
    float x;
    void (ShopController::*watch)(engine::Transform*);
  };
  const Item items[] = {{"CoinCard", "+300", "Coin", -kShopCardX, &ShopController::watchRewardCash},
                        {"HintCard", "+1", "Gem", kShopCardX, &ShopController::watchRewardHint}};
  for (const Item& item : items) {
    auto& shopCard = child(item.name, *card, kShopCardSize);
    at(shopCard, {item.x, kShopCardY});
    image(shopCard, kTile).raycastTarget = false;
    auto& icon = child("Icon", shopCard, kShopIconSize);
    at(icon, {0.0f, kShopIconY});
    build::icon(icon, item.picture);
    textAt("Amount", shopCard, item.amount, {0.0f, kShopAmountY},
           {kShopCardSize.x, kShopAmountHeightPx}, kTitlePx);
    // The card's picture goes along to the watch method, so that each reward can be tied to the
    // icon it was bought from: the coin on one card, the gem on the other.
    const Ref<engine::Transform> from(icon.transform());
    // `watch` is copied into the callback because the item table is local and is gone by the time
    // the button is tapped.
    videoButtonAt("WatchButton", shopCard, "Watch", kShopWatchPos, kShopWatchSize,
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
  // The script sits on the holder, outside the panel it controls. Hiding the panel therefore
  // leaves the script's own object active.
  auto& popup = holder.addComponent<PopupClaimItemScript>();
  auto& card = build::popup("PopupClaimItemPanel", holder, kClaimSize);
  popup.popupClaimItemPanel = Ref<SceneObject>(build::popupOf(card));
  // Added before the title, text and button, so that the list keeps its place as the first child
  // of the card.
  auto& list = child("Items", card, {0.0f, kClaimSlotSize.y});
  rect(list).setAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  at(list, {0.0f, kClaimListY});
  list.addComponent<engine::HorizontalLayoutGroup>();
  list.addComponent<engine::ContentSizeFitter>().horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  // Slots are laid out around the middle: (i - 1) * (240 + 30) gives -270, 0 and 270. Together
  // they take 780 px of the 900 px card.
  for (int i = 0; i < kClaimSlots; ++i) {
    auto& slot = child("Slot", list, kClaimSlotSize);
    at(slot,
       {(static_cast<float>(i) - (kClaimSlots - 1) / 2.0f) * (kClaimSlotSize.x + kClaimSlotGapPx),
        0.0f});
    auto& body = child("Body", slot, {0.0f, 0.0f});
    stretch(body);
    image(body, kTile).raycastTarget = false;
    auto& icons = child("Icons", body, kClaimIconSize);
    at(icons, {0.0f, kClaimIconY});
    // By item type value: two plain tiles, then the coin and the hint.
    const char* pictures[] = {nullptr, nullptr, "Coin", "Gem"};
    // An icon's place under Icons is its item type value, so the order of `pictures` must not
    // change. A new type needs both an entry and a higher loop bound. The four icons lie on top of
    // each other, and one at a time should be active.
    for (int type = 0; type < 4; ++type) {
      auto& icon = child("Icon", icons, {0.0f, 0.0f});
      stretch(icon);
      if (pictures[type])
        build::icon(icon, pictures[type]);
      else
        image(icon, kTile).raycastTarget = false;
      // A new slot starts with the hint's gem showing, type 3, so that the stacked icons do not
      // all appear at once.
      icon.setActive(type == 3);
    }
    textAt("Amount", body, "", {0.0f, kClaimAmountY}, {kClaimSlotSize.x, kClaimAmountHeightPx},
           kBodyPx);
    auto& ribbon = child("Ribbon", slot, {kClaimSlotSize.x, kRibbonHeightPx});
    anchor(ribbon, {0.5f, 1.0f}, {0.0f, kRibbonHeightPx / 2});
    image(ribbon, kYes).raycastTarget = false;
    auto& ribbonText = child("Text", ribbon, {0.0f, 0.0f});
    stretch(ribbonText);
    label(ribbonText, "NEW", kSmallPx);
  }
  popup.t_ItemList = &list.transform();  // child 0 of the card: the fitted slot list
  popup.titleText = textAt("Title", card, "", {0.0f, kClaimTitleY}, kTitleSize, kTitlePx)
                        .getComponent<engine::Text>();
  // This text and the claim button below start hidden. The script holds a Ref to each, so it can
  // show them when the rewards may be claimed.
  popup.claimText = Ref<SceneObject>(build::hidden(textAt(
      "ClaimText", card, "Your rewards are ready!", {0.0f, kClaimTextY}, kLineSize, kBodyPx)));
  const Ref<PopupClaimItemScript> popupRef(popup);
  popup.claimButton =
      Ref<SceneObject>(build::hidden(buttonAt("ClaimButton", card, "Claim", {0.0f, kClaimButtonY},
                                              kWideButton, kYes, pressed(c.ui, [popupRef] {
                                                if (popupRef) popupRef->claimItem();
                                              }))));
  // This link is how the shop reaches the popup, and checkRequired tests it at the end. The offer
  // asset set next is not among the fields tested there.
  shop.popupClaimItemScript = &popup;
  shop.dailyOfferScriptable =
      engine::Engine::current().service<engine::Resources>().dataAsset<DailyOfferScriptable>(
          "DailyOfferData");
}

// Rate prompt: the stars become buttons; rate and not now.

void buildRateButtons(Ctx& c) {
  // Walks from the UI hub to the rate prompt to its card, and any missing link ends in the same
  // gap. The stars are needed too, since the loop below goes through the children of starPos.
  RatePanel* rate = c.ui ? c.ui->ratePanel.get() : nullptr;
  SceneObject* card = rate ? cardOf(rate->ratePanel) : nullptr;
  if (!card || !rate->starPos) {
    c.required.gap(c.hub.gameObject(), "the UI hub's rate prompt with its box and stars");
    return;
  }
  const Ref<RatePanel> rateRef(rate);
  // Each star hands over its own transform, which tells changeStart which one was tapped. Both
  // Refs are tested because the prompt and a star are separate objects. The rate buttons, like the
  // stars, do not go through pressed.
  for (engine::Transform* star : rate->starPos->children()) {
    auto& b = star->gameObject().addComponent<engine::Button>();
    b.onClick.add([rateRef, starRef = Ref<engine::Transform>(star)] {
      if (rateRef && starRef) rateRef->changeStart(starRef.get());
    });
  }
  textAt("Body", *card, "Tap the stars to rate us", {0.0f, kRateLineY}, kLineSize, kBodyPx);
  buttonAt("NotNowButton", *card, "Not now", {-kButtonPairX, kRateButtonsY}, kWideButton, kNo,
           [rateRef] {
             if (rateRef) rateRef->closeRate();
           });
  buttonAt("RateButton", *card, "Rate", {kButtonPairX, kRateButtonsY}, kWideButton, kYes,
           [rateRef] {
             if (rateRef) rateRef->rateNow();
           });
}

// Leagues panel: the login button; the ranking rows stay hidden.

void buildLeagues(Ctx& c) {
  auto& holder = child("LeaguesController", c.canvas, {0.0f, 0.0f});
  stretch(holder);
  placeBefore(holder, c.canvas, "SettingPanel");
  // The component belongs to the full-screen holder and is given the panel inside it, the same
  // split as in the claim popup: the panel can be hidden while the component's object stays
  // active.
  auto& leagues = holder.addComponent<LeaguesPanel_Element>();
  auto& card = build::popup("LeaguesPanel", holder, kDialogSize);
  leagues.leaguesPanel = &build::popupOf(card).transform();
  textAt("Title", card, "Leagues", {0.0f, kTitleY}, kTitleSize, kTitlePx);
  auto& avatar = child("Avatar", card, kAvatarSize);
  at(avatar, {0.0f, kAvatarY});
  auto& avatarImage = image(avatar, kTile);
  const Ref<GameplayController> hub = c.hubRef;
  auto& avatarButton = avatar.addComponent<engine::Button>();
  // The picture is passed along so that the hub can put the avatar into this very image; it is a
  // plain tile until then.
  avatarButton.onClick.add([hub, picture = Ref<engine::Image>(avatarImage)] {
    if (hub) hub->setAvataFB(picture.get());
  });
  textAt("Note", card, "Log in to join the leagues", {0.0f, kLeaguesNoteY}, kLineSize, kBodyPx);
  const Ref<LeaguesPanel_Element> leaguesRef(leagues);
  leagues.loginButton =
      Ref<SceneObject>(buttonAt("LoginButton", card, "Log in", {0.0f, kLoginY}, kWideButton,
                                kHomeButton, pressed(c.ui, [leaguesRef] {
                                  if (leaguesRef) leaguesRef->login();
                                })));
  // Continue and the close corner both end in closeLeaguesPanel. Continue starts hidden and the
  // login button visible, which is the state before a login.
  leagues.continueButton = Ref<SceneObject>(
      build::hidden(buttonAt("ContinueButton", card, "Continue", {0.0f, kContinueY}, kWideButton,
                             kYes, pressed(c.ui, [leaguesRef] {
                               if (leaguesRef) leaguesRef->closeLeaguesPanel();
                             }))));
  const Vector2 rankingSize{kRankRowSize.x, kRankingHeightPx};
  auto& ranking = child("Ranking", card, rankingSize);
  at(ranking, {0.0f, kRankingY});
  auto& scroll = ranking.addComponent<engine::ScrollRect>();
  // The scroll view has the content it needs, but that content is hidden and the rows below are
  // children of the ranking itself, so they do not move with the scrolling.
  auto& content = child("Content", ranking, rankingSize);
  scroll.content = &rect(content);
  leagues.scrollRect = &scroll;
  leagues.rankListPos = &content.transform();
  build::hidden(content);
  // Makes one hidden row and returns the Ref for its field. Rows of 110 px at 190, 70 and -50
  // leave 10 px between them; your own at -190 stands 30 px lower. The outer edges, 245 and -245,
  // just fit the 500 px view.
  auto row = [&](const char* name, float y) {
    auto& r = child(name, ranking, kRankRowSize);
    at(r, {0.0f, y});
    image(r, kTile).raycastTarget = false;
    return Ref<SceneObject>(build::hidden(r));
  };
  leagues.rankElementTop_1 = row("RankTop1", kRankRowsY[0]);
  leagues.rankElementTop_2 = row("RankTop2", kRankRowsY[1]);
  leagues.rankElementTop_3 = row("RankTop3", kRankRowsY[2]);
  leagues.yourRankElement = row("YourRank", kRankRowsY[3]);
  leagues.loadingEffect = Ref<SceneObject>(
      build::hidden(textAt("Loading", card, "Loading...", {0.0f, kLoadingY}, kLineSize, kBodyPx)));
  closeButton(card, pressed(c.ui, [leaguesRef] {
                if (leaguesRef) leaguesRef->closeLeaguesPanel();
              }));
  c.hub.leaguesPanel_Element = &leagues;
}

// Developer tools and the test panel.

// What a code-driven control shows: the text of a child label.
engine::Text& caption(SceneObject& o, std::string text) {
  // The child's name "Caption" is looked up again by the list buttons of the test panel, so both
  // places must keep it. The Text is returned because input fields and dropdowns rewrite it later.
  image(o, kTile);
  auto& t = child("Caption", o, {0.0f, 0.0f});
  stretch(t);
  return label(t, std::move(text), kSmallPx, engine::TextAnchor::MiddleCenter, kInk);
}

// An input field that shows its text (there is no typing: code sets it).
engine::InputField& inputField(SceneObject& o) {
  // The label follows onValueChanged and nothing else, so a text set without raising that event
  // would not be seen on screen.
  const Ref<engine::Text> shown(caption(o, ""));
  auto& field = o.addComponent<engine::InputField>();
  field.onValueChanged.add([shown](std::string text) {
    if (shown) shown->text = std::move(text);
  });
  return field;
}

void buildTestPanel(Ctx& c, SceneObject& card) {
  auto& test = card.addComponent<ChooseLevelTest>();
  // `play` may be null here; the panel is built all the same and the test component gets an empty
  // reference.
  test.dragPartController = Ref<DragPartController>(c.play);
  const Ref<ChooseLevelTest> t(test);
  // These helpers capture by reference and serve only while this function runs. The callbacks they
  // create capture Refs and member pointers by value, since those are called after the function
  // has returned.
  auto row = [&](const char* name, float y) -> SceneObject& {
    auto& r = child(name, card, kRowSize);
    at(r, {0.0f, y});
    return r;
  };
  // Four slots centred on the row: (slot - 1.5) * 210 gives -315, -105, 105 and 315. With 200 px
  // widgets that takes 830 px of the 840 px row, so a fifth slot would not fit.
  auto widget = [&](const char* name, SceneObject& r, int slot) -> SceneObject& {
    auto& o = child(name, r, {kRowWidgetPx, kRowSize.y});
    at(o, {(static_cast<float>(slot) - 1.5f) * (kRowWidgetPx + kRowWidgetGapPx), 0.0f});
    return o;
  };
  // A switch: its caption names it, a green mark shows it on.
  auto toggle = [&](SceneObject& o, const char* text, void (ChooseLevelTest::*flip)()) {
    caption(o, text);
    auto& mark = child("Checkmark", o, {kCheckmarkPx, kCheckmarkPx});
    anchor(mark, {1.0f, 1.0f}, {-kCheckmarkInsetPx, -kCheckmarkInsetPx});
    image(mark, kYes).raycastTarget = false;
    mark.setActive(false);
    auto& tg = o.addComponent<engine::Toggle>();
    // Set before the listener is added and without notifying, so that building the panel does not
    // run `flip`.
    tg.setIsOnWithoutNotify(false);
    tg.onValueChanged.add(
        [t, flip, tgRef = Ref<engine::Toggle>(tg), markRef = Ref<SceneObject>(mark)](bool) {
          // `flip` runs first, and the mark then reads the toggle's own state instead of the
          // event's argument. If `flip` changes the toggle, the mark still matches it.
          if (t) ((*t).*flip)();
          if (tgRef && markRef) markRef->setActive(tgRef->isOn());
        });
    return Ref<engine::Toggle>(tg);
  };
  // A selection: a tap moves to the next option; the caption shows the selected one.
  auto dropdown = [&](SceneObject& o) {
    const Ref<engine::Text> shown(caption(o, "-"));
    auto& dd = o.addComponent<engine::Dropdown>();
    const Ref<engine::Dropdown> ddRef(dd);
    dd.onValueChanged.add([shown, ddRef](int) {
      if (shown && ddRef) shown->text = ddRef->selectedText();
    });
    // Steps through the options in a circle: with three of them, value 2 goes to (2 + 1) % 3 = 0.
    // The test for an empty list is needed because the remainder would otherwise divide by zero.
    o.addComponent<engine::Button>().onClick.add([ddRef] {
      if (ddRef && !ddRef->options.empty())
        ddRef->setValue((ddRef->value() + 1) % static_cast<int>(ddRef->options.size()));
    });
    return ddRef;
  };
  // Makes a button that runs one operation of the test component. A button that refills a dropdown
  // also passes that dropdown, and the others leave `list` empty.
  auto act = [&](SceneObject& r, const char* name, const char* text, int slot,
                 void (ChooseLevelTest::*op)(), Ref<engine::Dropdown> list = {}) {
    auto& o = widget(name, r, slot);
    engine::build::button(
        o, kHomeButton,
        [t, op, list] {
          if (t) ((*t).*op)();
          // Refreshes the dropdown's caption after the operation, so it is right even if the
          // options were replaced without an onValueChanged. An empty list shows "-", as a new
          // dropdown does.
          if (list && list->transform().find("Caption"))
            list->transform().find("Caption")->gameObject().getComponent<engine::Text>()->text =
                list->options.empty() ? "-" : list->selectedText();
        },
        text, kSmallPx);
  };
  auto& hero = row("HeroRow", kTestRowsY[0]);
  test.toggleTestCharacter =
      toggle(widget("Toggle", hero, 0), "Hero", &ChooseLevelTest::setCharacterTest);
  // Must be assigned before the Options button below is made: act copies the Ref, and an unset one
  // would leave the caption without its refresh. The egg row keeps the same order.
  test.dropdownTestCharacter = dropdown(widget("Dropdown", hero, 1));
  act(hero, "Options", "List", 2, &ChooseLevelTest::spawnCharacterOption,
      test.dropdownTestCharacter);
  act(hero, "Set", "Set", 3, &ChooseLevelTest::setCharacterIdTest);
  auto& egg = row("EggRow", kTestRowsY[1]);
  test.toggleTestEgg = toggle(widget("Toggle", egg, 0), "Eggs", &ChooseLevelTest::setEggTest);
  test.dropdownTestEgg = dropdown(widget("Dropdown", egg, 1));
  act(egg, "Options", "Types", 2, &ChooseLevelTest::spawnEggTypeOption, test.dropdownTestEgg);
  act(egg, "Roll", "Roll", 3, &ChooseLevelTest::spawnEggTest);
  auto& count = row("CountRow", kTestRowsY[2]);
  test.inputFieldTestCountEggGacha = &inputField(widget("InputField", count, 0));
  auto& shown = widget("Count", count, 1);
  // "(3)" is just the text shown at the start; the count itself is not set here, so a change of
  // the default has to be made in both places.
  test.textTestCountEggGacha =
      &label(shown, "(3)", kSmallPx, engine::TextAnchor::MiddleCenter, kInk);
  act(count, "SetCount", "Count", 2, &ChooseLevelTest::setEggSpawnCount);
}

void buildDeveloperTools(Ctx& c) {
  auto& card = build::popup("DebugToolPanel", c.canvas, kToolsSize);
  placeBefore(build::popupOf(card), c.canvas, "SettingPanel");
  textAt("Title", card, "Dev tools", {0.0f, kToolsTitleY}, kToolsTitleSize, kTitlePx);
  const Ref<GameplayController> hub = c.hubRef;
  using Op = void (GameplayController::*)();
  struct Tool {
    const char* name;
    const char* text;
    Op op;
  };
  // The cast on the background entry picks the overload without arguments, since the bare name
  // would be ambiguous. An added tool must be a hub method that takes nothing and returns nothing.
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
    // Fills the grid by rows: tool 4 has column 4 % 3 = 1 and row 4 / 3 = 1, which puts it at x =
    // 0 and y = 320 - 120 = 200. The six tools take two rows.
    const float x = (static_cast<float>(i % kToolColumns) - 1.0f) * kToolStepPx.x;
    const float y = kToolsTopY - static_cast<float>(i / kToolColumns) * kToolStepPx.y;
    auto& o = buttonAt(tool.name, card, "", {x, y}, kToolSize, kHomeButton,
                       pressed(c.ui, [hub, op = tool.op] {
                         if (hub) ((*hub).*op)();
                       }));
    // The caption is a separate label because these buttons use the small text size, while
    // buttonAt would write it in the larger one.
    label(child("Text", o, kToolSize), tool.text, kSmallPx);
    ++i;
  }
  // The level row: its second child holds the input field.
  auto& level = child("LevelRow", card, kRowSize);
  at(level, {0.0f, kLevelRowY});
  // The label has to be created before the input field: the level row is passed on as a whole, and
  // the field is expected to be its second child.
  textAt("Label", level, "Level", {-kLevelRowSidePx, 0.0f}, {kRowWidgetPx, kRowSize.y}, kSmallPx);
  inputField(at(child("InputField", level, {kLevelInputWidthPx, kRowSize.y}), {0.0f, 0.0f}));
  const Ref<engine::Transform> row(level.transform());
  buttonAt("GoButton", level, "Go", {kLevelRowSidePx, 0.0f}, {kRowWidgetPx, kRowSize.y}, kYes,
           pressed(c.ui, [hub, row] {
             if (hub) hub->debugTool_ChooseLevel(row.get());
           }));
  // The test rows share this card, below the level row. That row ends at -10, and the first test
  // row, with its middle at -160, starts at -110.
  buildTestPanel(c, card);
  closeButton(card, pressed(c.ui, [hub] {
                if (hub) hub->debugTool_ChooseLevel();
              }));
  c.hub.debugToolPanel = &build::popupOf(card).transform();
}

// Tutorial: one panel per step, shown over the view it points at; the play buttons end
// the steps.

// Places `o` at `offset` from the middle of `other`, anchored as it is. With `beside`, the
// offset's x is measured from the left edge of `other` minus half of o's width.
void near(SceneObject& o, const SceneObject& other, Vector2 offset, bool beside = false) {
  const auto* b = dynamic_cast<const engine::RectTransform*>(&other.transform());
  // A target without a RectTransform leaves `o` where the caller put it, which is why the callers
  // set a fixed position first.
  if (!b) return;
  rect(o).setAnchors(b->anchorMin(), b->anchorMax());
  rect(o).setPivot({0.5f, 0.5f});
  // The anchored position belongs to the pivot, so it is moved to the middle: with a pivot of
  // (0.5, 1) and a height of 100 the correction is -50 in y. It takes sizeDelta as the real size,
  // and the parents of `o` and `other` must cover the same area for the two to line up.
  const Vector2 middle = (Vector2(0.5f) - b->pivot()) * b->sizeDelta();
  // For a 400 px target and the 150 px badge, an offset of -30 becomes -30 - 275 = -305. The
  // badge's right edge is then at -230, 30 px clear of the target's left edge at -200.
  if (beside) offset.x -= (b->sizeDelta().x + rect(o).sizeDelta().x) / 2.0f;
  rect(o).setAnchoredPosition(b->anchoredPosition() + middle + offset);
}

void buildTutorial(Ctx& c) {
  auto& holder = child("Tutorial", c.canvas, {0.0f, 0.0f});
  stretch(holder);
  placeBefore(holder, c.canvas, "WinPanel");
  auto& steps = child("TutorialPanel", holder, {0.0f, 0.0f});
  stretch(steps);
  // One tutorial step. The position of an entry in the table is its step number, the same number
  // that the click listeners below pass to setTutorial, so the entries must not be reordered
  // alone.
  struct Step {
    const char* caption;
    Vector2 button;
    const SceneObject* target;  // the button itself, when the scene has it
    // The caption's place from the middle of what it is under (the button when unset).
    float captionY;
    const SceneObject* captionUnder;
  };
  // The badge left of the button, level with it, clear of the shelves above Play; the
  // choice's caption under its prompt, clear of the tray's eggs.
  const Step table[] = {
      {"Tap Play to get your first eggs!", kPlayButtonPos,
       c.play ? c.play->buttonGoGachaBox.get() : nullptr, -kCaptionUnderPlayPx, nullptr},
      {"Drag an egg into the circle, then tap Choose", kChooseButtonPos,
       c.play ? c.play->buttonChooseEgg.get() : nullptr, -kCaptionUnderPromptPx,
       c.play ? c.play->textChooseEgg.get() : nullptr}};
  for (const Step& s : table) {
    auto& step = child("Step", steps, {0.0f, 0.0f});
    stretch(step);
    auto& hand = child("Hand", step, kHandSize);
    // The fixed place comes first and is replaced by `near` when the real button is known. The
    // caption below is treated the same way, with its prompt preferred over the button as the
    // thing it hangs under.
    at(hand, {s.button.x - kHandBesidePx, s.button.y});
    if (s.target) near(hand, *s.target, {-kHandGapPx, 0.0f}, true);
    build::icon(hand, "Hand");
    auto& caption = child("Caption", step, kCaptionSize);
    at(caption, {0.0f, s.button.y + s.captionY});
    if (const SceneObject* under = s.captionUnder ? s.captionUnder : s.target)
      near(caption, *under, {0.0f, s.captionY});
    image(caption, kShade).raycastTarget = false;
    label(child("Text", caption, kCaptionSize), s.caption, kSmallPx);
    build::hidden(step);
  }
  auto& tutorial = holder.addComponent<Tutorial>();
  tutorial.tutorialPanel = &steps.transform();
  // Without the play controller the steps still exist at their fixed places, but no button here is
  // wired to end them.
  if (!c.play) return;
  const Ref<Tutorial> t(tutorial);
  auto onClick = [](const Ref<SceneObject>& button, std::function<void()> fn) {
    // Adds a listener to a button that already has its own work to do. A missing object or one
    // without a Button is passed over silently.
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
  // The boxes are children of the in-game camera, so without it none can be made. BG_List and
  // bgIndex are then left untouched.
  if (!shell || !shell->cameraIngame) {
    c.required.gap(c.hub.gameObject(), "BG_List (the in-game camera to hang them on)");
    return;
  }
  auto& camera = shell->cameraIngame->gameObject();
  for (int i = 0; i < kBackgrounds; ++i) {
    auto& bg = build::node("Background", camera, kBackgroundLocal);
    build::box(bg, kBackgroundSize, build::material(kBackgroundColors[i]));
    // The list keeps the order of the colours, so an index into it is also an index into
    // kBackgroundColors. The boxes are added hidden, which matches the bgIndex of -1 set after the
    // loop.
    c.hub.BG_List.emplace_back(build::hidden(bg));
  }
  c.hub.bgIndex = -1;  // the sky until a background is picked
}

void defineFlyIcon(const char* name, const char* picture) {
  auto& templates = engine::Engine::current().templates();
  // The templates belong to the engine and not to this scene, so a second build finds the name
  // already there and keeps the first definition.
  if (templates.has(name)) return;
  // The factory runs later, whenever an icon is created, and keeps the two plain pointers. Callers
  // must therefore pass strings that live on, such as literals.
  templates.define(name, [name, picture](SceneObject* parent) -> SceneObject& {
    auto& o = SceneObject::createWith<engine::RectTransform>(name, parent);
    rect(o).setSizeDelta(kFlyIconSize);
    build::icon(o, picture);
    return o;
  });
}

void buildFlightPools(Ctx& c) {
  auto pool = [&](const char* name, const char* icon, const char* picture) {
    // The template is defined before the pool is given its name, so that the pool can create the
    // icon whenever it fills itself.
    defineFlyIcon(icon, picture);
    auto& o = child(name, c.canvas, {0.0f, 0.0f});
    stretch(o);
    // Keeps the flying icons under the notification text but over the canvas children that come
    // before it.
    placeBefore(o, c.canvas, "NoticationTextPanel");
    auto& p = o.addComponent<PoolingScript>();
    p.objectToPool = {icon};
    p.amountToPool = kFlyIconsPooled;
    return Ref<PoolingScript>(p);
  };
  c.hub.cashFlyEffectPoolingScript = pool("CashFlyEffectPool", "CoinFlyIcon", "Coin");
  c.hub.hintFlyEffectPoolingScript = pool("HintFlyEffectPool", "HintFlyIcon", "Gem");
}

// The references the builders above set, each named by its field.
void checkRequired(Ctx& c, const ShopController* shop) {
  // Tests the fields after all the builders have run. A missing shop was already reported by
  // buildPeriphery, so its popup is checked only when there is a shop.
  auto& r = c.required;
  r.need(c.hub.dailyRewardPanel, c.hub.gameObject(), "dailyRewardPanel");
  r.need(c.hub.leaguesPanel_Element, c.hub.gameObject(), "leaguesPanel_Element");
  r.need(c.hub.debugToolPanel, c.hub.gameObject(), "debugToolPanel");
  if (shop) r.need(shop->popupClaimItemScript, shop->gameObject(), "popupClaimItemScript");
}

}  // namespace

// Run this once the shell, the shop and, if there is one, the play controller are in place: the
// builders look up their panels and buttons by field and by name. `play` may be null, in which
// case the tutorial uses fixed places and the test panel has no controller.
void buildPeriphery(SceneObject& canvas, GameplayController& hub, UIController& ui,
                    DragPartController* play, build::Required& required) {
  Ctx c{canvas, hub, Ref<GameplayController>(hub), Ref<UIController>(ui), play, required};
  // The order matters for what lies on top: the daily reward, claim popup, leagues and tools are
  // each put directly before SettingPanel, so one built later is drawn over the earlier ones.
  buildHomeButtons(c);
  buildCoinOfferWatch(c);
  buildTutorial(c);
  buildDailyReward(c);
  auto& scenes = engine::Engine::current().scenes();
  auto* shop = scenes.findObjectOfType<ShopController>();
  if (shop) {
    buildShopCards(c, *shop);
    buildClaimPopup(c, *shop);
  } else {
    required.gap(hub.gameObject(), "the shop (ShopController)");
  }
  buildRateButtons(c);
  buildLeagues(c);
  buildDeveloperTools(c);
  // The lookup may give null; buildBackgrounds takes that as a missing camera and reports the gap
  // itself.
  buildBackgrounds(c, scenes.findObjectOfType<CoreGameplay_Controller>());
  buildFlightPools(c);
  checkRequired(c, shop);
}

}  // namespace game
