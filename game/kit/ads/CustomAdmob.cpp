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

// Registers the four loaders under the names that kFormats holds in loadMethod. update() passes
// those names to invoke to run a delayed reload, so a format that is to be reloaded after a wait
// needs matching entries in both places.
void CustomAdmob::declareMethods(engine::MethodTable& t) {
  t.add("LoadInterstitial", &CustomAdmob::LoadInterstitial);
  t.add("LoadRewardedVideo", &CustomAdmob::LoadRewardedVideo);
  t.add("LoadAppOpenAd", &CustomAdmob::LoadAppOpenAd);
  t.add("LoadNativeAd", &CustomAdmob::LoadNativeAd);
}

namespace {

using Self = CustomAdmob;

// Works on the enum's numeric value: above 1 gives "1", everything else gives "0". The result
// therefore depends on the order of the enumerators.
std::string consentText(UserConsent c) {
  return static_cast<int>(c) > 1 ? "1" : "0";
}

// An ad can come without response info or without a loaded adapter; both give an empty source name
// instead of a null access.
std::string sourceOf(const admob::ResponseInfo* info) {
  if (!info || !info->loadedAdapterResponseInfo) return "";
  return info->loadedAdapterResponseInfo->adSourceName;
}

// Answers a format's waiting callers at its close or show failure.
void answerInterstitial(Self& a) {
  adapter::callOnce(&a, a.OnInterstitialClosed);
  adapter::callOnce(&a, a.OnInterstitialClosedWithAdvertiser, std::string(Self::kNetworkName));
}
void answerAppOpen(Self& a) {
  adapter::callOnce(&a, a.OnAppOpenAdClosed);
}

// One format: its state on the adapter, how it answers its callers and its debug texts.
// Null members: the format has no such step.
struct Format {
  SupportedAdTypes type;
  // Pointers to members let one set of steps serve several formats: this->*f.state picks the
  // format's own unit, source, retry count, lock, pending mark and show time.
  adapter::FormatState Self::*state;
  bool networkSource = false;  // its records name the network as their source
  // Where onPaid keeps the values of the format's latest paid event.
  std::optional<AdPaidData> Self::*paidData = nullptr;
  // The host's switch that holds the format back until the manual load; loadFirst reads it.
  bool AdapterHost::*loadManual = nullptr;
  bool Self::*openedFlag = nullptr;  // opened and closed wait for the next update (else
  bool Self::*closedFlag = nullptr;  // they are handled at once)
  bool (Self::*available)() = nullptr;
  // Called directly when a load is to start now; loadMethod names the same loader for reloads
  // after a wait.
  void (Self::*load)() = nullptr;
  const char* loadMethod = "";      // scheduled by name
  void (*answer)(Self&) = nullptr;  // the waiting callers
  bool answersAfterReload = false;  // at the close, after the reload (else first)
  bool paidRelayFirst = false;      // the "paid" relay goes before the booking
  bool plainRequest = false;        // its request has no extras
  bool retriesBeforeRelay = false;  // a load failure schedules its retry before its relay
  bool reloadsAtOnce = false;       // a show failure reloads at once (else after a wait)
  const char* loadLine = "";
  bool loadLineHasId = false;
  const char* loadedLine = "";
  const char* failedName = "";       // in "Admob ... Load Failed" lines
  const char* loadErrorLine = "";    // console line before the load error's description
  const char* failedFirstLine = "";  // debug line before the load error's description
  bool failedDetailLines = false;    // debug lines of the error and its response
  const char* retryName = "";        // in "Admob RETRY ..." lines
  const char* paidName = "";         // in the paid event's console line
  const char* openedLine = "";
  const char* clickedLine = "";
  const char* closedLine = "";
  const char* showFailedLine = "";  // followed by the error message
};

// Designated initialisers must follow the member order of Format. Fields left out keep their
// defaults: the banner row, for example, has no load step, so it must stay out of the orders and
// steps that call one.
const Format kFormats[] = {
    {.type = SupportedAdTypes::Interstitial,
     .state = &Self::interstitialState,
     .paidData = &Self::interstitialPaidData,
     .loadManual = &AdapterHost::interLoadManual,
     .openedFlag = &Self::isInterShowCallback,
     .closedFlag = &Self::isInterCloseCallback,
     .available = &Self::IsInterstitialAvailable,
     .load = &Self::LoadInterstitial,
     .loadMethod = "LoadInterstitial",
     .answer = &answerInterstitial,
     .loadLine = "Admob Start Loading Interstitial ID ",
     .loadLineHasId = true,
     .loadedLine = "Admob Interstitial Loaded",
     .failedName = "Interstitial",
     .loadErrorLine = "Load error string: ",
     .failedDetailLines = true,
     .retryName = "Interstitial",
     .paidName = "Interstitial",
     .clickedLine = "Admob InterstitialClicked",
     .closedLine = "Admob Reload Interstitial"},
    {.type = SupportedAdTypes::Rewarded,
     .state = &Self::rewardedState,
     .paidData = &Self::rewardedPaidData,
     .loadManual = &AdapterHost::rewardLoadManual,
     .openedFlag = &Self::isRewardShowCallback,
     .closedFlag = &Self::isRewardCloseCallback,
     .available = &Self::IsRewardVideoAvailable,
     .load = &Self::LoadRewardedVideo,
     .loadMethod = "LoadRewardedVideo",
     .retriesBeforeRelay = true,
     .loadLine = "Admob Start Loading Rewarded Video",
     .loadedLine = "Admob Rewarded Video Loaded.",
     .failedName = "Rewarded Video",
     .failedDetailLines = true,
     .retryName = "Reward Video",
     .paidName = "Rewarded",
     .openedLine = "Admob OnAdOpening ",
     .clickedLine = "Admob OnAdClicked",
     .closedLine = "Admob OnAdClosed",
     .showFailedLine = "Admob OnAdFailedToShow "},
    {.type = SupportedAdTypes::AppOpen,
     .state = &Self::appOpenState,
     .paidData = &Self::appOpenPaidData,
     .loadManual = &AdapterHost::appOpenLoadManual,
     .available = &Self::IsAppOpenAvailable,
     .load = &Self::LoadAppOpenAd,
     .loadMethod = "LoadAppOpenAd",
     .answer = &answerAppOpen,
     .answersAfterReload = true,
     .paidRelayFirst = true,
     .plainRequest = true,
     .reloadsAtOnce = true,
     .loadedLine = "App Open ad loaded. Please background the app and return.",
     .failedName = "App Open",
     .failedFirstLine = "App open ad failed to load with error: ",
     .retryName = "App Open",
     .paidName = "App open ad"},
    {.type = SupportedAdTypes::Native,
     .state = &Self::nativeState,
     .networkSource = true,
     .loadManual = &AdapterHost::nativeLoadManual,
     .available = &Self::IsNativeAdAvailable,
     .load = &Self::LoadNativeAd,
     .loadMethod = "LoadNativeAd",
     .retryName = "Native Ad"},
    {.type = SupportedAdTypes::Banner,
     .state = &Self::bannerState,
     .paidData = &Self::bannerPaidData,
     .paidName = "Banner"},
};

// A type without a row gets the first one, the interstitial, and would then work on that format's
// state. A new type therefore needs its own row before it is passed here.
const Format& format(SupportedAdTypes type) {
  for (const Format& f : kFormats)
    if (f.type == type) return f;
  return kFormats[0];
}

// Orders of the steps that go through several formats.
constexpr SupportedAdTypes kPendingOrder[] = {SupportedAdTypes::Interstitial,
                                              SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                                              SupportedAdTypes::Native};
// Each type listed here needs loadManual and load in its row, because loadFirst uses both without
// a null check.
constexpr SupportedAdTypes kFirstLoadOrder[] = {SupportedAdTypes::Native, SupportedAdTypes::AppOpen,
                                                SupportedAdTypes::Interstitial,
                                                SupportedAdTypes::Rewarded};
// Types listed here need available and load in their rows; onApplicationFocus calls both
// unchecked.
constexpr SupportedAdTypes kFocusOrder[] = {SupportedAdTypes::Interstitial,
                                            SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen};

}  // namespace

// ---------------------------------------------------------------- helpers

std::int64_t CustomAdmob::localNowMs() const {
  // Gives local time as Unix milliseconds plus the zone offset: an offset of 7200 seconds adds
  // 7,200,000. The offset is widened to 64 bits before it is multiplied. The app-open expiry is
  // both stored and compared on this scale, so the two sides must keep using this method.
  const auto& clock = engine::Engine::current().service<engine::Clock>();
  return clock.unixMilliseconds() + static_cast<std::int64_t>(clock.zoneOffsetSeconds()) * 1000;
}

AdEventData CustomAdmob::record(std::string action, const std::string& unit,
                                std::optional<std::string> source) const {
  return adapter::step(kNetworkName, std::move(action), unit, std::move(source));
}

// A step record of a format with its unit and source.
AdEventData CustomAdmob::record(std::string action, SupportedAdTypes type) const {
  const Format& f = format(type);
  auto& st = this->*f.state;
  // A full-screen format's source is set when an ad loads and is not cleared by a new request. A
  // "load_failed" record thus carries the source of the last ad that did load.
  return record(std::move(action), st.unit,
                f.networkSource ? std::string(kNetworkName) : st.source);
}

void CustomAdmob::logDebug(const std::string& line) const {
  if (debug) engine::console::info(line);
}

// A held pointer alone is not enough: after a show it stays set until the next load replaces it,
// so the SDK is asked as well.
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
  // Runs before the early return below, so a repeated call still goes through the host settings
  // although it starts nothing else.
  adapter::copyHostSettings(*this, h);
  if (initialized) return;
  logDebug("Admob Start Initialization");
  const PlatformSettings* android = androidSettings(platformSettings);
  if (!android) {
    engine::console::error("Admob has no Android platform settings; not started");
    // initialized stays false here, so a later call with usable settings can still start the
    // adapter.
    return;
  }
  bannerId = android->idBanner.id;
  interstitialId = android->idInterstitial.id;
  rewardedVideoId = android->idRewarded.id;
  appOpenId = android->idAppOpen.id;
  nativeId = android->idNative.id;
  // Remote ids replace the asset's ids one by one. An empty remote id leaves the asset's value in
  // place, so a partial remote set works; without a remote config or its AdMob key, all five stay
  // as they are. This has to be done before InitComplete starts the first loads, which read the
  // units.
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
  // Kept as text because CreateRequest sends it as an extra, beside the child-directed tags that
  // go into the global request configuration.
  designedForFamilies = directedForChildren ? "true" : "false";
  if (directedForChildren) {
    configuration.maxAdContentRating = admob::MaxAdContentRating::G;
    configuration.tagForChildDirectedTreatment = admob::TagForChildDirectedTreatment::True;
    configuration.tagForUnderAgeOfConsent = admob::TagForUnderAgeOfConsent::True;
  }
  configuration.testDeviceIds = {GetDeviceID(h && h->enableTestAllDevices)};
  admob::MobileAds::setRequestConfiguration(configuration);
  admob::MobileAds::setIosAppPauseOnBackground(true);
  // Has the SDK raise ad events on the main thread; the event handlers change the adapter's state
  // without any locking.
  admob::MobileAds::setRaiseAdEventsOnMainThread(true);
  logDebug("Admob Banner ID: " + bannerId);
  logDebug("Admob Interstitial ID: " + interstitialId);
  logDebug("Admob Rewarded Video ID: " + rewardedVideoId);
  logDebug("Admob App Open ID: " + appOpenId);
  logDebug("Admob Native Ad ID: " + nativeId);
  logDebug(std::string("Admob Directed for children: ") + adapter::boolText(directedForChildren));
  // CreateRequest reads both texts, so they are set before initialize, whose completion starts the
  // first loads.
  consent = consentText(consentValue);
  ccpaConsent = consentText(ccpaValue);
  // The callback looks the adapter up when it runs, so a completion that arrives after the adapter
  // is gone does nothing. The other SDK callbacks in here follow the same pattern.
  admob::MobileAds::initialize([self = self()](const admob::InitializationStatus& status) {
    if (CustomAdmob* a = self.get()) a->InitComplete(status);
  });
  // Marks that start-up was requested, not that it has finished. A second call made in between
  // therefore does not initialise the SDK again.
  initialized = true;
}

void CustomAdmob::InitComplete(const admob::InitializationStatus& status) {
  logDebug(describe() + " Init Complete: ");
  for (const auto& a : status.adapterStatuses)
    logDebug(a.className + " " + admob::adapterStateName(a.initializationState) + " " +
             a.description);
  AdapterHost* h = host();
  if (!h) return;
  // Lets the host release the held-back formats later. Without a host there is neither this
  // subscription nor a first load.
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
  for (SupportedAdTypes type : kFirstLoadOrder) {
    const Format& f = format(type);
    auto& st = this->*f.state;
    bool manualSwitch = h->*f.loadManual;
    if (st.unit.empty()) continue;
    // The two passes do not overlap while loadAdsType stays the same. With Automatic, the first
    // pass loads each format that has a unit, whatever its switch says, and the manual pass loads
    // none. With Manual and only interLoadManual set, the first pass loads native, app-open and
    // rewarded, and the manual pass loads the interstitial.
    if (manual ? h->loadAdsType == LoadAdsType::Manual && manualSwitch : automatic || !manualSwitch)
      (this->*f.load)();
  }
}

void CustomAdmob::ActionLoadAdsManual() {
  // Works once. The flag is set before loading, so repeated calls by the host do not throw away
  // ads from the first call and request them again.
  if (isCallActionLoadAds) return;
  isCallActionLoadAds = true;
  loadFirst(true);
}

admob::AdRequest CustomAdmob::CreateRequest(SupportedAdTypes type) {
  admob::AdRequest request;
  request.addExtra("npa", consent);
  request.addExtra("is_designed_for_families", designedForFamilies);
  request.addExtra("rdp", ccpaConsent);
  if (type == SupportedAdTypes::Banner && isCallLoadCollapsibleBanner) {
    AdapterHost* h = host();
    if (h && h->CanShowCollapsibleBanner()) {
      request.addExtra("collapsible",
                       h->adsBannerPosition == BannerPosition::Bottom ? "bottom" : "top");
      // Made at first need and then reused, so later collapsible requests send the same id for as
      // long as UUID stays set.
      if (UUID.empty()) UUID = engine::newGuid();
      request.addExtra("collapsible_request_id", UUID);
    }
  }
  // Cleared whatever type was built, so one marking covers at most one request. The mark has to be
  // set directly before the banner request it is meant for, with no other CreateRequest call in
  // between.
  isCallLoadCollapsibleBanner = false;
  return request;
}

void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
  // Changes only what later requests carry; ads already loaded are neither dropped nor reloaded.
  consent = consentText(consentValue);
  ccpaConsent = consentText(ccpaValue);
  engine::console::info("Admob Update consent to " + std::string(engine::enumName(consentValue)) +
                        " and CCPA " + std::string(engine::enumName(ccpaValue)));
}

// ---------------------------------------------------------------- full-screen loads

void CustomAdmob::LoadInterstitial() {
  loadFullScreen(SupportedAdTypes::Interstitial, &CustomAdmob::interstitial);
}

void CustomAdmob::LoadRewardedVideo() {
  loadFullScreen(SupportedAdTypes::Rewarded, &CustomAdmob::rewardedVideo);
}

void CustomAdmob::LoadAppOpenAd() {
  loadFullScreen(SupportedAdTypes::AppOpen, &CustomAdmob::appOpenAd);
}

// Starts a load and returns before its result is known. The outcome arrives in the callback, which
// passes it to onLoaded or onLoadFailed. The template keeps the concrete ad type for Ad::load and
// for the member that holds the ad; the later steps work on the common FullScreenAd.
template <class Ad>
void CustomAdmob::loadFullScreen(SupportedAdTypes type, std::shared_ptr<Ad> CustomAdmob::*held) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  const std::string& unit = st.unit;
  if (unit.empty()) return;
  if (!adapter::online()) {
    // Offline, nothing is requested or relayed and no retry is used up. The lock makes update()
    // try again once the device is online.
    st.lock = true;
    return;
  }
  AdapterHost* h = host();
  if (!h) return;
  const adapter::HostSteps& steps = adapter::hostSteps(type);
  adapter::relay(h, steps.callLoad, record("call_load", unit));
  if (*f.loadLine) logDebug(f.loadLine + (f.loadLineHasId ? unit : std::string()));
  // The old ad goes before the new request is made, so the format has nothing to show until the
  // new ad arrives, and a failed load leaves it empty.
  if (std::shared_ptr<Ad>& ad = this->*held) {
    ad->destroy();
    ad.reset();
  }
  adapter::relay(h, steps.request, record("request", unit));
  // A plain request leaves the collapsible mark alone.
  Ad::load(
      unit, f.plainRequest ? admob::AdRequest{} : CreateRequest(type),
      [self = self(), type, held](std::shared_ptr<Ad> ad, std::optional<admob::LoadAdError> error) {
        CustomAdmob* a = self.get();
        if (!a) return;
        // Success needs an ad and no error. A result with neither becomes a default LoadAdError,
        // so the failure path with its retry still runs.
        if (!ad || error) {
          a->onLoadFailed(type, error ? *error : admob::LoadAdError{});
          return;
        }
        // Stored before onLoaded relays "loaded", so a listener that checks availability or shows
        // the ad straight away finds it.
        a->*held = ad;
        a->onLoaded(type, ad);
      });
}

// Handlers belong to one ad object, so each newly loaded ad has to pass through here. Interstitial
// and rewarded have flags in their rows, and their opened and closed events wait for update();
// app-open has none and is handled inside the event.
void CustomAdmob::attachFullScreen(const std::shared_ptr<admob::FullScreenAd>& ad,
                                   SupportedAdTypes type) {
  auto ref = self();
  ad->onAdPaid.subscribe([ref, type](const admob::AdValue& v) {
    if (CustomAdmob* a = ref.get()) a->onPaid(type, v);
  });
  ad->onAdFullScreenContentFailed.subscribe([ref, type](const admob::AdError& e) {
    if (CustomAdmob* a = ref.get()) a->onShowFailed(type, e.message);
  });
  ad->onAdFullScreenContentOpened.subscribe([ref, type] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    if (bool Self::*flag = format(type).openedFlag)
      a->*flag = true;
    else
      a->opened(type);
  });
  ad->onAdFullScreenContentClosed.subscribe([ref, type] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    if (bool Self::*flag = format(type).closedFlag)
      a->*flag = true;
    else
      a->closed(type);
  });
  ad->onAdClicked.subscribe([ref, type] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    AdapterHost* h = a->host();
    if (!h) return;
    if (const char* line = format(type).clickedLine; *line) a->logDebug(line);
    adapter::relay(h, adapter::hostSteps(type).clicked, a->record("clicked", type));
  });
}

void CustomAdmob::onLoaded(SupportedAdTypes type, std::shared_ptr<admob::FullScreenAd> ad) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  logDebug(f.loadedLine);
  // A successful load gives the format its full number of retries back.
  st.retries = 0;
  // An app-open ad's lifetime counts from its load, not from a show. The timeout is converted to
  // milliseconds to match localNowMs().
  if (type == SupportedAdTypes::AppOpen)
    appOpenExpireTime =
        localNowMs() +
        std::chrono::duration_cast<std::chrono::milliseconds>(APPOPEN_TIMEOUT).count();
  // Handlers are attached before "loaded" is relayed, so a listener that shows the ad at once
  // misses none of its events.
  attachFullScreen(ad, type);
  // Must come before the relay below, because record() reads the source from the state.
  st.source = sourceOf(ad->getResponseInfo());
  adapter::relay(host(), adapter::hostSteps(type).loaded, record("loaded", type));
}

// Schedules a reload of the format while retries remain.
bool CustomAdmob::retry(SupportedAdTypes type) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  std::int32_t& counter = st.retries;
  // With a maxRetryCount of 3, say, three failures in a row schedule reloads with counts 1, 2 and
  // 3, and the fourth returns false. The count then stays at the limit, which onApplicationFocus
  // looks for, until a successful load or an offline frame sets it to 0.
  if (counter >= maxRetryCount) return false;
  ++counter;
  logDebug(std::string("Admob RETRY ") + f.retryName + " " + std::to_string(counter));
  st.reloadTime = adapter::backOff(waitAdditionRetryLoadAd, counter);
  // Leaves the scheduling to update(), so invoke is called from the frame update and not from
  // inside the SDK's load callback.
  st.pending = true;
  return true;
}

void CustomAdmob::onLoadFailed(SupportedAdTypes type, const admob::LoadAdError& error) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  AdapterHost* h = host();
  std::string description = error.toString();
  std::string name = std::string("Admob ") + f.failedName;
  if (*f.loadErrorLine) engine::console::info(f.loadErrorLine + description);
  if (*f.failedFirstLine) logDebug(f.failedFirstLine + description);
  // Prints the count before this failure raises it, so the first failure after a success shows 0.
  logDebug(name + " Load Failed, Retry Number [" + std::to_string(st.retries) + "]");
  if (f.failedDetailLines) {
    logDebug(name + " -> Load error string: " + description);
    logDebug(name + " -> Response info: " + error.responseInfo.toString());
  }
  AdEventData d = record("load_failed", type);
  d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
  // The row picks the order: rewarded schedules its retry before listeners hear of the failure,
  // the others afterwards. Only one of the two calls may run, since each one uses up a retry.
  if (f.retriesBeforeRelay) retry(type);
  adapter::relay(h, adapter::hostSteps(type).loadFailed, std::move(d));
  if (!f.retriesBeforeRelay) retry(type);
}

// ---------------------------------------------------------------- availability and shows

bool CustomAdmob::IsAppOpenAvailable() {
  // Checks that an ad is held and has not expired, but does not ask the SDK; the show with a
  // callback asks canShowAd() itself. The expiry is empty until the first app-open load, hence the
  // test before it is read.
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

// Relays "call_show" with the milliseconds since the format's last show or close, then
// stamps it.
void CustomAdmob::callShow(SupportedAdTypes type, AdapterHost& h) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  // One clock reading serves both the distance and the new stamp. A show 2.5 seconds after the
  // format's last close reports 2500.
  float t = adapter::now();
  AdEventData d = record("call_show", st.unit);
  d.AdDistance = adapter::millisSince(st.timeShow, t);
  adapter::relay(&h, adapter::hostSteps(type).callShow, std::move(d));
  // Stamped only after the distance is taken from the old value; closed() measures the ad's
  // duration from this stamp.
  st.timeShow = t;
}

void CustomAdmob::ShowInterstitial(engine::Callback<> InterstitialClosed) {
  AdapterHost* h = host();
  // With no ad ready or no host, the caller is answered at once and nothing is relayed. Otherwise
  // the answer comes through answerInterstitial, at the close or at a show failure.
  if (!interstitialReady() || !h) {
    InterstitialClosed();
    return;
  }
  callShow(SupportedAdTypes::Interstitial, *h);
  // Kept before show(), so a failure reported during that call already finds the callback.
  OnInterstitialClosed = std::move(InterstitialClosed);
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
  // Held apart from the plain callback. answerInterstitial goes through both and passes the
  // network's name to this one.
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
  callShow(SupportedAdTypes::Rewarded, *h);
  OnCompleteMethod = std::move(CompleteMethod);
  rewardedVideo->show([ref = self()](const admob::Reward&) {
    CustomAdmob* a = ref.get();
    if (!a) return;
    a->logDebug(a->describe() + "Admob Handle RewardedVideoWatched");
    // Only raises a flag; update() runs RewardEarned, so the caller's completion code runs in the
    // frame update and not inside the SDK callback.
    a->isRewardEarnCallback = true;
  });
}

void CustomAdmob::ShowRewardVideo(engine::Callback<bool> CompleteMethod, std::string) {
  ShowRewardVideo(std::move(CompleteMethod));
}

void CustomAdmob::ShowAppOpenAd() {
  AdapterHost* h = host();
  if (!IsAppOpenAvailable() || !h) return;
  callShow(SupportedAdTypes::AppOpen, *h);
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
  // Relayed before the SDK's own check, so "call_show" is also reported for a show that the SDK
  // then refuses.
  callShow(SupportedAdTypes::AppOpen, *h);
  if (!appOpenAd->canShowAd()) {
    AppOpenAdClosed();  // refused by the SDK: the caller goes on
    return;
  }
  // An earlier caller that still waits is answered before its callback is overwritten; otherwise
  // it would not hear back.
  if (OnAppOpenAdClosed) adapter::callOnce(this, OnAppOpenAdClosed);
  OnAppOpenAdClosed = std::move(AppOpenAdClosed);
  appOpenAd->show();
}

// ---------------------------------------------------------------- SDK callbacks

void CustomAdmob::onPaid(SupportedAdTypes type, const admob::AdValue& value) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  AdapterHost* h = host();
  engine::console::info(std::string(f.paidName) + " received a paid event. (currency: " +
                        value.currencyCode + ", value: " + std::to_string(value.value));
  // These checks only write to the console; the event is handled in the same way whatever they
  // find.
  if (type == SupportedAdTypes::AppOpen) {
    if (!appOpenAd)
      engine::console::error("App Open Ad Is Null");
    else if (!appOpenAd->getResponseInfo())
      engine::console::error("App Open Ad Get Response Info Is Null");
  }
  const std::string& unit = st.unit;
  const std::string& source = st.source;
  // The SDK reports micro-units: 1,500,000 becomes 1.5 of the currency. DefaultValue and
  // MicroValue keep the raw number, while Value and the step record's AdPaidValue carry the
  // converted one.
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
  // The type's row needs a paidData member here, as interstitial, rewarded, app-open and banner
  // have. The values are kept even without a host; the booking and the relay need one.
  this->*f.paidData = paid;
  if (!h) return;
  // The record is moved into the relay, so just one of the two relay calls may run. App-open
  // relays before HandlePaidEvent, the other formats after it.
  if (f.paidRelayFirst) adapter::relay(h, adapter::hostSteps(type).paid, std::move(d));
  h->HandlePaidEvent(SupportedAdvertisers::Admob, type, paid);
  if (!f.paidRelayFirst) adapter::relay(h, adapter::hostSteps(type).paid, std::move(d));
}

void CustomAdmob::opened(SupportedAdTypes type) {
  if (const char* line = format(type).openedLine; *line) logDebug(line);
  adapter::relay(host(), adapter::hostSteps(type).open, record("open", type));
}

// The row decides when callers hear of the close. Interstitial callers are answered first, before
// the relay and the reload; app-open callers come last, when the reload has already been started.
// Rewarded has no answer step here, as its callers are answered in RewardEarned. The type's row
// must have a load step, which is called without a check.
void CustomAdmob::closed(SupportedAdTypes type) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  if (*f.closedLine) logDebug(f.closedLine);
  if (f.answer && !f.answersAfterReload) f.answer(*this);
  float t = adapter::now();
  AdEventData d = record("closed", type);
  d.AdDuration = adapter::millisSince(st.timeShow, t);
  adapter::relay(host(), adapter::hostSteps(type).closed, std::move(d));
  // Stamped again at the close, so the next "call_show" reports the time since this close and not
  // since the show began.
  st.timeShow = t;
  (this->*f.load)();
  if (f.answer && f.answersAfterReload) f.answer(*this);
}

void CustomAdmob::RewardEarned() {
  engine::console::info("==> On Reward Ad Complete => ");
  logDebug("Admob RewardedVideoWatched");
  // Both kinds of caller are answered before the host gets its "receive" record.
  adapter::callOnce(this, OnCompleteMethod, true);
  adapter::callOnce(this, OnCompleteMethodWithAdvertiser, true, std::string(kNetworkName));
  if (AdapterHost* h = host())
    h->HandleRewardedRecieve(record("receive", SupportedAdTypes::Rewarded));
}

void CustomAdmob::onShowFailed(SupportedAdTypes type, const std::string& message) {
  const Format& f = format(type);
  auto& st = this->*f.state;
  if (*f.showFailedLine) logDebug(f.showFailedLine + message);
  // App-open reloads at once, while interstitial and rewarded wait for waitWaterfallLoadAd and
  // reload through update(). Unlike retry(), neither way raises the retry count.
  if (f.reloadsAtOnce) {
    (this->*f.load)();
  } else {
    st.reloadTime = waitWaterfallLoadAd;
    st.pending = true;
  }
  // A failed show also ends the wait of the callers, so they are answered here and not left until
  // some later close.
  if (f.answer) f.answer(*this);
  AdEventData d = record("show_failed", type);
  d.AdErrorMessage = AdapterHost::ConvertErrorMessage(message);
  adapter::relay(host(), adapter::hostSteps(type).showFailed, std::move(d));
}

// ---------------------------------------------------------------- per frame

void CustomAdmob::update() {
  for (SupportedAdTypes type : kPendingOrder) {
    const Format& f = format(type);
    auto& st = this->*f.state;
    bool& pending = st.pending;
    if (!pending) continue;
    // Turns one pending mark into one delayed load. Left set, the mark would schedule the loader
    // again on each following frame.
    pending = false;
    invoke(f.loadMethod, st.reloadTime);
  }

  // Clears the flag before the handler runs, so the same event raised again during the handler is
  // not wiped out.
  auto deferred = [](bool& flag) {
    if (!flag) return false;
    flag = false;
    return true;
  };
  if (deferred(isRewardCloseCallback)) closed(SupportedAdTypes::Rewarded);
  if (deferred(isRewardShowCallback)) opened(SupportedAdTypes::Rewarded);
  if (deferred(isRewardEarnCallback)) RewardEarned();
  if (deferred(isInterShowCallback)) opened(SupportedAdTypes::Interstitial);
  if (deferred(isInterCloseCallback)) closed(SupportedAdTypes::Interstitial);
  if (deferred(isBannerLoadedCallback)) BannerLoaded();
  if (deferred(isBannerShowCallback)) BannerImpression();

  // Reloads of locked formats: native, interstitial, rewarded, app-open.
  constexpr SupportedAdTypes kLockOrder[] = {SupportedAdTypes::Native,
                                             SupportedAdTypes::Interstitial,
                                             SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen};
  // Asked once per frame, so the four formats act on the same answer.
  bool online = adapter::online();
  for (SupportedAdTypes type : kLockOrder) {
    const Format& f = format(type);
    auto& st = this->*f.state;
    if (!online) {
      // Failures before or during an outage do not count against the format: it has its full
      // retries when the connection returns. Its lock stays set meanwhile.
      st.retries = 0;
      continue;
    }
    bool& lock = st.lock;
    if (!lock) continue;
    // Cleared before the load, because loadFullScreen sets it again if the device has gone offline
    // in the meantime. It is also dropped without a load when an ad is available already.
    lock = false;
    if (!(this->*f.available)()) (this->*f.load)();
  }
}

void CustomAdmob::onApplicationFocus(bool focus) {
  if (!focus) return;
  for (SupportedAdTypes type : kFocusOrder) {
    const Format& f = format(type);
    auto& st = this->*f.state;
    // Coming back to the foreground gives a format that has reached its retry limit another load.
    // The count is not reset, so a further failure schedules nothing and the next attempt comes
    // with the next focus. Formats below the limit are left to their scheduled reloads.
    if (!st.unit.empty() && !(this->*f.available)() && st.retries == maxRetryCount)
      (this->*f.load)();
  }
}

}  // namespace game
