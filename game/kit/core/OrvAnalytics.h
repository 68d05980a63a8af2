#pragma once
// Analytics dispatch: every event goes to Firebase Analytics while Firebase is usable
// and to the attribution sink in every case; nothing is sent while analytics is off.
// The builders below compose the kit's event catalogue and user properties.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "game/kit/core/AdEventData.h"
#include "game/kit/core/AdsTrackingEvent.h"
#include "game/kit/core/LevelTrackingMode.h"
#include "game/kit/core/LevelTrackingProperty.h"
#include "game/kit/core/ParamValue.h"
#include "game/kit/core/UserActiveData.h"

namespace game {

class OrvAnalytics : public engine::Component {
  ENGINE_TYPE(OrvAnalytics, engine::Component)

 public:
  // Text parameters in the caller's order.
  using TextParams = std::vector<std::pair<std::string, std::string>>;

  static inline engine::PerEngine<engine::Ref<OrvAnalytics>> instance;

  // Fields (set by the services hub)
  bool IsFirebaseInitialized = false;  // send to Firebase Analytics
  bool EnableAnalytics = false;        // master switch for both destinations
  bool EnableDebug = false;            // debug lines
  std::vector<std::int32_t> campaignValidArray{1, 3, 8, 10, 15, 20};
  std::vector<std::int32_t> campaignDayValid{1, 2, 3, 4, 5, 6, 7};
  std::vector<std::int32_t> campaignSessionValid{1, 2, 3, 4, 5};
  // The hub's activity record, read for "day" and "session" when an event is sent.
  std::shared_ptr<const UserActiveData> userActiveData;

  static OrvAnalytics* Instance();  // the first that woke, else the hub's; none without either

  // Generic sends: Firebase while usable, Adjust always (when a token is configured).
  void LogEvent(std::string_view eventName);  // no parameter
  void LogEvent(std::string_view eventName, std::string_view paramName,
                std::string_view paramValue);  // one text
  void LogEvent(std::string_view eventName, std::string_view paramName, const char* paramValue);
  void LogEvent(std::string_view eventName, std::string_view paramName, int paramValue);
  void LogEvent(std::string_view eventName, std::string_view paramName, std::int64_t paramValue);
  void LogEvent(std::string_view eventName, std::string_view paramName, double paramValue);
  void LogEvent(std::string_view eventName, const TextParams& dicParams);  // one text each
  // Adjust only, entries with a value; does not test EnableAnalytics.
  void LogObjectParamEvent(std::string_view eventName, const ParamMap& paramObj);
  void LogAdjustEvent(std::string_view eventName, std::string_view paramName,
                      const ParamValue& paramValue);                                // Adjust only
  void LogAdjustEvent(std::string_view eventName, const ParamMap& parameters);      // Adjust only
  void LogAppsFlyerEvent(std::string_view, std::string_view, const ParamValue&) {}  // inert
  void LogAppsFlyerEvent(std::string_view, const ParamMap&) {}                      // inert

  // Debug lines: the name alone when `desc` is empty, else the named line; then
  // "Send Firebase Success!!!" while Firebase is usable.
  void LogDebug(std::string_view eventName, std::string_view desc);
  void LogDebug(std::string_view eventName, std::string_view paramName,
                std::string_view paramValue);

  // First-time answers, "TRUE" once per install and name, then "FALSE".
  std::string IsAdFirst(std::string_view eventName);
  std::string IsCheckPointFirst(std::string_view checkpoint);
  std::string IsInternetAvailability();  // "TRUE" or "FALSE"

  // Catalogue
  void LoadingStart();
  void LoadingEnd();  // loading_time: game seconds since the hub started
  void TutorialBegin();
  void TutorialComplete();
  void TutorialStep(int step);
  void SettingSound(int value);
  void SettingMusic(int value);
  void SettingVibrate(int value);
  void RateShow(std::string_view position);
  void RateNotNow();
  void RateSubmit(int star);
  // "spend_virtual_currency" with day, session, value, virtual_currency_name, item_name.
  void SpendVirtualCurrency(std::int64_t value, std::string_view currencyName,
                            std::string_view itemName);
  void EarnVirtualCurrency(std::int64_t value, std::string_view currencyName,
                           std::string_view source);
  // Milestones: sent only for a number in campaignValidArray.
  void CampaignLevelUp(int level);
  void CampaignLevelComplete(int level);
  void CampaignAdTotalView(int value);
  void CampaignAdInterView(int value);
  void CampaignAdVideoView(int value);
  void CampaignFirstOpen();
  void CampaignDay();      // for a day in campaignDayValid
  void CampaignSession();  // for a session in campaignSessionValid
  void GeneralUserActive();
  void CrossFrameShow(std::string_view position);
  void CrossListShow(std::string_view position);
  void CrossFrameClick(std::string_view position, std::string_view packageName);
  void CrossListClick(std::string_view position, std::string_view packageName);
  void FunnelUser(std::string_view checkpoint);
  // Ad kind + "_" + action, with the nine ad parameters.
  void ADSEvent(AdsTrackingEvent adEventKey, const AdEventData& adEventData);
  // Firebase only: the network's impression event, then "ad_impression".
  void LogAdImpression(std::string_view network, std::string_view adType,
                       std::string_view mediation, std::string_view adUnit, double value,
                       double microValue, std::string_view currencyCode);

  // User properties (Firebase only, while analytics is on and Firebase usable)
  void SetUserPropertiesData(LevelTrackingProperty property, std::string_view value);
  void SetPropertyLevel(int currentLevel);
  void SetPropertyMode(LevelTrackingMode levelModeType);
  void SetPropertyDay();      // when the stored day is below the current one
  void SetPropertySession();  // when the stored session is below the current one
  void SetPropertyUserActive();

  // Hooks
  void awake() override;

 private:
  // The several-parameter shape: one Firebase event in order, one Adjust event, the debug line.
  void send(const std::string& eventName, const ParamMap& params);
  ParamMap daySession() const;
  int day() const;
  int session() const;
  std::string firstTime(const std::string& key);
};

}  // namespace game
