/*
 * Connects the ad facade to analytics and starts it in stages. On awake the handlers are joined to
 * the facade's events, then the services hub is started, and the facade is initialized when the
 * hub reports that the remote fetch is done. From then on ad events flow from the facade through
 * the table's handlers to analytics, and paid events also pass through HandlePaidImpress. The
 * button operations ask the facade for ads, and a completed rewarded ad comes back as coins.
 */
#include "game/kit/ads/Implementation.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/math/Rounding.h"
#include "game/kit/ads/AdsFacade.h"
#include "game/kit/core/AdsTrackingEvent.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"

namespace game {

// Makes the button operations callable by name. The strings are the keys, so changing one, even
// the spelling of "ShawBanner", cuts off whatever refers to it by that text.
void Implementation::declareMethods(engine::MethodTable& t) {
  t.add("ShawBanner", &Implementation::ShawBanner);
  t.add("HideBanner", &Implementation::HideBanner);
  t.add("ShowInterstitial", &Implementation::ShowInterstitial);
  t.add("ShowRewardedVideo", &Implementation::ShowRewardedVideo);
  t.add("ShowAppOpen", &Implementation::ShowAppOpen);
}

namespace {

using Kind = AdsTrackingEvent;

// The ad events the sample sends on, with the ad kind of their format.
const std::pair<AdsFacade::Events AdsFacade::*, Kind> kAdEvents[] = {
    {&AdsFacade::OnBannerCallLoad, Kind::ad_banner},
    {&AdsFacade::OnBannerRequest, Kind::ad_banner},
    {&AdsFacade::OnBannerLoaded, Kind::ad_banner},
    {&AdsFacade::OnBannerLoadFailed, Kind::ad_banner},
    {&AdsFacade::OnBannerCallShow, Kind::ad_banner},
    {&AdsFacade::OnBannerFailed, Kind::ad_banner},
    {&AdsFacade::OnBannerClicked, Kind::ad_banner},
    {&AdsFacade::OnBannerOpen, Kind::ad_banner},
    {&AdsFacade::OnBannerPaid, Kind::ad_banner},
    {&AdsFacade::OnBannerShow, Kind::ad_banner},
    {&AdsFacade::OnBannerHide, Kind::ad_banner},
    {&AdsFacade::OnInterCallLoad, Kind::ad_inter},
    {&AdsFacade::OnInterRequest, Kind::ad_inter},
    {&AdsFacade::OnInterLoaded, Kind::ad_inter},
    {&AdsFacade::OnInterLoadFailed, Kind::ad_inter},
    {&AdsFacade::OnInterCallShow, Kind::ad_inter},
    {&AdsFacade::OnInterOpen, Kind::ad_inter},
    {&AdsFacade::OnInterShowFailed, Kind::ad_inter},
    {&AdsFacade::OnInterClicked, Kind::ad_inter},
    {&AdsFacade::OnInterClosed, Kind::ad_inter},
    {&AdsFacade::OnInterPaid, Kind::ad_inter},
    {&AdsFacade::OnRewardedCallLoad, Kind::ad_reward},
    {&AdsFacade::OnRewardedRequest, Kind::ad_reward},
    {&AdsFacade::OnRewardedLoaded, Kind::ad_reward},
    {&AdsFacade::OnRewardedLoadFailed, Kind::ad_reward},
    {&AdsFacade::OnRewardedCallShow, Kind::ad_reward},
    {&AdsFacade::OnRewardedOpen, Kind::ad_reward},
    {&AdsFacade::OnRewardedShowFailed, Kind::ad_reward},
    {&AdsFacade::OnRewardedClicked, Kind::ad_reward},
    {&AdsFacade::OnRewardedClosed, Kind::ad_reward},
    {&AdsFacade::OnRewardedPaid, Kind::ad_reward},
    {&AdsFacade::OnRewardedRecieve, Kind::ad_reward},
    {&AdsFacade::OnAppOpenCallLoad, Kind::ad_open},
    {&AdsFacade::OnAppOpenRequest, Kind::ad_open},
    {&AdsFacade::OnAppOpenLoaded, Kind::ad_open},
    {&AdsFacade::OnAppOpenLoadFailed, Kind::ad_open},
    {&AdsFacade::OnAppOpenCallShow, Kind::ad_open},
    {&AdsFacade::OnAppOpenOpen, Kind::ad_open},
    {&AdsFacade::OnAppOpenShowFailed, Kind::ad_open},
    {&AdsFacade::OnAppOpenClicked, Kind::ad_open},
    {&AdsFacade::OnAppOpenClosed, Kind::ad_open},
    {&AdsFacade::OnAppOpenPaid, Kind::ad_open},
    {&AdsFacade::OnNativeCallLoad, Kind::ad_native},
    {&AdsFacade::OnNativenRequest, Kind::ad_native},
    {&AdsFacade::OnNativeLoaded, Kind::ad_native},
    {&AdsFacade::OnNativeLoadFailed, Kind::ad_native},
    {&AdsFacade::OnNativeCallShow, Kind::ad_native},
    {&AdsFacade::OnNativeOpen, Kind::ad_native},
    {&AdsFacade::OnNativeShowFailed, Kind::ad_native},
    {&AdsFacade::OnNativeClicked, Kind::ad_native},
};

}  // namespace

// The ad handlers are joined before this component can start the facade, so that the first load
// events reach analytics too.
void Implementation::awake() {
  InitAdEvents();
  OrvFirebase& hub = OrvFirebase::Instance();
  hub.Initialize();
  // The hub is shared, so a second awake would otherwise add a second handler. clear() removes
  // other subscribers as well; code that wants these two events must subscribe after this point.
  hub.OnFirebaseInitializedEvent.clear();
  hub.OnFirebaseInitializedEvent.subscribe([](bool ok) {
    engine::console::info(std::string("Firebase Initialized Success ") + (ok ? "True" : "False"));
  });
  hub.OnRemoteFetchDoneEvent.clear();
  // Captures nothing of the component, so the facade is still initialized if the component is gone
  // when the fetch ends.
  hub.OnRemoteFetchDoneEvent.subscribe([] {
    // The number goes to the console and nowhere else. With no remote config object it stays 0,
    // and the facade starts all the same.
    int runtime = 0;
    if (OrvRemoteConfig* rc = OrvFirebase::RemoteConfig())
      runtime = rc->GetIntCustomConfig("runtime_config").value;
    engine::console::info("==> Get Config Runtime " + std::to_string(runtime));
    AdsFacade::Instance().Initialize();
  });
}

void Implementation::start() {
  showCoins();
}

// Polls availability on each update instead of following load and close events. A button that is
// not set, or has been destroyed, is skipped.
void Implementation::update() {
  AdsFacade& ads = AdsFacade::Instance();
  auto follow = [](const engine::Ref<engine::Button>& button, bool available) {
    if (engine::Button* b = button.get()) b->interactable = available;
  };
  follow(intersttialButton, ads.IsInterstitialAvailable());
  follow(rewardedButton, ads.IsRewardVideoAvailable());
  follow(appOpenButton, ads.IsAppOpenAvailable());
}

void Implementation::InitAdEvents() {
  // A second pass would subscribe everything again, and one OnInterLoaded would then be sent to
  // analytics twice. The flag belongs to this instance, not to the facade.
  if (eventsJoined_) return;
  AdsFacade& ads = AdsFacade::Instance();
  eventsJoined_ = true;
  // Each table row holds a pointer to a facade member, which `ads.*event` turns into the event
  // itself: the OnRewardedPaid row leads to ADSEvent(ad_reward, data). Tracking a further event
  // takes one more row. `kind` is copied into the handler because the handler outlives the loop.
  for (const auto& [event, kind] : kAdEvents)
    (ads.*event).subscribe([kind = kind](const AdEventData& data) {
      // Analytics is looked up at each event because it may be absent; the event is then dropped,
      // not queued.
      if (OrvAnalytics* analytics = OrvAnalytics::Instance()) analytics->ADSEvent(kind, data);
    });
  // This handler needs the component, so it holds a Ref and does nothing once the component is
  // destroyed. The table's handlers above do not touch the component and keep working without it.
  ads.OnPaid.subscribe([ref = engine::Ref<Implementation>(this)](const std::string& platform,
                                                                 const std::string& adType,
                                                                 const AdPaidData& paid) {
    if (Implementation* self = ref.get()) self->HandlePaidImpress(platform, adType, paid);
  });
}

// The console line is written even without analytics. Value and MicroValue are passed on as
// received, with no conversion between them here.
void Implementation::HandlePaidImpress(const std::string& platform, const std::string& adType,
                                       const AdPaidData& paidData) {
  engine::console::info("==> Paid Event " + platform + " " + adType + " " +
                        std::to_string(paidData.MicroValue));
  if (OrvAnalytics* analytics = OrvAnalytics::Instance())
    analytics->LogAdImpression(platform, adType, paidData.Mediation, paidData.AdUnit,
                               paidData.Value, paidData.MicroValue, paidData.CurrencyCode);
}

void Implementation::ShawBanner() {
  AdsFacade::Instance().ShowBanner();
}

void Implementation::HideBanner() {
  AdsFacade::Instance().HideBanner();
}

void Implementation::ShowInterstitial() {
  // The empty callback means that the sample does nothing when the ad closes.
  AdsFacade::Instance().ShowInterstitial("", engine::Callback<>());
}

// Hands the facade a call_show record with only its action filled in before asking for the ad, so
// this step comes ahead of anything the show itself reports.
void Implementation::ShowRewardedVideo() {
  AdsFacade& ads = AdsFacade::Instance();
  AdEventData bare;
  bare.AdAction = "call_show";
  ads.HandleRewardedCallShow(std::move(bare));
  // The ad can outlast the component, for example across a scene change. The Ref then reads null
  // and the reward is dropped.
  ads.ShowRewardedVideo("test", [ref = engine::Ref<Implementation>(this)](bool completed) {
    if (Implementation* self = ref.get()) self->CompleteMethod(completed);
  });
}

void Implementation::ShowAppOpen() {
  AdsFacade::Instance().ShowAppOpenAd("aoa_resume");
}

void Implementation::CompleteMethod(bool completed) {
  // Adds without wrapping: 0 becomes 100, while 2147483600 stops at 2147483647 instead of turning
  // negative. An ad that was not completed leaves the count alone.
  if (completed) coins = engine::saturatingAdd(coins, kRewardCoins);
  showCoins();
}

// The text is not refreshed on update, so call this after each change to `coins`; a value written
// from outside appears at the next call.
void Implementation::showCoins() {
  if (engine::Text* t = coinsText.get()) t->text = std::to_string(coins);
}

}  // namespace game
