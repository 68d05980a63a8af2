/*
 * Turns game happenings into named analytics events and user properties and sends them to Firebase
 * and, for events, to the Adjust sink. Most catalogue methods build a name and parameters and hand
 * them to a LogEvent overload or to send. EnableAnalytics gates nearly everything, while
 * IsFirebaseInitialized holds back just the Firebase half, so early events can still reach
 * attribution. First-time answers and the last reported day and session are stored, which makes
 * some calls change state as well as send.
 */
#include "game/kit/core/OrvAnalytics.h"

#include <algorithm>
#include <string>

#include "engine/math/NumberText.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/EventNameTracking.h"
#include "game/kit/core/LevelTrackingEvent.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvDebugLog.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvFirebaseData.h"
#include "sdk/firebase/Analytics.h"

namespace game {

namespace {

sdk::firebase::Analytics& firebase() {
  return engine::Engine::current().service<sdk::firebase::Analytics>();
}

engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

template <class E>
std::string nameOf(E e) {
  // Member names are the texts sent, so renaming an enum member changes the event or parameter
  // that arrives.
  return std::string(engine::enumName(e));
}

bool contains(const std::vector<std::int32_t>& list, int n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

// Firebase gets integers as 64-bit integers, decimals as doubles and the rest as texts.
sdk::firebase::Parameter toFirebase(const std::string& key, const ParamValue& value) {
  return value.visit([&](const auto& v) -> sdk::firebase::Parameter {
    using V = std::decay_t<decltype(v)>;
    // Other kinds, none among them, go out as text. Firebase therefore still gets the key of a
    // none value, whereas OrvAdjust leaves that parameter out.
    if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, double> ||
                  std::is_same_v<V, std::string>)
      return {key, v};
    else
      return {key, value.text()};
  });
}

}  // namespace

OrvAnalytics* OrvAnalytics::Instance() {
  // The hub's component is looked up only while no valid one is held; a null answer is not final,
  // and the next call tries again.
  if (!instance->valid()) instance = engine::Ref<OrvAnalytics>(OrvFirebase::Analytics());
  return instance->get();
}

void OrvAnalytics::awake() {
  // The first component to wake keeps the place, and later ones leave it alone.
  if (!instance->valid()) instance = engine::Ref<OrvAnalytics>(this);
}

// Generic sends

void OrvAnalytics::LogEvent(std::string_view eventName) {
  if (!EnableAnalytics) return;
  // Nothing is queued here: an event logged before Firebase is ready goes to attribution alone.
  if (IsFirebaseInitialized) firebase().logEvent(eventName);
  // The none value tells the sink to add no partner parameter, so the empty name is not used.
  LogAdjustEvent(eventName, "", ParamValue());
  LogDebug(eventName, "");
}

void OrvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                            std::string_view paramValue) {
  if (!EnableAnalytics) return;
  if (IsFirebaseInitialized) firebase().logEvent(eventName, paramName, paramValue);
  LogAdjustEvent(eventName, paramName, ParamValue(paramValue));
  LogDebug(eventName, paramName, paramValue);
}

void OrvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                            const char* paramValue) {
  // A missing text goes out empty.
  LogEvent(eventName, paramName, std::string_view(paramValue ? paramValue : ""));
}

void OrvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                            int paramValue) {
  // The widening selects the 64-bit overload; passing the plain int would call this same method
  // without end.
  LogEvent(eventName, paramName, std::int64_t{paramValue});
}

void OrvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                            std::int64_t paramValue) {
  if (!EnableAnalytics) return;
  if (IsFirebaseInitialized) firebase().logEvent(eventName, paramName, paramValue);
  // One ParamValue serves both attribution and the debug line, so the two show the number in the
  // same form.
  ParamValue value(paramValue);
  LogAdjustEvent(eventName, paramName, value);
  LogDebug(eventName, paramName, value.text());
}

void OrvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                            double paramValue) {
  if (!EnableAnalytics) return;
  if (IsFirebaseInitialized) firebase().logEvent(eventName, paramName, paramValue);
  ParamValue value(paramValue);
  LogAdjustEvent(eventName, paramName, value);
  LogDebug(eventName, paramName, value.text());
}

void OrvAnalytics::LogEvent(std::string_view eventName, const TextParams& dicParams) {
  if (!EnableAnalytics) return;
  if (IsFirebaseInitialized) {
    // Both SDKs need their own list type, so the text pairs are converted twice, in the order
    // dicParams gives them.
    std::vector<sdk::firebase::Parameter> params;
    for (const auto& [key, value] : dicParams) params.emplace_back(key, std::string_view(value));
    firebase().logEvent(eventName, params);
  }
  ParamMap adjust;
  for (const auto& [key, value] : dicParams) adjust.emplace_back(key, ParamValue(value));
  LogAdjustEvent(eventName, adjust);
  LogDebug(eventName, eventName);
}

void OrvAnalytics::LogObjectParamEvent(std::string_view eventName, const ParamMap& paramObj) {
  // Goes to attribution only. EnableAnalytics is not consulted here; the sink's own EnableAdjust
  // decides.
  LogAdjustEvent(eventName, paramObj);
  LogDebug(eventName, eventName);
}

void OrvAnalytics::LogAdjustEvent(std::string_view eventName, std::string_view paramName,
                                  const ParamValue& paramValue) {
  // With no sink available the event is skipped, and the Firebase half is unaffected.
  if (OrvAdjust* adjust = OrvAdjust::Instance()) adjust->LogEvent(eventName, paramName, paramValue);
}

void OrvAnalytics::LogAdjustEvent(std::string_view eventName, const ParamMap& parameters) {
  if (OrvAdjust* adjust = OrvAdjust::Instance()) adjust->LogEvent(eventName, parameters);
}

void OrvAnalytics::LogDebug(std::string_view eventName, std::string_view desc) {
  if (!EnableDebug) return;
  if (desc.empty())
    OrvDebugLog::LogDebug(eventName);
  else
    OrvDebugLog::LogDebug(eventName, desc);
  if (IsFirebaseInitialized) OrvDebugLog::LogDebug("Send Firebase Success!!!");
}

void OrvAnalytics::LogDebug(std::string_view eventName, std::string_view paramName,
                            std::string_view paramValue) {
  // Joins the pair into one description, for example "value : 1", and leaves the EnableDebug check
  // to the overload it calls.
  LogDebug(eventName, std::string(paramName) + " : " + std::string(paramValue));
}

// First-time answers

std::string OrvAnalytics::firstTime(const std::string& key) {
  // Asking uses up the answer: the first call for a key stores 1 and gives "TRUE", later ones give
  // "FALSE". Call it once per event sent and reuse the result.
  if (store().getInt(key) == 1) return "FALSE";
  store().setInt(key, 1);
  return "TRUE";
}

std::string OrvAnalytics::IsAdFirst(std::string_view eventName) {
  // The suffix is joined without a separator, so "ad_inter_loaded" is stored as
  // "ad_inter_loadedis_first_time". Changing it would make known events count as first again.
  return firstTime(std::string(eventName) + "is_first_time");
}

std::string OrvAnalytics::IsCheckPointFirst(std::string_view checkpoint) {
  // A suffix of its own keeps a checkpoint apart from an ad event of the same name.
  return firstTime(std::string(checkpoint) + "checkpoint");
}

std::string OrvAnalytics::IsInternetAvailability() {
  return OrvCommon::Instance().IsInternetAvailability() ? "TRUE" : "FALSE";
}

// The several-parameter shape

int OrvAnalytics::day() const {
  // Without activity data the day counts as 0, and session below does the same.
  return userActiveData ? userActiveData->UserActiveDay : 0;
}

int OrvAnalytics::session() const {
  return userActiveData ? userActiveData->UserActiveSession : 0;
}

ParamMap OrvAnalytics::daySession() const {
  // These two parameters lead the list in the events that carry them; callers append their own
  // after them.
  return {{nameOf(ParamEventTracking::day), std::int64_t{day()}},
          {nameOf(ParamEventTracking::session), std::int64_t{session()}}};
}

// Does not check EnableAnalytics itself, so each caller has to do so before it builds parameters.
// In return it takes mixed value types, which the single-parameter overloads cannot.
void OrvAnalytics::send(const std::string& eventName, const ParamMap& params) {
  if (IsFirebaseInitialized) {
    std::vector<sdk::firebase::Parameter> firebaseParams;
    // Firebase needs typed parameters, while the attribution call below takes the same map
    // unchanged.
    for (const auto& [key, value] : params) firebaseParams.push_back(toFirebase(key, value));
    firebase().logEvent(eventName, firebaseParams);
  }
  LogAdjustEvent(eventName, params);
  LogDebug(eventName, eventName);
}

// Catalogue

void OrvAnalytics::LoadingStart() {
  // Methods that go through LogEvent need no check of their own, because LogEvent tests
  // EnableAnalytics.
  LogEvent(engine::enumName(EventNameTracking::loading_start));
}

void OrvAnalytics::LoadingEnd() {
  OrvFirebase* hub = OrvFirebase::instance->get();
  // The duration runs from the hub's TimeStart: a start of 1.5 and a current time of 6.0 send 4.5.
  // Without a hub the start is 0, so the full engine time is sent.
  double start = hub ? hub->TimeStart : 0.0;
  double now = engine::Engine::current().time().time();
  LogEvent(engine::enumName(EventNameTracking::loading_end),
           engine::enumName(ParamEventTracking::loading_time), now - start);
}

void OrvAnalytics::TutorialBegin() {
  LogEvent(engine::enumName(EventNameTracking::tutorial_begin));
}

void OrvAnalytics::TutorialComplete() {
  LogEvent(engine::enumName(EventNameTracking::tutorial_complete));
}

void OrvAnalytics::TutorialStep(int step) {
  // The step becomes part of the event name and not a parameter: step 3 sends "tutorial_step_3".
  LogEvent(nameOf(EventNameTracking::tutorial_step_) + std::to_string(step));
}

void OrvAnalytics::SettingSound(int value) {
  LogEvent(engine::enumName(EventNameTracking::setting_sound),
           engine::enumName(ParamEventTracking::value), value);
}

void OrvAnalytics::SettingMusic(int value) {
  LogEvent(engine::enumName(EventNameTracking::setting_music),
           engine::enumName(ParamEventTracking::value), value);
}

void OrvAnalytics::SettingVibrate(int value) {
  LogEvent(engine::enumName(EventNameTracking::setting_vibrate),
           engine::enumName(ParamEventTracking::value), value);
}

void OrvAnalytics::RateShow(std::string_view position) {
  LogEvent(engine::enumName(EventNameTracking::rate_show),
           engine::enumName(ParamEventTracking::rate_position), position);
}

void OrvAnalytics::RateNotNow() {
  LogEvent(engine::enumName(EventNameTracking::rate_notnow));
}

void OrvAnalytics::RateSubmit(int star) {
  LogEvent(engine::enumName(EventNameTracking::rate_submit),
           engine::enumName(ParamEventTracking::rate_star), star);
}

void OrvAnalytics::SpendVirtualCurrency(std::int64_t value, std::string_view currencyName,
                                        std::string_view itemName) {
  if (!EnableAnalytics) return;
  // Day and session come first, then value, currency and item, and that order is kept on the way
  // to both SDKs.
  ParamMap params = daySession();
  params.emplace_back(nameOf(ParamEventTracking::value), value);
  params.emplace_back(nameOf(ParamEventTracking::virtual_currency_name), currencyName);
  params.emplace_back(nameOf(ParamEventTracking::item_name), itemName);
  send(nameOf(EventNameTracking::spend_virtual_currency), params);
}

void OrvAnalytics::EarnVirtualCurrency(std::int64_t value, std::string_view currencyName,
                                       std::string_view source) {
  if (!EnableAnalytics) return;
  ParamMap params = daySession();
  params.emplace_back(nameOf(ParamEventTracking::value), value);
  params.emplace_back(nameOf(ParamEventTracking::virtual_currency_name), currencyName);
  // Earning names where the currency came from, in the place where spending names the item bought.
  params.emplace_back(nameOf(ParamEventTracking::source), source);
  send(nameOf(EventNameTracking::earn_virtual_currency), params);
}

void OrvAnalytics::CampaignLevelUp(int level) {
  // Only levels listed in campaignValidArray are reported. If the list holds 10 but not 11, level
  // 10 sends "campaign_levelup_10" and level 11 sends nothing.
  if (!EnableAnalytics || !contains(campaignValidArray, level)) return;
  send(nameOf(EventNameTracking::campaign_levelup_) + std::to_string(level), daySession());
}

void OrvAnalytics::CampaignLevelComplete(int level) {
  if (!EnableAnalytics || !contains(campaignValidArray, level)) return;
  send(nameOf(EventNameTracking::campaign_level_complete_) + std::to_string(level), daySession());
}

void OrvAnalytics::CampaignAdTotalView(int value) {
  // Ad view counts are checked against the same list as the levels, so editing it shifts the
  // milestones of all five events that use it.
  if (!EnableAnalytics || !contains(campaignValidArray, value)) return;
  send(nameOf(EventNameTracking::campaign_ad_total_view_) + std::to_string(value), daySession());
}

void OrvAnalytics::CampaignAdInterView(int value) {
  if (!EnableAnalytics || !contains(campaignValidArray, value)) return;
  send(nameOf(EventNameTracking::campaign_ad_inter_view_) + std::to_string(value), daySession());
}

void OrvAnalytics::CampaignAdVideoView(int value) {
  if (!EnableAnalytics || !contains(campaignValidArray, value)) return;
  send(nameOf(EventNameTracking::campaign_ad_video_view_) + std::to_string(value), daySession());
}

void OrvAnalytics::CampaignFirstOpen() {
  LogEvent(engine::enumName(EventNameTracking::campaign_first_open));
}

void OrvAnalytics::CampaignDay() {
  // The day has a milestone list of its own. With no activity data the day is 0, which is sent
  // only if the list contains 0.
  if (!EnableAnalytics || !contains(campaignDayValid, day())) return;
  // The number is already in the name, so this goes out without the day and session parameters.
  LogEvent(nameOf(EventNameTracking::campaign_day_) + std::to_string(day()));
}

void OrvAnalytics::CampaignSession() {
  // Works like CampaignDay, with the session count and its separate list.
  if (!EnableAnalytics || !contains(campaignSessionValid, session())) return;
  LogEvent(nameOf(EventNameTracking::campaign_session_) + std::to_string(session()));
}

void OrvAnalytics::GeneralUserActive() {
  if (!EnableAnalytics) return;
  send(nameOf(EventNameTracking::general_user_active), daySession());
}

void OrvAnalytics::CrossFrameShow(std::string_view position) {
  LogEvent(engine::enumName(EventNameTracking::cross_frame_show),
           engine::enumName(ParamEventTracking::cross_frame_position), position);
}

void OrvAnalytics::CrossListShow(std::string_view position) {
  LogEvent(engine::enumName(EventNameTracking::cross_list_show),
           engine::enumName(ParamEventTracking::cross_list_position), position);
}

void OrvAnalytics::CrossFrameClick(std::string_view position, std::string_view packageName) {
  // Two parameters are needed here, so the event takes the send path and must check the switch
  // first.
  if (!EnableAnalytics) return;
  send(nameOf(EventNameTracking::cross_frame_click),
       {{nameOf(ParamEventTracking::cross_frame_position), position},
        {nameOf(ParamEventTracking::package_name), packageName}});
}

void OrvAnalytics::CrossListClick(std::string_view position, std::string_view packageName) {
  if (!EnableAnalytics) return;
  send(nameOf(EventNameTracking::cross_list_click),
       {{nameOf(ParamEventTracking::cross_list_position), position},
        {nameOf(ParamEventTracking::package_name), packageName}});
}

void OrvAnalytics::FunnelUser(std::string_view checkpoint) {
  // This has to come before the first-time question, which stores its answer. Otherwise a
  // checkpoint passed with analytics off would use up its "TRUE" without sending it.
  if (!EnableAnalytics) return;
  std::string first = IsCheckPointFirst(checkpoint);
  send(nameOf(LevelTrackingEvent::funnel_user),
       {{nameOf(LevelTrackingEvent::checkpoint), checkpoint},
        {nameOf(LevelTrackingEvent::is_first_time), first}});
}

void OrvAnalytics::ADSEvent(AdsTrackingEvent adEventKey, const AdEventData& adEventData) {
  if (!EnableAnalytics) return;
  // Kind and action form the name: ad_inter with the action "loaded" gives "ad_inter_loaded".
  std::string eventName = nameOf(adEventKey) + "_" + adEventData.AdAction;
  // First-time is kept per event name, so a second network or placement with the same kind and
  // action gets "FALSE". As it stores the answer, it too must follow the switch check.
  std::string first = IsAdFirst(eventName);
  std::string internet = IsInternetAvailability();
  const AdEventData& d = adEventData;
  // The first-time and internet entries use the values worked out above and not the fields of
  // adEventData. The two durations are plain numbers, so a step without one still sends 0.
  ParamMap params{{nameOf(AdsTrackingEvent::ad_platform), d.AdPlatForm},
                  {nameOf(AdsTrackingEvent::ad_placement), d.AdPlacement},
                  {nameOf(AdsTrackingEvent::ad_source), d.AdSource},
                  {nameOf(AdsTrackingEvent::ad_unit_name), d.AdUnitName},
                  {nameOf(AdsTrackingEvent::ad_error_message), d.AdErrorMessage},
                  {nameOf(AdsTrackingEvent::ad_duration), d.AdDuration},
                  {nameOf(AdsTrackingEvent::ad_first), first},
                  {nameOf(AdsTrackingEvent::internet_status), internet},
                  {nameOf(AdsTrackingEvent::ad_distance), d.AdDistance}};
  send(eventName, params);
}

void OrvAnalytics::LogAdImpression(std::string_view network, std::string_view adType,
                                   std::string_view mediation, std::string_view adUnit,
                                   double value, double /*microValue*/,
                                   std::string_view currencyCode) {
  // Impressions go to Firebase alone, so without it there is nothing to do. The attribution record
  // for revenue is OrvAdjust::LogRevenue, which is not called from here.
  if (!EnableAnalytics || !IsFirebaseInitialized) return;
  std::string first;
  // The network name stands as the platform unless one of the exact matches below replaces it and
  // picks an extra event. "AppLovin", for instance, sends ad_impression_max and then
  // ad_impression, both with the platform Applovin.
  std::string platform(network);
  if (network == "Admob") {
    first = nameOf(ParamEventTracking::ad_impression_admob);
    platform = nameOf(ParamEventTracking::Admob);
  } else if (network == "AppLovin") {
    first = nameOf(ParamEventTracking::ad_impression_max);
    platform = nameOf(ParamEventTracking::Applovin);
  } else if (network == "IronSource") {
    first = nameOf(ParamEventTracking::ad_impression_iron);
    platform = nameOf(ParamEventTracking::ironSource);
  }
  std::vector<sdk::firebase::Parameter> params{
      {nameOf(ParamEventTracking::ad_platform), std::string_view(platform)},
      {nameOf(ParamEventTracking::ad_source), mediation},
      {nameOf(ParamEventTracking::ad_unit_name), adUnit},
      {nameOf(ParamEventTracking::ad_format), adType},
      {nameOf(ParamEventTracking::value), value},
      {nameOf(ParamEventTracking::currency), currencyCode}};
  std::string general = nameOf(ParamEventTracking::ad_impression);
  // A network without an event of its own reports the general event only.
  if (!first.empty()) firebase().logEvent(first, params);
  // Sent for known and unknown networks alike, so a total over this event covers them all; adding
  // the network's own event to it would count an impression twice.
  firebase().logEvent(general, params);

  if (!EnableDebug) return;
  // The micro value appears only in this debug text and is worked out from value: 0.0025 becomes
  // 2500. The Firebase parameters carry just the plain value.
  std::string desc = nameOf(ParamEventTracking::ad_platform) + ": " + platform + "; " +
                     nameOf(ParamEventTracking::ad_source) + ": " + std::string(mediation) + "; " +
                     nameOf(ParamEventTracking::ad_unit_name) + ": " + std::string(adUnit) + "; " +
                     nameOf(ParamEventTracking::ad_format) + ": " + std::string(adType) + "; " +
                     nameOf(ParamEventTracking::value) + ": " + engine::formatFloat(value) + "; " +
                     nameOf(ParamEventTracking::microvalue) + ": " +
                     engine::formatFloat(value * 1000000.0) + "; " +
                     nameOf(ParamEventTracking::currency) + ": " + std::string(currencyCode);
  if (!first.empty()) LogDebug(first, desc);
  LogDebug(general, desc);
}

// User properties

void OrvAnalytics::SetUserPropertiesData(LevelTrackingProperty property, std::string_view value) {
  // A property set before Firebase is ready is dropped, not kept for later.
  if (!EnableAnalytics || !IsFirebaseInitialized) return;
  firebase().setUserProperty(engine::enumName(property), value);
}

void OrvAnalytics::SetPropertyLevel(int currentLevel) {
  SetUserPropertiesData(LevelTrackingProperty::up_level, "level_" + std::to_string(currentLevel));
}

void OrvAnalytics::SetPropertyMode(LevelTrackingMode levelModeType) {
  SetUserPropertiesData(LevelTrackingProperty::up_mode, engine::enumName(levelModeType));
}

void OrvAnalytics::SetPropertyDay() {
  // Only a day beyond the stored one is reported: with 3 stored, day 3 does nothing, and day 4
  // stores 4 and sends "day_4". Repeated calls on one day are therefore harmless.
  if (!EnableAnalytics || OrvFirebaseData::propertyDay() >= day()) return;
  // Stored even when Firebase cannot take it, so the day is never reported later.
  OrvFirebaseData::propertyDay(day());
  SetUserPropertiesData(LevelTrackingProperty::day_count,
                        "day_" + std::to_string(OrvFirebaseData::propertyDay()));
}

void OrvAnalytics::SetPropertySession() {
  if (!EnableAnalytics || OrvFirebaseData::propertySession() >= session()) return;
  // Stored before the send, as for the day, so a session that Firebase misses is not sent again.
  OrvFirebaseData::propertySession(session());
  SetUserPropertiesData(LevelTrackingProperty::session_count,
                        "session_" + std::to_string(OrvFirebaseData::propertySession()));
}

void OrvAnalytics::SetPropertyUserActive() {
  SetPropertyDay();
  SetPropertySession();
}

}  // namespace game
