/*
 * Stands between the game and its ad, analytics and remote-config services. Interstitial and
 * rewarded requests become sequences that wait a physics step and then call the
 * AdvertisementsController; the success methods here stop those sequences and stamp the time the
 * interval check reads. Banner and medium rectangle calls go straight to the Advertisements
 * facade. Events wait in sequences of their own before they reach the FirebaseAnalytist, and
 * remote values are read on demand with the caller's default as fallback. The services are looked
 * up at the time of use, and most paths carry on when one is absent.
 */
#include "game/monetisation/AdsController.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/math/Rounding.h"
#include "engine/tween/Tween.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdvertisementsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"

namespace game {
namespace {

// The kit's component, or none with one line naming the key that falls back.
const OrvRemoteConfig* remoteConfig(KeyRemoteConfig key) {
  const OrvRemoteConfig* rc = OrvRemoteConfig::Instance();
  if (!rc)
    engine::console::warning("AdsController: no remote configuration; " +
                             std::string(engine::enumName(key)) + " reads its default");
  return rc;
}

// The read's value, or the caller's default when it failed. A text the kit holds but
// cannot convert is outside input gone wrong, so it is named; a read before the kit has
// its list is ordinary during start-up.
template <class T>
T orDefault(const CustomRead<T>& read, KeyRemoteConfig key, T defaultValue, const char* kind) {
  // Other read errors fall back to the default without a line in the log.
  if (read.error == CustomReadError::NotConverted)
    engine::console::warning("AdsController: remote " + std::string(engine::enumName(key)) +
                             " is not " + kind + "; the default is used");
  return read.ok() ? read.value : defaultValue;
}

double realNow() {
  return engine::Engine::current().time().realtimeSinceStartup();
}

// Whole seconds since start-up, as the stamps keep them.
std::int32_t wholeSecondsNow() {
  return engine::floatToIntSaturating(realNow());
}

AdvertisementsController* adsBridge() {
  return AdvertisementsController::instance->get();
}

}  // namespace

// invoke() takes a method's name as text, and this file schedules "ShowBannerAd" and
// "initUserProperty" that way. A renamed method has to be changed here and at its invoke() call
// together, as the compiler does not compare the strings.
void AdsController::declareMethods(engine::MethodTable& t) {
  t.add("ShowBannerAd", &AdsController::ShowBannerAd);
  t.add("FirebaseInitialized", &AdsController::FirebaseInitialized);
  t.add("initUserProperty", &AdsController::initUserProperty);
}

// Interstitials

void AdsController::ShowIntersitialAdWithCheck(std::string position, Continuation onClosed) {
  // The sequence needs its own handle, which exists only once startSequence returns. So it gets a
  // shared, still empty handle that the next statement fills; the sequence reads it only after its
  // first wait.
  auto handle = std::make_shared<engine::SequenceHandle>();
  *handle = startSequence(delayShowInter(std::move(position), std::move(onClosed), handle));
  // The field keeps just the latest request. An earlier one still waiting is not stopped here and
  // goes on to make its own call.
  delayShowInterHandle = *handle;
}

void AdsController::ShowIntersitialAd(std::string position, Continuation onClosed) {
  ShowIntersitialAdWithCheck(std::move(position), std::move(onClosed));
}

void AdsController::ShowIntersitialAd() {
  ShowIntersitialAdWithCheck("test", {});
}

engine::Sequence AdsController::delayShowInter(std::string position, Continuation onClosed,
                                               std::shared_ptr<engine::SequenceHandle> self) {
  co_await engine::physicsStep();
  if (AdvertisementsController* bridge = adsBridge())
    bridge->ShowInterstitialAd(std::move(position), std::move(onClosed), true);
  else  // no ad side at all: the game goes on as after a refused request
    startSequence(AdvertisementsController::answer(std::move(onClosed)));
  // The handle stays in the field for one more step after the request was passed on, so that
  // showInterSuccessful can still find and stop this sequence during that time.
  co_await engine::physicsStep();
  // With requests A and B started in turn, the field holds B. When A ends, the runs differ and B's
  // handle stays; when B ends, they match and the field is emptied.
  if (delayShowInterHandle.run() == self->run()) delayShowInterHandle = {};
}

// Rewarded

void AdsController::ShowRewardedAdWithCheck(std::string position, Continuation onRewarded,
                                            Continuation onFailed) {
  GameplayController* hub = GameplayController::instance->get();
  // The reward is given inside this call, before it returns and without starting a sequence, so a
  // caller must be ready for onRewarded to run at once.
  if (hub && hub->debugTool_IsSkipAllAds) {
    onRewarded();
    return;
  }
  auto handle = std::make_shared<engine::SequenceHandle>();
  *handle = startSequence(
      delayShowReward(std::move(position), std::move(onRewarded), std::move(onFailed), handle));
  delayShowRewardHandle = *handle;
}

void AdsController::ShowRewardedAd(std::string position, Continuation onRewarded,
                                   Continuation onFailed) {
  ShowRewardedAdWithCheck(std::move(position), std::move(onRewarded), std::move(onFailed));
}

void AdsController::ShowRewardedAd() {
  ShowRewardedAdWithCheck("test",
                          [] { engine::console::info("AdsController: test reward granted"); }, {});
}

engine::Sequence AdsController::delayShowReward(std::string position, Continuation onRewarded,
                                                Continuation onFailed,
                                                std::shared_ptr<engine::SequenceHandle> self) {
  // This wait comes before self is read: by the time the bridge gets a copy of the handle,
  // ShowRewardedAdWithCheck has filled it in. That copy names this very request even if a newer
  // one has taken over delayShowRewardHandle.
  co_await engine::physicsStep();
  // Without the ad side a rewarded request does nothing: there is nothing to reward.
  if (AdvertisementsController* bridge = adsBridge())
    bridge->ShowRewardedAd(std::move(position), std::move(onRewarded), std::move(onFailed), *self);
  co_await engine::physicsStep();
  if (delayShowRewardHandle.run() == self->run()) delayShowRewardHandle = {};
}

// Checks and stamps

bool AdsController::CheckTimeShowInter() {
  // Without a remote configuration both intervals stay 0, so the check sets no spacing between
  // ads.
  float betweenInter = 0, afterOther = 0;
  if (const OrvRemoteConfig* rc = OrvRemoteConfig::Instance()) {
    betweenInter = rc->IntervalBetweenInterstitial;
    // Rewarded videos and app-open ads share one stamp, so which of them was last is not known
    // here and the longer interval applies to both: with 10 and 20, an interstitial waits 20 s
    // after either.
    afterOther =
        std::max(rc->IntervalBetweenInterstitialAppOpen, rc->IntervalBetweenInterstitialRewarded);
  }
  double now = realNow();
  // Both conditions must hold. With an interval of 30 and the last interstitial stamped at 100, a
  // check at 120 fails (20 < 30) and one at 130 passes. The starting stamp of -1000 lets an early
  // check pass: at 5 s the distance is already 1005.
  return now - lastTimeShowInter >= betweenInter &&
         now - lastTimeShowRewardOrAppOpenAds >= afterOther;
}

bool AdsController::CheckShowInter(std::string_view /*position*/) {
  // Timing is tested first, so the ad side is asked only once the intervals have run out; without
  // an ad side the answer is no.
  if (!CheckTimeShowInter()) return false;
  AdvertisementsController* bridge = adsBridge();
  return bridge && bridge->checkInterAvailable();
}

bool AdsController::CheckRewardedAd() {
  return Advertisements::Instance().IsRewardVideoAvailable();
}

// The sequence is stopped while the field still names it, and only then is the field emptied. With
// isSetTimeShow false the old stamp stays, so the interval goes on counting from the show before.
void AdsController::showInterSuccessful(bool isSetTimeShow) {
  stopSequence(delayShowInterHandle);
  delayShowInterHandle = {};
  if (isSetTimeShow) lastTimeShowInter = wholeSecondsNow();
}

void AdsController::showRewardOrAppOpenAdsSuccessful(bool isReward,
                                                     const engine::SequenceHandle& request) {
  if (isReward) {
    stopSequence(request);
    // The stopped sequence cannot reach its own clean-up any more, so the field is emptied here,
    // but only if it still names this request and not a newer one.
    if (delayShowRewardHandle.run() == request.run()) delayShowRewardHandle = {};
  }
  // An app-open ad skips the block above and leaves a waiting rewarded request alone; it only
  // moves the shared stamp.
  lastTimeShowRewardOrAppOpenAds = wholeSecondsNow();
}

// Banner, medium rectangle, app open

void AdsController::ShowBannerAd() {
  Advertisements::Instance().ShowBannerCollap();
}

void AdsController::ShowBannerAdDelay(float timeDelay) {
  invoke("ShowBannerAd", timeDelay);
}

void AdsController::HideBannerAD() {
  Advertisements::Instance().HideBanner();
}

void AdsController::showMREC() {
  Advertisements& facade = Advertisements::Instance();
  // The test comes before the banner is touched, so a rectangle that is not ready leaves the
  // banner as it was.
  if (!facade.IsMrecReady()) return;
  HideBannerAD();
  facade.ShowMRec(MrecPosition::BottomCenter);
  isShowMREC = true;
  engine::console::info("MREC  showMREC");
}

// The flag makes repeated calls harmless: a second one returns here and does not ask for the
// banner again. It is set only in showMREC, so a rectangle shown directly through the facade is
// not hidden by this method.
void AdsController::hideMREC() {
  if (!isShowMREC) return;
  Advertisements::Instance().HideMrec();
  isShowMREC = false;
  ShowBannerAd();
  engine::console::info("MREC  hideMREC");
}

// Native panels

bool AdsController::addNativeAdPanel(NativeAdPanel& nativeAdPanel) {
  // This is the one place that drops destroyed panels from the list; the other walks over it only
  // skip them.
  std::erase_if(nativeAdPanels, [](const engine::Ref<NativeAdPanel>& p) { return !p; });
  // Panels are compared by address, so two panels with equal contents are both listed, while the
  // same object is refused the second time.
  for (const auto& listed : nativeAdPanels)
    if (listed.get() == &nativeAdPanel) return false;
  nativeAdPanels.emplace_back(nativeAdPanel);
  return true;
}

// A single panel that is active and reports no native ad showing makes the answer false. Inactive
// and destroyed panels do not count, and an empty list gives true.
bool AdsController::checkNativeAdPanelActiveHideBanner() {
  for (const auto& listed : nativeAdPanels) {
    NativeAdPanel* panel = listed.get();
    if (panel && panel->gameObject().activeInHierarchy() && !panel->checkIsShowingNativeAd())
      return false;
  }
  return true;
}

void AdsController::hideAllNative() {
  auto panels = nativeAdPanels;  // a panel may list another while it hides
  for (const auto& listed : panels)
    if (NativeAdPanel* panel = listed.get(); panel && panel->gameObject().activeInHierarchy())
      panel->OnHide();
}

bool AdsController::checkAppOpenAds() {
  AdvertisementsController* bridge = adsBridge();
  return bridge && bridge->IsAppOpenAdAvailable();
}

void AdsController::showAppOpenAds() {
  OrvFirebase* hub = OrvFirebase::instance->get();
  // A missing hub or record counts as 0 sessions. With a remote value of 3, a stored count of 1
  // stops here (2 < 3) and a count of 2 goes on. The default of 0 lets the first launch through as
  // well. The saturating add keeps a count at the int limit from wrapping to a negative number.
  int sessions = hub && hub->userActiveData ? hub->userActiveData->UserActiveSession : 0;
  if (engine::saturatingAdd(sessions, 1) <
      getRemoteConfig(KeyRemoteConfig::session_start_show_appopen, 0))
    return;
  if (AdvertisementsController* bridge = adsBridge()) bridge->ShowAppOpenAd(true);
}

void AdsController::setAdFirstChecking(std::string_view adType) {
  if (AdvertisementsController* bridge = adsBridge())
    bridge->setAdFirstChecking(adType);
  else
    engine::console::warning("AdsController: no ad side; the first " + std::string(adType) +
                             " show is not kept");
}

void AdsController::rateGame() {
  if (UIController* ui = UIController::instance->get())
    ui->rateGame();
  else
    engine::console::warning("AdsController: no UIController; the store page is not opened");
}

// onDisable runs this, so waiting ad requests and events, a delayed banner and a scheduled
// initUserProperty all end together. A new kind of delayed work started on this component through
// these mechanisms is covered without further code.
void AdsController::stopFunc() {
  stopAllSequences();
  cancelInvoke();
  engine::tween::stopValues(gameObject());
}

// Ad parameters and user properties

std::vector<ParameterEvent> AdsController::getParamAdByData(
    std::string ad_platform, std::string ad_placement, std::string ad_source,
    std::string ad_unit_name, std::string ad_error_message, std::int64_t ad_duration,
    std::string_view /*ad_first*/, bool internet_status, std::int64_t ad_distance) {
  auto name = [](ParamAdEvent p) { return std::string(engine::enumName(p)); };
  AdvertisementsController* bridge = adsBridge();
  // This has to be read before the list below, which moves ad_placement away. The caller's
  // ad_first text is not used; the value comes from the bridge, and is false without one.
  bool first = bridge && bridge->getAdFirstChecking(ad_placement);
  // The duration and the distance are limited to 32 bits rather than cut: 3,000,000,000 is sent as
  // 2,147,483,647.
  return {ParameterEvent(name(ParamAdEvent::ad_platform), std::move(ad_platform)),
          ParameterEvent(name(ParamAdEvent::ad_placement), std::move(ad_placement)),
          ParameterEvent(name(ParamAdEvent::ad_source), std::move(ad_source)),
          ParameterEvent(name(ParamAdEvent::ad_unit_name), std::move(ad_unit_name)),
          ParameterEvent(name(ParamAdEvent::ad_error_message), std::move(ad_error_message)),
          ParameterEvent(name(ParamAdEvent::ad_duration), engine::saturateToInt32(ad_duration)),
          ParameterEvent(name(ParamAdEvent::ad_first), first),
          ParameterEvent(name(ParamAdEvent::internet_status),
                         std::string(internet_status ? "True" : "False")),
          ParameterEvent(name(ParamAdEvent::ad_distance), engine::saturateToInt32(ad_distance))};
}

void AdsController::FirebaseInitialized() {
  invoke("initUserProperty", 0.05f);
}

void AdsController::initUserProperty() {
  // Without a hub or record both counts stay 0, which skips the first-session block but still sets
  // the day and session properties further down.
  int session = 0, day = 0;
  if (OrvFirebase* hub = OrvFirebase::instance->get(); hub && hub->userActiveData) {
    session = hub->userActiveData->UserActiveSession;
    day = hub->userActiveData->UserActiveDay;
  }
  engine::console::info("SetUserProperty initUserProperty: " + std::to_string(session));
  FirebaseAnalytist* analytist = FirebaseAnalytist::instance->get();
  if (!analytist) {
    engine::console::warning("AdsController: no FirebaseAnalytist; user properties are not set");
    return;
  }
  // Level and mode get their starting values only while the session count is exactly 1. The two
  // calls after this block run for every count, so in the first session session_count is passed as
  // 1 twice.
  if (session == 1) {
    analytist->SetUserProperty(UserProperty::up_level, 0, 0, "level_", 1, 1, true);
    analytist->SetUserProperty(UserProperty::up_mode, 0, 0,
                               std::string(engine::enumName(TypeModePlay::campaign)), 1, 0, true);
    analytist->SetUserProperty(UserProperty::session_count, 1, 0, "session_", 1, 0, false);
  }
  analytist->SetUserProperty(UserProperty::day_count, day, 0.05f, "day_", 1, 0, false);
  analytist->SetUserProperty(UserProperty::session_count, session, 0.05f, "session_", 1, 0, false);
}

// Analytics

void AdsController::logEvent(std::string_view eventKey) {
  logEvent(eventKey, {});
}

void AdsController::logEvent(LogEventKey eventKey) {
  logEvent(engine::enumName(eventKey), {});
}

void AdsController::logEvent(LogEventKey eventKey, std::vector<ParameterEvent> parameterTracking) {
  logEvent(engine::enumName(eventKey), std::move(parameterTracking));
}

// The other logEvent overloads all end here, so the check for an empty name covers them too.
void AdsController::logEvent(std::string_view eventKey,
                             std::vector<ParameterEvent> parameterTracking) {
  if (eventKey.empty()) {
    engine::console::warning("AdsController: an event without a name is not sent");
    return;
  }
  // The name is copied into a string because the sequence outlives this call, and a view of the
  // caller's text could dangle during the wait.
  startSequence(sendEvent(std::string(eventKey), std::move(parameterTracking)));
}

engine::Sequence AdsController::sendEvent(std::string eventKey,
                                          std::vector<ParameterEvent> parameterTracking) {
  co_await engine::physicsStep();
  // The relay is looked up only after both waits, so one that appears meanwhile is used and no
  // pointer is held across them.
  co_await engine::seconds(0.15);
  // Without a relay the event is dropped, as any failure to send is.
  if (FirebaseAnalytist* analytist = FirebaseAnalytist::instance->get())
    analytist->logEvent(eventKey, parameterTracking);
}

std::int32_t AdsController::getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                            std::int32_t defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(keyRemoteConfig);
  if (!rc) return defaultValue;
  return orDefault(rc->GetIntCustomConfig(engine::enumName(keyRemoteConfig)), keyRemoteConfig,
                   defaultValue, "an integer");
}

bool AdsController::remoteBool(KeyRemoteConfig key, bool defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(key);
  if (!rc) return defaultValue;
  return orDefault(rc->GetBoolCustomConfig(engine::enumName(key)), key, defaultValue,
                   "true or false");
}

// A successful read can itself hold none, and that none is returned in place of the default. The
// default comes back only for a failed read, and this overload logs nothing about the failure when
// a configuration exists.
std::optional<std::string> AdsController::getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                                          std::string_view defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(keyRemoteConfig);
  if (!rc) return std::string(defaultValue);
  auto read = rc->GetStringCustomConfig(engine::enumName(keyRemoteConfig));
  return read.ok() ? read.value : std::string(defaultValue);
}

// Three results are possible: the parsed document, none for a key that was read but has no text,
// and the default when there is no configuration, the read fails or the text does not parse.
std::optional<engine::Json> AdsController::remoteJson(KeyRemoteConfig key,
                                                      const engine::Json& defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(key);
  if (!rc) return defaultValue;
  auto read = rc->GetStringCustomConfig(engine::enumName(key));
  if (!read.ok()) return defaultValue;
  // Tested before parsing, so an empty text counts as a deliberate absence and not as a malformed
  // document that would bring the default back.
  if (!read.value || read.value->empty()) return std::nullopt;
  // A text that does not parse is named by the parser.
  if (auto document = engine::parseJson(
          *read.value, "AdsController remote " + std::string(engine::enumName(key))))
    return document;
  return defaultValue;
}

// A second controller returns before Register, so it does not take the first one's place in the
// kit while that one is alive.
void AdsController::awake() {
  if (instance->valid()) return;
  instance = engine::Ref<AdsController>(this);
  Register(*this);
}

}  // namespace game
