/*
 * Draws a debug panel in the GUI pass and turns button presses straight into calls on the ads
 * facade. The facade's stored consent picks the view: the question first, the ad buttons once an
 * answer exists. The layout uses the two sizes that awake works out, so awake has to run before
 * the first GUI pass. Closing an interstitial comes back through a callback that ends in a debug
 * line.
 */
#include "game/kit/ads/TestAds.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/platform/Device.h"
#include "engine/ui/Gui.h"
#include "game/kit/ads/AdsFacade.h"
#include "game/kit/ads/ScreenWriter.h"

namespace game {

namespace {

engine::Device& device() {
  return engine::Engine::current().service<engine::Device>();
}

float screenHeight() {
  return static_cast<float>(device().screenHeight());
}

}  // namespace

void TestAds::awake() {
  // On a 1080 by 1950 screen the unit is 270 wide and 150 high, so four columns and thirteen rows
  // fill the screen.
  buttonWidth = static_cast<float>(device().screenWidth() / 4);
  buttonHeight = static_cast<float>(device().screenHeight() / 13);
}

void TestAds::start() {
  AdsFacade& ads = AdsFacade::Instance();
  // Without a stored answer the ads stay uninitialised here, and the consent buttons start them
  // instead.
  if (ads.UserConsentWasSet()) ads.Initialize();
}

void TestAds::onGUI() {
  if (AdsFacade::Instance().UserConsentWasSet())
    drawTestPanel();
  else
    drawConsentQuestion();
}

void TestAds::drawConsentQuestion() {
  // The answer buttons sit five rows above the bottom edge: with a height of 1300 and rows of 100,
  // they start at 800.
  const float w = buttonWidth, h = buttonHeight, top = screenHeight() - 5 * h;
  engine::Gui::label({0, 0, static_cast<float>(device().screenWidth()), screenHeight()},
                     kConsentQuestion);
  AdsFacade& ads = AdsFacade::Instance();
  if (engine::Gui::button({w, top, w, h}, "Personalized")) {
    // Consent goes in before Initialize, so the ads start with the answer already set.
    ads.SetUserConsent(true);
    ads.Initialize();
  }
  if (engine::Gui::button({2 * w, top, w, h}, "Random")) {
    ads.SetUserConsent(false);
    ads.Initialize();
  }
}

void TestAds::drawTestPanel() {
  AdsFacade& ads = AdsFacade::Instance();
  const float w = buttonWidth, h = buttonHeight, last = screenHeight() - h;
  if (engine::Gui::button({0, last, w, h}, "Show Details")) showDetails = !showDetails;
  if (engine::Gui::button({w, last, w, h}, "Consent:\nTrue")) ads.SetUserConsent(true);
  if (engine::Gui::button({2 * w, last, w, h}, "Consent:\nFalse")) ads.SetUserConsent(false);
  // An ad can close after this panel is gone, so the callback holds a Ref and drops the call when
  // it reads null. Capturing this directly would leave a dangling pointer.
  auto ref = engine::Ref<TestAds>(this);
  auto closed = [ref](std::string advertiser) {
    if (TestAds* self = ref.get()) self->InterstitialClosed(advertiser);
  };
  if (ads.IsInterstitialAvailable() && engine::Gui::button({w, 0, w, h}, "Show Interstitial"))
    ads.ShowInterstitial("button_test", engine::Callback<std::string>(closed));
  if (engine::Gui::button({2 * w, 0, w, h}, "Show Banner")) ads.ShowBanner();
  if (engine::Gui::button({2 * w, h, w, h}, "On Screen?"))
    ScreenWriter::Write(std::string("Banner is on screen: ") +
                        (ads.IsBannerOnScreen() ? "True" : "False"));
  if (engine::Gui::button({3 * w, 0, w, h}, "Hide Banner")) ads.HideBanner();
  if (engine::Gui::button({3 * w, h, w, h}, "Switch Banner")) {
    ads.ShowBanner();
    bottom = !bottom;
  }
  if (!showDetails) return;
  // The column count is a field, and zero would divide by zero in the grid, so zero or less counts
  // as one column.
  const int columns = nrOfButtons > 0 ? nrOfButtons : 1;
  // Cells fill row by row: with four columns, k = 5 and firstRow = 5 give column 1, row 6.
  auto grid = [&](int k, int firstRow) {
    return engine::Rect{static_cast<float>(k % columns) * w,
                        static_cast<float>(k / columns + firstRow) * h, w, h};
  };
  int k = 0;
  for (const Advertiser& a : ads.GetInterstitialAdvertisers()) {
    ICustomAds* network = a.advertiserScript.get();
    if (!network || !network->IsInterstitialAvailable()) continue;
    // The index grows only for networks that have an ad, so the skipped ones leave no gaps.
    if (engine::Gui::button(grid(k++, 5),
                            std::string(engine::enumName(a.advertiser)) + " Interstitial"))
      network->ShowInterstitialWithText(engine::Callback<std::string>(closed));
  }
  k = 0;
  for (const Advertiser& a : ads.GetBannerAdvertisers()) {
    ICustomAds* network = a.advertiserScript.get();
    if (!network || !network->IsBannerAvailable()) continue;
    if (engine::Gui::button(grid(k++, 8), std::string(engine::enumName(a.advertiser)) + " Banner"))
      network->ShowBanner(nullptr);
  }
}

void TestAds::InterstitialClosed(const std::string& advertiser) {
  if (!AdsFacade::Instance().debug) return;
  std::string line = "Interstitial closed from: " + advertiser + " -> Resume Game ";
  engine::console::info(line);
  ScreenWriter::Write(line);
}

void TestAds::CompleteMethod(bool completed, const std::string& advertiser) {
  if (!AdsFacade::Instance().debug) return;
  std::string line =
      "Closed rewarded from: " + advertiser + " -> Completed " + (completed ? "True" : "False");
  engine::console::info(line);
  ScreenWriter::Write(line);
}

}  // namespace game
