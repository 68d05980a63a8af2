#pragma once
// The bridge's side of the kit's ad facade: it forwards the game's requests, hands each
// answer back one physics step plus 0.05 s later, and relays every ad event of the facade
// to the kit's analytics, with the ad-view milestones, first-show flags and timing stamps.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "game/kit/ads/Advertisements.h"

namespace game {

class AdvertisementsController : public engine::Component {
  ENGINE_TYPE_METHODS(AdvertisementsController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<AdvertisementsController>> instance;  // first wins

  // A single-use continuation. Each request keeps its own: a later request never replaces
  // or receives an earlier one's.
  using Continuation = engine::Callback<>;

  // Fields
  bool isShowingAppOpenAd = false;  // set when this controller asks for an app-open ad
  bool isLoadingScene = false;
  // Real seconds since start-up, per format; 0 until set.
  double adDurationShowBanner = 0, adDurationShowMrec = 0, adDurationShowOpenApp = 0,
         adDurationShowInter = 0, adDurationShowReward = 0, adDurationShowNative = 0;
  double adLastTimeShowBanner = 0, adLastTimeShowMrec = 0, adLastTimeShowOpenApp = 0,
         adLastTimeShowInter = 0, adLastTimeShowReward = 0, adLastTimeShowNative = 0;

  // Requests
  void ShowBanner();  // the facade's collapsible-aware banner request
  void HideBanner();
  bool checkInterAvailable();  // an interstitial ready and the facade's gate open
  bool checkRewardReady();
  // The facade's interstitial; `onClosed` follows its answer, shown or not.
  void ShowInterstitialAd(std::string position, Continuation onClosed, bool isSetTimeShow);
  // The facade's rewarded video: `onClosed` on reward, `onFailed` when closed without one,
  // neither when no video was ready. A reward stops `request`, the deferred sequence that
  // asked, and stamps the ad controller's reward time.
  void ShowRewardedAd(std::string position, Continuation onClosed, Continuation onFailed,
                      engine::SequenceHandle request = {});
  bool IsAppOpenAdAvailable();  // the facade has one and none was asked for here yet
  // The app-open ad "open" for the boot scene (only while it runs and gameplay does not), or
  // "resume" once the remote IntervalBetweenAppOpen has passed since start-up.
  void ShowAppOpenAd(bool isLoadingScene);
  // For "open" while the boot scene runs: lets the held gameplay scene activate.
  void activeSceneGameplay(std::string_view position);
  // One physics step, 0.05 s of game time, then the continuation.
  void callBackEventAds(Continuation callback, bool isRewardAds);
  static engine::Sequence answer(Continuation callback);  // that wait, on its owner

  // Start-up: subscribes the relay (registered instance only, once) and starts the facade.
  void initAdvertisementsController();
  void InitAdEvents();

  // Relay: one format's event to the kit's analytics.
  void AdBannerEvent(const AdEventData& adEventData);
  void AdInterEvent(const AdEventData& adEventData);
  void AdRewardEvent(const AdEventData& adEventData);
  void AdAppOpenEvent(const AdEventData& adEventData);
  void AdNativeEvent(const AdEventData& adEventData);
  void HandlePaidImpress(const std::string& platform, const std::string& adType,
                         const AdPaidData& paidData);

  // First-show flags and timing stamps, by format name (a SupportedAdTypes member name);
  // other names do nothing, read false or 0.
  void setAdFirstChecking(std::string_view adType);
  bool getAdFirstChecking(std::string_view adType) const;  // true while never shown
  void setAdDurationChecking(std::string_view adType);
  void setAdDistanceChecking(std::string_view adType);
  double getAdDurationChecking(std::string_view adType) const;
  double getAdDistanceChecking(std::string_view adType) const;

  // Hooks
  void awake() override;
  void start() override;
  void onDestroy() override;  // the relay lets go of the facade's events

 private:
  void milestones(std::string_view counter);

  engine::Ref<Advertisements> subscribed_;  // the facade the relay listens to
  std::vector<std::pair<Advertisements::Events Advertisements::*, engine::Event<>::Token>> tokens_;
  engine::Event<>::Token paidToken_ = 0;
};

}  // namespace game
