#include "game/kit/core/OrvAnalytics.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/kit/core/OrvAdjust.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/adjust/AdjustSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;

struct Spend : ::testing::Test {
  World w;
  engine::SceneObject& kit = engine::SceneObject::create("OrvFirebase");
  OrvAnalytics& analytics = kit.addComponent<OrvAnalytics>();
  OrvAdjust& adjust = kit.addComponent<OrvAdjust>();

  void SetUp() override {
    analytics.EnableAnalytics = true;
    analytics.userActiveData = std::make_shared<UserActiveData>(UserActiveData{4, 2});
    adjust.EnableAdjust = true;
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
  EXPECT_EQ(events[0].args["partnerParameters"],
            Json::parse(R"({"day":"2","session":"4","value":"25","virtual_currency_name":"coin",)"
                        R"("item_name":"egg"})"));
}

TEST_F(Spend, FirebaseGetsTypedParametersInOrder) {
  analytics.IsFirebaseInitialized = true;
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
  EXPECT_EQ(w.console().count("[<color=yellow>spend_virtual_currency</color>] <color=white>sp3nd1"),
            1);
  EXPECT_EQ(
      w.console().count(
          "[<color=yellow>spend_virtual_currency</color>] <color=white>spend_virtual_currency"),
      1);
  adjust.customAdjustEvents.clear();  // no token: Firebase only
  analytics.IsFirebaseInitialized = true;
  analytics.SpendVirtualCurrency(5, "coin", "b");
  EXPECT_EQ(tracked().size(), 1u);
  EXPECT_EQ(firebase().size(), 1u);
  analytics.EnableAnalytics = false;
  w.console().clear();
  analytics.SpendVirtualCurrency(5, "coin", "c");
  EXPECT_EQ(firebase().size(), 1u);
  EXPECT_EQ(w.console().count("spend_virtual_currency"), 0);
}

}  // namespace
}  // namespace game
