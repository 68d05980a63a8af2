// The gameplay scene: the save store, the level shell with its cameras and holding places,
// the hub's canvas with the home view, the in-level view, the win and lose screens and the
// shell's panels, the native ad panels, then the sound controller, the gameplay hub, the shop
// and the clock.
#include <algorithm>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "game/collection/DragPartController.h"
#include "game/components/InvokeEventByTime.h"
#include "game/components/MoneyPosScript.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/persistence/RealTime.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/scenes/Build.h"
#include "game/scenes/GameplayCollection.h"
#include "game/scenes/GameplayPeriphery.h"
#include "game/scenes/Palette.h"
#include "game/scenes/Scenes.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/RatePanel.h"
#include "game/shell/ShopController.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::build::anchor;
using engine::build::at;
using engine::build::button;
using engine::build::child;
using engine::build::image;
using engine::build::label;
using engine::build::panel;
using engine::build::rect;
using engine::build::stretch;

using namespace palette;

constexpr engine::Vector3 kIngameCameraPos{0.0f, 4.0f, -10.0f};
constexpr float kIngameCameraFovDeg = 55.0f;
// The home view's top bar with the currency counter and the settings button; the in-level
// home button where the counter stands.
constexpr Vector2 kTopBarSize{1080.0f, 170.0f};
constexpr Vector2 kCounterSize{300.0f, 96.0f};
constexpr Vector2 kCashOffset{30.0f, -36.0f}, kHintOffset{350.0f, -36.0f};
constexpr Vector2 kIconSize{80.0f, 80.0f};
constexpr float kIconInsetPx = 8.0f;
constexpr int kCounterFontPx = 52;
constexpr Vector2 kSettingsButtonSize{260.0f, 96.0f}, kSettingsButtonOffset{-30.0f, -36.0f};
constexpr Vector2 kSettingsButtonWide{340.0f, 96.0f};  // its gear before its caption
constexpr Vector2 kIngameHomeOffset{30.0f, -36.0f};    // from the top left corner
constexpr Vector2 kTitleSize{1000.0f, 140.0f};
constexpr int kTitleFontPx = 84;
constexpr float kTitleGapPx = 30.0f;  // between the top bar and the collection's title
constexpr int kBodyFontPx = 52;
constexpr int kButtonFontPx = 56;

// Popups, from the middle of their box: the title high over tall content (win, settings,
// shop) or lower, and the buttons in a pair either side of the middle.
constexpr Vector2 kButtonSize{400.0f, 130.0f};
constexpr Vector2 kBoxSize{900.0f, 1100.0f};
constexpr float kTitleHighY = 440.0f;
constexpr float kTitleLowY = 300.0f;
constexpr float kButtonPairX = 220.0f;
constexpr float kWinButtonsY = -430.0f;
constexpr float kLoseButtonsY = -300.0f;
constexpr Vector2 kScreenshotPos{0.0f, 20.0f};
constexpr Vector2 kScreenshotSize{400.0f, 400.0f};
constexpr float kScreenshotWidth = 400.0f;  // between the title and the buttons
constexpr Vector2 kLoseBodySize{800.0f, 200.0f};
constexpr Vector2 kOfferAmountSize{600.0f, 160.0f};
// Settings: the rows from the top one down, each a label and an on/off mark.
constexpr Vector2 kRowSize{780.0f, 120.0f};
constexpr float kFirstRowY = 240.0f;
constexpr float kRowStepPx = 150.0f;
constexpr float kRowLabelWidthPx = 500.0f;
constexpr Vector2 kMarkSize{160.0f, 90.0f};
constexpr float kSettingsHomeY = -380.0f;
// Rate prompt: a row of stars.
constexpr Vector2 kStarSize{130.0f, 130.0f};
constexpr float kStarStepPx = 150.0f;
constexpr int kStarCount = 5;
// Earn popups: three rows (coin, second currency, item) side by side, or three pack slots.
constexpr Vector2 kEarnRowSize{240.0f, 240.0f};
constexpr Vector2 kEarnIconSize{140.0f, 140.0f};
constexpr Vector2 kEarnTextSize{240.0f, 80.0f};
constexpr float kEarnTextY = -110.0f;
constexpr float kEarnStepPx = 280.0f;

// Notices: a line of text in a strip, at the middle or low on the screen.
constexpr Vector2 kNoticeSize{900.0f, 160.0f};
constexpr float kNoticeY = 0.0f;
constexpr float kLowNoticeY = -700.0f;
// The no-network strip: a title and a line beside its retry button.
constexpr Vector2 kNetworkStripSize{1000.0f, 240.0f};
constexpr Vector2 kNetworkStripOffset{0.0f, 150.0f};  // from the bottom, above the banner
constexpr Vector2 kNetworkRetrySize{300.0f, 130.0f};
constexpr float kNetworkMarginPx = 30.0f;
constexpr int kNetworkFontPx = 44;
// The frame rate readout.
constexpr Vector2 kFpsSize{300.0f, 60.0f};
constexpr Vector2 kFpsOffset{20.0f, 20.0f};  // from the bottom left corner
constexpr int kFpsFontPx = 32;
// The length of each sound's and each music's clip.
constexpr float kSoundSeconds = 1.0f;
constexpr float kMusicSeconds = 60.0f;

// Native ad panels: the win screen's takes the screenshot's place, the lose screen's sits
// under its box, the home view's above the banner. A card (taller than half its width)
// has its main image on top, a strip on the left; beside it the info row: icon, headline,
// advertiser, rating row and call to action. The panels show nothing while they have no
// ad; their placeholder, off here, opens the store page.
constexpr Vector2 kNativeWinSize{800.0f, 620.0f};
// The lose and home strips take one place, so the dimmed home strip hides under the lose one.
constexpr Vector2 kNativeStripSize{1000.0f, 240.0f};
constexpr Vector2 kNativeLosePos{0.0f, -690.0f};
constexpr Vector2 kNativeMenuOffset{0.0f, 150.0f};  // from the bottom, above the banner
constexpr float kNativeMarginPx = 20.0f;
constexpr float kNativeCardRowPx = 140.0f;
constexpr float kNativeIconMaxPx = 120.0f;
constexpr float kAdChoicesPx = 48.0f;
constexpr Vector2 kNativeCtaSize{220.0f, 100.0f};
constexpr int kNativeFontPx = 34;

// What the canvas holds that later objects are bound to.
struct Screens {
  SceneObject* canvas = nullptr;
  SceneObject* menu = nullptr;
  SceneObject* ingame = nullptr;
  SceneObject* winBox = nullptr;
  SceneObject* loseRoot = nullptr;
  SceneObject* homeButton = nullptr;  // in-level: back to the menu
  SceneObject* settingsButton = nullptr;
  SceneObject* retryButton = nullptr;  // the no-network popup's
  SceneObject* networkPopup = nullptr;
  SceneObject* coinOffer = nullptr;
  engine::Text* coinOfferText = nullptr;
  SceneObject* coinOfferClose = nullptr;
  SceneObject* shop = nullptr;
  SceneObject* winHome = nullptr;
  SceneObject* loseHome = nullptr;
  SceneObject* settingsHome = nullptr;
  SceneObject* title = nullptr;  // the collection's, on the home view
};

void buildSave() {
  SceneObject::create("SaveGame").addComponent<SaveGame>();
}

// A title line at a height of the parent's centre.
void title(SceneObject& parent, const char* name, const char* text, float y,
           const engine::Color& color = kInk) {
  auto& o = child(name, parent, kTitleSize);
  at(o, {0.0f, y});
  label(o, text, kTitleFontPx, engine::TextAnchor::MiddleCenter, color);
}

CoreGameplay_Controller& buildLevelShell() {
  auto& o = SceneObject::create("CoreGameplay_Controller");
  auto& shell = o.addComponent<CoreGameplay_Controller>();
  shell.characterPos = &build::node("CharacterPos", o).transform();
  shell.draftPos = &build::node("DraftPos", o).transform();
  auto& ingame = build::camera("Main Camera", &o, false, 0, true);
  ingame.clearFlags = engine::CameraClearFlags::SolidColor;
  ingame.backgroundColor = kSky;
  ingame.fieldOfView = kIngameCameraFovDeg;
  ingame.transform().localPosition = kIngameCameraPos;
  auto& ui = build::uiCamera("UICamera", &o, 1);
  shell.cameraIngame = &ingame;
  shell.cameraIngameTransform = &ingame.transform();
  shell.cameraUI = &ui;
  return shell;
}

// The currency counter: the coin label under cashPos, the hint label under cubeBlockPos.
void buildCounter(SceneObject& bar) {
  auto& counter = child("MoneyPos", bar, {0.0f, 0.0f});
  stretch(counter);
  auto& money = counter.addComponent<MoneyPosScript>();
  auto anchorAt = [&](const char* name, Vector2 offset, const char* picture) {
    auto& pos = child(name, counter, kCounterSize);
    anchor(pos, {0.0f, 1.0f}, offset);
    image(pos, kBar).raycastTarget = false;
    auto& text = child("Text", pos, {0.0f, 0.0f});
    stretch(text);
    const float iconRight = kIconInsetPx + kIconSize.x;  // the label right of the icon
    rect(text).setSizeDelta({-iconRight, 0.0f});
    rect(text).setAnchoredPosition({iconRight / 2, 0.0f});
    label(text, "0", kCounterFontPx);
    auto& icon = child("Icon", pos, kIconSize);
    anchor(icon, {0.0f, 0.5f}, {kIconInsetPx, 0.0f});
    build::icon(icon, picture);
    return &pos.transform();
  };
  money.cashPos = anchorAt("CashPos", kCashOffset, "Coin");
  money.cubeBlockPos = anchorAt("CubeBlockPos", kHintOffset, "Gem");
}

void buildMenu(SceneObject& canvas, Screens& s) {
  auto& menu = child("MenuPanel", canvas, {0.0f, 0.0f});
  stretch(menu);
  s.menu = &menu;
  auto& bar = child("TopBar", menu, kTopBarSize);
  anchor(bar, {0.5f, 1.0f});
  rect(bar).setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect(bar).setSizeDelta({0.0f, kTopBarSize.y});
  image(bar, kBar).raycastTarget = false;
  buildCounter(bar);
  auto& settings = child("SettingsButton", bar, kSettingsButtonWide);
  anchor(settings, {1.0f, 1.0f}, kSettingsButtonOffset);
  s.settingsButton = &settings;
  auto& heading = child("Title", menu, kTitleSize);
  anchor(heading, {0.5f, 1.0f}, {0.0f, -(kTopBarSize.y + kTitleGapPx)});
  label(heading, "My Collection", kTitleFontPx, engine::TextAnchor::MiddleCenter, kInk);
  s.title = &build::hidden(heading);  // shown with the home view's start button
}

void buildIngame(SceneObject& canvas, Screens& s) {
  auto& ingame = panel("IngamePanel", canvas);
  s.ingame = &ingame;
  auto& home = child("HomeButton", ingame, kSettingsButtonSize);
  anchor(home, {0.0f, 1.0f}, kIngameHomeOffset);
  s.homeButton = &home;
}

void buildWin(SceneObject& canvas, CoreGameplay_Controller& shell, Screens& s) {
  auto& box = build::popup("WinPanel", canvas, kBoxSize);
  shell.winPanel = &build::popupOf(box).transform();
  s.winBox = &box;
  title(box, "Title", "Level complete!", kTitleHighY, kGo);
  auto& holder = child("ScreenshotPos", box, kScreenshotSize);
  at(holder, kScreenshotPos);
  holder.setActive(false);
  auto& shot = child("Screenshot", holder, kScreenshotSize);
  auto& picture = image(shot, engine::Color::white());
  picture.raycastTarget = false;
  shell.screenshotPos = &holder;
  shell.widthScreenshotImage = kScreenshotWidth;
  shell.screenshotImage = &picture;
  shell.screenshotRectTransform = &rect(shot);
  auto& next = child("NextButton", box, kButtonSize);
  at(next, {kButtonPairX, kWinButtonsY});
  button(
      next, kGo,
      [shell = Ref<CoreGameplay_Controller>(shell)] {
        if (shell) shell->nextLevel();
      },
      "Next", kButtonFontPx);
  auto& home = child("HomeButton", box, kButtonSize);
  at(home, {-kButtonPairX, kWinButtonsY});
  s.winHome = &home;
}

void buildLose(SceneObject& canvas, CoreGameplay_Controller& shell, Screens& s) {
  auto& box = build::popup("LosePanel", canvas, kBoxSize);
  auto* root = &build::popupOf(box);
  shell.losePanel = &root->transform();
  s.loseRoot = root;
  title(box, "Title", "Try again!", kTitleLowY, kBack);
  auto& body = child("Body", box, kLoseBodySize);
  label(body, "The egg got away this time.", kBodyFontPx, engine::TextAnchor::MiddleCenter, kInk);
  auto& replay = child("ReplayButton", box, kButtonSize);
  at(replay, {kButtonPairX, kLoseButtonsY});
  // The screen goes as the level starts again.
  button(
      replay, kGo,
      [shell = Ref<CoreGameplay_Controller>(shell), screen = Ref<SceneObject>(*root)] {
        if (screen) screen->setActive(false);
        if (shell) shell->replayIngame(true);
      },
      "Replay", kButtonFontPx);
  auto& home = child("HomeButton", box, kButtonSize);
  at(home, {-kButtonPairX, kLoseButtonsY});
  s.loseHome = &home;
}

// Rows at child index 2, 3 and 4 of the box: sound, music, vibration; each with its label,
// its "off" mark (child 1) and its "on" mark (child 2).
void buildSettings(SceneObject& canvas, UIController& hub, Screens& s) {
  auto& box = build::popup("SettingPanel", canvas, kBoxSize);
  auto* root = &build::popupOf(box);
  hub.settingPanel = &root->transform();
  // The rows' box is the panel's second child.
  auto& backdrop = child("Backdrop", *root, {0.0f, 0.0f});
  stretch(backdrop);
  backdrop.transform().setAsFirstSibling();
  title(box, "Title", "Settings", kTitleHighY);
  button(
      build::closeCorner(box), kBack,
      [hub = Ref<UIController>(hub)] {
        if (!hub) return;
        hub->buttonMusic();
        if (hub->settingPanel) hub->settingPanel->gameObject().setActive(false);
        if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get())
          shell->onOffSettingPanel(false);
      },
      "X", kButtonFontPx);
  struct Row {
    const char* name;
    const char* text;
    void (UIController::*flip)();
  };
  const Row rows[] = {{"Sound", "Sound", &UIController::setSound},
                      {"Music", "Music", &UIController::setMusic},
                      {"Vibration", "Vibration", &UIController::setVibration}};
  float y = kFirstRowY;
  for (const Row& r : rows) {
    auto& row = child(r.name, box, kRowSize);
    at(row, {0.0f, y});
    y -= kRowStepPx;
    image(row, kClear);
    auto& text = child("Label", row, {kRowLabelWidthPx, kRowSize.y});
    anchor(text, {0.0f, 0.5f});
    label(text, r.text, kBodyFontPx, engine::TextAnchor::MiddleLeft, kInk);
    for (bool on : {false, true}) {
      auto& mark = child(on ? "On" : "Off", row, kMarkSize);
      anchor(mark, {1.0f, 0.5f});
      button(
          mark, on ? kGo : kOff,
          [hub = Ref<UIController>(hub), flip = r.flip] {
            if (hub) ((*hub).*flip)();
          },
          on ? "ON" : "OFF", kBodyFontPx);
      mark.setActive(on);
    }
  }
  auto& home = child("HomeButton", box, kButtonSize);
  at(home, {0.0f, kSettingsHomeY});
  s.settingsHome = &home;
}

void buildRate(SceneObject& canvas, UIController& hub) {
  auto& holder = child("RateController", canvas, {0.0f, 0.0f});
  stretch(holder);
  auto& rate = holder.addComponent<RatePanel>();
  auto& box = build::popup("RatePanel", holder, kBoxSize);
  rate.ratePanel = &build::popupOf(box).transform();
  title(box, "Title", "Enjoying the game?", kTitleLowY);
  auto& stars = child("StarPos", box, {kStarStepPx * kStarCount, kStarSize.y});
  rate.starPos = &stars.transform();
  for (int i = 0; i < kStarCount; ++i) {
    auto& star = child("Star", stars, kStarSize);
    at(star, {(static_cast<float>(i) - (kStarCount - 1) / 2.0f) * kStarStepPx, 0.0f});
    image(star, kOff);
    image(child("Lit", star, kStarSize), kGold).raycastTarget = false;
  }
  hub.ratePanel = &rate;
}

// The no-network popup stays up while the network is gone, so it is a strip in the place of
// the native ads (none load then), under every control: the game plays on beneath it.
void buildNetworkPopup(SceneObject& canvas, Screens& s) {
  auto& root = child("CheckNetworkPopup", canvas, kNetworkStripSize);
  anchor(root, {0.5f, 0.0f}, kNetworkStripOffset);
  root.setActive(false);
  s.networkPopup = &root;
  auto& box = child("Body", root, {0.0f, 0.0f});  // the animated body
  stretch(box);
  image(box, kBox);
  const float textWidth = kNetworkStripSize.x - kNetworkRetrySize.x - 3 * kNetworkMarginPx;
  auto& heading = child("Title", box, {textWidth, kNetworkStripSize.y / 2});
  anchor(heading, {0.0f, 1.0f}, {kNetworkMarginPx, 0.0f});
  label(heading, "No internet", kButtonFontPx, engine::TextAnchor::MiddleLeft, kBack);
  auto& body = child("Text", box, {textWidth, kNetworkStripSize.y / 2});
  anchor(body, {0.0f, 0.0f}, {kNetworkMarginPx, 0.0f});
  label(body, "Check your connection.", kNetworkFontPx, engine::TextAnchor::MiddleLeft, kInk);
  auto& retry = child("RetryButton", box, kNetworkRetrySize);
  anchor(retry, {1.0f, 0.5f}, {-kNetworkMarginPx, 0.0f});
  s.retryButton = &retry;
}

void buildCoinOffer(SceneObject& canvas, Screens& s) {
  auto& box = build::popup("CoinOfferPanel", canvas, kBoxSize);
  s.coinOffer = &build::popupOf(box);
  title(box, "Title", "Free coins", kTitleLowY, kGold);
  auto& amount = child("Amount", box, kOfferAmountSize);
  s.coinOfferText = &label(amount, "+100", kTitleFontPx, engine::TextAnchor::MiddleCenter, kInk);
  s.coinOfferClose = &build::closeCorner(box);
}

void buildShopPanel(SceneObject& canvas, Screens& s) {
  auto& box = build::popup("ShopPanel", canvas, kBoxSize);
  s.shop = &build::popupOf(box);
  title(box, "Title", "Shop", kTitleHighY);
}

// A hidden line of text in a dark strip, at a height of the screen's centre.
SceneObject& notice(const char* name, SceneObject& parent, const char* text, float y) {
  auto& o = child(name, parent, kNoticeSize);
  at(o, {0.0f, y});
  image(o, kShade).raycastTarget = false;
  auto& line = child("Text", o, {0.0f, 0.0f});
  stretch(line);
  label(line, text, kBodyFontPx);
  o.setActive(false);
  return o;
}

// Earn popup: its first child holds the coin, second-currency and item rows, each with an
// icon and a label; the pack popup's first child holds three such slots.
void buildEarnPopups(SceneObject& canvas, UIController& hub) {
  // `picture`: the row's interface picture; none for the item's, which its claim sets.
  auto row = [](SceneObject& parent, const char* name, float x, const char* picture) {
    auto& r = child(name, parent, kEarnRowSize);
    at(r, {x, 0.0f});
    auto& content = child("Content", r, kEarnRowSize);
    auto& icon = child("Icon", content, kEarnIconSize);
    if (picture)
      build::icon(icon, picture);
    else
      image(icon, engine::Color::white()).raycastTarget = false;
    auto& text = child("Text", content, kEarnTextSize);
    at(text, {0.0f, kEarnTextY});
    label(text, "+0", kBodyFontPx, engine::TextAnchor::MiddleCenter, kInk);
    r.setActive(false);
    return &r;
  };
  auto& box = build::popup("PopupEarn", canvas, kBoxSize);
  hub.popupEarn = &build::popupOf(box).transform();
  // The rows sit under the popup's first child, the box.
  row(box, "Coin", -kEarnStepPx, "Coin");
  row(box, "Gear", 0.0f, "Gem");
  row(box, "Item", kEarnStepPx, nullptr);
  auto& slots = build::popup("PopupEarnPack", canvas, kBoxSize);
  hub.popupEarnPack = &build::popupOf(slots).transform();
  for (float x : {-kEarnStepPx, 0.0f, kEarnStepPx}) {
    auto& slot = child("Slot", slots, kEarnRowSize);
    at(slot, {x, 0.0f});
    row(slot, "Coin", 0.0f, "Coin");
    row(slot, "Gear", 0.0f, "Gem");
    row(slot, "Item", 0.0f, nullptr);
    slot.setActive(false);
  }
}

UIController& buildHub(CoreGameplay_Controller& shell, Screens& s) {
  auto& canvas = build::screenCanvas("CanvasUI", 0, shell.cameraUI);
  s.canvas = &canvas;
  auto& binder = canvas.addComponent<AddCameraCanvas>();
  binder.isCameraUI = true;
  binder.canvas = canvas.getComponent<engine::Canvas>();
  binder.canvasScaler = canvas.getComponent<engine::CanvasScaler>();

  auto& hubObject = SceneObject::create("UIController");
  auto& hub = hubObject.addComponent<UIController>();
  hub.canvas = {Ref<engine::Canvas>(canvas.getComponent<engine::Canvas>())};

  buildMenu(canvas, s);
  buildIngame(canvas, s);
  buildWin(canvas, shell, s);
  buildLose(canvas, shell, s);
  buildCoinOffer(canvas, s);
  buildShopPanel(canvas, s);
  buildSettings(canvas, hub, s);
  buildRate(canvas, hub);
  buildNetworkPopup(canvas, s);
  buildEarnPopups(canvas, hub);
  auto& text = notice("NoticationTextPanel", canvas, "", kNoticeY);
  hub.noticationTextPanel = &text;
  hub.noticationText = text.transform().child(0)->gameObject().getComponent<engine::Text>();
  hub.noInternetNoticationObject = &notice("NoInternetNotice", canvas, "No internet", kLowNoticeY);
  hub.adsNotReadyNoticationObject =
      &notice("AdsNotReadyNotice", canvas, "Video is not ready yet", kLowNoticeY);
  auto& loading = build::loadingPanel(canvas);
  image(loading, kSky);
  loading.setActive(false);
  hub.loadingScenePanel = &loading.transform();
  auto blocker = [&](const char* name) {
    auto& o = panel(name, canvas);
    image(o, kClear);
    return Ref<SceneObject>(o);
  };
  hub.notRaycastItem = blocker("NotRaycastItem");
  hub.notRaycast = blocker("NotRaycast");
  auto& fps = child("FPSText", canvas, kFpsSize);
  anchor(fps, {0.0f, 0.0f}, kFpsOffset);
  hub.FPSText = &label(fps, "", kFpsFontPx, engine::TextAnchor::LowerLeft);
  return hub;
}

// One group per sound and music key, named like the key, its source holding a clip of that
// name; music loops.
void buildSound() {
  auto& o = SceneObject::create("SoundController");
  auto& groups = SceneObject::create("Audio", &o);
  auto group = [&](const std::string& name, float seconds, bool loop) {
    auto& g = SceneObject::create(name, &groups);
    auto& source = g.addComponent<engine::AudioSource>();
    source.clip = std::make_shared<engine::AudioClip>(name, seconds);
    source.loop = loop;
  };
  for (const auto& m : enumInfo(StaticVar::keySound{}).members())
    group(m.name, kSoundSeconds, false);
  for (const auto& m : enumInfo(StaticVar::keyMusic{}).members())
    if (m.value != 0) group(m.name, kMusicSeconds, true);
  o.addComponent<SoundController>();
}

GameplayController& buildGameplayHub(CoreGameplay_Controller& shell, UIController& ui,
                                     const Screens& s) {
  auto& o = SceneObject::create("GameplayController");
  auto& gameplay = o.addComponent<GameplayController>();
  gameplay.menuPanel = &s.menu->transform();
  gameplay.ingamePanel = &s.ingame->transform();
  gameplay.checkNetworkPopup = &s.networkPopup->transform();
  gameplay.coinOfferPanel = &s.coinOffer->transform();
  gameplay.coinOfferText = s.coinOfferText;
  gameplay.mainCameraTransform = shell.cameraIngameTransform;
  auto& points = build::node("CameraPointPos", o);
  gameplay.cameraPointPos = &points.transform();
  build::node("Cam_Default", points, engine::Vector3(kIngameCameraPos));
  gameplay.keyMusicStageCurrent = StaticVar::keyMusic::BG_Home;

  const Ref<GameplayController> hub(gameplay);
  const Ref<UIController> uiRef(ui);
  auto back = [hub] {
    if (hub) hub->backToMenu();
  };
  button(*s.homeButton, kBack, back, "Home", kButtonFontPx);
  button(*s.winHome, kBack, back, "Home", kButtonFontPx);
  button(*s.loseHome, kBack, back, "Home", kButtonFontPx);
  // Leaving the settings: the native ads they held back come again.
  button(
      *s.settingsHome, kBack,
      [hub, shell = Ref<CoreGameplay_Controller>(shell)] {
        if (hub) hub->backToMenuFromSetting();
        if (shell) shell->onOffSettingPanel(false);
      },
      "Home", kButtonFontPx);
  button(
      *s.retryButton, kGo,
      [hub, uiRef] {
        if (uiRef) uiRef->buttonMusic();
        if (hub) hub->reconnectNetwork();
      },
      "Retry", kButtonFontPx);
  button(
      *s.coinOfferClose, kBack,
      [hub] {
        if (hub) hub->closeCoinOffer();
      },
      "X", kButtonFontPx);
  button(
      *s.settingsButton, kBar,
      [uiRef] {
        if (!uiRef || !uiRef->settingPanel) return;
        uiRef->buttonMusic();
        uiRef->settingPanel->gameObject().setActive(true);
        if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get())
          shell->onOffSettingPanel(true);
      },
      "Settings", kBodyFontPx);
  build::leadingIcon(*s.settingsButton, "Settings");
  return gameplay;
}

void buildShop(const Screens& s) {
  auto& shop = SceneObject::create("ShopController").addComponent<ShopController>();
  shop.shopPanel = &s.shop->transform();
}

// The collection's title and the periphery's buttons belong to the home view: they show
// while its start button does and go with it when a pass begins.
void bindHomeView(DragPartController& play, const Screens& s) {
  if (!play.buttonGoGachaBox) return;
  auto& relay = play.buttonGoGachaBox->addComponent<ObjectActivePassive>();
  std::vector<Ref<SceneObject>> home;
  if (s.title) home.emplace_back(*s.title);
  if (engine::Transform* row = s.menu->transform().find("PeripheryButtons")) {
    home.emplace_back(row->gameObject());
    row->gameObject().setActive(false);  // as the start button, until the home view shows
  }
  relay.OnActive.add([home] {
    for (const auto& o : home)
      if (o) o->setActive(true);
  });
  relay.OnDeactive.add([home] {
    for (const auto& o : home)
      if (o) o->setActive(false);
  });
}

void buildClock() {
  SceneObject::create("RealTime").addComponent<RealTime>();
}

// The info row of `size`: icon, three lines of text and the call to action.
void buildNativeInfo(SceneObject& row, Vector2 size, NativeAdPanel& panel) {
  const float m = kNativeMarginPx;
  const float icon = std::min(size.y, kNativeIconMaxPx);
  auto& iconObject = child("Icon", row, {icon, icon});
  anchor(iconObject, {0.0f, 0.5f});
  auto& iconImage = iconObject.addComponent<engine::RawImage>();
  iconImage.raycastTarget = false;
  panel.IconLogoImage = &iconImage;
  const Vector2 cta{kNativeCtaSize.x, std::min(size.y, kNativeCtaSize.y)};
  auto& ctaObject = child("CallToAction", row, cta);
  anchor(ctaObject, {1.0f, 0.5f});
  image(ctaObject, kGo).raycastTarget = false;
  auto& ctaText = child("Text", ctaObject, {0.0f, 0.0f});
  stretch(ctaText);
  panel.CallToActionText = &label(ctaText, NativeAdPanel::kDefaultCallToAction, kNativeFontPx);
  const Vector2 line{size.x - icon - cta.x - 2 * m, size.y / 3};
  auto text = [&](const char* name, SceneObject& parent, float y) -> SceneObject& {
    auto& o = child(name, parent, line);
    anchor(o, {0.0f, 1.0f}, {icon + m, y});
    return o;
  };
  panel.HeadLineText =
      &label(text("Headline", row, 0.0f), "", kNativeFontPx, engine::TextAnchor::MiddleLeft, kInk);
  panel.AdvertiserText = &label(text("Advertiser", row, -line.y), "", kNativeFontPx,
                                engine::TextAnchor::MiddleLeft, kInk);
  auto& rating = child("Text", text("Rating", row, -2 * line.y), {0.0f, 0.0f});
  stretch(rating);
  panel.RatingText = &label(rating, "", kNativeFontPx, engine::TextAnchor::MiddleLeft, kGold);
}

NativeAdPanel& buildNativePanel(SceneObject& parent, const char* name, const char* placement,
                                Vector2 size) {
  auto& root = child(name, parent, size);
  auto& panel = root.addComponent<NativeAdPanel>();
  panel.AdsPosition = placement;
  panel.showDefaultWhileNull = false;
  panel.disableBannerWhileShow = false;
  auto& container = child("Container", root, {0.0f, 0.0f});
  stretch(container);
  image(container, kBox);
  container.setActive(false);  // shown while an ad shows
  panel.ContainerObj = &container;
  const float m = kNativeMarginPx;
  const bool card = size.y > size.x / 2;
  const float side = size.y - 2 * m;  // a strip's square image
  const Vector2 picture =
      card ? Vector2{size.x - 2 * m, size.y - kNativeCardRowPx - 3 * m} : Vector2{side, side};
  auto& pictureObject = child("Image", container, picture);
  anchor(pictureObject, card ? Vector2{0.5f, 1.0f} : Vector2{0.0f, 0.5f},
         card ? Vector2{0.0f, -m} : Vector2{m, 0.0f});
  auto& pictureImage = pictureObject.addComponent<engine::RawImage>();
  pictureImage.raycastTarget = false;
  // Until an ad brings its picture (or when it brings none).
  if (auto placeholder = engine::Sprite::load("sprites/ui/NativeAd"))
    pictureImage.texture = placeholder->texture();
  panel.ContentImage = &pictureImage;
  const Vector2 row =
      card ? Vector2{size.x - 2 * m, kNativeCardRowPx} : Vector2{size.x - side - 3 * m, side};
  auto& rowObject = child("Info", container, row);
  anchor(rowObject, {1.0f, 0.0f}, {-m, m});
  buildNativeInfo(rowObject, row, panel);
  auto& choices = child("AdChoices", container, {kAdChoicesPx, kAdChoicesPx});
  anchor(choices, {1.0f, 1.0f});
  auto& choicesImage = choices.addComponent<engine::RawImage>();
  choicesImage.raycastTarget = false;
  panel.IconAdChoicesImage = &choicesImage;

  auto& placeholder = child("Default", root, {0.0f, 0.0f});
  stretch(placeholder);
  button(
      placeholder, kBar,
      [ref = Ref<NativeAdPanel>(panel)] {
        if (ref) ref->defaultInteract();
      },
      "Rate us!", kButtonFontPx);
  placeholder.setActive(false);
  panel.ContainerDefaultNull = &placeholder;
  return panel;
}

void buildNativeAds(CoreGameplay_Controller& shell, const Screens& s) {
  auto& win = buildNativePanel(*s.winBox, "NativeAdWin", "native_win", kNativeWinSize);
  win.gameObject().setActive(false);  // shown by the win flow when an ad is ready
  shell.nativeAd_PopupWin = &win;
  auto& lose = buildNativePanel(*s.loseRoot, "NativeAdLose", "native_lose", kNativeStripSize);
  at(lose.gameObject(), kNativeLosePos);
  shell.nativeAd_PopupLose = &lose;
  auto& menu = buildNativePanel(*s.menu, "NativeAdMenu", "native_menu", kNativeStripSize);
  anchor(menu.gameObject(), {0.5f, 0.0f}, kNativeMenuOffset);
  shell.nativeAd_Menu = &menu;
}

// A native ad panel and the views its ads fill.
void needNativePanel(const Ref<NativeAdPanel>& ref, const SceneObject& holder, const char* field,
                     build::Required& r) {
  r.need(ref, holder, field);
  const NativeAdPanel* p = ref.get();
  if (!p) return;
  const SceneObject& o = p->gameObject();
  if (p->AdsPosition.empty()) r.gap(o, "AdsPosition");
#define NEED(field) r.need(p->field, o, #field)
  NEED(ContainerObj);
  NEED(ContainerDefaultNull);
  NEED(ContentImage);
  NEED(IconLogoImage);
  NEED(IconAdChoicesImage);
  NEED(HeadLineText);
  NEED(CallToActionText);
  NEED(AdvertiserText);
  NEED(RatingText);
#undef NEED
}

// The references the builders above set, each named by its field; logs every gap.
void checkRequired(const CoreGameplay_Controller& shell, const UIController& hub,
                   const GameplayController& gameplay, build::Required& r) {
#define NEED(holder, field) r.need(holder.field, holder.gameObject(), #field)
  NEED(shell, winPanel);
  NEED(shell, losePanel);
  NEED(shell, cameraIngame);
  NEED(shell, cameraUI);
  NEED(shell, screenshotImage);
  NEED(hub, settingPanel);
  NEED(hub, popupEarn);
  NEED(hub, popupEarnPack);
  NEED(hub, loadingScenePanel);
  NEED(hub, ratePanel);
  NEED(hub, notRaycast);
  NEED(hub, notRaycastItem);
  NEED(hub, noticationTextPanel);
  NEED(hub, noticationText);
  NEED(gameplay, menuPanel);
  NEED(gameplay, ingamePanel);
  NEED(gameplay, checkNetworkPopup);
#undef NEED
  needNativePanel(shell.nativeAd_PopupWin, shell.gameObject(), "nativeAd_PopupWin", r);
  needNativePanel(shell.nativeAd_PopupLose, shell.gameObject(), "nativeAd_PopupLose", r);
  needNativePanel(shell.nativeAd_Menu, shell.gameObject(), "nativeAd_Menu", r);
  r.check();
}

}  // namespace

void buildGameplay() {
  build::Required required;
  Screens screens;
  buildSave();
  auto& shell = buildLevelShell();
  auto& hub = buildHub(shell, screens);
  buildNativeAds(shell, screens);
  buildSound();
  auto& gameplay = buildGameplayHub(shell, hub, screens);
  buildShop(screens);
  buildClock();
  DragPartController* play = buildCollection(shell);
  buildPeriphery(*screens.canvas, gameplay, hub, play, required);
  if (play) bindHomeView(*play, screens);
  build::screenCanvasesOnUiLayer();
  checkRequired(shell, hub, gameplay, required);
}

}  // namespace game
