// The AdMob adapter's start-up, ad request and full-screen formats (interstitial,
// rewarded video, app-open ad), their paid impressions and the per-frame update. The
// banner, the native ad and the consent form have files of their own.
#include "game/kit/ads/CustomAdmob.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Guid.h"
#include "game/kit/ads/AdapterSteps.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "sdk/admob/AppOpenAd.h"
#include "sdk/admob/InterstitialAd.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/admob/RewardedAd.h"

namespace game {

namespace admob = sdk::admob;

void CustomAdmob::declareMethods(engine::MethodTable& t) {
  t.add("LoadInterstitial", &CustomAdmob::LoadInterstitial);
  t.add("LoadRewardedVideo", &CustomAdmob::LoadRewardedVideo);
  t.add("LoadAppOpenAd", &CustomAdmob::LoadAppOpenAd);
  t.add("LoadNativeAd", &CustomAdmob::LoadNativeAd);
}

namespace {

std::string consentText(UserConsent c) {
  return static_cast<int>(c) > 1 ? "1" : "0";
}

std::string sourceOf(const admob::ResponseInfo* info) {
  if (!info || !info->loadedAdapterResponseInfo) return "";
  return info->loadedAdapterResponseInfo->adSourceName;
}

}  // namespace

// ---------------------------------------------------------------- helpers

std::int64_t CustomAdmob::localNowMs() const {
  const auto& clock = engine::Engine::current().service<engine::Clock>();
  return clock.unixMilliseconds() + static_cast<std::int64_t>(clock.zoneOffsetSeconds()) * 1000;
}

AdEventData CustomAdmob::record(std::string action, const std::string& unit,
                                std::optional<std::string> source) const {
  return adapter::step(kNetworkName, std::move(action), unit, std::move(source));
}

void CustomAdmob::logDebug(const std::string& line) const {
  if (debug) engine::console::info(line);
}

bool CustomAdmob::interstitialReady() const {
  return interstitial && interstitial->canShowAd();
}

bool CustomAdmob::rewardedReady() const {
  return rewardedVideo && rewardedVideo->canShowAd();
}

std::string CustomAdmob::GetDeviceID(bool enableTestAllDevice) {
  return adapter::testDeviceId(enableTestAllDevice);
}

// ---------------------------------------------------------------- start-up

void CustomAdmob::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                const std::vector<PlatformSettings>& platformSettings) {
  AdapterHost* h = host();
  if (h) {
    debug = h->debug;
    maxRetryCount = h->maxRetryLoadAd;
    waitAdditionRetryLoadAd = h->waitAdditionRetryLoadAd;
  }
  if (initialized) return;
  logDebug("Admob Start Initialization");
  const PlatformSettings* android = androidSettings(platformSettings);
  if (!android) {
    engine::console::error("Admob has no Android platform settings; not started");
    return;
  }
  bannerId = android->idBanner.id;
  interstitialId = android->idInterstitial.id;
  rewardedVideoId = android->idRewarded.id;
  appOpenId = android->idAppOpen.id;
  nativeId = android->idNative.id;
  if (const OrvRemoteConfig* rc = OrvFirebase::RemoteConfig(); rc && rc->AdmobKey) {
    const AdKey& key = *rc->AdmobKey;
    if (!key.interstitial_id.empty()) interstitialId = key.interstitial_id;
    if (!key.banner_id.empty()) bannerId = key.banner_id;
    if (!key.rewarded_id.empty()) rewardedVideoId = key.rewarded_id;
    if (!key.app_open_id.empty()) appOpenId = key.app_open_id;
    if (!key.native_id.empty()) nativeId = key.native_id;
  }
  directedForChildren = android->directedForChildren;
  admob::RequestConfiguration configuration;
  designedForFamilies = directedForChildren ? "true" : "false";
  if (directedForChildren) {
    configuration.maxAdContentRating = admob::MaxAdContentRating::G;
    configuration.tagForChildDirectedTreatment = admob::TagForChildDirectedTreatment::True;
    configuration.tagForUnderAgeOfConsent = admob::TagForUnderAgeOfConsent::True;
  }
  configuration.testDeviceIds = {GetDeviceID(h && h->enableTestAllDevices)};
  admob::MobileAds::setRequestConfiguration(configuration);
  admob::MobileAds::setIosAppPauseOnBackground(true);
  admob::MobileAds::setRaiseAdEventsOnMainThread(true);
  logDebug("Admob Banner ID: " + bannerId);
  logDebug("Admob Interstitial ID: " + interstitialId);
  logDebug("Admob Rewarded Video ID: " + rewardedVideoId);
  logDebug("Admob App Open ID: " + appOpenId);
  logDebug("Admob Native Ad ID: " + nativeId);
  logDebug(std::string("Admob Directed for children: ") + adapter::boolText(directedForChildren));
  consent = consentText(consentValue);
  ccpaConsent = consentText(ccpaValue);
  admob::MobileAds::initialize([self = self()](const admob::InitializationStatus& status) {
    if (CustomAdmob* a = self.get()) a->InitComplete(status);
  });
  initialized = true;
}

void CustomAdmob::InitComplete(const admob::InitializationStatus& status) {
  logDebug(describe() + " Init Complete: ");
  for (const auto& a : status.adapterStatuses)
    logDebug(a.className + " " + admob::adapterStateName(a.initializationState) + " " +
             a.description);
  AdapterHost* h = host();
  if (!h) return;
  h->ActionLoadAdManual.subscribe([self = self()] {
    if (CustomAdmob* a = self.get()) a->ActionLoadAdsManual();
  });
  loadFirst(false);
}

// Automatic start: each format unless it waits for the manual load; manual: the others.
void CustomAdmob::loadFirst(bool manual) {
  AdapterHost* h = host();
  if (!h) return;
  bool automatic = h->loadAdsType == LoadAdsType::Automatic;
  auto wanted = [&](const std::string& id, bool manualSwitch) {
    if (id.empty()) return false;
    return manual ? h->loadAdsType == LoadAdsType::Manual && manualSwitch
                  : automatic || !manualSwitch;
  };
  bool native = wanted(nativeId, h->nativeLoadManual);
  bool appOpen = wanted(appOpenId, h->appOpenLoadManual);
  bool inter = wanted(interstitialId, h->interLoadManual);
  bool reward = wanted(rewardedVideoId, h->rewardLoadManual);
  if (native) LoadNativeAd();
  if (appOpen) LoadAppOpenAd();
  if (inter) LoadInterstitial();
  if (reward) LoadRewardedVideo();
}

void CustomAdmob::ActionLoadAdsManual() {
  if (isCallActionLoadAds) return;
  isCallActionLoadAds = true;
  loadFirst(true);
}

admob::AdRequest CustomAdmob::CreateRequest(SupportedAdTypes format) {
  admob::AdRequest request;
  request.addExtra("npa", consent);
  request.addExtra("is_designed_for_families", designedForFamilies);
  request.addExtra("rdp", ccpaConsent);
  if (format == SupportedAdTypes::Banner && isCallLoadCollapsibleBanner) {
    AdapterHost* h = host();
    if (h && h->CanShowCollapsibleBanner()) {
      request.addExtra("collapsible",
                       h->adsBannerPosition == BannerPosition::Bottom ? "bottom" : "top");
      if (UUID.empty()) UUID = engine::newGuid();
      request.addExtra("collapsible_request_id", UUID);
    }
  }
  isCallLoadCollapsibleBanner = false;
  return request;
}

void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
  consent = consentText(consentValue);
  ccpaConsent = consentText(ccpaValue);
  engine::console::info("Admob Update consent to " + std::string(engine::enumName(consentValue)) +
                        " and CCPA " + std::string(engine::enumName(ccpaValue)));
}

// ---------------------------------------------------------------- full-screen loads

void CustomAdmob::LoadInterstitial() {
  if (interstitialId.empty()) return;
  if (!adapter::online()) {
    isLockReloadInter = true;
    return;
  }
  AdapterHost* h = host();
  if (!h) return;
  h->HandleInterstitialCallLoad(record("call_load", interstitialId));
  logDebug("Admob Start Loading Interstitial ID " + interstitialId);
  if (interstitial) {
    interstitial->destroy();
    interstitial.reset();
  }
  h->HandleInterstitialRequest(record("request", interstitialId));
  admob::InterstitialAd::load(interstitialId, CreateRequest(SupportedAdTypes::Interstitial),
                              [self = self()](std::shared_ptr<admob::InterstitialAd> ad,
                                              std::optional<admob::LoadAdError> error) {
                                CustomAdmob* a = self.get();
                                if (!a) return;
                                if (ad && !error)
                                  a->onLoaded(SupportedAdTypes::Interstitial, std::move(ad));
                                else
                                  a->onLoadFailed(SupportedAdTypes::Interstitial,
                                                  error ? *error : admob::LoadAdError{});
                              });
}

void CustomAdmob::LoadRewardedVideo() {
  if (rewardedVideoId.empty()) return;
  if (!adapter::online()) {
    isLockReloadReward = true;
    return;
  }
  AdapterHost* h = host();
  if (!h) return;
  h->HandleRewardedCallLoad(record("call_load", rewardedVideoId));
  logDebug("Admob Start Loading Rewarded Video");
  if (rewardedVideo) {
    rewardedVideo->destroy();
    rewardedVideo.reset();
  }
  h->HandleRewardedRequest(record("request", rewardedVideoId));
  admob::RewardedAd::load(rewardedVideoId, CreateRequest(SupportedAdTypes::Rewarded),
                          [self = self()](std::shared_ptr<admob::RewardedAd> ad,
                                          std::optional<admob::LoadAdError> error) {
                            CustomAdmob* a = self.get();
                            if (!a) return;
                            if (ad && !error)
                              a->onLoaded(SupportedAdTypes::Rewarded, std::move(ad));
                            else
                              a->onLoadFailed(SupportedAdTypes::Rewarded,
                                              error ? *error : admob::LoadAdError{});
                          });
}

void CustomAdmob::LoadAppOpenAd() {
  if (appOpenId.empty()) return;
  if (!adapter::online()) {
    isLockReloadAppOpen = true;
    return;
  }
  AdapterHost* h = host();
  if (!h) return;
  h->HandleAppOpenCallLoad(record("call_load", appOpenId));
  if (appOpenAd) {
    appOpenAd->destroy();
    appOpenAd.reset();
  }
  h->HandleAppOpenRequest(record("request", appOpenId));
  // The app-open request is plain and leaves the collapsible mark alone.
  admob::AppOpenAd::load(appOpenId, admob::AdRequest{},
                         [self = self()](std::shared_ptr<admob::AppOpenAd> ad,
                                         std::optional<admob::LoadAdError> error) {
                           CustomAdmob* a = self.get();
                           if (!a) return;
                           if (ad && !error)
                             a->onLoaded(SupportedAdTypes::AppOpen, std::move(ad));
                           else
                             a->onLoadFailed(SupportedAdTypes::AppOpen,
                                             error ? *error : admob::LoadAdError{});
                         });
}

template <class Ad>
void CustomAdmob::attachFullScreen(const std::shared_ptr<Ad>& ad, SupportedAdTypes format) {
  auto ref = self();
  ad->onAdPaid.subscribe([ref, format](const admob::AdValue& v) {
    if (CustomAdmob* a = ref.get()) a->onPaid(format, v);
  });
  ad->onAdFullScreenContentFailed.subscribe([ref, format](const admob::AdError& e) {
    if (CustomAdmob* a = ref.get()) a->onShowFailed(format, e.message);
  });
  ad->onAdFullScreenContentOpened.subscribe([ref, format] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    if (format == SupportedAdTypes::Interstitial) a->isInterShowCallback = true;
    if (format == SupportedAdTypes::Rewarded) a->isRewardShowCallback = true;
    if (format == SupportedAdTypes::AppOpen) {
      if (AdapterHost* h = a->host())
        h->HandleAppOpenOpen(a->record("open", a->appOpenId, a->adSourceNameAppOpen));
    }
  });
  ad->onAdFullScreenContentClosed.subscribe([ref, format] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    if (format == SupportedAdTypes::Interstitial) a->isInterCloseCallback = true;
    if (format == SupportedAdTypes::Rewarded) a->isRewardCloseCallback = true;
    if (format == SupportedAdTypes::AppOpen) a->onAppOpenClosed();
  });
  ad->onAdClicked.subscribe([ref, format] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    AdapterHost* h = a->host();
    if (!h) return;
    switch (format) {
      case SupportedAdTypes::Interstitial:
        a->logDebug("Admob InterstitialClicked");
        h->HandleInterstitialClicked(
            a->record("clicked", a->interstitialId, a->adSourceNameInterstitial));
        break;
      case SupportedAdTypes::Rewarded:
        a->logDebug("Admob OnAdClicked");
        h->HandleRewardedClicked(a->record("clicked", a->rewardedVideoId, a->adSourceNameRewarded));
        break;
      default:
        h->HandleAppOpenClicked(a->record("clicked", a->appOpenId, a->adSourceNameAppOpen));
        break;
    }
  });
}

void CustomAdmob::onLoaded(SupportedAdTypes format, std::shared_ptr<admob::FullScreenAd> ad) {
  AdapterHost* h = host();
  std::string source = sourceOf(ad->getResponseInfo());
  switch (format) {
    case SupportedAdTypes::Interstitial: {
      logDebug("Admob Interstitial Loaded");
      interstitial = std::static_pointer_cast<admob::InterstitialAd>(ad);
      attachFullScreen(interstitial, format);
      currentRetryInterstitial = 0;
      adSourceNameInterstitial = source;
      if (h) h->HandleInterstitialLoaded(record("loaded", interstitialId, source));
      break;
    }
    case SupportedAdTypes::Rewarded: {
      rewardedVideo = std::static_pointer_cast<admob::RewardedAd>(ad);
      logDebug("Admob Rewarded Video Loaded.");
      attachFullScreen(rewardedVideo, format);
      currentRetryRewardedVideo = 0;
      adSourceNameRewarded = source;
      if (h) h->HandleRewardedLoaded(record("loaded", rewardedVideoId, source));
      break;
    }
    default: {
      logDebug("App Open ad loaded. Please background the app and return.");
      appOpenAd = std::static_pointer_cast<admob::AppOpenAd>(ad);
      currentRetryAppOpen = 0;
      appOpenExpireTime =
          localNowMs() +
          std::chrono::duration_cast<std::chrono::milliseconds>(APPOPEN_TIMEOUT).count();
      attachFullScreen(appOpenAd, format);
      adSourceNameAppOpen = source;
      if (h) h->HandleAppOpenLoaded(record("loaded", appOpenId, source));
      break;
    }
  }
}

bool CustomAdmob::retry(std::int32_t& counter, float& reloadTime, bool& pending, const char* what) {
  if (counter >= maxRetryCount) return false;
  ++counter;
  logDebug(std::string("Admob RETRY ") + what + " " + std::to_string(counter));
  reloadTime = adapter::backOff(waitAdditionRetryLoadAd, counter);
  pending = true;
  return true;
}

void CustomAdmob::onLoadFailed(SupportedAdTypes format, const admob::LoadAdError& error) {
  AdapterHost* h = host();
  std::string description = error.toString();
  std::string response = error.responseInfo.toString();
  auto failed = [&](const std::string& unit, const std::string& source) {
    AdEventData d = record("load_failed", unit, source);
    d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
    return d;
  };
  switch (format) {
    case SupportedAdTypes::Interstitial:
      engine::console::info("Load error string: " + description);
      logDebug("Admob Interstitial Load Failed, Retry Number [" +
               std::to_string(currentRetryInterstitial) + "]");
      logDebug("Admob Interstitial -> Load error string: " + description);
      logDebug("Admob Interstitial -> Response info: " + response);
      if (h) h->HandleInterstitialLoadFailed(failed(interstitialId, adSourceNameInterstitial));
      retry(currentRetryInterstitial, reloadTimeOfInterstitial, interstitialFailedToLoad,
            "Interstitial");
      break;
    case SupportedAdTypes::Rewarded:
      logDebug("Admob Rewarded Video Load Failed, Retry Number [" +
               std::to_string(currentRetryRewardedVideo) + "]");
      logDebug("Admob Rewarded Video -> Load error string: " + description);
      logDebug("Admob Rewarded Video -> Response info: " + response);
      retry(currentRetryRewardedVideo, reloadTimeOfRewardVideo, rewardedVideoFailedToLoad,
            "Reward Video");
      if (h) h->HandleRewardedLoadFailed(failed(rewardedVideoId, adSourceNameRewarded));
      break;
    default:
      logDebug("App open ad failed to load with error: " + description);
      logDebug("Admob App Open Load Failed, Retry Number [" + std::to_string(currentRetryAppOpen) +
               "]");
      if (h) h->HandleAppOpenLoadFailed(failed(appOpenId, adSourceNameAppOpen));
      retry(currentRetryAppOpen, reloadTimeOfAppOpen, appOpenFailedToLoad, "App Open");
      break;
  }
}

// ---------------------------------------------------------------- availability and shows

bool CustomAdmob::IsAppOpenAvailable() {
  return appOpenAd && appOpenExpireTime && localNowMs() < *appOpenExpireTime;
}

bool CustomAdmob::IsRewardVideoAvailable() {
  return rewardedReady();
}

bool CustomAdmob::IsInterstitialAvailable() {
  return interstitialReady();
}

// An adapter that never started answers every show at once.
bool CustomAdmob::answerUninitialised() {
  return !initialized;
}

void CustomAdmob::ShowInterstitial(engine::Callback<> InterstitialClosed) {
  AdapterHost* h = host();
  if (!interstitialReady() || !h) {
    InterstitialClosed();
    return;
  }
  float t = adapter::now();
  AdEventData d = record("call_show", interstitialId);
  d.AdDistance = adapter::millisSince(timeShowInterstitial, t);
  h->HandleInterstitialCallShow(std::move(d));
  OnInterstitialClosed = std::move(InterstitialClosed);
  timeShowInterstitial = t;
  interstitial->show();
}

void CustomAdmob::ShowInterstitialWithPlacement(engine::Callback<> InterstitialClosed,
                                                std::string) {
  ShowInterstitial(std::move(InterstitialClosed));
}

void CustomAdmob::ShowInterstitialWithText(engine::Callback<std::string> InterstitialClosed) {
  if (!interstitialReady()) {
    InterstitialClosed(kNetworkName);
    return;
  }
  OnInterstitialClosedWithAdvertiser = std::move(InterstitialClosed);
  interstitial->show();
}

void CustomAdmob::ShowRewardVideo(engine::Callback<bool> CompleteMethod) {
  AdapterHost* h = host();
  if (answerUninitialised()) {
    CompleteMethod(false);
    return;
  }
  if (!rewardedReady() || !h) return;
  float t = adapter::now();
  AdEventData d = record("call_show", rewardedVideoId);
  d.AdDistance = adapter::millisSince(timeShowRewarded, t);
  h->HandleRewardedCallShow(std::move(d));
  timeShowRewarded = t;
  OnCompleteMethod = std::move(CompleteMethod);
  rewardedVideo->show([ref = self()](const admob::Reward&) {
    CustomAdmob* a = ref.get();
    if (!a) return;
    a->logDebug(a->describe() + "Admob Handle RewardedVideoWatched");
    a->isRewardEarnCallback = true;
  });
}

void CustomAdmob::ShowRewardVideo(engine::Callback<bool> CompleteMethod, std::string) {
  ShowRewardVideo(std::move(CompleteMethod));
}

void CustomAdmob::ShowAppOpenAd() {
  AdapterHost* h = host();
  if (!IsAppOpenAvailable() || !h) return;
  float t = adapter::now();
  AdEventData d = record("call_show", appOpenId);
  d.AdDistance = adapter::millisSince(timeShowAppOpen, t);
  h->HandleAppOpenCallShow(std::move(d));
  timeShowAppOpen = t;
  appOpenAd->show();
}

void CustomAdmob::ShowAppOpenAd(engine::Callback<> AppOpenAdClosed) {
  AdapterHost* h = host();
  if (answerUninitialised() || !h) {
    AppOpenAdClosed();
    return;
  }
  if (!IsAppOpenAvailable()) {
    // Runs at the next close or show failure; a caller waiting already is answered now.
    if (OnAppOpenAdClosed) adapter::callOnce(this, OnAppOpenAdClosed);
    OnAppOpenAdClosed = std::move(AppOpenAdClosed);
    return;
  }
  float t = adapter::now();
  AdEventData d = record("call_show", appOpenId);
  d.AdDistance = adapter::millisSince(timeShowAppOpen, t);
  h->HandleAppOpenCallShow(std::move(d));
  timeShowAppOpen = t;
  if (!appOpenAd->canShowAd()) {
    AppOpenAdClosed();  // refused by the SDK: the caller goes on
    return;
  }
  if (OnAppOpenAdClosed) adapter::callOnce(this, OnAppOpenAdClosed);
  OnAppOpenAdClosed = std::move(AppOpenAdClosed);
  appOpenAd->show();
}

// ---------------------------------------------------------------- SDK callbacks

void CustomAdmob::onPaid(SupportedAdTypes format, const admob::AdValue& value) {
  AdapterHost* h = host();
  const char* line = format == SupportedAdTypes::Interstitial ? "Interstitial"
                     : format == SupportedAdTypes::Rewarded   ? "Rewarded"
                     : format == SupportedAdTypes::Banner     ? "Banner"
                                                              : "App open ad";
  engine::console::info(std::string(line) + " received a paid event. (currency: " +
                        value.currencyCode + ", value: " + std::to_string(value.value));
  if (format == SupportedAdTypes::AppOpen) {
    if (!appOpenAd)
      engine::console::error("App Open Ad Is Null");
    else if (!appOpenAd->getResponseInfo())
      engine::console::error("App Open Ad Get Response Info Is Null");
  }
  const std::string& unit = format == SupportedAdTypes::Interstitial ? interstitialId
                            : format == SupportedAdTypes::Rewarded   ? rewardedVideoId
                            : format == SupportedAdTypes::Banner     ? bannerId
                                                                     : appOpenId;
  const std::string& source = format == SupportedAdTypes::Interstitial ? adSourceNameInterstitial
                              : format == SupportedAdTypes::Rewarded   ? adSourceNameRewarded
                              : format == SupportedAdTypes::Banner     ? adSourceNameBanner
                                                                       : adSourceNameAppOpen;
  float single = static_cast<float>(value.value) / 1000000.0f;
  AdPaidData paid;
  paid.DefaultValue = static_cast<double>(value.value);
  paid.Value = static_cast<double>(single);
  paid.MicroValue = static_cast<double>(value.value);
  paid.CurrencyCode = value.currencyCode;
  paid.Precision = admob::precisionName(value.precision);
  paid.Mediation = source;
  paid.AdUnit = unit;
  AdEventData d = record("paid", unit, source);
  d.AdPaidValue = paid.Value;
  switch (format) {
    case SupportedAdTypes::Interstitial:
      interstitialPaidData = paid;
      if (!h) return;
      h->HandlePaidEvent(SupportedAdvertisers::Admob, format, paid);
      h->HandleInterstitialPaid(std::move(d));
      break;
    case SupportedAdTypes::Rewarded:
      rewardedPaidData = paid;
      if (!h) return;
      h->HandlePaidEvent(SupportedAdvertisers::Admob, format, paid);
      h->HandleRewardedPaid(std::move(d));
      break;
    case SupportedAdTypes::Banner:
      bannerPaidData = paid;
      if (!h) return;
      h->HandlePaidEvent(SupportedAdvertisers::Admob, format, paid);
      h->HandleBannerPaid(std::move(d));
      break;
    default:
      appOpenPaidData = paid;
      if (!h) return;
      h->HandleAppOpenPaid(std::move(d));
      h->HandlePaidEvent(SupportedAdvertisers::Admob, format, paid);
      break;
  }
}

void CustomAdmob::InterstitialClosed() {
  logDebug("Admob Reload Interstitial");
  adapter::callOnce(this, OnInterstitialClosed);
  adapter::callOnce(this, OnInterstitialClosedWithAdvertiser, std::string(kNetworkName));
  float t = adapter::now();
  AdEventData d = record("closed", interstitialId, adSourceNameInterstitial);
  d.AdDuration = adapter::millisSince(timeShowInterstitial, t);
  if (AdapterHost* h = host()) h->HandleInterstitialClosed(std::move(d));
  timeShowInterstitial = t;
  LoadInterstitial();
}

void CustomAdmob::RewardedClosed() {
  logDebug("Admob OnAdClosed");
  float t = adapter::now();
  AdEventData d = record("closed", rewardedVideoId, adSourceNameRewarded);
  d.AdDuration = adapter::millisSince(timeShowRewarded, t);
  if (AdapterHost* h = host()) h->HandleRewardedClosed(std::move(d));
  timeShowRewarded = t;
  LoadRewardedVideo();
}

void CustomAdmob::RewardEarned() {
  engine::console::info("==> On Reward Ad Complete => ");
  logDebug("Admob RewardedVideoWatched");
  adapter::callOnce(this, OnCompleteMethod, true);
  adapter::callOnce(this, OnCompleteMethodWithAdvertiser, true, std::string(kNetworkName));
  if (AdapterHost* h = host())
    h->HandleRewardedRecieve(record("receive", rewardedVideoId, adSourceNameRewarded));
}

void CustomAdmob::onAppOpenClosed() {
  float t = adapter::now();
  AdEventData d = record("closed", appOpenId, adSourceNameAppOpen);
  d.AdDuration = adapter::millisSince(timeShowAppOpen, t);
  if (AdapterHost* h = host()) h->HandleAppOpenClosed(std::move(d));
  timeShowAppOpen = t;
  LoadAppOpenAd();
  adapter::callOnce(this, OnAppOpenAdClosed);
}

void CustomAdmob::onShowFailed(SupportedAdTypes format, const std::string& message) {
  AdapterHost* h = host();
  switch (format) {
    case SupportedAdTypes::Interstitial: {
      reloadTimeOfInterstitial = waitWaterfallLoadAd;
      interstitialFailedToLoad = true;
      adapter::callOnce(this, OnInterstitialClosed);
      adapter::callOnce(this, OnInterstitialClosedWithAdvertiser, std::string(kNetworkName));
      AdEventData d = record("show_failed", interstitialId, adSourceNameInterstitial);
      d.AdErrorMessage = AdapterHost::ConvertErrorMessage(message);
      if (h) h->HandleInterstitialShowFailed(std::move(d));
      break;
    }
    case SupportedAdTypes::Rewarded: {
      logDebug("Admob OnAdFailedToShow " + message);
      reloadTimeOfRewardVideo = waitWaterfallLoadAd;
      rewardedVideoFailedToLoad = true;
      AdEventData d = record("show_failed", rewardedVideoId, adSourceNameRewarded);
      d.AdErrorMessage = AdapterHost::ConvertErrorMessage(message);
      if (h) h->HandleRewardShowFailed(std::move(d));
      break;
    }
    default: {
      LoadAppOpenAd();
      adapter::callOnce(this, OnAppOpenAdClosed);
      AdEventData d = record("show_failed", appOpenId, adSourceNameAppOpen);
      d.AdErrorMessage = AdapterHost::ConvertErrorMessage(message);
      if (h) h->HandleAppOpenShowFailed(std::move(d));
      break;
    }
  }
}

// ---------------------------------------------------------------- per frame

void CustomAdmob::update() {
  auto schedule = [this](bool& pending, float delay, const char* method) {
    if (!pending) return;
    pending = false;
    invoke(method, delay);
  };
  schedule(interstitialFailedToLoad, reloadTimeOfInterstitial, "LoadInterstitial");
  schedule(rewardedVideoFailedToLoad, reloadTimeOfRewardVideo, "LoadRewardedVideo");
  schedule(appOpenFailedToLoad, reloadTimeOfAppOpen, "LoadAppOpenAd");
  schedule(nativeAdFailedToLoad, reloadTimeOfNativeAd, "LoadNativeAd");

  auto deferred = [](bool& flag) {
    if (!flag) return false;
    flag = false;
    return true;
  };
  if (deferred(isRewardCloseCallback)) RewardedClosed();
  if (deferred(isRewardShowCallback)) {
    logDebug("Admob OnAdOpening ");
    if (AdapterHost* h = host())
      h->HandleRewardedOpen(record("open", rewardedVideoId, adSourceNameRewarded));
  }
  if (deferred(isRewardEarnCallback)) RewardEarned();
  if (deferred(isInterShowCallback)) {
    if (AdapterHost* h = host())
      h->HandleInterstitialOpen(record("open", interstitialId, adSourceNameInterstitial));
  }
  if (deferred(isInterCloseCallback)) InterstitialClosed();
  if (deferred(isBannerLoadedCallback)) BannerLoaded();
  if (deferred(isBannerShowCallback)) BannerImpression();

  if (adapter::online()) {
    if (isLockReloadNatve) {
      isLockReloadNatve = false;
      if (!IsNativeAdAvailable()) LoadNativeAd();
    }
    if (isLockReloadInter) {
      isLockReloadInter = false;
      if (!interstitialReady()) LoadInterstitial();
    }
    if (isLockReloadReward) {
      isLockReloadReward = false;
      if (!rewardedReady()) LoadRewardedVideo();
    }
    if (isLockReloadAppOpen) {
      isLockReloadAppOpen = false;
      if (!IsAppOpenAvailable()) LoadAppOpenAd();
    }
  } else {
    currentRetryAppOpen = 0;
    currentRetryNativeAd = 0;
    currentRetryRewardedVideo = 0;
    currentRetryInterstitial = 0;
  }
}

void CustomAdmob::onApplicationFocus(bool focus) {
  if (!focus) return;
  if (!interstitialId.empty() && !interstitialReady() && currentRetryInterstitial == maxRetryCount)
    LoadInterstitial();
  if (!rewardedVideoId.empty() && !rewardedReady() && currentRetryRewardedVideo == maxRetryCount)
    LoadRewardedVideo();
  if (!appOpenId.empty() && !IsAppOpenAvailable() && currentRetryAppOpen == maxRetryCount)
    LoadAppOpenAd();
}

}  // namespace game
