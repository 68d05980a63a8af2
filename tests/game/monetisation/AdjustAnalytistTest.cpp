/*
 * Tests the attribution component from its token table to the calls it makes on the SDK. The table
 * tests hand text straight to the static parser, while the fixture puts a small table on a
 * component, starts the SDK and runs one frame so that the table is read. Events and revenue are
 * then checked on the simulator's recorder and in the console. The last test applies the parser to
 * the table in the game's resources.
 */
#include "game/monetisation/AdjustAnalytist.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/adjust/AdjustSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;
using Rows = std::vector<AdjustEventData>;

// Without known headers the cell count of a row picks the columns: "1,e1,a1,i1" has four cells and
// gives e1, a1, i1, while "wide,1,2,3,4" has five and gives nothing. The entry the first row would
// make (Name, Android, iOS) is left out as a heading. "only,two" makes none, so e1 after it must
// survive.
TEST(TokenTable, IsReadByHeaderPositionOrByWidth) {
  struct Case {
    const char* name;
    const char* text;
    Rows rows;
  };
  const Case cases[] = {
      {"headers in another order",
       "Token iOS,Event,Token Android\ni1,home_view,a1\ni2,x,a2",
       {{"home_view", "a1", "i1"}, {"x", "a2", "i2"}}},
      {"extra columns and short rows",
       "Event,Note,Token Android,Token iOS\ne,n,a,i\ne2,n\n",
       {{"e", "a", "i"}}},
      {"no headers: four cells give 2 to 4, three give 1 to 3",
       "#,Name,Android,iOS\n1,e1,a1,i1\ne2,a2,i2\nwide,1,2,3,4\n",
       {{"e1", "a1", "i1"}, {"e2", "a2", "i2"}}},
      {"a first row that makes no entry takes none with it",
       "only,two\ne1,a1,i1\n",
       {{"e1", "a1", "i1"}}},
      {"carriage returns stay in the last cell",
       "Event,Token Android,Token iOS\r\ne1,a1,i1\r\n",
       {{"e1", "a1", "i1\r"}}},
      {"empty", "", {}},
      {"headers only", "Event,Token Android,Token iOS", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AdjustAnalytist::parseEventTokens(c.text), c.rows) << c.name;
}

// The world is declared first because members are built in that order and the component's scene
// object needs it. The table text must be set before the frame that reads it.
struct Attribution : ::testing::Test {
  World w;
  AdjustAnalytist& adjust =
      engine::SceneObject::create("AdjustAnalytist").addComponent<AdjustAnalytist>();
  Attribution() {
    adjust.textAssetEventToken =
        "Event,Token Android,Token iOS\nhome_view,and1,ios1\n"
        "home_view,and2,ios2\nno_token,,\n";
    w.engine().service<sdk::adjust::Adjust>().initSdk({"app-token-1234"});
    w.frame();  // start reads the table
  }
  std::vector<sdk::RecordedCall> tracked() {
    return w.engine().service<sdk::adjust::AdjustSimulator>().recorder().calls("trackEvent");
  }
};

// All three rows are kept, the second home_view included, but a lookup stops at the first, so and2
// is not returned. The platform is looked up on each call, and the editor uses the Android token.
TEST_F(Attribution, TokensFollowThePlatformAndTheFirstExactName) {
  EXPECT_EQ(adjust.adjustEvents.size(), 3u);
  EXPECT_EQ(adjust.GetToken("home_view"), "and1");
  EXPECT_EQ(adjust.GetToken("Home_view"), std::nullopt);
  w.engine().service<engine::Device>().setPlatform(engine::PlatformKind::IPhonePlayer);
  EXPECT_EQ(adjust.GetToken("home_view"), "ios1");
  w.engine().service<engine::Device>().setPlatform(engine::PlatformKind::Editor);
  EXPECT_EQ(adjust.GetToken("home_view"), "and1");

  AdjustAnalytist& none = engine::SceneObject::create("none").addComponent<AdjustAnalytist>();
  w.frame();
  EXPECT_TRUE(none.adjustEvents.empty());
  EXPECT_EQ(none.GetToken("home_view"), std::nullopt);
}

// Of five sends one is recorded: the first comes before the switch is on, no_token has a row with
// blank tokens, unknown has no row, and the null parameter "gone" drops its whole event with a
// console line.
TEST_F(Attribution, EventsNeedTheSwitchAndATokenAndKeepTheirOrder) {
  adjust.sendEvent("home_view", {{"b", 2}, {"a", true}});
  adjust.isActiveAdjust = true;
  adjust.sendEvent("no_token", {});
  adjust.sendEvent("unknown", {});
  adjust.sendEvent("home_view", {{"b", 2}, {"a", true}, {"c", "x"}});
  adjust.sendEvent("home_view", {{"b", 2}, {"gone", ParamValue()}});
  EXPECT_EQ(w.console().count("Adjust logEvent Error: the parameter \"gone\" of home_view"), 1);
  auto events = tracked();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].args["event"], "and1");
  // Partner parameters go out as text in the order given, not sorted: 2 becomes "2" and true
  // becomes "True".
  EXPECT_EQ(engine::dump(events[0].args["partnerParameters"]), R"({"b":"2","a":"True","c":"x"})");
}

// The switch is not turned on here, yet all four bookings arrive. A network without a source of
// its own, such as "Other", is booked as admob_sdk.
TEST_F(Attribution, RevenueIsBookedWithItsSourceWhateverTheSwitch) {
  struct Row {
    const char* network;
    const char* source;
  };
  for (auto [network, source] : {Row{"Admob", "admob_sdk"}, Row{"AppLovin", "applovin_max_sdk"},
                                 Row{"IronSource", "ironsource_sdk"}, Row{"Other", "admob_sdk"}})
    adjust.sendEventRevenue(network, "net", "Interstitial", 0.25, "USD", "unit-1");
  auto records =
      w.engine().service<sdk::adjust::AdjustSimulator>().recorder().calls("trackAdRevenue");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].args["adRevenue"], "applovin_max_sdk");
  EXPECT_EQ(records[3].args["adRevenue"], "admob_sdk");
  EXPECT_EQ(w.console().count("Adjust logEventRevenue: networkType:ironsource_sdk  networkName:net"
                              "  value:0.25  adType:Interstitial  adUnitIdentifier:unit-1"),
            1);
}

TEST(TokenTableAsset, TheShippedTableHasItsHeadersAndOneRowPerEvent) {
  World w;
  auto text = w.engine().service<engine::Resources>().loadText("AdjustEventToken.csv");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->substr(0, text->find('\n')), "Event,Token Android,Token iOS");
  auto rows = AdjustAnalytist::parseEventTokens(*text);
  EXPECT_GE(rows.size(), 5u);
  std::set<std::string> names;
  for (const auto& row : rows) {
    // A lookup takes the first row of a name, so a second row with the same name could not be
    // reached.
    EXPECT_TRUE(names.insert(row.eventName).second) << row.eventName;
    EXPECT_FALSE(row.tokenAndroid.empty() || row.tokenIOS.empty()) << row.eventName;
  }
}

}  // namespace
}  // namespace game
