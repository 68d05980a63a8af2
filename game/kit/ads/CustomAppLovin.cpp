/*
 * Runs MAX ads for the game, covering interstitial, rewarded and app-open full-screen ads plus a
 * banner, and reports their steps to a host object. InitializeAds gathers unit ids and starts the
 * SDK, whose completion event reaches ApplovinInitialized to send consent flags, subscribe
 * handlers and begin the first loads. The full-screen formats share one set of methods driven by
 * the kFullScreens table, with per-format state kept on the adapter. A show method stores the
 * caller's callback, a later SDK event answers it, and a close starts the next load. Failed loads
 * are retried after a delay, while update and onApplicationFocus revive loads stopped by a lost
 * connection or spent retries.
 */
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

// The strings here are what onLoadFailed hands to invoke for a delayed reload. They must match the
// loadMethod texts in kFullScreens exactly, so rename both together.
void CustomAppLovin::declareMethods(engine::MethodTable& t) {
  t.add("LoadInterstitial", &CustomAppLovin::LoadInterstitial);
  t.add("LoadRewardedVideo", &CustomAppLovin::LoadRewardedVideo);
  t.add("LoadAppOpenAd", &CustomAppLovin::LoadAppOpenAd);
}

namespace {

// Looked up on each call, so nothing here holds a store that belongs to an earlier Engine.
engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

}  // namespace

// ---------------------------------------------------------------- helpers

AdEventData CustomAppLovin::record(std::string action, const std::string& unit,
                                   std::optional<std::string> source) const {
  // Every AdEventData in this adapter is built through here, which is how all of them carry
  // kNetworkName. Callers leave the source out for steps that come before an ad has arrived, such
  // as "call_load" and "request".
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
  adapter::copyHostSettings(*this, h);
  // Settings and consent are taken over before the initialized check, so a repeated call still
  // refreshes them without starting the SDK twice. ApplovinInitialized reads these two fields
  // later, when the SDK reports back.
  consent = consentValue;
  ccpaConsent = ccpaValue;
  if (initialized) return;
  if (debug) max::MaxSdk::setVerboseLogging(true);
  const PlatformSettings* android = androidSettings(platformSettings);
  // Both refusals leave initialized false, so a later call with complete settings can still start
  // the SDK.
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
  // Subscribed before initializeSdk so that the completion event cannot be missed. The early
  // returns above come first, so a refused start leaves no handler behind to run twice after a
  // later success.
  max::MaxSdkCallbacks::get().onSdkInitializedEvent.subscribe(
      [ref = self()](const max::SdkConfiguration& c) {
        if (CustomAppLovin* a = ref.get()) a->ApplovinInitialized(c);
      });
  // Remote ids replace the platform ids one by one, and an empty remote field keeps the local
  // value. With a remote banner_id of "b2" and an empty mrec_id, the banner uses "b2" and the
  // medium rectangle keeps its platform id. This has to finish before the SDK starts, because
  // ApplovinInitialized decides from these ids what to attach and load.
  if (const OrvRemoteConfig* rc = OrvFirebase::RemoteConfig(); rc && rc->ApplovinKey) {
    const AdKey& k = *rc->ApplovinKey;
    if (!k.interstitial_id.empty()) interstitialId = k.interstitial_id;
    if (!k.banner_id.empty()) bannerId = k.banner_id;
    if (!k.rewarded_id.empty()) rewardedVideoId = k.rewarded_id;
    if (!k.app_open_id.empty()) appOpenId = k.app_open_id;
    if (!k.mrec_id.empty()) mrecId = k.mrec_id;
  }
  // Test devices and the key are set before initializeSdk because the SDK takes them into account
  // while starting.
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
  // Means that the start was requested, not that it has completed. The show methods therefore
  // check ready() as well as this flag.
  initialized = true;
}

void CustomAppLovin::ApplovinInitialized(const max::SdkConfiguration&) {
  AdapterHost* h = host();
  logDebug(adapterText() + " Init Complete");
  // The debugger covers the game: only in debug, and only when asked for.
  if (debug && h && h->enableAppLovinMediationsDebug) max::MaxSdk::showMediationDebugger();
  // Consent, age and sale flags are sent before the loads below, so the first ad requests already
  // go out under them. An Unset consent is passed on as given, while the sale opt-out needs an
  // explicit Deny.
  max::MaxSdk::setHasUserConsent(consent == UserConsent::Unset || consent == UserConsent::Accept);
  max::MaxSdk::setIsAgeRestrictedUser(directedForChildren);
  max::MaxSdk::setDoNotSell(ccpaConsent == UserConsent::Deny);
  // Without a host no handlers are attached and nothing is loaded; load() would return early as
  // well.
  if (!h) return;
  // Lets the host trigger the manual load. The handler holds a self() reference instead of this,
  // so it does nothing once the adapter is gone.
  h->ActionLoadAdManual.subscribe([ref = self()] {
    if (CustomAppLovin* a = ref.get()) a->ActionLoadAdsManual();
  });
  // Only the banner's handlers are set up here. The banner itself is created by the first
  // LoadBanner call that gets past its checks.
  if (!bannerId.empty()) attachBanner();
  loadFullScreens(*h, false);
  // Medium rectangles are never requested; their handlers would do nothing.
  if (!mrecId.empty() && (h->loadAdsType == LoadAdsType::Automatic || !h->mrecLoadManual))
    mrecAttached_ = true;
}

void CustomAppLovin::ActionLoadAdsManual() {
  // Runs once per adapter. The flag is set before the host and load type are examined, so the
  // first call uses up the single run even when it returns just after.
  if (isCallActionLoadAds) return;
  isCallActionLoadAds = true;
  AdapterHost* h = host();
  if (!h || h->loadAdsType != LoadAdsType::Manual) return;
  if (!mrecId.empty()) mrecAttached_ = true;
  loadFullScreens(*h, true);
}

// Passes new choices straight to the SDK with the same mapping as ApplovinInitialized. It changes
// neither the consent fields nor the stored values; SetGDPRConsent and SetCCPAConsent do the
// storing.
void CustomAppLovin::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
  max::MaxSdk::setHasUserConsent(consentValue == UserConsent::Unset ||
                                 consentValue == UserConsent::Accept);
  max::MaxSdk::setDoNotSell(ccpaValue == UserConsent::Deny);
}

void CustomAppLovin::ShowBuiltInConsentWindow(engine::Callback<>) {
  logDebug("ShowBuiltInConsentWindow Not supported on " + std::string(kNetworkName));
}

// Tells whether an answer was stored at all, which the number from GetConsent alone may not show.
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
  // Stored as 1 for accepted and 2 for refused, which is what GetGDPRConsent later returns.
  store().setInt(consentKey(MobileAdsConstants::UserConsent), accept ? 1 : 2);
  max::MaxSdk::setHasUserConsent(accept);
}
void CustomAppLovin::SetCCPAConsent(bool accept) {
  store().setInt(consentKey(MobileAdsConstants::CcpaConsent), accept ? 1 : 2);
  // The SDK flag has the opposite sense to the answer: accept = false stores 2 and sets
  // do-not-sell to true.
  max::MaxSdk::setDoNotSell(!accept);
}

// ---------------------------------------------------------------- full-screen formats

namespace {

using Self = CustomAppLovin;

// Answers a format's waiting callers; `completed` is the reward outcome.
void answerAppOpen(Self& a, bool) {
  adapter::callOnce(&a, a.OnAppOpenAdClosed);
}
// There are two slots because ShowInterstitialWithPlacement and ShowInterstitialWithText keep
// callbacks of different signatures. Both are handled here, since the SDK's close event does not
// tell which method opened the ad.
void answerInterstitial(Self& a, bool) {
  adapter::callOnce(&a, a.OnInterstitialClosed);
  adapter::callOnce(&a, a.OnInterstitialClosedWithAdvertiser, std::string(Self::kNetworkName));
}
void answerRewarded(Self& a, bool completed) {
  adapter::callOnce(&a, a.OnCompleteMethod, completed);
  adapter::callOnce(&a, a.OnCompleteMethodWithAdvertiser, completed,
                    std::string(Self::kNetworkName));
}

// One full-screen format: its state on the adapter, its SDK calls, how it answers its
// callers and its debug texts (after the adapter's text, or named in "MAX ..." lines).
struct FullScreen {
  SupportedAdTypes type;
  // A pointer to member, so one constant table can serve any adapter; it is applied as
  // this->*f.state.
  adapter::FormatState Self::*state;
  bool AdapterHost::*loadManual;
  // Must equal a name registered in declareMethods, because the delayed reload is found by this
  // string alone.
  const char* loadMethod;  // scheduled by name
  // A function and not a reference, so building the table during static initialisation does not
  // touch MaxSdkCallbacks::get().
  max::FullScreenCallbacks& (*events)();
  bool (*ready)(const std::string&);
  void (*load)(const std::string&);
  void (*show)(const std::string&, const std::string&);
  void (*answer)(Self&, bool completed);
  // The four flags below keep the formats' differences in callback order out of the shared
  // handlers. onDisplayFailed reads the first two, onHidden the third and onLoadFailed the last.
  bool answersShowFailure = false;            // the callers hear of a display failure
  bool answersBeforeReloadOnFailure = false;  // ... before the reload (else after it)
  bool answersBeforeClosedRelay = false;      // the callers hear of the close before "closed"
  bool guardsLoadFailed = false;              // a failing "load_failed" relay is caught
  // An empty text suppresses the log line for load, displayed, clicked, display failure and
  // hidden. loadedLine and loadFailedLine are logged without that test, so a new row needs both.
  const char* loadLine = "";
  const char* loadedLine = "";
  const char* loadFailedLine = "";
  bool loadFailedLineHasMessage = false;
  const char* failedName = "";
  const char* retryName = "";
  const char* displayedLine = "";
  const char* clickedLine = "";
  const char* displayFailedLine = "";
  bool displayFailedLineHasMessage = false;
  const char* hiddenLine = "";
};

// Row order matters: a row's position is its slot in attached_, loadFullScreens loads in this
// order, and the first row is the fallback of fullScreen(). A new row also needs a slot in
// attached_ and an entry in kReloadOrder.
const FullScreen kFullScreens[] = {
    {.type = SupportedAdTypes::AppOpen,
     .state = &Self::appOpenState,
     .loadManual = &AdapterHost::appOpenLoadManual,
     .loadMethod = "LoadAppOpenAd",
     .events = []() -> max::FullScreenCallbacks& { return max::MaxSdkCallbacks::get().appOpen; },
     .ready = &max::MaxSdk::isAppOpenAdReady,
     .load = &max::MaxSdk::loadAppOpenAd,
     .show = &max::MaxSdk::showAppOpenAd,
     .answer = &answerAppOpen,
     .answersShowFailure = true,
     .answersBeforeReloadOnFailure = true,
     .guardsLoadFailed = true,
     .loadedLine = " app open was successfully loaded",
     .loadFailedLine = " App Open failed to load ",
     .loadFailedLineHasMessage = true,
     .failedName = "App Open",
     .retryName = "App Open",
     .clickedLine = " app open clicked"},
    {.type = SupportedAdTypes::Interstitial,
     .state = &Self::interstitialState,
     .loadManual = &AdapterHost::interLoadManual,
     .loadMethod = "LoadInterstitial",
     .events = []() -> max::FullScreenCallbacks& {
       return max::MaxSdkCallbacks::get().interstitial;
     },
     .ready = &max::MaxSdk::isInterstitialReady,
     .load = &max::MaxSdk::loadInterstitial,
     .show = &max::MaxSdk::showInterstitial,
     .answer = &answerInterstitial,
     .answersShowFailure = true,
     .loadLine = " Load Interstitial",
     .loadedLine = " interstitial ad was loaded",
     .loadFailedLine = " interstitial ad failed to load: ",
     .failedName = "Interstitial",
     .retryName = "Interstitial",
     .displayedLine = " interstitial ad was Show",
     .displayFailedLine = " interstitial ad failed to display: ",
     .hiddenLine = " interstitial ad was closed"},
    {.type = SupportedAdTypes::Rewarded,
     .state = &Self::rewardedState,
     .loadManual = &AdapterHost::rewardLoadManual,
     .loadMethod = "LoadRewardedVideo",
     .events = []() -> max::FullScreenCallbacks& { return max::MaxSdkCallbacks::get().rewarded; },
     .ready = &max::MaxSdk::isRewardedAdReady,
     .load = &max::MaxSdk::loadRewardedAd,
     .show = &max::MaxSdk::showRewardedAd,
     .answer = &answerRewarded,
     .answersBeforeClosedRelay = true,
     .loadLine = " Load Rewarded Video",
     .loadedLine = " rewarded video was successfully loaded",
     .loadFailedLine = " rewarded video failed to load ",
     .loadFailedLineHasMessage = true,
     .failedName = "Rewarded Video",
     .retryName = "Reward Video",
     .displayedLine = " rewarded video displayed",
     .clickedLine = " rewarded video clicked",
     .displayFailedLine = " rewarded video failed to display ",
     .displayFailedLineHasMessage = true,
     .hiddenLine = " rewarded video was closed"},
};

// The reloads' order: interstitial, rewarded, app-open.
const SupportedAdTypes kReloadOrder[] = {SupportedAdTypes::Interstitial, SupportedAdTypes::Rewarded,
                                         SupportedAdTypes::AppOpen};

// A type without a row, such as Banner, falls through to the first entry, app open. Callers that
// can receive other types must sort them out first, as onRevenue does.
const FullScreen& fullScreen(SupportedAdTypes type) {
  for (const FullScreen& f : kFullScreens)
    if (f.type == type) return f;
  return kFullScreens[0];
}

}  // namespace

void CustomAppLovin::attach(SupportedAdTypes type) {
  const FullScreen& f = fullScreen(type);
  // The row's distance from the start of the table is the index: app open 0, interstitial 1,
  // rewarded 2. This works because fullScreen() returns a reference into the table and not a copy.
  bool& attached = attached_[&f - kFullScreens];
  // The SDK's events are shared and keep their subscribers, so attaching a format twice would run
  // each handler twice and double the reported events.
  if (attached) return;
  attached = true;
  max::FullScreenCallbacks& events = f.events();
  // Each handler copies this reference and asks it for the adapter when the event fires. A null
  // result means that the adapter no longer exists, and the event is dropped.
  auto ref = self();
  events.onAdLoadedEvent.subscribe([ref, type](const std::string&, const max::AdInfo& info) {
    if (CustomAppLovin* a = ref.get()) a->onLoaded(type, info);
  });
  events.onAdLoadFailedEvent.subscribe(
      [ref, type](const std::string&, const max::ErrorInfo& error) {
        if (CustomAppLovin* a = ref.get()) a->onLoadFailed(type, error);
      });
  events.onAdDisplayedEvent.subscribe([ref, type](const std::string&, const max::AdInfo&) {
    if (CustomAppLovin* a = ref.get()) a->onDisplayed(type);
  });
  events.onAdDisplayFailedEvent.subscribe(
      [ref, type](const std::string&, const max::ErrorInfo& error, const max::AdInfo& info) {
        if (CustomAppLovin* a = ref.get()) a->onDisplayFailed(type, error, info);
      });
  events.onAdHiddenEvent.subscribe([ref, type](const std::string&, const max::AdInfo&) {
    if (CustomAppLovin* a = ref.get()) a->onHidden(type);
  });
  events.onAdClickedEvent.subscribe([ref, type](const std::string&, const max::AdInfo&) {
    if (CustomAppLovin* a = ref.get()) a->onClicked(type);
  });
  events.onAdRevenuePaidEvent.subscribe([ref, type](const std::string&, const max::AdInfo& info) {
    if (CustomAppLovin* a = ref.get()) a->onRevenue(type, info);
  });
  // Only rewarded ads have this extra event, so it is subscribed apart from the handlers common to
  // all rows.
  if (type == SupportedAdTypes::Rewarded)
    max::MaxSdkCallbacks::get().rewarded.onAdReceivedRewardEvent.subscribe(
        [ref](const std::string&, const max::Reward&, const max::AdInfo&) {
          CustomAppLovin* a = ref.get();
          if (!a) return;
          a->logDebug(a->adapterText() + " rewarded video was completed");
          // Only noted here. onHidden hands the value to the waiting caller when the ad closes,
          // and ShowRewardVideo clears it before the next ad.
          a->rewardedVideoCompleted = true;
          if (AdapterHost* h = a->host())
            h->HandleRewardedRecieve(
                a->record("receive", a->rewardedVideoId, a->adSourceNameRewarded));
        });
}

// Attaches and loads each full-screen format whose unit is set: at start-up those that
// load automatically, at the manual load those whose manual switch is on.
void CustomAppLovin::loadFullScreens(AdapterHost& h, bool manual) {
  bool automatic = h.loadAdsType == LoadAdsType::Automatic;
  for (const FullScreen& f : kFullScreens) {
    // At start-up a format is skipped only if the host is not Automatic and the format's switch is
    // on. Under Manual with only the interstitial switch on, start-up loads app open and rewarded,
    // and the later manual call loads the interstitial. Under Automatic all three load at start-up
    // whatever their switches say.
    bool manualSwitch = h.*f.loadManual;
    if ((this->*f.state).unit.empty() || !(manual ? manualSwitch : automatic || !manualSwitch))
      continue;
    // Handlers go on before the load, so its result cannot arrive unheard.
    attach(f.type);
    load(f.type);
  }
}

// The empty-unit test comes first, so the SDK is not asked about a format that has no unit.
bool CustomAppLovin::ready(SupportedAdTypes type) const {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  const std::string& unit = st.unit;
  return !unit.empty() && f.ready(unit);
}

bool CustomAppLovin::IsAppOpenAvailable() {
  return ready(SupportedAdTypes::AppOpen);
}
bool CustomAppLovin::IsRewardVideoAvailable() {
  return ready(SupportedAdTypes::Rewarded);
}
bool CustomAppLovin::IsInterstitialAvailable() {
  return ready(SupportedAdTypes::Interstitial);
}

void CustomAppLovin::LoadAppOpenAd() {
  load(SupportedAdTypes::AppOpen);
}
void CustomAppLovin::LoadInterstitial() {
  load(SupportedAdTypes::Interstitial);
}
void CustomAppLovin::LoadRewardedVideo() {
  load(SupportedAdTypes::Rewarded);
}

void CustomAppLovin::load(SupportedAdTypes type) {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  const std::string& unit = st.unit;
  if (unit.empty()) return;
  // Offline, the request is parked and not sent: lock asks update() to load once the connection is
  // back, and the zeroed counter gives that load its full set of retries.
  if (!adapter::online()) {
    st.retries = 0;
    st.lock = true;
    return;
  }
  AdapterHost* h = host();
  // Unlike the offline case this leaves no lock, so update() will not repeat the load.
  if (!h) return;
  const adapter::HostSteps& steps = adapter::hostSteps(type);
  // The host hears "call_load" and then "request" before the SDK call, so a result that arrives at
  // once still follows them in the event order.
  adapter::relay(h, steps.callLoad, record("call_load", unit));
  if (*f.loadLine) logDebug(adapterText() + f.loadLine);
  adapter::relay(h, steps.request, record("request", unit));
  f.load(unit);
}

void CustomAppLovin::onLoaded(SupportedAdTypes type, const max::AdInfo& info) {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  logDebug(adapterText() + f.loadedLine);
  // A success ends the run of failures, so the next failed load starts counting from zero again.
  st.retries = 0;
  // Kept because the displayed, clicked and hidden handlers do not pass on their AdInfo; their
  // events name the network from here. It is set before record() so that "loaded" already carries
  // it.
  st.source = info.networkName;
  adapter::relay(host(), adapter::hostSteps(type).loaded, record("loaded", st.unit, st.source));
}

void CustomAppLovin::onLoadFailed(SupportedAdTypes type, const max::ErrorInfo& error) {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  std::int32_t& retries = st.retries;
  logDebug(adapterText() + f.loadFailedLine + max::errorCodeName(error.code) +
           (f.loadFailedLineHasMessage ? " " + error.message : std::string()));
  logDebug(std::string("MAX ") + f.failedName + " Load Failed, Retry Number [" +
           std::to_string(retries) + "]");
  // The source is the one last stored by a load or display failure, since a failed load brings no
  // AdInfo with it.
  AdEventData d = record("load_failed", st.unit, st.source);
  d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
  if (AdapterHost* h = host()) {
    auto step = adapter::hostSteps(type).loadFailed;
    // For app open a failure inside the relay is caught, so the retry below is still scheduled.
    if (f.guardsLoadFailed)
      engine::guarded(this, [&] { adapter::relay(h, step, std::move(d)); });
    else
      adapter::relay(h, step, std::move(d));
  }
  // The host has been told by now, so the last failure is reported too. With maxRetryCount at 3,
  // failures one to three raise the counter to 1, 2 and 3 and each schedules a reload; the fourth
  // stops here. The counter then stays at the maximum, which is what onApplicationFocus looks for.
  if (retries >= maxRetryCount) return;
  ++retries;
  logDebug(std::string("MAX RETRY ") + f.retryName + " " + std::to_string(retries));
  st.reloadTime = adapter::backOff(waitAdditionRetryLoadAd, retries, 20.0f);
  // Scheduled by name through the entries of declareMethods. The delay is also kept in reloadTime.
  invoke(f.loadMethod, st.reloadTime);
}

void CustomAppLovin::onRevenue(SupportedAdTypes type, const max::AdInfo& info) {
  AdapterHost* h = host();
  bool banner = type == SupportedAdTypes::Banner;
  // Banner has no row in kFullScreens, so its state is chosen directly; fullScreen() would return
  // app open's.
  const adapter::FormatState& st = banner ? bannerState : this->*fullScreen(type).state;
  const std::string& unit = st.unit;
  const std::string& source = st.source;
  if (type == SupportedAdTypes::Interstitial || type == SupportedAdTypes::Rewarded)
    logDebug(adapterText() + " revenue " + std::to_string(info.revenue) + " countryCode " +
             max::MaxSdk::getSdkConfiguration().countryCode + " networkName " + info.networkName +
             " adUnitIdentifier " + info.adUnitIdentifier + " placement " + info.placement);
  if (banner) logDebug(adapterText() + " banner ad revenue paid");
  AdEventData d = record("paid", unit, source);
  d.AdPaidValue = info.revenue;
  AdPaidData paid;
  paid.DefaultValue = info.revenue;
  paid.Value = info.revenue;
  // Millionths of the currency unit: a revenue of 0.0125 becomes 12500.
  paid.MicroValue = info.revenue * 1000000.0;
  // MAX reports revenue in US dollars, so no conversion is made and DefaultValue equals Value.
  paid.CurrencyCode = "USD";
  paid.Precision = info.revenuePrecision;
  paid.AdUnit = info.adUnitIdentifier;
  paid.Mediation = info.networkName;
  // Checked this late so that the revenue log lines appear even without a host. The banner
  // placement below reads from the host and has to come after it.
  if (!h) return;
  if (banner) d.AdPlacement = std::string(engine::enumName(h->adsBannerPosition));
  adapter::relay(h, adapter::hostSteps(type).paid, std::move(d));
  h->HandlePaidEvent(SupportedAdvertisers::AppLovin, type, paid);
}

// Relays "call_show" with the distance since the format's last show or close, then
// stamps it.
void CustomAppLovin::callShow(SupportedAdTypes type, AdapterHost& h) {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  // One reading of the clock serves both the distance and the new stamp, so time spent in the
  // relay is not lost between them. The stamp is written last because the distance needs the old
  // value.
  float t = adapter::now();
  AdEventData d = record("call_show", st.unit, st.source);
  d.AdDistance = adapter::millisSince(st.timeShow, t);
  adapter::relay(&h, adapter::hostSteps(type).callShow, std::move(d));
  st.timeShow = t;
}

void CustomAppLovin::showFullScreen(SupportedAdTypes type, const std::string& placement) {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  f.show(st.unit, placement);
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
  // Relayed before the readiness test, so the host also learns of attempts that find no ad, and
  // such an attempt moves the time stamp too.
  callShow(SupportedAdTypes::Interstitial, *h);
  if (!ready(SupportedAdTypes::Interstitial)) {
    InterstitialClosed();
    return;
  }
  // Stored only when a show follows. The refusals above answer the parameter directly and leave a
  // callback that is already waiting untouched.
  OnInterstitialClosed = std::move(InterstitialClosed);
  showFullScreen(SupportedAdTypes::Interstitial, adsPlacement);
}

// With no ad ready the caller gets the network name at once; otherwise answerInterstitial delivers
// it after the ad closes or fails to display.
void CustomAppLovin::ShowInterstitialWithText(engine::Callback<std::string> InterstitialClosed) {
  if (!ready(SupportedAdTypes::Interstitial)) {
    InterstitialClosed(kNetworkName);
    return;
  }
  OnInterstitialClosedWithAdvertiser = std::move(InterstitialClosed);
  showFullScreen(SupportedAdTypes::Interstitial, "");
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
  callShow(SupportedAdTypes::Rewarded, *h);
  if (!ready(SupportedAdTypes::Rewarded)) return;  // no reward, no answer
  OnCompleteMethod = std::move(CompleteMethod);
  // Cleared before each show, or a reward earned in an earlier ad would count as completed for
  // this one.
  rewardedVideoCompleted = false;
  showFullScreen(SupportedAdTypes::Rewarded, adsPlacement);
}

void CustomAppLovin::ShowAppOpenAd() {
  AdapterHost* h = host();
  // Here readiness is tested before callShow, so an attempt without an ad is neither reported nor
  // stamped.
  if (!ready(SupportedAdTypes::AppOpen) || !h) return;
  callShow(SupportedAdTypes::AppOpen, *h);
  showFullScreen(SupportedAdTypes::AppOpen, "");
}

void CustomAppLovin::ShowAppOpenAd(engine::Callback<> AppOpenAdClosed) {
  AdapterHost* h = host();
  if (!initialized || !h) {
    AppOpenAdClosed();
    return;
  }
  // A caller still waiting is answered before another takes its place.
  if (OnAppOpenAdClosed) {
    // Without this the assignment below would overwrite the older callback, and its caller would
    // not hear back.
    adapter::callOnce(this, OnAppOpenAdClosed);
  }
  OnAppOpenAdClosed = std::move(AppOpenAdClosed);
  if (!ready(SupportedAdTypes::AppOpen)) return;  // runs at the next close or display failure
  callShow(SupportedAdTypes::AppOpen, *h);
  showFullScreen(SupportedAdTypes::AppOpen, "");
}

void CustomAppLovin::onDisplayed(SupportedAdTypes type) {
  AdapterHost* h = host();
  if (!h) return;
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  if (*f.displayedLine) logDebug(adapterText() + f.displayedLine);
  adapter::relay(h, adapter::hostSteps(type).open, record("open", st.unit, st.source));
}

void CustomAppLovin::onClicked(SupportedAdTypes type) {
  AdapterHost* h = host();
  if (!h) return;
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  if (*f.clickedLine) logDebug(adapterText() + f.clickedLine);
  adapter::relay(h, adapter::hostSteps(type).clicked, record("clicked", st.unit, st.source));
}

void CustomAppLovin::onDisplayFailed(SupportedAdTypes type, const max::ErrorInfo& error,
                                     const max::AdInfo& info) {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  if (*f.displayFailedLine)
    logDebug(adapterText() + f.displayFailedLine + max::errorCodeName(error.code) +
             (f.displayFailedLineHasMessage ? " " + error.message : std::string()));
  // Taken from the ad that failed, so both this event and later ones name its network.
  st.source = info.networkName;
  AdEventData d = record("show_failed", st.unit, st.source);
  d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
  adapter::relay(host(), adapter::hostSteps(type).showFailed, std::move(d));
  // App-open callers are answered before the reload starts and interstitial callers after it, as
  // their rows' flags say.
  if (f.answersShowFailure && f.answersBeforeReloadOnFailure) f.answer(*this, false);
  // The ad that failed is not tried again; a fresh one is requested in its place.
  load(type);
  if (f.answersShowFailure && !f.answersBeforeReloadOnFailure) f.answer(*this, false);
}

void CustomAppLovin::onHidden(SupportedAdTypes type) {
  const FullScreen& f = fullScreen(type);
  auto& st = this->*f.state;
  AdapterHost* h = host();
  // Read before any callback or relay runs, so their running time is not counted in the ad's
  // duration.
  float t = adapter::now();
  if (*f.hiddenLine) logDebug(adapterText() + f.hiddenLine);
  // Rewarded callers learn the outcome before the host hears "closed"; the other formats are
  // answered after it. The flag passed along matters only to answerRewarded, as the other two
  // ignore it.
  if (f.answersBeforeClosedRelay) f.answer(*this, rewardedVideoCompleted);
  AdEventData d = record("closed", st.unit, st.source);
  d.AdDuration = adapter::millisSince(st.timeShow, t);
  adapter::relay(h, adapter::hostSteps(type).closed, std::move(d));
  // From here the stamp marks the close, so the next "call_show" measures the gap since this ad
  // ended. For app open and interstitial it is set before the answer, so a show started from that
  // callback already sees it.
  st.timeShow = t;
  if (!f.answersBeforeClosedRelay) f.answer(*this, rewardedVideoCompleted);
  load(type);
}

// ---------------------------------------------------------------- per frame

void CustomAppLovin::update() {
  if (adapter::online()) {
    for (SupportedAdTypes type : kReloadOrder) {
      bool& lock = (this->*fullScreen(type).state).lock;
      if (!lock) continue;
      // Cleared before load(), because load() sets the lock again if the connection has dropped in
      // between; clearing it afterwards would lose that request.
      lock = false;
      // A parked request is dropped if an ad is already there.
      if (!ready(type)) load(type);
    }
  } else {
    // Repeated each frame while offline, so failures caused by the lost connection do not use up
    // the retries meant for later.
    for (SupportedAdTypes type : kReloadOrder) (this->*fullScreen(type).state).retries = 0;
  }
}

void CustomAppLovin::onApplicationFocus(bool focus) {
  if (!focus) return;
  // A counter at the maximum means that the automatic retries are used up, or that the last one is
  // still waiting for its delay. The counter is not reset here, so another failure schedules
  // nothing and the next return to the game tries again. A successful load sets it back to zero.
  for (SupportedAdTypes type : kReloadOrder)
    if (!ready(type) && (this->*fullScreen(type).state).retries == maxRetryCount) load(type);
}

// ---------------------------------------------------------------- banner

void CustomAppLovin::answerDisplay(bool shown) {
  // Moved out and cleared before the call, so a callback that calls ShowBanner again can store a
  // new DisplayResult without having it wiped on return.
  auto cb = std::move(DisplayResult);
  DisplayResult = nullptr;
  cb(shown);
}

void CustomAppLovin::attachBanner() {
  // Keeps the banner handlers from being subscribed twice, which would report each banner event
  // twice.
  if (bannerAttached_) return;
  bannerAttached_ = true;
  auto& events = max::MaxSdkCallbacks::get().banner;
  auto ref = self();
  events.onAdLoadedEvent.subscribe([ref](const std::string&, const max::AdInfo& info) {
    CustomAppLovin* a = ref.get();
    if (!a) return;
    a->logDebug(a->adapterText() + " banner ad loaded");
    a->logDebug(a->adapterText() + " banner ad shown");
    // A loaded banner counts as shown, so the caller of ShowBanner gets true here and not from a
    // separate display event.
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
      // The network named here is that of the last banner that loaded, since a failure brings none
      // of its own.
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
      // One click is reported as two events, "clicked" and then "opened", both with the placement
      // read once above.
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
  // Stored before anything is requested, because the load events answer through this field.
  DisplayResult = std::move(result);
  bannerUsed = true;
  if (bannerId.empty()) {
    answerDisplay(false);  // no unit: the facade moves on
    return;
  }
  AdapterHost* h = host();
  // Without a host LoadBanner returns before it uses the position, so Bottom merely fills the
  // argument.
  LoadBanner(h ? h->adsBannerPosition : BannerPosition::Bottom);
  if (isCalledCreateBanner) max::MaxSdk::showBanner(bannerId);  // none made while offline
}

void CustomAppLovin::LoadBanner(BannerPosition position) {
  AdapterHost* h = host();
  if (bannerId.empty() || !adapter::online() || !h) return;
  std::string placement(engine::enumName(position));
  AdEventData load = record("load", bannerId);
  load.AdPlacement = placement;
  // Reported on every call that passes the checks, while the creation below happens once. After
  // one creation, a second ShowBanner sends another "load" event and then just shows the existing
  // banner.
  h->HandleBannerCallLoad(std::move(load));
  if (isCalledCreateBanner) return;
  // ShowBanner reads this flag to know that there is a banner to show. The position reaches the
  // SDK only in this first creation; later calls use theirs just for the reported placement.
  isCalledCreateBanner = true;
  max::MaxSdk::createBanner(bannerId, position == BannerPosition::Top
                                          ? max::BannerPosition::TopCenter
                                          : max::BannerPosition::BottomCenter);
  // The plain banner type switches adaptive sizing off and fixes the width at 480 on tablets and
  // 320 elsewhere. Other types keep the SDK's own sizing.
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
  // The SDK call runs inside guarded(), as in DestroyBanner, and is skipped when no banner unit is
  // set.
  engine::guarded(this, [&] { max::MaxSdk::hideBanner(bannerId); });
}

void CustomAppLovin::DestroyBanner() {
  engine::guarded(this, [&] { max::MaxSdk::destroyBanner(bannerId); });
}

}  // namespace game
