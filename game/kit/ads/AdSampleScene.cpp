/*
 * Builds the sample ad screen from code. The root object gets the sample script and the test
 * panel, then a canvas gets the coin label and one button per row of a table. Each button calls
 * its operation on the sample script by name, and the script gets references back to the label and
 * to three of the buttons. The script must exist before the buttons, because they bind to it as
 * they are made.
 */
#include "game/kit/ads/AdSampleScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ads/Implementation.h"
#include "game/kit/ads/TestAds.h"

namespace game {

namespace {

// The sizes and positions below are in units of this reference screen, which the canvas scaler
// fits to the real one.
constexpr engine::Vector2 kReferenceResolutionPx{1080.0f, 1920.0f};
constexpr engine::Vector2 kButtonSizePx{400.0f, 120.0f};
constexpr engine::Vector2 kCoinsLabelSizePx{400.0f, 100.0f};
constexpr float kCoinsLabelYPx = 700.0f;
constexpr float kFirstButtonYPx = 450.0f;
constexpr float kButtonSpacingPx = 180.0f;
constexpr int kLabelFontSize = 48;

// The buttons from the top, with the sample's operation each one calls.
struct ButtonRow {
  const char* name;
  const char* label;
  // Bound by name at run time, so a misspelt text still compiles. It has to match a method name
  // known to Implementation, and buildAdSample compares some of these texts as well.
  const char* operation;
};
constexpr ButtonRow kButtons[] = {
    {"ShowBannerButton", "Show Banner", "ShawBanner"},
    {"HideBannerButton", "Hide Banner", "HideBanner"},
    {"InterstitialButton", "Interstitial", "ShowInterstitial"},
    {"RewardedButton", "Rewarded", "ShowRewardedVideo"},
    {"AppOpenButton", "App Open", "ShowAppOpen"},
};

engine::SceneObject& buildCanvas() {
  auto& canvas = engine::SceneObject::createWith<engine::RectTransform>("AdSampleCanvas");
  canvas.addComponent<engine::Canvas>();
  auto& scaler = canvas.addComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceResolutionPx;
  return canvas;
}

engine::Text& buildLabel(const char* name, engine::SceneObject& parent, engine::Vector2 size,
                         const std::string& text) {
  auto& o = engine::build::child(name, parent, size);
  auto& label = o.addComponent<engine::Text>();
  label.text = text;
  label.fontSize = kLabelFontSize;
  label.alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

engine::Button& buildButton(const ButtonRow& row, int index, engine::SceneObject& canvas,
                            Implementation& sample) {
  auto& o = engine::build::child(row.name, canvas, kButtonSizePx);
  // Rows go down from the first: indexes 0 to 4 land at y 450, 270, 90, -90 and -270.
  engine::build::rect(o).setAnchoredPosition(
      {0.0f, kFirstButtonYPx - kButtonSpacingPx * static_cast<float>(index)});
  o.addComponent<engine::Image>();
  auto& button = o.addComponent<engine::Button>();
  button.onClick.add(sample, row.operation);
  auto& label = buildLabel("Label", o, kButtonSizePx, row.label);
  // The label is as large as its button and lies on top of it, so it is kept from catching the
  // touch.
  label.raycastTarget = false;
  return button;
}

}  // namespace

void buildAdSample() {
  auto& root = engine::SceneObject::create("AdSample");
  auto& sample = root.addComponent<Implementation>();
  root.addComponent<TestAds>();
  auto& canvas = buildCanvas();
  auto& coins = buildLabel("CoinsText", canvas, kCoinsLabelSizePx, "0");
  engine::build::rect(coins.gameObject()).setAnchoredPosition({0.0f, kCoinsLabelYPx});
  sample.coinsText = engine::Ref<engine::Text>(coins);
  int index = 0;
  for (const ButtonRow& row : kButtons) {
    engine::Button& button = buildButton(row, index++, canvas, sample);
    // A string_view compares the characters; comparing the raw pointers would not.
    std::string_view op = row.operation;
    // The two banner buttons match none of these tests, so the sample keeps no reference to them.
    if (op == "ShowInterstitial") sample.intersttialButton = engine::Ref<engine::Button>(button);
    if (op == "ShowRewardedVideo") sample.rewardedButton = engine::Ref<engine::Button>(button);
    if (op == "ShowAppOpen") sample.appOpenButton = engine::Ref<engine::Button>(button);
  }
}

void registerAdSampleScene(engine::SceneManager& scenes) {
  // Passes the builder itself, without calling it here.
  scenes.registerScene(kAdSampleScene, buildAdSample);
}

}  // namespace game
