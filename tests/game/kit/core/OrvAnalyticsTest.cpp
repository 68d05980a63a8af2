/*
 * Drives the analytics dispatcher with simulated Firebase and Adjust behind it and compares the
 * calls each recorder kept. LogEvent first passes the master switch; then Firebase gets typed
 * parameters if it is marked as initialised, and the Adjust component on the same object gets them
 * as text if the event name has a token. Neither destination waits for the other. Day and session
 * numbers come from a shared UserActiveData record, and the answers to "is this the first time"
 * from the key-value store.
 */
#include "game/kit/core/OrvAnalytics.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvFirebaseData.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/adjust/AdjustSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;

// IsFirebaseInitialized is left at its default here, so a test that expects Firebase calls has to
// set it first.
struct Spend : ::testing::Test {
  World w;
  engine::SceneObject& kit = engine::SceneObject::create("OrvFirebase");
  OrvAnalytics& analytics = kit.addComponent<OrvAnalytics>();
  OrvAdjust& adjust = kit.addComponent<OrvAdjust>();

  void SetUp() override {
    analytics.EnableAnalytics = true;
    // The session comes first and the day second: {4, 2} shows up in the events as day 2, session
    // 4.
    analytics.userActiveData = std::make_shared<UserActiveData>(UserActiveData{4, 2});
    adjust.EnableAdjust = true;
    // The neighbours of the valid row catch a lookup that ignores case ("wrong1") or takes the
    // last match ("second").
    adjust.customAdjustEvents = {{"Spend_virtual_currency", "wrong1", ""},
                                 {"spend_virtual_currency", "sp3nd1", "ios001"},
                                 {"spend_virtual_currency", "second", ""}};
    w.engine().service<sdk::adjust::Adjust>().initSdk({"app-token-1234"});
  }
  std::vector<sdk::RecordedCall> firebase() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
        "analytics.logEvent");
  }
  std::vector<sdk::RecordedCall> tracked() {
    return w.engine().service<sdk::adjust::AdjustSimulator>().recorder().calls("trackEvent");
  }
};

TEST_F(Spend, BeforeFirebaseIsUsableOnlyAdjustGetsTheEvent) {
  analytics.SpendVirtualCurrency(25, "coin", "egg");
  EXPECT_TRUE(firebase().empty());
  auto events = tracked();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].args["event"], "sp3nd1");  // the first exact match
  // Adjust receives numbers as text, so 25 becomes "25"; Firebase gets the same fields with their
  // types in the next test.
  EXPECT_EQ(events[0].args["partnerParameters"],
            Json::parse(R"({"day":"2","session":"4","value":"25","virtual_currency_name":"coin",)"
                        R"("item_name":"egg"})"));
}

TEST_F(Spend, FirebaseGetsTypedParametersInOrder) {
  analytics.IsFirebaseInitialized = true;
  // 1 << 40 does not fit in 32 bits, so a narrowing anywhere on the way to Firebase would change
  // the 1099511627776 expected below.
  analytics.SpendVirtualCurrency(1LL << 40, "coin", "shop");
  auto events = firebase();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].args,
            Json::parse(R"({"event":"spend_virtual_currency","params":[)"
                        R"({"name":"day","type":"long","value":2},)"
                        R"({"name":"session","type":"long","value":4},)"
                        R"({"name":"value","type":"long","value":1099511627776},)"
                        R"({"name":"virtual_currency_name","type":"string","value":"coin"},)"
                        R"({"name":"item_name","type":"string","value":"shop"}]})"));
  EXPECT_EQ(tracked().size(), 1u);
}

TEST_F(Spend, SwitchesGateEachDestinationAndTheDebugLines) {
  analytics.EnableDebug = true;
  adjust.enableDebug = true;
  analytics.SpendVirtualCurrency(5, "coin", "a");
  // Both debug lines are written although Firebase is not usable yet, one with the token and one
  // with the event name.
  EXPECT_EQ(w.console().count("[<color=yellow>spend_virtual_currency</color>] <color=white>sp3nd1"),
            1);
  EXPECT_EQ(
      w.console().count(
          "[<color=yellow>spend_virtual_currency</color>] <color=white>spend_virtual_currency"),
      1);
  adjust.customAdjustEvents.clear();  // no token: Firebase only
  analytics.IsFirebaseInitialized = true;
  analytics.SpendVirtualCurrency(5, "coin", "b");
  // Still the one event from the first call, while Firebase has now received its first.
  EXPECT_EQ(tracked().size(), 1u);
  EXPECT_EQ(firebase().size(), 1u);
  analytics.EnableAnalytics = false;
  // The earlier calls left lines with this event name, so the console is emptied before counting
  // to zero.
  w.console().clear();
  analytics.SpendVirtualCurrency(5, "coin", "c");
  EXPECT_EQ(firebase().size(), 1u);
  EXPECT_EQ(w.console().count("spend_virtual_currency"), 0);
}

// The dispatcher and the sink on one object, with tokens "t_" + name for the events used.
struct Dispatch : ::testing::Test {
  World w;
  engine::SceneObject& kit = engine::SceneObject::create("OrvFirebase");
  OrvAnalytics& analytics = kit.addComponent<OrvAnalytics>();
  OrvAdjust& adjust = kit.addComponent<OrvAdjust>();
  // Session 1, day 0. The pointer is shared with the dispatcher, so a test can move the day or
  // session between two calls by writing to this record.
  std::shared_ptr<UserActiveData> record = std::make_shared<UserActiveData>(UserActiveData{1, 0});

  void SetUp() override {
    analytics.EnableAnalytics = true;
    analytics.IsFirebaseInitialized = true;
    analytics.userActiveData = record;
    adjust.EnableAdjust = true;
    // A name missing from this list, such as "setting_vibrate", has no token and therefore reaches
    // Firebase only.
    for (const char* name :
         {"loading_start", "rate_show", "setting_sound", "ratio", "big", "dict", "obj",
          "ad_inter_opened", "funnel_user", "campaign_ad_inter_view_3", "campaign_day_1",
          "campaign_session_5", "general_user_active", "earn_virtual_currency", "cross_frame_click",
          "loading_end", "tutorial_step_4"})
      adjust.customAdjustEvents.push_back({name, std::string("t_") + name, ""});
    adjust.StartSdk("app-token-1234", "sandbox");
  }
  std::vector<sdk::RecordedCall> firebase() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
        "analytics.logEvent");
  }
  std::vector<std::string> firebaseNames() {
    std::vector<std::string> names;
    for (const auto& c : firebase()) names.push_back(c.args["event"]);
    return names;
  }
  std::vector<sdk::RecordedCall> tracked() {
    return w.engine().service<sdk::adjust::AdjustSimulator>().recorder().calls("trackEvent");
  }
  std::vector<std::string> tokens() {
    std::vector<std::string> t;
    for (const auto& c : tracked()) t.push_back(c.args["event"]);
    return t;
  }
};

// Each row holds the two switches, the event name and the calls expected per send at either
// destination. Three forms of LogEvent are sent per row, so the totals are multiplied by three:
// "no_token" gives 3 Firebase calls and 0 Adjust calls.
TEST_F(Dispatch, RoutesByTheMasterSwitchFirebaseStateAndToken) {
  struct Row {
    bool analytics, firebase;
    const char* event;
    std::size_t toFirebase, toAdjust;
  };
  for (Row row : {Row{false, true, "loading_start", 0, 0}, Row{true, false, "loading_start", 0, 1},
                  Row{true, true, "no_token", 1, 0}, Row{true, true, "loading_start", 1, 1}}) {
    SCOPED_TRACE(row.event);
    // A world per row starts with empty recorders, so the counts are not running totals. The reads
    // below have to go through `world`, not the fixture's `w`.
    World world;
    auto& object = engine::SceneObject::create("OrvFirebase");
    auto& a = object.addComponent<OrvAnalytics>();
    auto& j = object.addComponent<OrvAdjust>();
    a.EnableAnalytics = row.analytics;
    a.IsFirebaseInitialized = row.firebase;
    a.EnableDebug = true;
    j.EnableAdjust = true;
    j.customAdjustEvents = {{"loading_start", "t_loading_start", ""}};
    j.StartSdk("app-token-1234", "sandbox");
    a.LogEvent(row.event);
    a.LogEvent(row.event, "p", "text");
    a.LogEvent(row.event, "p", 7);
    auto& fb = world.engine().service<sdk::firebase::FirebaseSimulator>().recorder();
    auto& adj = world.engine().service<sdk::adjust::AdjustSimulator>().recorder();
    EXPECT_EQ(fb.count("analytics.logEvent"), 3 * row.toFirebase);
    EXPECT_EQ(adj.count("trackEvent"), 3 * row.toAdjust);
    // With the master switch off even the debug line is withheld, although EnableDebug is on.
    if (!row.analytics) EXPECT_EQ(world.console().count(row.event), 0);
  }
}

TEST_F(Dispatch, GenericSendsKeepTypesAndOrder) {
  analytics.LogEvent("loading_start");
  analytics.LogEvent("rate_show", "rate_position", "home");
  analytics.LogEvent("setting_sound", "value", 1);
  analytics.LogEvent("big", "value", std::int64_t{1} << 40);
  analytics.LogEvent("ratio", "value", 0.25);
  // The keys are deliberately not in alphabetical order: a sorting container on the way would put
  // "a" before "z".
  analytics.LogEvent("dict", OrvAnalytics::TextParams{{"z", "1"}, {"a", "2"}});
  auto events = firebase();
  ASSERT_EQ(events.size(), 6u);
  // An event without parameters still carries an empty array, not a missing field.
  EXPECT_EQ(events[0].args["params"], Json::array());
  EXPECT_EQ(events[1].args["params"],
            Json::parse(R"([{"name":"rate_position","type":"string","value":"home"}])"));
  EXPECT_EQ(events[2].args["params"], Json::parse(R"([{"name":"value","type":"long","value":1}])"));
  // A plain int and a 64-bit value both travel as "long", and the large one arrives whole.
  EXPECT_EQ(events[3].args["params"][0]["value"], 1099511627776LL);
  EXPECT_EQ(events[4].args["params"],
            Json::parse(R"([{"name":"value","type":"double","value":0.25}])"));
  EXPECT_EQ(events[5].args["params"], Json::parse(R"([{"name":"z","type":"string","value":"1"},)"
                                                  R"({"name":"a","type":"string","value":"2"}])"));
  auto adj = tracked();
  ASSERT_EQ(adj.size(), 6u);
  EXPECT_EQ(adj[0].args["partnerParameters"], Json::object());
  EXPECT_EQ(adj[1].args["partnerParameters"], Json::parse(R"({"rate_position":"home"})"));
  EXPECT_EQ(adj[4].args["partnerParameters"], Json::parse(R"({"value":"0.25"})"));
  // Dumped to text because the order of the keys is part of what is checked.
  EXPECT_EQ(engine::dump(adj[5].args["partnerParameters"]), R"({"z":"1","a":"2"})");
}

TEST_F(Dispatch, DebugLinesNameTheEventAndConfirmFirebase) {
  analytics.EnableDebug = true;
  analytics.LogEvent("loading_start");
  analytics.LogEvent("setting_sound", "value", 1);
  const auto& lines = w.console().lines();
  std::vector<std::string> mine;
  // Only lines that open with a colour tag are kept, so that other console output cannot upset the
  // exact comparison below.
  for (const auto& l : lines)
    if (l.text.rfind("<color", 0) == 0 || l.text.rfind("[<color", 0) == 0) mine.push_back(l.text);
  // Without a parameter the line shows just the event name; with one, the name moves into the
  // brackets and "value : 1" follows. The confirmation comes after each send.
  EXPECT_EQ(mine, (std::vector<std::string>{
                      "<color=white>loading_start</color>",
                      "<color=white>Send Firebase Success!!!</color>",
                      "[<color=yellow>setting_sound</color>] <color=white>value : 1</color>",
                      "<color=white>Send Firebase Success!!!</color>"}));
}

TEST_F(Dispatch, ObjectParamEventsGoToAdjustOnlyAndSkipNone) {
  analytics.EnableAnalytics = false;  // this form does not ask
  // Firebase is ready in this fixture and still gets nothing from this form. The entry without a
  // value is dropped, and the other two keep their order.
  analytics.LogObjectParamEvent("obj", ParamMap{{"a", 1}, {"none", ParamValue()}, {"b", "x"}});
  EXPECT_TRUE(firebase().empty());
  ASSERT_EQ(tracked().size(), 1u);
  EXPECT_EQ(engine::dump(tracked()[0].args["partnerParameters"]), R"({"a":"1","b":"x"})");
}

TEST_F(Dispatch, FirstTimeAnswersAreAskedOncePerEventAndShared) {
  AdEventData data;
  data.AdPlatForm = "Admob";
  data.AdPlacement = "open";
  data.AdUnitName = "unit-1";
  data.AdDuration = 1500;
  data.AdAction = "opened";
  // The event name is the enum name joined to AdAction: ad_inter and "opened" give
  // "ad_inter_opened", which is also the name the token is looked up by.
  analytics.ADSEvent(AdsTrackingEvent::ad_inter, data);
  analytics.ADSEvent(AdsTrackingEvent::ad_inter, data);
  auto events = firebase();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].args["event"], "ad_inter_opened");
  // ad_source and ad_error_message were never filled in. Firebase gets them as empty strings,
  // whereas the Adjust parameters further down leave them out.
  EXPECT_EQ(events[0].args["params"],
            Json::parse(R"([{"name":"ad_platform","type":"string","value":"Admob"},
                            {"name":"ad_placement","type":"string","value":"open"},
                            {"name":"ad_source","type":"string","value":""},
                            {"name":"ad_unit_name","type":"string","value":"unit-1"},
                            {"name":"ad_error_message","type":"string","value":""},
                            {"name":"ad_duration","type":"long","value":1500},
                            {"name":"ad_first","type":"string","value":"TRUE"},
                            {"name":"internet_status","type":"string","value":"TRUE"},
                            {"name":"ad_distance","type":"long","value":0}])"));
  // Index 6 is ad_first. The first send stored its key, so the second one reads "FALSE"; both
  // destinations share one answer per send, and asking once for each would have given Adjust
  // "FALSE" the first time.
  EXPECT_EQ(events[1].args["params"][6]["value"], "FALSE");
  auto adj = tracked();
  ASSERT_EQ(adj.size(), 2u);
  EXPECT_EQ(
      engine::dump(adj[0].args["partnerParameters"]),
      R"({"ad_platform":"Admob","ad_placement":"open","ad_unit_name":"unit-1",)"
      R"("ad_duration":"1500","ad_first":"TRUE","internet_status":"TRUE","ad_distance":"0"})");
  EXPECT_EQ(adj[1].args["partnerParameters"]["ad_first"], "FALSE");

  analytics.FunnelUser("tutorial");
  analytics.FunnelUser("tutorial");
  // firebase() returns a copy of the calls so far, so it is read again; the funnel events follow
  // the two ad events at indexes 2 and 3.
  events = firebase();
  EXPECT_EQ(events[2].args["params"][1]["value"], "TRUE");
  EXPECT_EQ(events[3].args["params"][1]["value"], "FALSE");
  // The keys are the name plus a suffix, "checkpoint" for funnel steps and "is_first_time" for ad
  // events. Changing either suffix would make every stored answer "TRUE" once more.
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("tutorialcheckpoint"), 1);
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("ad_inter_openedis_first_time"), 1);
}

TEST_F(Dispatch, FirstTimeKeysOutliveTheProcessOnceCommitted) {
  EXPECT_EQ(analytics.IsAdFirst("x"), "TRUE");
  // Pausing commits the store; the relaunch then starts from what was committed.
  w.engine().pause(true);
  w.relaunch();
  // The fixture's components belong to the run before the relaunch, so the question goes to a new
  // one.
  auto& again = engine::SceneObject::create("OrvFirebase").addComponent<OrvAnalytics>();
  EXPECT_EQ(again.IsAdFirst("x"), "FALSE");
  // The same name is still new here, because checkpoints are stored under a different suffix from
  // ad events.
  EXPECT_EQ(again.IsCheckPointFirst("x"), "TRUE");
}

// Eleven calls yield seven events. Inter view 4, level complete 2, day 0 and session 6 are not on
// their lists and send nothing; a number that is listed becomes the end of the event name.
TEST_F(Dispatch, MilestonesAreSentOnlyForListedNumbers) {
  analytics.CampaignAdInterView(3);
  analytics.CampaignAdInterView(4);
  analytics.CampaignLevelUp(20);
  analytics.CampaignLevelComplete(2);
  analytics.CampaignAdTotalView(1);
  analytics.CampaignAdVideoView(15);
  analytics.CampaignDay();  // day 0
  analytics.CampaignSession();
  record->UserActiveSession = 6;
  analytics.CampaignSession();
  // Day 1 and session 5 are both listed, so the same two calls that were silent for day 0 and
  // session 6 now send.
  record->UserActiveDay = 1;
  record->UserActiveSession = 5;
  analytics.CampaignDay();
  analytics.CampaignSession();
  EXPECT_EQ(firebaseNames(), (std::vector<std::string>{
                                 "campaign_ad_inter_view_3", "campaign_levelup_20",
                                 "campaign_ad_total_view_1", "campaign_ad_video_view_15",
                                 "campaign_session_1", "campaign_day_1", "campaign_session_5"}));
  EXPECT_EQ(firebase()[0].args["params"], Json::parse(R"([{"name":"day","type":"long","value":0},
                            {"name":"session","type":"long","value":1}])"));
  // campaign_day_1 has no parameters, unlike the ad milestone above, which carries the day and
  // session.
  EXPECT_EQ(firebase()[5].args["params"], Json::array());
}

TEST_F(Dispatch, CatalogueBuildersUseTheirNamesAndParameters) {
  record->UserActiveDay = 2;
  record->UserActiveSession = 4;
  analytics.EarnVirtualCurrency(40, "coin", "daily");
  analytics.CrossFrameClick("top", "com.example.other");
  // The step number becomes part of the event name, so each step needs its own token:
  // "tutorial_step_4" has one in this fixture.
  analytics.TutorialStep(4);
  // Zero is an ordinary value here and does not suppress the event.
  analytics.SettingVibrate(0);
  analytics.RateSubmit(5);
  auto events = firebase();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].args, Json::parse(R"({"event":"earn_virtual_currency","params":[
                {"name":"day","type":"long","value":2},{"name":"session","type":"long","value":4},
                {"name":"value","type":"long","value":40},
                {"name":"virtual_currency_name","type":"string","value":"coin"},
                {"name":"source","type":"string","value":"daily"}]})"));
  EXPECT_EQ(events[1].args, Json::parse(R"({"event":"cross_frame_click","params":[
                {"name":"cross_frame_position","type":"string","value":"top"},
                {"name":"package_name","type":"string","value":"com.example.other"}]})"));
  EXPECT_EQ(events[2].args["event"], "tutorial_step_4");
  EXPECT_EQ(events[3].args["event"], "setting_vibrate");
  EXPECT_EQ(events[4].args["params"][0]["name"], "rate_star");
  // Index 0 is the currency event, the first one sent that has a token. The text form keeps
  // Firebase's parameter order.
  EXPECT_EQ(
      engine::dump(tracked()[0].args["partnerParameters"]),
      R"({"day":"2","session":"4","value":"40","virtual_currency_name":"coin","source":"daily"})");
}

TEST_F(Dispatch, LoadingEndMeasuresFromTheHubStart) {
  auto& hubObject = engine::SceneObject::create("hub");
  auto& hub = hubObject.addComponent<OrvFirebase>();
  // LoadingEnd finds the start time through this static reference, so the hub made by hand has to
  // be installed in it before the call.
  OrvFirebase::instance = engine::Ref<OrvFirebase>(hub);
  hub.TimeStart = 0.5f;
  w.advance(2.0);
  analytics.LoadingEnd();
  auto events = firebase();
  ASSERT_EQ(events.size(), 1u);
  // The result is the current time minus TimeStart: a clock at 2.0 s would give 1.5. The tolerance
  // leaves room for float rounding.
  EXPECT_NEAR(events[0].args["params"][0]["value"].get<double>(), w.time().time() - 0.5, 1e-4);
  EXPECT_EQ(events[0].args["params"][0]["name"], "loading_time");
}

TEST_F(Dispatch, AdImpressionGoesToFirebaseOnlyUnderTwoNames) {
  analytics.EnableDebug = true;
  // An "AppLovin" impression is sent twice with equal parameters, as ad_impression_max and then
  // ad_impression, and its platform is spelled "Applovin". Other networks such as "Other" send
  // ad_impression alone and keep their name.
  analytics.LogAdImpression("AppLovin", "Interstitial", "applovin", "unit-9", 0.002, 2000, "USD");
  analytics.LogAdImpression("Other", "Banner", "m", "u", 0.5, 0, "EUR");
  EXPECT_EQ(firebaseNames(),
            (std::vector<std::string>{"ad_impression_max", "ad_impression", "ad_impression"}));
  auto events = firebase();
  EXPECT_EQ(events[0].args["params"],
            Json::parse(R"([{"name":"ad_platform","type":"string","value":"Applovin"},
                            {"name":"ad_source","type":"string","value":"applovin"},
                            {"name":"ad_unit_name","type":"string","value":"unit-9"},
                            {"name":"ad_format","type":"string","value":"Interstitial"},
                            {"name":"value","type":"double","value":0.002},
                            {"name":"currency","type":"string","value":"USD"}])"));
  EXPECT_EQ(events[1].args["params"], events[0].args["params"]);
  EXPECT_EQ(events[2].args["params"][0]["value"], "Other");
  EXPECT_TRUE(tracked().empty());
  // The micro value 2000 appears only in this debug line and is not among the Firebase parameters.
  // The line is written once for each of the two event names.
  EXPECT_EQ(w.console().count("ad_platform: Applovin; ad_source: applovin; ad_unit_name: unit-9; "
                              "ad_format: Interstitial; value: 0.002; microvalue: 2000; "
                              "currency: USD"),
            2);
  analytics.IsFirebaseInitialized = false;
  analytics.LogAdImpression("Admob", "Banner", "m", "u", 1, 0, "USD");
  // Still the three events from before: with Firebase marked as not initialised, the "Admob"
  // impression is not sent.
  EXPECT_EQ(firebase().size(), 3u);
}

TEST_F(Dispatch, UserPropertiesAreStoredEvenWhenFirebaseCannotTakeThem) {
  analytics.IsFirebaseInitialized = false;
  analytics.SetPropertyUserActive();
  // A lambda rather than a stored vector, so that each use reads the recorder afresh.
  auto props = [&] {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
        "analytics.setUserProperty");
  };
  EXPECT_TRUE(props().empty());
  EXPECT_EQ(OrvFirebaseData::propertyDay(), 0);
  EXPECT_EQ(OrvFirebaseData::propertySession(), 1);
  analytics.IsFirebaseInitialized = true;
  // The call above stored day 0 and session 1 although nothing could be sent. The values match
  // now, so they are not reported later either.
  analytics.SetPropertyUserActive();  // nothing new to report
  EXPECT_TRUE(props().empty());
  // Only the session moves, from 1 to 2, so session_count is sent and the day property is not. The
  // level and mode calls add one property each, which makes three.
  record->UserActiveSession = 2;
  analytics.SetPropertyUserActive();
  analytics.SetPropertyLevel(7);
  analytics.SetPropertyMode(LevelTrackingMode::Easy);
  ASSERT_EQ(props().size(), 3u);
  EXPECT_EQ(props()[0].args,
            Json::parse(R"({"userProperty":"session_count","value":"session_2"})"));
  EXPECT_EQ(props()[1].args, Json::parse(R"({"userProperty":"up_level","value":"level_7"})"));
  EXPECT_EQ(props()[2].args, Json::parse(R"({"userProperty":"up_mode","value":"Easy"})"));
}

}  // namespace
}  // namespace game
