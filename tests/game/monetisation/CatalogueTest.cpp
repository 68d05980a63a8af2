// Every event and user property of the kit's and the game's catalogues, with the longest
// values they can carry, goes out through the analytics stand-in exactly as it was sent:
// nothing dropped, cut or marked by the service's collection rules. What the game's own
// senders send in a pass is checked the same way by the collection pass tests.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BridgeWorld.h"
#include "engine/core/Resources.h"
#include "game/egg/EggType.h"
#include "game/kit/core/AdsTrackingEvent.h"
#include "game/kit/core/OrvFirebaseData.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "support/AnalyticsOut.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;
using P = ParameterEvent;

// Only a strictly longer name replaces the current one, so the first of equals wins. Measuring the
// enum itself keeps the test at the longest value when names are added.
template <class E>
std::string longestName() {
  std::string longest;
  for (const auto& name : enumInfo(E{}).names())
    if (name.size() > longest.size()) longest = name;
  return longest;
}

// The longest hero id of the shipped catalogue.
std::string longestHeroId(World& w) {
  // If the file is missing or does not parse, the id stays empty and the caller sends that. The
  // comparison by size matters because std::max would otherwise pick the alphabetically last id.
  auto text = w.engine().service<engine::Resources>().loadText("data/HeroModelData.json");
  auto doc = text ? engine::parseJson(*text, "HeroModelData") : std::nullopt;
  std::string longest;
  if (doc)
    for (const auto& hero : (*doc)["heroModels"])
      longest = std::max(longest, engine::asString(engine::member(hero, "heroId")),
                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
  return longest;
}

// The base is built first, so the hub object already exists when level tracking is added to it.
struct Catalogue : BridgeWorld {
  OrvLevelTracking& levels = hubObject.addComponent<OrvLevelTracking>();
  // Free texts from outside (sources, positions, package names) at the service's limit;
  // ad error messages as the adapters cut them.
  const std::string text100 = std::string(100, 'x');
  const std::string error90 = std::string(90, 'e');

  // The arguments are day then session, but the data is filled session first. Both are integers,
  // so a swap would compile without complaint.
  void activity(int day, int session) {
    analytics.userActiveData = std::make_shared<UserActiveData>(UserActiveData{session, day});
  }
};

// Sends the kit's events directly, then the game's through the controller, and only then checks
// the records. Extremes are chosen for their length as text: INT_MIN has 11 characters against 10
// for INT_MAX, and INT64_MIN has 20.
TEST_F(Catalogue, EveryEventAndPropertyGoesOutWhole) {
  // Kit events
  activity(7, 5);
  // These two run under day 7 and session 5, before the activity is raised to INT_MAX for the
  // calls that follow.
  analytics.CampaignDay();
  analytics.CampaignSession();
  activity(INT_MAX, INT_MAX);
  OrvFirebaseData::propertyDay(0);
  OrvFirebaseData::propertySession(0);
  analytics.LoadingStart();
  analytics.LoadingEnd();
  analytics.TutorialBegin();
  analytics.TutorialComplete();
  analytics.TutorialStep(INT_MAX);  // steps count up from 0: the longest name a step can give
  analytics.SettingSound(INT_MIN);
  analytics.SettingMusic(INT_MIN);
  analytics.SettingVibrate(INT_MIN);
  analytics.RateShow(text100);
  analytics.RateNotNow();
  analytics.RateSubmit(INT_MIN);
  analytics.SpendVirtualCurrency(INT64_MIN, text100, text100);
  analytics.EarnVirtualCurrency(INT64_MIN, text100, text100);
  analytics.CampaignLevelUp(20);
  analytics.CampaignLevelComplete(20);
  analytics.CampaignAdTotalView(20);
  analytics.CampaignAdInterView(20);
  analytics.CampaignAdVideoView(20);
  analytics.CampaignFirstOpen();
  analytics.GeneralUserActive();
  analytics.CrossFrameShow(text100);
  analytics.CrossListShow(text100);
  analytics.CrossFrameClick(text100, text100);
  analytics.CrossListClick(text100, text100);
  analytics.FunnelUser(text100);
  for (const char* name : {"permission_view", "allow_access_click", "not_allow_click"})
    analytics.LogEvent(name);
  // One enum holds both the ad kinds and the actions, and the loops walk them as two ranges, 0 to
  // ad_mrec and create to receive. They rely on the order of the enumerators: a kind added after
  // ad_mrec would not be covered until the bound moves.
  for (int kind = 0; kind <= static_cast<int>(AdsTrackingEvent::ad_mrec); ++kind)
    for (int action = static_cast<int>(AdsTrackingEvent::create);
         action <= static_cast<int>(AdsTrackingEvent::receive); ++action) {
      // A fresh record for each pair keeps values from an earlier pass out of the next. Text
      // fields carry their longest content, and the placement is the longest event key.
      AdEventData d;
      d.AdPlatForm = "AppLovin";
      d.AdPlacement = longestName<LogEventKey>();
      d.AdSource = text100;
      d.AdUnitName = text100;
      d.AdErrorMessage = error90;
      d.AdDuration = INT64_MIN;
      d.AdDistance = INT64_MIN;
      d.AdAction = engine::enumName(static_cast<AdsTrackingEvent>(action));
      analytics.ADSEvent(static_cast<AdsTrackingEvent>(kind), d);
    }
  for (const char* network : {"Admob", "AppLovin", "IronSource"})
    analytics.LogAdImpression(network, text100, text100, text100, -1e300, 0, text100);
  // The names come from the same enum, so the lookup back to a value succeeds and can be
  // dereferenced.
  for (const auto& mode : enumInfo(LevelTrackingMode{}).names()) {
    // The end call takes only a result, so the level and mode must come from the start before it.
    // That is why each end here has its own start.
    levels.LogLevelStart(INT_MIN, *engine::enumFromName<LevelTrackingMode>(mode), INT_MIN, INT_MIN);
    levels.LogLevelEnd(LevelTrackingResult::lose);
  }
  // The loop ends each mode with lose. The other two results are sent once each, in Normal mode,
  // instead of in all combinations.
  levels.LogLevelStart(INT_MIN, LevelTrackingMode::Normal, INT_MIN, INT_MIN);
  levels.LogLevelEnd(LevelTrackingResult::win);
  levels.LogLevelStart(INT_MIN, LevelTrackingMode::Normal, INT_MIN, INT_MIN);
  levels.LogLevelEnd(LevelTrackingResult::three_star);
  analytics.SetPropertyLevel(INT_MIN);
  for (const auto& mode : enumInfo(LevelTrackingMode{}).names())
    analytics.SetPropertyMode(*engine::enumFromName<LevelTrackingMode>(mode));
  analytics.SetPropertyUserActive();

  // Game events, through the bridge
  const std::vector<P> progress{P("play_time", INT_MIN), P("time_get", INT_MIN),
                                P("egg_open", INT_MIN)};
  const std::vector<P> milestone{P("number", INT_MIN), P("day", INT_MIN), P("session", INT_MIN)};
  using K = LogEventKey;
  for (K key : {K::show_disconnect_network, K::reconnect_network, K::home_view, K::home_setting,
                K::home_get_egg, K::click_done, K::more_egg_get, K::more_egg_done,
                K::more_egg_reroll, K::more_egg_close})
    ads->logEvent(key);
  for (K key : {K::starter_layer_screen, K::middle_layer_screen, K::finisher_layer_screen,
                K::build_screen, K::sticker_screen, K::collection_screen})
    ads->logEvent(key, progress);
  // Names that carry a number are passed as text, because the key enum supplies only fixed names.
  // Here the number parameter is text too, while the milestone list sends it as an integer.
  ads->logEvent("campaign_open_30",
                {P("number", std::string("30")), P("day", INT_MIN), P("session", INT_MIN)});
  ads->logEvent("campaign_ad_total_view_50", milestone);
  ads->logEvent(K::campaign_ad_inter_view, milestone);
  ads->logEvent(K::campaign_ad_video_view, milestone);
  // Combines the longest egg type name with the longest shipped hero id, so new content that
  // outgrows the service's limits shows up here.
  ads->logEvent(K::sticker_egg, {P("theme_egg", longestName<EggType>()),
                                 P("hero_id", longestHeroId(w)), P("id", INT_MIN)});
  ads->logEvent(K::coin_pack_show, {P("time_get", INT_MIN)});
  for (K key : {K::coin_pack_get, K::coin_pack_done})
    ads->logEvent(key, {P("type", std::string("Ads")), P("time_get", INT_MIN)});
  ads->logEvent(K::funnel_user,
                {P("checkpoint", std::string("second_layer")), P("is_first_time", false)});
  for (const char* name : {"setting_sound", "setting_music", "setting_vibrate"})
    ads->logEvent(name, {P("value", false)});
  ads->logEvent("rate_show");
  ads->logEvent("rate_notnow");
  ads->logEvent("rate_submit", {P("rate_star", 5)});
  // The properties go through the analytics relay, not the controller. Numbers use INT_MAX, and
  // the mode uses the longest name of its enum.
  analytist->SetUserProperty(UserProperty::up_level, INT_MAX, 0, "level_", 1, 0, true);
  analytist->SetUserProperty(UserProperty::up_mode, 1, 0, longestName<TypeModePlay>(), 1, 0, true);
  analytist->SetUserProperty(UserProperty::day_count, INT_MAX, 0, "day_", 1, 0, true);
  analytist->SetUserProperty(UserProperty::session_count, INT_MAX, 0, "session_", 1, 0, true);
  // Twelve physics steps pass between the last send and the check, so whatever leaves on a step
  // has to be out by then.
  w.physicsSteps(12);

  const auto sent = engine::testing::expectEverySentAnalyticsCallWentOutWhole(w);
  // The check above judges only the calls it finds and would have nothing to object to if few were
  // sent. This bound makes sure the catalogue really ran.
  EXPECT_GT(sent.size(), 150u);
  int game = 0;  // the bridge's events were sent (and so went out)
  // A sent record need not be an event, so the field is tested before it is read. The two names
  // are each sent once above, one by key and one by text, which gives the 2 expected below.
  for (const auto& call : sent)
    if (call.contains("event") &&
        (call["event"] == "sticker_egg" || call["event"] == "campaign_ad_total_view_50"))
      ++game;
  EXPECT_EQ(game, 2);
}

}  // namespace
}  // namespace game
