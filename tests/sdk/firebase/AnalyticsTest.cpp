#include "sdk/firebase/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sdk/firebase/FirebaseSimulator.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace sdk::firebase {
namespace {

using Log = std::vector<std::string>;

engine::Json param(const char* name, const char* type, engine::Json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

TEST(Analytics, EveryEventAndUserPropertyIsRecordedAndWrittenAsOneTypedLine) {
  engine::testing::World w;
  auto& analytics = w.engine().service<Analytics>();
  analytics.logEvent("loading_start");
  analytics.logEvent("rate_show", "rate_position", "home");
  analytics.logEvent("rate_submit", "rate_star", 5);
  analytics.logEvent("spend", "value", std::int64_t{5000000000});
  analytics.logEvent("loading_end", "loading_time", 2.5);
  analytics.logEvent("level_start", {{"level_name", "3"},
                                     {"resource_amount", std::int64_t{100}},
                                     {"revenue_in_level", 0.25},
                                     {"is_first_time", "True"}});
  analytics.setUserProperty("day_count", "day_0");
  analytics.setAnalyticsCollectionEnabled(false);
  analytics.logEvent("not_sent");
  analytics.setUserProperty("session_count", "session_9");
  analytics.setAnalyticsCollectionEnabled(true);
  analytics.logEvent("sent_again");

  auto& rec = w.engine().service<FirebaseSimulator>().recorder();
  EXPECT_EQ(rec.names(),
            (Log{"analytics.logEvent", "analytics.logEvent", "analytics.logEvent",
                 "analytics.logEvent", "analytics.logEvent", "analytics.logEvent",
                 "analytics.setUserProperty", "analytics.setAnalyticsCollectionEnabled",
                 "analytics.logEvent", "analytics.setUserProperty",
                 "analytics.setAnalyticsCollectionEnabled", "analytics.logEvent"}));
  EXPECT_EQ(w.console().count("[sdk] firebase.analytics."), 12);

  auto lines = engine::testing::readJsonLines(w.dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 8u);
  for (auto& l : lines) {
    EXPECT_TRUE(l["time"].is_number());
    l.erase("time");
  }
  using J = engine::Json;
  EXPECT_EQ(lines[0], (J{{"event", "loading_start"}, {"params", J::array()}}));
  EXPECT_EQ(lines[1],
            (J{{"event", "rate_show"}, {"params", {param("rate_position", "string", "home")}}}));
  EXPECT_EQ(lines[2], (J{{"event", "rate_submit"}, {"params", {param("rate_star", "long", 5)}}}));
  EXPECT_EQ(lines[3], (J{{"event", "spend"}, {"params", {param("value", "long", 5000000000)}}}));
  EXPECT_EQ(lines[4],
            (J{{"event", "loading_end"}, {"params", {param("loading_time", "double", 2.5)}}}));
  EXPECT_EQ(
      lines[5],
      (J{{"event", "level_start"},
         {"params",
          {param("level_name", "string", "3"), param("resource_amount", "long", 100),
           param("revenue_in_level", "double", 0.25), param("is_first_time", "string", "True")}}}));
  EXPECT_EQ(lines[6], (J{{"userProperty", "day_count"}, {"value", "day_0"}}));
  EXPECT_EQ(lines[7], (J{{"event", "sent_again"}, {"params", J::array()}}));
  // Member order is part of the shape: the kind first, parameters in call order.
  EXPECT_EQ(lines[5].begin().key(), "event");
}

}  // namespace
}  // namespace sdk::firebase
