#include "game/kit/ads/CustomAppLovin.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/TextParts.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/ads/AdapterSteps.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "sdk/max/MaxSdk.h"

namespace game {

namespace max = sdk::max;

void CustomAppLovin::declareMethods(engine::MethodTable& t) {
  t.add("LoadInterstitial", &CustomAppLovin::LoadInterstitial);
  t.add("LoadRewardedVideo", &CustomAppLovin::LoadRewardedVideo);
  t.add("LoadAppOpenAd", &CustomAppLovin::LoadAppOpenAd);
}

namespace {

engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

}  // namespace

// ---------------------------------------------------------------- helpers

AdEventData CustomAppLovin::record(std::string action, const std::string& unit,
                                   std::optional<std::string> source) const {
  return adapter::step(kNetworkName, std::move(action), unit, std::move(source));
}

void CustomAppLovin::logDebug(const std::string& line) const {
  if (debug) engine::console::info(line);
}

std::string CustomAppLovin::GetDeviceID(bool enableTestAllDevice) {
  return adapter::testDeviceId(enableTestAllDevice);
}

// ---------------------------------------------------------------- start-up

void CustomAppLovin::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                   const std::vector<PlatformSettings>& platformSettings) {
  AdapterHost* h = host();
  if (h) {
    debug = h->debug;
    maxRetryCount = h->maxRetryLoadAd;
    waitAdditionRetryLoadAd = h->waitAdditionRetryLoadAd;
  }
  consent = consentValue;
  ccpaConsent = ccpaValue;
  if (initialized) return;
  if (debug) max::MaxSdk::setVerboseLogging(true);
  const PlatformSettings* android = androidSettings(platformSettings);
  if (!android || android->appId.id.empty()) {
    engine::console::error(!android ? "AppLovin has no Android platform settings; not started"
                                    : "AppLovin has no SDK key; not started");
    return;
  }
  // The key is a secret: only its start is shown.
  const std::string& key = android->appId.id;
  engine::console::info("APPID: " + engine::maskSecret(key));
  directedForChildren = android->directedForChildren;
  bannerId = android->idBanner.id;
  interstitialId = android->idInterstitial.id;
  rewardedVideoId = android->idRewarded.id;
  appOpenId = android->idAppOpen.id;
  mrecId = android->idMrec.id;
  max::MaxSdkCallbacks::get().onSdkInitializedEvent.subscribe(
      [ref = self()](const max::SdkConfiguration& c) {
        if (CustomAppLovin* a = ref.get()) a->ApplovinInitialized(c);
      });
  if (const OrvRemoteConfig* rc = OrvFirebase::RemoteConfig(); rc && rc->ApplovinKey) {
    const AdKey& k = *rc->ApplovinKey;
    if (!k.interstitial_id.empty()) interstitialId = k.interstitial_id;
    if (!k.banner_id.empty()) bannerId = k.banner_id;
    if (!k.rewarded_id.empty()) rewardedVideoId = k.rewarded_id;
    if (!k.app_open_id.empty()) appOpenId = k.app_open_id;
    if (!k.mrec_id.empty()) mrecId = k.mrec_id;
  }
  max::MaxSdk::setTestDeviceAdvertisingIdentifiers({GetDeviceID(h && h->enableTestAllDevices)});
  max::MaxSdk::setSdkKey(key);
  max::MaxSdk::initializeSdk();
  if (h && h->enableAppLovinMediationsDebug) max::MaxSdk::setCreativeDebuggerEnabled(true);
  logDebug(adapterText() + " Start Initialization");
  logDebug(adapterText() + " SDK key: " + engine::maskSecret(key));
  logDebug("Applovin Banner ID: " + bannerId);
  logDebug("Admob Interstitial ID: " + interstitialId);
  logDebug("Applovin Rewarded Video ID: " + rewardedVideoId);
  logDebug("Applovin App Open ID: " + appOpenId);
  initialized = true;
}

void CustomAppLovin::ApplovinInitialized(const max::SdkConfiguration&) {
  AdapterHost* h = host();
  logDebug(adapterText() + " Init Complete");
  // The debugger covers the game: only in debug, and only when asked for.
  if (debug && h && h->enableAppLovinMediationsDebug) max::MaxSdk::showMediationDebugger();
  max::MaxSdk::setHasUserConsent(consent == UserConsent::Unset || consent == UserConsent::Accept);
  max::MaxSdk::setIsAgeRestrictedUser(directedForChildren);
  max::MaxSdk::setDoNotSell(ccpaConsent == UserConsent::Deny);
  if (!h) return;
  h->ActionLoadAdManual.subscribe([ref = self()] {
    if (CustomAppLovin* a = ref.get()) a->ActionLoadAdsManual();
  });
  if (!bannerId.empty()) attachBanner();
  bool automatic = h->loadAdsType == LoadAdsType::Automatic;
  if (!appOpenId.empty() && (automatic || !h->appOpenLoadManual)) {
    attach(Format::AppOpen);
    LoadAppOpenAd();
  }
  if (!interstitialId.empty() && (automatic || !h->interLoadManual)) {
    attach(Format::Interstitial);
    LoadInterstitial();
  }
  if (!rewardedVideoId.empty() && (automatic || !h->rewardLoadManual)) {
    attach(Format::Rewarded);
    LoadRewardedVideo();
  }
  // Medium rectangles are never requested; their handlers would do nothing.
  if (!mrecId.empty() && (automatic || !h->mrecLoadManual)) mrecAttached_ = true;
}

void CustomAppLovin::ActionLoadAdsManual() {
  if (isCallActionLoadAds) return;
  isCallActionLoadAds = true;
  AdapterHost* h = host();
  if (!h || h->loadAdsType != LoadAdsType::Manual) return;
  if (!mrecId.empty()) mrecAttached_ = true;
  if (!appOpenId.empty() && h->appOpenLoadManual) {
    attach(Format::AppOpen);
    LoadAppOpenAd();
  }
  if (!interstitialId.empty() && h->interLoadManual) {
    attach(Format::Interstitial);
    LoadInterstitial();
  }
  if (!rewardedVideoId.empty() && h->rewardLoadManual) {
    attach(Format::Rewarded);
    LoadRewardedVideo();
  }
}

void CustomAppLovin::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
  max::MaxSdk::setHasUserConsent(consentValue == UserConsent::Unset ||
                                 consentValue == UserConsent::Accept);
  max::MaxSdk::setDoNotSell(ccpaValue == UserConsent::Deny);
}

void CustomAppLovin::ShowBuiltInConsentWindow(engine::Callback<>) {
  logDebug("ShowBuiltInConsentWindow Not supported on " + std::string(kNetworkName));
}

bool CustomAppLovin::ConsentWasSet(const std::string& key) const {
  return store().has(key);
}
bool CustomAppLovin::GDPRConsentWasSet() const {
  return ConsentWasSet(consentKey(MobileAdsConstants::UserConsent));
}
bool CustomAppLovin::CCPAConsentWasSet() const {
  return ConsentWasSet(consentKey(MobileAdsConstants::CcpaConsent));
}
int CustomAppLovin::GetConsent(const std::string& key) const {
  return store().getInt(key);
}
int CustomAppLovin::GetGDPRConsent() const {
  return GetConsent(consentKey(MobileAdsConstants::UserConsent));
}
int CustomAppLovin::GetCCPAConsent() const {
  return GetConsent(consentKey(MobileAdsConstants::CcpaConsent));
}
void CustomAppLovin::SetGDPRConsent(bool accept) {
  store().setInt(consentKey(MobileAdsConstants::UserConsent), accept ? 1 : 2);
  max::MaxSdk::setHasUserConsent(accept);
}
void CustomAppLovin::SetCCPAConsent(bool accept) {
  store().setInt(consentKey(MobileAdsConstants::CcpaConsent), accept ? 1 : 2);
  max::MaxSdk::setDoNotSell(!accept);
}

// ---------------------------------------------------------------- full-screen formats

void CustomAppLovin::attach(Format format) {
  int i = static_cast<int>(format);
  if (attached_[i]) return;
  attached_[i] = true;
  auto& cb = max::MaxSdkCallbacks::get();
  max::FullScreenCallbacks& events = format == Format::AppOpen        ? cb.appOpen
                                     : format == Format::Interstitial ? cb.interstitial
                                                                      : cb.rewarded;
  SupportedAdTypes type = format == Format::AppOpen        ? SupportedAdTypes::AppOpen
                          : format == Format::Interstitial ? SupportedAdTypes::Interstitial
                                                           : SupportedAdTypes::Rewarded;
  auto ref = self();
  events.onAdLoadedEvent.subscribe([ref, format](const std::string&, const max::AdInfo& info) {
    if (CustomAppLovin* a = ref.get()) a->onLoaded(format, info);
  });
  events.onAdLoadFailedEvent.subscribe(
      [ref, format](const std::string&, const max::ErrorInfo& error) {
        if (CustomAppLovin* a = ref.get()) a->onLoadFailed(format, error);
      });
  events.onAdDisplayedEvent.subscribe([ref, format](const std::string&, const max::AdInfo&) {
    if (CustomAppLovin* a = ref.get()) a->onDisplayed(format);
  });
  events.onAdDisplayFailedEvent.subscribe(
      [ref, format](const std::string&, const max::ErrorInfo& error, const max::AdInfo& info) {
        if (CustomAppLovin* a = ref.get()) a->onDisplayFailed(format, error, info);
      });
  events.onAdHiddenEvent.subscribe([ref, format](const std::string&, const max::AdInfo&) {
    if (CustomAppLovin* a = ref.get()) a->onHidden(format);
  });
  events.onAdClickedEvent.subscribe([ref, format](const std::string&, const max::AdInfo&) {
    if (CustomAppLovin* a = ref.get()) a->onClicked(format);
  });
  events.onAdRevenuePaidEvent.subscribe([ref, type](const std::string&, const max::AdInfo& info) {
    if (CustomAppLovin* a = ref.get()) a->onRevenue(type, info);
  });
  if (format == Format::Rewarded)
    cb.rewarded.onAdReceivedRewardEvent.subscribe([ref](const std::string&, const max::Reward&,
                                                        const max::AdInfo&) {
      CustomAppLovin* a = ref.get();
      if (!a) return;
      a->logDebug(a->adapterText() + " rewarded video was completed");
      a->rewardedVideoCompleted = true;
      if (AdapterHost* h = a->host())
        h->HandleRewardedRecieve(a->record("receive", a->rewardedVideoId, a->adSourceNameRewarded));
    });
}

bool CustomAppLovin::ready(Format format) const {
  switch (format) {
    case Format::AppOpen:
      return !appOpenId.empty() && max::MaxSdk::isAppOpenAdReady(appOpenId);
    case Format::Interstitial:
      return !interstitialId.empty() && max::MaxSdk::isInterstitialReady(interstitialId);
    default:
      return !rewardedVideoId.empty() && max::MaxSdk::isRewardedAdReady(rewardedVideoId);
  }
}

bool CustomAppLovin::IsAppOpenAvailable() {
  return ready(Format::AppOpen);
}
bool CustomAppLovin::IsRewardVideoAvailable() {
  return ready(Format::Rewarded);
}
bool CustomAppLovin::IsInterstitialAvailable() {
  return ready(Format::Interstitial);
}

void CustomAppLovin::LoadAppOpenAd() {
  load(Format::AppOpen);
}
void CustomAppLovin::LoadInterstitial() {
  load(Format::Interstitial);
}
void CustomAppLovin::LoadRewardedVideo() {
  load(Format::Rewarded);
}

void CustomAppLovin::load(Format format) {
  const std::string& unit = format == Format::AppOpen        ? appOpenId
                            : format == Format::Interstitial ? interstitialId
                                                             : rewardedVideoId;
  if (unit.empty()) return;
  if (!adapter::online()) {
    switch (format) {
      case Format::AppOpen:
        retryNumberAppOpen = 0;
        isLockReloadAppOpen = true;
        break;
      case Format::Interstitial:
        retryNumberInterstitial = 0;
        isLockReloadInter = true;
        break;
      case Format::Rewarded:
        retryNumberRewarded = 0;
        isLockReloadReward = true;
        break;
    }
    return;
  }
  AdapterHost* h = host();
  if (!h) return;
  switch (format) {
    case Format::AppOpen:
      h->HandleAppOpenCallLoad(record("call_load", unit));
      h->HandleAppOpenRequest(record("request", unit));
      max::MaxSdk::loadAppOpenAd(unit);
      break;
    case Format::Interstitial:
      h->HandleInterstitialCallLoad(record("call_load", unit));
      logDebug(adapterText() + " Load Interstitial");
      h->HandleInterstitialRequest(record("request", unit));
      max::MaxSdk::loadInterstitial(unit);
      break;
    case Format::Rewarded:
      h->HandleRewardedCallLoad(record("call_load", unit));
      logDebug(adapterText() + " Load Rewarded Video");
      h->HandleRewardedRequest(record("request", unit));
      max::MaxSdk::loadRewardedAd(unit);
      break;
  }
}

void CustomAppLovin::onLoaded(Format format, const max::AdInfo& info) {
  AdapterHost* h = host();
  switch (format) {
    case Format::AppOpen:
      logDebug(adapterText() + " app open was successfully loaded");
      retryNumberAppOpen = 0;
      adSourceNameAppOpen = info.networkName;
      if (h) h->HandleAppOpenLoaded(record("loaded", appOpenId, adSourceNameAppOpen));
      break;
    case Format::Interstitial:
      logDebug(adapterText() + " interstitial ad was loaded");
      retryNumberInterstitial = 0;
      adSourceNameInterstitial = info.networkName;
      if (h)
        h->HandleInterstitialLoaded(record("loaded", interstitialId, adSourceNameInterstitial));
      break;
    case Format::Rewarded:
      logDebug(adapterText() + " rewarded video was successfully loaded");
      retryNumberRewarded = 0;
      adSourceNameRewarded = info.networkName;
      if (h) h->HandleRewardedLoaded(record("loaded", rewardedVideoId, adSourceNameRewarded));
      break;
  }
}

void CustomAppLovin::onLoadFailed(Format format, const max::ErrorInfo& error) {
  AdapterHost* h = host();
  std::string code = max::errorCodeName(error.code);
  std::int32_t* counter = nullptr;
  float* reloadTime = nullptr;
  const char* method = nullptr;
  const char* retryLine = nullptr;
  const std::string* unit = nullptr;
  const std::string* source = nullptr;
  switch (format) {
    case Format::AppOpen:
      logDebug(adapterText() + " App Open failed to load " + code + " " + error.message);
      logDebug("MAX App Open Load Failed, Retry Number [" + std::to_string(retryNumberAppOpen) +
               "]");
      counter = &retryNumberAppOpen, reloadTime = &reloadTimeOfAppOpen, method = "LoadAppOpenAd",
      retryLine = "MAX RETRY App Open ", unit = &appOpenId, source = &adSourceNameAppOpen;
      break;
    case Format::Interstitial:
      logDebug(adapterText() + " interstitial ad failed to load: " + code);
      logDebug("MAX Interstitial Load Failed, Retry Number [" +
               std::to_string(retryNumberInterstitial) + "]");
      counter = &retryNumberInterstitial, reloadTime = &reloadTimeOfInterstitial,
      method = "LoadInterstitial", retryLine = "MAX RETRY Interstitial ", unit = &interstitialId,
      source = &adSourceNameInterstitial;
      break;
    case Format::Rewarded:
      logDebug(adapterText() + " rewarded video failed to load " + code + " " + error.message);
      logDebug("MAX Rewarded Video Load Failed, Retry Number [" +
               std::to_string(retryNumberRewarded) + "]");
      counter = &retryNumberRewarded, reloadTime = &reloadTimeOfRewardVideo,
      method = "LoadRewardedVideo", retryLine = "MAX RETRY Reward Video ", unit = &rewardedVideoId,
      source = &adSourceNameRewarded;
      break;
  }
  AdEventData d = record("load_failed", *unit, *source);
  d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
  if (h) {
    switch (format) {
      case Format::AppOpen:
        engine::guarded(this, [&] { h->HandleAppOpenLoadFailed(std::move(d)); });
        break;
      case Format::Interstitial:
        h->HandleInterstitialLoadFailed(std::move(d));
        break;
      case Format::Rewarded:
        h->HandleRewardedLoadFailed(std::move(d));
        break;
    }
  }
  if (*counter >= maxRetryCount) return;
  ++*counter;
  logDebug(retryLine + std::to_string(*counter));
  *reloadTime = adapter::backOff(waitAdditionRetryLoadAd, *counter, 20.0f);
  invoke(method, *reloadTime);
}

void CustomAppLovin::onRevenue(SupportedAdTypes type, const max::AdInfo& info) {
  AdapterHost* h = host();
  const std::string& unit = type == SupportedAdTypes::AppOpen        ? appOpenId
                            : type == SupportedAdTypes::Interstitial ? interstitialId
                            : type == SupportedAdTypes::Rewarded     ? rewardedVideoId
                                                                     : bannerId;
  const std::string& source = type == SupportedAdTypes::AppOpen        ? adSourceNameAppOpen
                              : type == SupportedAdTypes::Interstitial ? adSourceNameInterstitial
                              : type == SupportedAdTypes::Rewarded     ? adSourceNameRewarded
                                                                       : adSourceNameBanner;
  if (type == SupportedAdTypes::Interstitial || type == SupportedAdTypes::Rewarded)
    logDebug(adapterText() + " revenue " + std::to_string(info.revenue) + " countryCode " +
             max::MaxSdk::getSdkConfiguration().countryCode + " networkName " + info.networkName +
             " adUnitIdentifier " + info.adUnitIdentifier + " placement " + info.placement);
  if (type == SupportedAdTypes::Banner) logDebug(adapterText() + " banner ad revenue paid");
  AdEventData d = record("paid", unit, source);
  d.AdPaidValue = info.revenue;
  AdPaidData paid;
  paid.DefaultValue = info.revenue;
  paid.Value = info.revenue;
  paid.MicroValue = info.revenue * 1000000.0;
  paid.CurrencyCode = "USD";
  paid.Precision = info.revenuePrecision;
  paid.AdUnit = info.adUnitIdentifier;
  paid.Mediation = info.networkName;
  if (!h) return;
  switch (type) {
    case SupportedAdTypes::AppOpen:
      h->HandleAppOpenPaid(std::move(d));
      break;
    case SupportedAdTypes::Interstitial:
      h->HandleInterstitialPaid(std::move(d));
      break;
    case SupportedAdTypes::Rewarded:
      h->HandleRewardedPaid(std::move(d));
      break;
    default:
      d.AdPlacement = std::string(engine::enumName(h->adsBannerPosition));
      h->HandleBannerPaid(std::move(d));
      break;
  }
  h->HandlePaidEvent(SupportedAdvertisers::AppLovin, type, paid);
}

void CustomAppLovin::showFullScreen(Format format, const std::string& placement) {
  if (format == Format::AppOpen)
    max::MaxSdk::showAppOpenAd(appOpenId, placement);
  else if (format == Format::Interstitial)
    max::MaxSdk::showInterstitial(interstitialId, placement);
  else
    max::MaxSdk::showRewardedAd(rewardedVideoId, placement);
}

void CustomAppLovin::ShowInterstitial(engine::Callback<> InterstitialClosed) {
  ShowInterstitialWithPlacement(std::move(InterstitialClosed), "");
}

void CustomAppLovin::ShowInterstitialWithPlacement(engine::Callback<> InterstitialClosed,
                                                   std::string adsPlacement) {
  AdapterHost* h = host();
  if (!initialized || !h) {
    InterstitialClosed();
    return;
  }
  float t = adapter::now();
  AdEventData d = record("call_show", interstitialId, adSourceNameInterstitial);
  d.AdDistance = adapter::millisSince(timeShowInterstitial, t);
  h->HandleInterstitialCallShow(std::move(d));
  timeShowInterstitial = t;
  if (!ready(Format::Interstitial)) {
    InterstitialClosed();
    return;
  }
  OnInterstitialClosed = std::move(InterstitialClosed);
  showFullScreen(Format::Interstitial, adsPlacement);
}

void CustomAppLovin::ShowInterstitialWithText(engine::Callback<std::string> InterstitialClosed) {
  if (!ready(Format::Interstitial)) {
    InterstitialClosed(kNetworkName);
    return;
  }
  OnInterstitialClosedWithAdvertiser = std::move(InterstitialClosed);
  showFullScreen(Format::Interstitial, "");
}

void CustomAppLovin::ShowRewardVideo(engine::Callback<bool> CompleteMethod) {
  ShowRewardVideo(std::move(CompleteMethod), "");
}

void CustomAppLovin::ShowRewardVideo(engine::Callback<bool> CompleteMethod,
                                     std::string adsPlacement) {
  AdapterHost* h = host();
  if (!initialized || !h) {
    CompleteMethod(false);
    return;
  }
  float t = adapter::now();
  AdEventData d = record("call_show", rewardedVideoId, adSourceNameRewarded);
  d.AdDistance = adapter::millisSince(timeShowRewarded, t);
  h->HandleRewardedCallShow(std::move(d));
  timeShowRewarded = t;
  if (!ready(Format::Rewarded)) return;  // no reward, no answer
  OnCompleteMethod = std::move(CompleteMethod);
  rewardedVideoCompleted = false;
  showFullScreen(Format::Rewarded, adsPlacement);
}

void CustomAppLovin::ShowAppOpenAd() {
  AdapterHost* h = host();
  if (!ready(Format::AppOpen) || !h) return;
  float t = adapter::now();
  AdEventData d = record("call_show", appOpenId, adSourceNameAppOpen);
  d.AdDistance = adapter::millisSince(timeShowAppOpen, t);
  h->HandleAppOpenCallShow(std::move(d));
  timeShowAppOpen = t;
  showFullScreen(Format::AppOpen, "");
}

void CustomAppLovin::ShowAppOpenAd(engine::Callback<> AppOpenAdClosed) {
  AdapterHost* h = host();
  if (!initialized || !h) {
    AppOpenAdClosed();
    return;
  }
  // A caller still waiting is answered before another takes its place.
  if (OnAppOpenAdClosed) {
    adapter::callOnce(this, OnAppOpenAdClosed);
  }
  OnAppOpenAdClosed = std::move(AppOpenAdClosed);
  if (!ready(Format::AppOpen)) return;  // runs at the next close or display failure
  float t = adapter::now();
  AdEventData d = record("call_show", appOpenId, adSourceNameAppOpen);
  d.AdDistance = adapter::millisSince(timeShowAppOpen, t);
  h->HandleAppOpenCallShow(std::move(d));
  timeShowAppOpen = t;
  showFullScreen(Format::AppOpen, "");
}

void CustomAppLovin::onDisplayed(Format format) {
  AdapterHost* h = host();
  if (!h) return;
  switch (format) {
    case Format::AppOpen:
      h->HandleAppOpenOpen(record("open", appOpenId, adSourceNameAppOpen));
      break;
    case Format::Interstitial:
      logDebug(adapterText() + " interstitial ad was Show");
      h->HandleInterstitialOpen(record("open", interstitialId, adSourceNameInterstitial));
      break;
    case Format::Rewarded:
      logDebug(adapterText() + " rewarded video displayed");
      h->HandleRewardedOpen(record("open", rewardedVideoId, adSourceNameRewarded));
      break;
  }
}

void CustomAppLovin::onClicked(Format format) {
  AdapterHost* h = host();
  if (!h) return;
  switch (format) {
    case Format::AppOpen:
      logDebug(adapterText() + " app open clicked");
      h->HandleAppOpenClicked(record("clicked", appOpenId, adSourceNameAppOpen));
      break;
    case Format::Interstitial:
      h->HandleInterstitialClicked(record("clicked", interstitialId, adSourceNameInterstitial));
      break;
    case Format::Rewarded:
      logDebug(adapterText() + " rewarded video clicked");
      h->HandleRewardedClicked(record("clicked", rewardedVideoId, adSourceNameRewarded));
      break;
  }
}

void CustomAppLovin::onDisplayFailed(Format format, const max::ErrorInfo& error,
                                     const max::AdInfo& info) {
  AdapterHost* h = host();
  std::string code = max::errorCodeName(error.code);
  auto failed = [&](const std::string& unit, const std::string& source) {
    AdEventData d = record("show_failed", unit, source);
    d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
    return d;
  };
  switch (format) {
    case Format::AppOpen: {
      adSourceNameAppOpen = info.networkName;
      if (h) h->HandleAppOpenShowFailed(failed(appOpenId, adSourceNameAppOpen));
      adapter::callOnce(this, OnAppOpenAdClosed);
      LoadAppOpenAd();
      break;
    }
    case Format::Interstitial: {
      logDebug(adapterText() + " interstitial ad failed to display: " + code);
      adSourceNameInterstitial = info.networkName;
      if (h) h->HandleInterstitialShowFailed(failed(interstitialId, adSourceNameInterstitial));
      LoadInterstitial();
      adapter::callOnce(this, OnInterstitialClosed);
      adapter::callOnce(this, OnInterstitialClosedWithAdvertiser, std::string(kNetworkName));
      break;
    }
    case Format::Rewarded:
      logDebug(adapterText() + " rewarded video failed to display " + code + " " + error.message);
      adSourceNameRewarded = info.networkName;
      if (h) h->HandleRewardShowFailed(failed(rewardedVideoId, adSourceNameRewarded));
      LoadRewardedVideo();
      break;
  }
}

void CustomAppLovin::onHidden(Format format) {
  AdapterHost* h = host();
  float t = adapter::now();
  switch (format) {
    case Format::AppOpen: {
      AdEventData d = record("closed", appOpenId, adSourceNameAppOpen);
      d.AdDuration = adapter::millisSince(timeShowAppOpen, t);
      if (h) h->HandleAppOpenClosed(std::move(d));
      timeShowAppOpen = t;
      adapter::callOnce(this, OnAppOpenAdClosed);
      LoadAppOpenAd();
      break;
    }
    case Format::Interstitial: {
      logDebug(adapterText() + " interstitial ad was closed");
      AdEventData d = record("closed", interstitialId, adSourceNameInterstitial);
      d.AdDuration = adapter::millisSince(timeShowInterstitial, t);
      if (h) h->HandleInterstitialClosed(std::move(d));
      timeShowInterstitial = t;
      adapter::callOnce(this, OnInterstitialClosed);
      adapter::callOnce(this, OnInterstitialClosedWithAdvertiser, std::string(kNetworkName));
      LoadInterstitial();
      break;
    }
    case Format::Rewarded: {
      logDebug(adapterText() + " rewarded video was closed");
      bool completed = rewardedVideoCompleted;
      adapter::callOnce(this, OnCompleteMethod, completed);
      adapter::callOnce(this, OnCompleteMethodWithAdvertiser, completed, std::string(kNetworkName));
      AdEventData d = record("closed", rewardedVideoId, adSourceNameRewarded);
      d.AdDuration = adapter::millisSince(timeShowRewarded, t);
      if (h) h->HandleRewardedClosed(std::move(d));
      timeShowRewarded = t;
      LoadRewardedVideo();
      break;
    }
  }
}

// ---------------------------------------------------------------- per frame

void CustomAppLovin::update() {
  if (adapter::online()) {
    if (isLockReloadInter) {
      isLockReloadInter = false;
      if (!ready(Format::Interstitial)) LoadInterstitial();
    }
    if (isLockReloadReward) {
      isLockReloadReward = false;
      if (!ready(Format::Rewarded)) LoadRewardedVideo();
    }
    if (isLockReloadAppOpen) {
      isLockReloadAppOpen = false;
      if (!ready(Format::AppOpen)) LoadAppOpenAd();
    }
  } else {
    retryNumberInterstitial = 0;
    retryNumberRewarded = 0;
    retryNumberAppOpen = 0;
  }
}

void CustomAppLovin::onApplicationFocus(bool focus) {
  if (!focus) return;
  if (!ready(Format::Interstitial) && retryNumberInterstitial == maxRetryCount) LoadInterstitial();
  if (!ready(Format::Rewarded) && retryNumberRewarded == maxRetryCount) LoadRewardedVideo();
  if (!ready(Format::AppOpen) && retryNumberAppOpen == maxRetryCount) LoadAppOpenAd();
}

// ---------------------------------------------------------------- banner

void CustomAppLovin::answerDisplay(bool shown) {
  auto cb = std::move(DisplayResult);
  DisplayResult = nullptr;
  cb(shown);
}

void CustomAppLovin::attachBanner() {
  if (bannerAttached_) return;
  bannerAttached_ = true;
  auto& events = max::MaxSdkCallbacks::get().banner;
  auto ref = self();
  events.onAdLoadedEvent.subscribe([ref](const std::string&, const max::AdInfo& info) {
    CustomAppLovin* a = ref.get();
    if (!a) return;
    a->logDebug(a->adapterText() + " banner ad loaded");
    a->logDebug(a->adapterText() + " banner ad shown");
    a->answerDisplay(true);
    a->adSourceNameBanner = info.networkName;
    if (AdapterHost* h = a->host()) {
      AdEventData d = a->record("loaded", a->bannerId, a->adSourceNameBanner);
      d.AdPlacement = std::string(engine::enumName(h->adsBannerPosition));
      h->HandleBannerLoaded(std::move(d));
    }
  });
  events.onAdLoadFailedEvent.subscribe([ref](const std::string&, const max::ErrorInfo& error) {
    CustomAppLovin* a = ref.get();
    if (!a) return;
    a->logDebug(a->adapterText() + " banner ad failed to load " + max::errorCodeName(error.code) +
                " " + error.message);
    a->answerDisplay(false);
    if (AdapterHost* h = a->host()) {
      AdEventData d = a->record("load_failed", a->bannerId, a->adSourceNameBanner);
      d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
      d.AdPlacement = std::string(engine::enumName(h->adsBannerPosition));
      h->HandleBannerLoadFailed(std::move(d));
    }
  });
  events.onAdClickedEvent.subscribe([ref](const std::string&, const max::AdInfo&) {
    CustomAppLovin* a = ref.get();
    if (!a) return;
    a->logDebug(a->adapterText() + " banner ad clicked");
    if (AdapterHost* h = a->host()) {
      std::string placement(engine::enumName(h->adsBannerPosition));
      AdEventData clicked = a->record("clicked", a->bannerId, a->adSourceNameBanner);
      clicked.AdPlacement = placement;
      h->HandleBannerClicked(std::move(clicked));
      AdEventData opened = a->record("opened", a->bannerId, a->adSourceNameBanner);
      opened.AdPlacement = placement;
      h->HandleBannerOpen(std::move(opened));
    }
  });
  events.onAdRevenuePaidEvent.subscribe([ref](const std::string&, const max::AdInfo& info) {
    if (CustomAppLovin* a = ref.get()) a->onRevenue(SupportedAdTypes::Banner, info);
  });
}

void CustomAppLovin::ShowBanner(engine::Callback<bool> result) {
  DisplayResult = std::move(result);
  bannerUsed = true;
  if (bannerId.empty()) {
    answerDisplay(false);  // no unit: the facade moves on
    return;
  }
  AdapterHost* h = host();
  LoadBanner(h ? h->adsBannerPosition : BannerPosition::Bottom);
  if (isCalledCreateBanner) max::MaxSdk::showBanner(bannerId);  // none made while offline
}

void CustomAppLovin::LoadBanner(BannerPosition position) {
  AdapterHost* h = host();
  if (bannerId.empty() || !adapter::online() || !h) return;
  std::string placement(engine::enumName(position));
  AdEventData load = record("load", bannerId);
  load.AdPlacement = placement;
  h->HandleBannerCallLoad(std::move(load));
  if (isCalledCreateBanner) return;
  isCalledCreateBanner = true;
  max::MaxSdk::createBanner(bannerId, position == BannerPosition::Top
                                          ? max::BannerPosition::TopCenter
                                          : max::BannerPosition::BottomCenter);
  if (h->adsBannerType == BannerType::Banner) {
    max::MaxSdk::setBannerExtraParameter(bannerId, "adaptive_banner", "false");
    max::MaxSdk::setBannerWidth(bannerId, max::MaxSdkUtils::isTablet() ? 480.0f : 320.0f);
  }
  max::MaxSdk::setBannerPlacement(bannerId, kBannerPlacement);
  AdEventData create = record("create", bannerId);
  create.AdPlacement = placement;
  h->HandleBannerRequest(std::move(create));
  max::MaxSdk::setBannerBackgroundColor(bannerId, engine::Color(0, 0, 0, 1));
}

void CustomAppLovin::HideBanner() {
  if (bannerId.empty()) return;
  engine::guarded(this, [&] { max::MaxSdk::hideBanner(bannerId); });
}

void CustomAppLovin::DestroyBanner() {
  engine::guarded(this, [&] { max::MaxSdk::destroyBanner(bannerId); });
}

}  // namespace game
