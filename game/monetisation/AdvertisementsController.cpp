/*
 * Passes ad requests from the game to the Advertisements facade and turns the facade's events into
 * analytics, view counts and log lines. awake registers the first controller, start schedules
 * initAdvertisementsController, and that subscribes the relay before it starts the facade.
 * Interstitial and rewarded answers travel the other way, through callBackEventAds and a delayed
 * sequence. Two tables drive the rest: kRelayTable says where each facade event goes, and kFormats
 * maps a format name to its save key and time stamps. Callbacks hold a Ref to the controller
 * instead of a bare pointer, since an ad can outlast it.
 */
#include "game/monetisation/AdvertisementsController.h"

#include <array>
#include <memory>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/math/NumberText.h"
#include "engine/math/Rounding.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/kit/core/ParamEventTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/LogEventKey.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/GameplayController.h"
#include "game/shell/LoadingScene.h"
#include "sdk/max/MaxSdk.h"

namespace game {

namespace {

using Relay = void (AdvertisementsController::*)(const AdEventData&);
// Names the view counter an event adds to, on top of being relayed. None means the event is
// relayed and nothing is counted.
enum class Milestone { None, Inter, Video };

struct RelayRow {
  // A pointer to member names the event without needing a facade object, so the same value serves
  // to subscribe in InitAdEvents and to unsubscribe in onDestroy.
  Advertisements::Events Advertisements::*event;
  Relay relay;
  // The default lets most rows leave this out. An interstitial counts when it closes and a
  // rewarded video when its reward arrives, so a video closed early adds nothing.
  Milestone milestone = Milestone::None;
};

// Every per-step event of the facade but the MREC ones, with the format it is sent as.
const auto kRelayTable = std::to_array<RelayRow>({
    {&Advertisements::OnBannerCallLoad, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerRequest, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerLoaded, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerLoadFailed, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerCallShow, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerFailed, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerClicked, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerOpen, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerPaid, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerShow, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnBannerHide, &AdvertisementsController::AdBannerEvent},
    {&Advertisements::OnInterCallLoad, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterRequest, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterLoaded, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterLoadFailed, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterCallShow, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterOpen, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterShowFailed, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterClicked, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnInterClosed, &AdvertisementsController::AdInterEvent, Milestone::Inter},
    {&Advertisements::OnInterPaid, &AdvertisementsController::AdInterEvent},
    {&Advertisements::OnRewardedCallLoad, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedRequest, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedLoaded, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedLoadFailed, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedCallShow, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedOpen, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedShowFailed, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedClicked, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedClosed, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedPaid, &AdvertisementsController::AdRewardEvent},
    {&Advertisements::OnRewardedRecieve, &AdvertisementsController::AdRewardEvent,
     Milestone::Video},
    {&Advertisements::OnAppOpenCallLoad, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenRequest, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenLoaded, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenLoadFailed, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenCallShow, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenOpen, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenShowFailed, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenClicked, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenClosed, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnAppOpenPaid, &AdvertisementsController::AdAppOpenEvent},
    {&Advertisements::OnNativeCallLoad, &AdvertisementsController::AdNativeEvent},
    {&Advertisements::OnNativenRequest, &AdvertisementsController::AdNativeEvent},
    {&Advertisements::OnNativeLoaded, &AdvertisementsController::AdNativeEvent},
    {&Advertisements::OnNativeLoadFailed, &AdvertisementsController::AdNativeEvent},
    {&Advertisements::OnNativeCallShow, &AdvertisementsController::AdNativeEvent},
    {&Advertisements::OnNativeOpen, &AdvertisementsController::AdNativeEvent},
    {&Advertisements::OnNativeShowFailed, &AdvertisementsController::AdNativeEvent},
    {&Advertisements::OnNativeClicked, &AdvertisementsController::AdNativeEvent},
});

// Per format: its first-show key and its two timing stamps.
struct FormatRow {
  // Compared exactly, including case: "Interstitial" finds its row, while "Inter" or
  // "interstitial" finds none.
  std::string_view adType;
  std::string_view firstShowKey;
  // Pointers to the controller's own fields, so one setter and one getter serve all formats.
  double AdvertisementsController::*duration;
  double AdvertisementsController::*distance;
};
using AC = AdvertisementsController;
// A format without a row here is ignored by the setters and reads as false or 0, with no warning,
// so a new format needs its row as well as its fields.
const auto kFormats = std::to_array<FormatRow>({
    {"Banner", "isAdFirstBanner", &AC::adDurationShowBanner, &AC::adLastTimeShowBanner},
    {"MREC", "isAdFirstMrec", &AC::adDurationShowMrec, &AC::adLastTimeShowMrec},
    {"AppOpen", "isAdFirstAppOpen", &AC::adDurationShowOpenApp, &AC::adLastTimeShowOpenApp},
    {"Interstitial", "isAdFirstInter", &AC::adDurationShowInter, &AC::adLastTimeShowInter},
    {"Rewarded", "isAdFirstReward", &AC::adDurationShowReward, &AC::adLastTimeShowReward},
    {"Native", "isAdFirstNative", &AC::adDurationShowNative, &AC::adLastTimeShowNative},
});

// The result points into the static table and stays valid for the whole run. It is null for an
// unknown name, so callers test it before use.
const FormatRow* format(std::string_view adType) {
  for (const auto& row : kFormats)
    if (row.adType == adType) return &row;
  return nullptr;
}

// True for 5, 10, 15 and so on up to 50, ten values in all. 12 fails the remainder test, and 55 is
// past the upper bound, so a counter goes quiet after 50.
constexpr bool isMilestone(int views) {
  return views >= 5 && views <= 50 && views % 5 == 0;
}

// The single clock behind the stamps and the app-open interval; values are comparable with each
// other only because they share it.
double now() {
  return engine::Engine::current().time().realtimeSinceStartup();
}

// An event that arrives while there is no analytics object is dropped; it is not queued for later.
void relay(AdsTrackingEvent kind, const AdEventData& adEventData) {
  if (OrvAnalytics* analytics = OrvAnalytics::Instance()) analytics->ADSEvent(kind, adEventData);
}

}  // namespace

// start reaches the method through this name, so the text here and the one given to invoke must
// stay the same.
void AdvertisementsController::declareMethods(engine::MethodTable& t) {
  t.add("initAdvertisementsController", &AdvertisementsController::initAdvertisementsController);
}

void AdvertisementsController::awake() {
  // A later controller leaves the registration alone, and InitAdEvents then refuses to subscribe
  // it.
  if (!instance->valid()) instance = engine::Ref<AdvertisementsController>(this);
}

void AdvertisementsController::start() {
  sdk::max::MaxSdk::setVerboseLogging(false);
  OrvFirebase::Instance().Initialize();
  // The delayed call leaves a gap after start in which the relay is not yet subscribed, so facade
  // events raised in that time are not relayed.
  invoke("initAdvertisementsController", 1.5f);
}

void AdvertisementsController::onDestroy() {
  // Empty when this controller never subscribed or the facade is already gone. In both cases there
  // is nothing to detach from, and the unset paidToken_ is never handed over.
  if (Advertisements* facade = subscribed_.get()) {
    for (auto [event, token] : tokens_) (facade->*event).unsubscribe(token);
    // OnPaid carries other arguments than the table's events, so its token cannot sit in tokens_
    // and is released on its own.
    facade->OnPaid.unsubscribe(paidToken_);
  }
  tokens_.clear();
  // InitAdEvents takes a valid subscribed_ as the sign that the relay is in place, so it is
  // emptied together with the tokens.
  subscribed_ = {};
}

// Requests

void AdvertisementsController::ShowBanner() {
  Advertisements::Instance().ShowBannerCollap();
}

void AdvertisementsController::HideBanner() {
  Advertisements::Instance().HideBanner();
}

bool AdvertisementsController::checkInterAvailable() {
  // Both conditions are needed: a loaded interstitial may still be held back by the facade's own
  // gate.
  Advertisements& facade = Advertisements::Instance();
  return facade.IsInterstitialAvailable() && facade.CanShowInterstitial();
}

bool AdvertisementsController::checkRewardReady() {
  return Advertisements::Instance().IsRewardVideoAvailable();
}

bool AdvertisementsController::IsAppOpenAdAvailable() {
  return Advertisements::Instance().IsAppOpenAvailable() && !isShowingAppOpenAd;
}

void AdvertisementsController::ShowAppOpenAd(bool loadingScene) {
  // Stored before the checks below, so it reflects the latest call even when no ad is requested.
  isLoadingScene = loadingScene;
  if (!IsAppOpenAdAvailable()) return;
  if (loadingScene) {
    // A missing or inactive gameplay object lets the boot ad go on; once gameplay is active, the
    // ad would land on top of play.
    GameplayController* gameplay = GameplayController::instance->get();
    if (gameplay && gameplay->gameObject().activeInHierarchy()) return;
    if (!LoadingScene::instance->valid()) return;
  } else {
    const OrvRemoteConfig* rc = OrvRemoteConfig::Instance();
    // Without remote config the interval is 0 and the test below lets the request through. With an
    // interval of 30, a call 12 seconds after start-up returns and one at 45 seconds goes on.
    float interval = rc ? rc->IntervalBetweenAppOpen : 0;
    if (engine::floatToIntSaturating(now()) < interval) return;
  }
  engine::console::info("On App Open Advertisements.Instance.ShowAppOpenAd();");
  // Set before the facade is called, so IsAppOpenAdAvailable already reads false for anything that
  // runs during that call.
  isShowingAppOpenAd = true;
  Advertisements::Instance().ShowAppOpenAd(loadingScene ? "open" : "resume");
}

void AdvertisementsController::ShowInterstitialAd(std::string position, Continuation onClosed,
                                                  bool /*isSetTimeShow*/) {
  engine::Ref<AdvertisementsController> self(this);
  // The callback's captures are const, but the object behind the shared pointer is not, so the
  // continuation can still be moved out when the answer comes. It is spent after that one use.
  auto pending = std::make_shared<Continuation>(std::move(onClosed));
  Advertisements::Instance().ShowInterstitial(std::move(position),
                                              engine::Callback<>([self, pending] {
                                                // If the controller is gone by the time the ad
                                                // answers, the continuation is dropped without being
                                                // called.
                                                if (AdvertisementsController* c = self.get())
                                                  c->callBackEventAds(std::move(*pending), false);
                                              }));
}

void AdvertisementsController::ShowRewardedAd(std::string position, Continuation onClosed,
                                              Continuation onFailed,
                                              engine::SequenceHandle request) {
  // Keeps both outcomes of one request together. An answer uses one of them, and the other is
  // released with the struct.
  struct Pending {
    Continuation rewarded, failed;
  };
  engine::Ref<AdvertisementsController> self(this);
  auto pending = std::make_shared<Pending>(Pending{std::move(onClosed), std::move(onFailed)});
  Advertisements::Instance().ShowRewardedVideo(
      std::move(position), engine::Callback<bool>([self, pending, request](bool rewarded) {
        AdvertisementsController* c = self.get();
        if (!c) return;
        if (rewarded) {
          // Runs at once, while the continuation below waits in callBackEventAds, so the deferred
          // request is dealt with before the caller's reward code runs.
          if (AdsController* ads = AdsController::instance->get())
            ads->showRewardOrAppOpenAdsSuccessful(true, request);
          c->callBackEventAds(std::move(pending->rewarded), true);
        } else {
          // Closing without a reward skips the ads controller, so the deferred sequence is not
          // stopped from here.
          c->callBackEventAds(std::move(pending->failed), true);
        }
      }));
}

void AdvertisementsController::activeSceneGameplay(std::string_view position) {
  // "open" is the position ShowAppOpenAd uses for the boot scene. A "resume" ad has no scene
  // waiting behind it, so it ends here.
  if (position != "open") return;
  if (LoadingScene* loading = LoadingScene::instance->get()) loading->activeSceneGameplay();
}

void AdvertisementsController::callBackEventAds(Continuation callback, bool /*isRewardAds*/) {
  // The sequence belongs to this component; if the controller is destroyed during the wait, the
  // continuation does not run.
  startSequence(answer(std::move(callback)));
}

// The continuation is taken by value so that the sequence's own frame holds it across both waits;
// a reference would dangle as soon as callBackEventAds returned.
engine::Sequence AdvertisementsController::answer(Continuation callback) {
  co_await engine::physicsStep();
  co_await engine::seconds(0.05);
  callback();
}

// Start-up

void AdvertisementsController::initAdvertisementsController() {
  // Subscribing comes first so that events raised while the facade initializes are relayed too.
  InitAdEvents();
  Advertisements::Instance().Initialize();
  engine::console::info("initAdvertisementsController");
}

void AdvertisementsController::InitAdEvents() {
  // Only the registered controller relays, and only once: nothing is sent twice.
  if (subscribed_.valid() || instance->get() != this) return;
  Advertisements& facade = Advertisements::Instance();
  subscribed_ = engine::Ref<Advertisements>(facade);
  // The handlers below capture this reference, not the raw pointer, and test it on each event.
  engine::Ref<AdvertisementsController> self(this);
  for (const RelayRow& row : kRelayTable) {
    // The row is copied into the handler, which then needs no lookup when the event fires. The
    // relay runs first and the count second, so a missing save store does not keep the event from
    // analytics.
    auto token = (facade.*row.event).subscribe([self, row](const AdEventData& adEventData) {
      AdvertisementsController* c = self.get();
      if (!c) return;
      (c->*row.relay)(adEventData);
      if (row.milestone == Milestone::Inter)
        c->milestones(engine::enumName(LogEventKey::campaign_ad_inter_view));
      else if (row.milestone == Milestone::Video)
        c->milestones(engine::enumName(LogEventKey::campaign_ad_video_view));
    });
    // A token has meaning only for the event that issued it, so the two are stored as a pair.
    tokens_.emplace_back(row.event, token);
  }
  // Separate from the per-format paid events in the table: those go to analytics, while this one
  // ends in HandlePaidImpress.
  paidToken_ = facade.OnPaid.subscribe(
      [self](const std::string& platform, const std::string& adType, const AdPaidData& paidData) {
        if (AdvertisementsController* c = self.get())
          c->HandlePaidImpress(platform, adType, paidData);
      });
}

// Relay

void AdvertisementsController::AdBannerEvent(const AdEventData& adEventData) {
  relay(AdsTrackingEvent::ad_banner, adEventData);
}

void AdvertisementsController::AdInterEvent(const AdEventData& adEventData) {
  relay(AdsTrackingEvent::ad_inter, adEventData);
}

void AdvertisementsController::AdRewardEvent(const AdEventData& adEventData) {
  relay(AdsTrackingEvent::ad_reward, adEventData);
}

// The kind sent for this format is ad_open, which differs from the AppOpen name used in kFormats.
void AdvertisementsController::AdAppOpenEvent(const AdEventData& adEventData) {
  relay(AdsTrackingEvent::ad_open, adEventData);
}

void AdvertisementsController::AdNativeEvent(const AdEventData& adEventData) {
  relay(AdsTrackingEvent::ad_native, adEventData);
}

void AdvertisementsController::HandlePaidImpress(const std::string& platform,
                                                 const std::string& adType,
                                                 const AdPaidData& paidData) {
  // The value is printed as received, without scaling, and is not stored or sent from here.
  engine::console::info("==> Paid Event " + platform + " " + adType + " " +
                        engine::formatFloat(paidData.MicroValue));
}

// Every counted view adds to the total and to its own count; each reaching a milestone
// is sent, the total under its number.
void AdvertisementsController::milestones(std::string_view counter) {
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::warning("AdvertisementsController: no save store; the ad view is not counted");
    return;
  }
  std::string_view totalName = engine::enumName(LogEventKey::campaign_ad_total_view_);
  // Passing false adds the 1 to the stored number instead of replacing it, and the returned new
  // count is what the milestone tests below use.
  int total = save->setValueNode(totalName, 1, false);
  int views = save->setValueNode(counter, 1, false);
  AdsController* ads = AdsController::instance->get();
  // Both counts are already stored at this point, so without an ads controller the view still
  // counts but no event goes out.
  if (!ads) return;
  // Both stay 0 when the hub or its user data is absent; the milestone is sent all the same.
  int day = 0, session = 0;
  if (OrvFirebase* hub = OrvFirebase::instance->get(); hub && hub->userActiveData) {
    day = hub->userActiveData->UserActiveDay;
    session = hub->userActiveData->UserActiveSession;
  }
  auto send = [&](std::string name, int number) {
    ads->logEvent(name, {ParameterEvent(std::string(engine::enumName(ParamGameplayEvent::number)),
                                        std::int32_t{number}),
                         ParameterEvent(std::string(engine::enumName(ParamEventTracking::day)),
                                        std::int32_t{day}),
                         ParameterEvent(std::string(engine::enumName(ParamEventTracking::session)),
                                        std::int32_t{session})});
  };
  // The two tests are independent. If the 20th view overall is the 10th interstitial, both events
  // go out; if it is the 9th, only the total does, with 20 joined to its name.
  if (isMilestone(total)) send(std::string(totalName) + std::to_string(total), total);
  // The per-kind event keeps one name for all milestones and carries the count only in its number
  // parameter.
  if (isMilestone(views)) send(std::string(counter), views);
}

// First-show flags and stamps

void AdvertisementsController::setAdFirstChecking(std::string_view adType) {
  const FormatRow* row = format(adType);
  if (!row) return;
  // The flag lives in the save store, not in this object, and getAdFirstChecking looks up the same
  // key.
  if (SaveGame* save = SaveGame::instance->get())
    save->setKey(0, row->firstShowKey);
  else
    engine::console::warning("AdvertisementsController: no save store; " +
                             std::string(row->firstShowKey) + " is not kept");
}

bool AdvertisementsController::getAdFirstChecking(std::string_view adType) const {
  const FormatRow* row = format(adType);
  if (!row) return false;
  SaveGame* save = SaveGame::instance->get();
  // Without a save store the answer is false, so the format is treated as already shown.
  return save && !save->checkKey(row->firstShowKey);
}

void AdvertisementsController::setAdDurationChecking(std::string_view adType) {
  // The arrow on row binds tighter than the member-pointer operator, so this picks the field from
  // the row first and then writes it on this controller.
  if (const FormatRow* row = format(adType)) this->*row->duration = now();
}

void AdvertisementsController::setAdDistanceChecking(std::string_view adType) {
  if (const FormatRow* row = format(adType)) this->*row->distance = now();
}

double AdvertisementsController::getAdDurationChecking(std::string_view adType) const {
  const FormatRow* row = format(adType);
  // A stamp of 75 read at 90 seconds gives 15. A stamp never set is 0, so the result is then the
  // whole time since start-up, 90.
  return row ? now() - this->*row->duration : 0;
}

double AdvertisementsController::getAdDistanceChecking(std::string_view adType) const {
  const FormatRow* row = format(adType);
  // An unknown name gives 0, which a caller cannot tell from a stamp set this instant.
  return row ? now() - this->*row->distance : 0;
}

}  // namespace game
