/*
 * Drives event logging through the ad controller and user properties through the analytics relay
 * in a simulated world, then reads the recorder to see what was sent. Events leave after a delay
 * in game time, so the tests step physics before they look. User properties also leave a number in
 * SaveGame, and that number decides whether a later value is sent.
 */
#include "game/monetisation/FirebaseAnalytist.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BridgeWorld.h"

namespace game {
namespace {

using engine::Json;
using engine::SceneObject;

struct Relay : BridgeWorld {
  std::vector<std::string> sent() {
    std::vector<std::string> names;
    for (const auto& call : recorder().calls("analytics.logEvent"))
      names.push_back(call.args["event"].get<std::string>());
    return names;
  }
};

TEST_F(Relay, EventsGoOutOnePhysicsStepAndAFractionOfASecondLaterInRequestOrder) {
  ads->logEvent(LogEventKey::home_view);
  ads->logEvent("rate_show");
  w.physicsSteps(1);  // the step both wait for; then 0.15 s
  // Requested one step after the other two, so it waits for step 2 and is due one step after them:
  // they go out at step 9, it goes out at step 10.
  ads->logEvent(LogEventKey::click_done);
  w.physicsSteps(7);  // 0.14 s after the first step
  EXPECT_TRUE(sent().empty());
  // Eight steps of 0.02 s after the first make 0.16 s, the first step past the 0.15 s wait.
  w.physicsSteps(1);
  EXPECT_EQ(sent(), (std::vector<std::string>{"home_view", "rate_show"}));
  w.physicsSteps(1);
  EXPECT_EQ(sent(), (std::vector<std::string>{"home_view", "rate_show", "click_done"}));
}

TEST_F(Relay, NothingGoesOutWhileTimeStandsStill) {
  w.time().timeScale = 0;
  ads->logEvent(LogEventKey::home_setting);
  // With a time scale of 0 neither the physics step nor the scaled wait moves on, however many
  // frames pass. The count below therefore starts afresh: one step, then 0.14 s is too early and
  // 0.16 s is enough.
  w.frames(600);
  EXPECT_TRUE(sent().empty());
  w.time().timeScale = 1;
  w.physicsSteps(8);
  EXPECT_TRUE(sent().empty());
  w.physicsSteps(1);
  EXPECT_EQ(sent(), std::vector<std::string>{"home_setting"});
}

TEST_F(Relay, ValuesArriveAsTextsAndUnsendableParametersAreLeftOut) {
  auto& holder = SceneObject::create("holder");
  // The vector, the cell list and the plain transform have no text form and vanish without costing
  // the event its other parameters. The last parameter carries an int, a float, a string and a
  // transform at once; the int wins, so "7" is sent.
  ads->logEvent(LogEventKey::funnel_user,
                {ParameterEvent("checkpoint", std::string("first_layer")),
                 ParameterEvent("is_first_time", true), ParameterEvent("other", false),
                 ParameterEvent("egg_open", INT_MIN), ParameterEvent("ratio", 0.5f),
                 ParameterEvent("where", engine::Vector3{1, 2, 3}),
                 ParameterEvent("cells", std::vector<glm::ivec3>{{1, 2, 3}}),
                 ParameterEvent("target", &holder.transform()),
                 ParameterEvent("all", 7, 1.5f, "x", &holder.transform())});
  w.physicsSteps(9);
  auto calls = recorder().calls("analytics.logEvent");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args,
            Json::parse(R"({"event":"funnel_user","params":[)"
                        R"({"name":"checkpoint","type":"string","value":"first_layer"},)"
                        R"({"name":"is_first_time","type":"string","value":"True"},)"
                        R"({"name":"other","type":"string","value":"False"},)"
                        R"({"name":"egg_open","type":"string","value":"-2147483648"},)"
                        R"({"name":"ratio","type":"string","value":"0.5"},)"
                        R"({"name":"all","type":"string","value":"7"}]})"));
}

TEST_F(Relay, RefusedAndDroppedEventsSendNothing) {
  ads->logEvent("");
  ads->logEvent("", {ParameterEvent("id", 1)});
  EXPECT_EQ(w.console().count("AdsController: an event without a name is not sent"), 2);
  // The two "id" entries are not neighbours, so the check has to compare beyond adjacent
  // parameters. One repeat costs the whole event, not just the second value.
  ads->logEvent(LogEventKey::sticker_egg,
                {ParameterEvent("id", 1), ParameterEvent("hero_id", "h"), ParameterEvent("id", 2)});
  w.physicsSteps(9);
  EXPECT_EQ(w.console().count("sticker_egg has the parameter \"id\" twice; the event is dropped"),
            1);

  // Before Firebase is usable, and without a relay, events are dropped quietly.
  firebase(false);
  ads->logEvent(LogEventKey::home_view);
  w.physicsSteps(9);
  firebase(true);
  engine::destroy(analytist->gameObject());
  ads->logEvent(LogEventKey::home_view);
  w.physicsSteps(9);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Relay, EventsStillWaitingDieWithTheAdController) {
  ads->logEvent(LogEventKey::home_view);
  // Two steps start the wait without finishing it; the 20 after the destruction would cover the
  // remaining time more than twice.
  w.physicsSteps(2);
  engine::destroy(ads->gameObject());
  w.physicsSteps(20);
  EXPECT_TRUE(sent().empty());
}

// The user-property sequence: the remembered number only grows unless replaced.
TEST_F(Relay, UserPropertiesGrowUnlessReplaced) {
  SaveGame& save = *SaveGame::instance->get();
  // Gives day_count a remembered 5, so the first row's 3 is too small to be sent and the second
  // row gets through by replacing.
  save.setValueNode("UserProperty_day_count", 5, true);
  struct Row {
    UserProperty property;
    int value, offsetValue, offsetStart;
    bool replace;
    const char* valueStart;
    int stored;
    const char* line;  // none: nothing set
  };
  // The number is value * offsetValue + offsetStart, so session_count gives 4 * 2 + 1 = 9. up_mode
  // stores its number but sends the start text alone. The last row would overflow an int and stays
  // at INT_MAX instead.
  for (const Row& row : {
           Row{UserProperty::day_count, 3, 1, 0, false, "day_", 5, nullptr},
           Row{UserProperty::day_count, 3, 1, 0, true, "day_", 3, "day_count  day_3"},
           Row{UserProperty::session_count, 4, 2, 1, false, "session_", 9,
               "session_count  session_9"},
           Row{UserProperty::up_mode, 1, 1, 0, false, "campaign", 1, "up_mode  campaign"},
           Row{UserProperty::up_level, INT_MAX, INT_MAX, INT_MAX, false, "level_", INT_MAX,
               "up_level  level_2147483647"},
       }) {
    std::string name(engine::enumName(row.property));
    SCOPED_TRACE(name);
    w.console().clear();
    recorder().clear();
    // The argument order differs from the row's: the delay, 0 here, and the start text come before
    // the two offsets.
    analytist->SetUserProperty(row.property, row.value, 0, row.valueStart, row.offsetValue,
                               row.offsetStart, row.replace);
    w.physicsSteps(2);
    EXPECT_EQ(save.getValueNode("UserProperty_" + name, 0), row.stored);
    auto set = recorder().calls("analytics.setUserProperty");
    if (!row.line) {
      EXPECT_TRUE(set.empty());
      continue;
    }
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(w.console().count(std::string("SetUserProperty:  ") + row.line), 1);
  }
}

TEST_F(Relay, UserPropertiesWaitTheirDelayAndNeedFirebase) {
  analytist->SetUserProperty(UserProperty::up_level, 2, 0.5f, "level_", 1, 0, false);
  w.advance(0.45);
  EXPECT_EQ(recorder().count("analytics.setUserProperty"), 0u);
  // 0.55 s in total, just past the requested half second.
  w.advance(0.1);
  EXPECT_EQ(recorder().count("analytics.setUserProperty"), 1u);

  firebase(false);
  // Even with replace set, nothing is stored while Firebase is off: the save keeps 2 from the
  // first call, not 9. The direct UserPropertyData call is held back as well.
  analytist->SetUserProperty(UserProperty::up_level, 9, 0, "level_", 1, 0, true);
  analytist->UserPropertyData("up_level", "level_9");
  w.physicsSteps(3);
  EXPECT_EQ(recorder().count("analytics.setUserProperty"), 1u);
  EXPECT_EQ(SaveGame::instance->get()->getValueNode("UserProperty_up_level", 0), 2);
}

}  // namespace
}  // namespace game
