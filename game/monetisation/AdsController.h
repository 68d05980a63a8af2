#pragma once
// The game's ad and analytics service object: every ad request of the game, its banner and
// medium rectangle, its own interstitial interval check, and the analytics events and remote
// values, never through the kit directly. Ad requests are forwarded one physics step later
// to the AdvertisementsController, which hands each answer back.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/json/Json.h"
#include "game/kit/ads/IGameAdController.h"
#include "game/monetisation/KeyRemoteConfig.h"
#include "game/monetisation/LogEventKey.h"
#include "game/monetisation/ParameterEvent.h"

namespace game {

class NativeAdPanel;

class AdsController : public engine::Component, public IGameAdController {
  ENGINE_TYPE_METHODS(AdsController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<AdsController>> instance;  // the first to wake

  // A single-use continuation: a closure over Refs or an event list bound to its target, so
  // a requester gone meanwhile gets no call. None may be passed.
  using Continuation = engine::Callback<>;

  // Fields
  std::vector<engine::Ref<NativeAdPanel>> nativeAdPanels;  // listed panels; gone ones drop out
  bool isShowMREC = false;  // a medium rectangle is up through this controller
  // Whole real seconds since start-up.
  std::int32_t lastTimeShowInter = -1000;
  std::int32_t lastTimeShowRewardOrAppOpenAds = -1000;
  engine::SequenceHandle delayShowInterHandle;   // the latest deferred interstitial
  engine::SequenceHandle delayShowRewardHandle;  // the latest deferred rewarded video

  // Interstitials: every request ends in its own `onClosed`, shown or not, two physics
  // steps and 0.05 s after the request at the earliest.
  void ShowIntersitialAdWithCheck(std::string position, Continuation onClosed);
  void ShowIntersitialAd(std::string position, Continuation onClosed);
  void ShowIntersitialAd();  // placement "test", no continuation
  // Rewarded videos: `onRewarded` after a reward, `onFailed` after a close without one,
  // neither when no video was ready. The developer switch skips the ad: `onRewarded` at once.
  void ShowRewardedAdWithCheck(std::string position, Continuation onRewarded,
                               Continuation onFailed);
  void ShowRewardedAd(std::string position, Continuation onRewarded, Continuation onFailed);
  void ShowRewardedAd();  // placement "test", a continuation writing one line
  bool CheckShowInter(std::string_view position);  // intervals, then the facade (placement unused)
  bool CheckTimeShowInter();                       // the bridge's intervals on real time
  bool CheckRewardedAd();                          // the facade has a video ready
  void showInterSuccessful(bool isSetTimeShow);
  // A reward stops `request` (its own deferred sequence); any success stamps the time.
  void showRewardOrAppOpenAdsSuccessful(bool isReward, const engine::SequenceHandle& request = {});

  // Banner, medium rectangle, app open
  void ShowBannerAd() override;
  void ShowBannerAdDelay(float timeDelay);  // ShowBannerAd after timeDelay game seconds
  void HideBannerAD() override;
  void showMREC();           // the banner gives way to a ready medium rectangle
  void hideMREC() override;  // only while one is up: it goes and the banner comes back
  bool checkAppOpenAds();
  // The boot scene's app-open ad once the session count + 1 reaches the remote
  // session_start_show_appopen.
  void showAppOpenAds();
  // Records the first show of a format (a SupportedAdTypes member name).
  void setAdFirstChecking(std::string_view adType) override;
  void rateGame() override;  // the app's store page
  // Native panels: listed once each; true when newly listed.
  bool addNativeAdPanel(NativeAdPanel& nativeAdPanel) override;
  // False while a listed panel is up and keeps the banner away; true: the banner may show.
  bool checkNativeAdPanelActiveHideBanner();
  void hideAllNative();  // hides every listed panel that is up
  void stopFunc();       // stops sequences, scheduled calls and tweens of this controller

  // Ad parameters by name: the five texts, the duration, whether the placement's format
  // was never shown, the connection as "True"/"False", the distance.
  std::vector<ParameterEvent> getParamAdByData(std::string ad_platform, std::string ad_placement,
                                               std::string ad_source, std::string ad_unit_name,
                                               std::string ad_error_message,
                                               std::int64_t ad_duration, std::string_view ad_first,
                                               bool internet_status, std::int64_t ad_distance);
  void FirebaseInitialized();  // initUserProperty 0.05 s later
  void initUserProperty();     // the four user properties from the kit's session and day counts

  // Analytics events go out one physics step and then 0.15 s of game time later, in the
  // order asked, through the FirebaseAnalytist; events still waiting when this object is
  // disabled are dropped. An event without a name is refused at once.
  void logEvent(std::string_view eventKey);
  void logEvent(LogEventKey eventKey);
  void logEvent(std::string_view eventKey, std::vector<ParameterEvent> parameterTracking);
  void logEvent(LogEventKey eventKey, std::vector<ParameterEvent> parameterTracking);

  // Remote values, under the member's name. A key the kit does not list reads 0, false or
  // none; `defaultValue` comes back only when the read fails (the kit has no list yet, the
  // text is not of the asked type, no remote configuration at all).
  std::int32_t getRemoteConfig(KeyRemoteConfig keyRemoteConfig, std::int32_t defaultValue) const;
  // Only a real bool, so a text default never lands here.
  template <std::same_as<bool> Bool>
  bool getRemoteConfig(KeyRemoteConfig keyRemoteConfig, Bool defaultValue) const {
    return remoteBool(keyRemoteConfig, defaultValue);
  }
  std::optional<std::string> getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                             std::string_view defaultValue) const;
  // The text parsed as a document; none for an absent or empty text.
  template <std::same_as<engine::Json> J>
  std::optional<engine::Json> getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                              const J& defaultValue) const {
    return remoteJson(keyRemoteConfig, defaultValue);
  }

  // Hooks
  void awake() override;  // the first one also becomes the kit's game ad controller
  void onDisable() override { stopFunc(); }
  void onDestroy() override { Unregister(*this); }

 private:
  // `self` is the request's own handle: a newer request's handle is left alone.
  engine::Sequence delayShowInter(std::string position, Continuation onClosed,
                                  std::shared_ptr<engine::SequenceHandle> self);
  engine::Sequence delayShowReward(std::string position, Continuation onRewarded,
                                   Continuation onFailed,
                                   std::shared_ptr<engine::SequenceHandle> self);
  engine::Sequence sendEvent(std::string eventKey, std::vector<ParameterEvent> parameterTracking);
  bool remoteBool(KeyRemoteConfig key, bool defaultValue) const;
  std::optional<engine::Json> remoteJson(KeyRemoteConfig key,
                                         const engine::Json& defaultValue) const;
};

}  // namespace game
