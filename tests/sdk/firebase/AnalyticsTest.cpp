/*
 * Checks what the analytics service does with a call: the simulator records it, and what the rules
 * let through lands as one JSON line in analytics.jsonl in the world's data directory. The tests
 * call Analytics in a World and then compare up to three traces: the recorder, the console and the
 * file. The recorder counts calls even while collection is off, whereas the file shows what went
 * out. Small helpers build the expected JSON in the shape of the written lines. The time member
 * varies, so it is erased before a line is compared.
 */
#include "sdk/firebase/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "sdk/firebase/FirebaseSimulator.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace sdk::firebase {
namespace {

using Log = std::vector<std::string>;

// Builds one entry of an event's "params" array. The type is given by hand and not derived from
// the value, so an expected line states on its own whether a number went out as "long" or
// "double".
engine::Json param(const char* name, const char* type, engine::Json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Twelve calls go in and eight lines come out. The event and the user property set while
// collection is off are recorded but not written, and the two switch calls have no line of their
// own: 12 - 2 - 2 = 8.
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
  // The console gets a line per recorded call, including the two calls that the file leaves out.
  EXPECT_EQ(w.console().count("[sdk] firebase.analytics."), 12);

  auto lines = engine::testing::readJsonLines(w.dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 8u);
  for (auto& l : lines) {
    // The time is checked for its kind alone and then removed, which lets the comparisons below
    // match whole objects.
    EXPECT_TRUE(l["time"].is_number());
    l.erase("time");
  }
  using J = engine::Json;
  EXPECT_EQ(lines[0], (J{{"event", "loading_start"}, {"params", J::array()}}));
  EXPECT_EQ(lines[1],
            (J{{"event", "rate_show"}, {"params", {param("rate_position", "string", "home")}}}));
  EXPECT_EQ(lines[2], (J{{"event", "rate_submit"}, {"params", {param("rate_star", "long", 5)}}}));
  // 5000000000 does not fit in 32 bits (the signed maximum is 2147483647), so this line fails if a
  // value is narrowed on its way to the file.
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

using Params = std::vector<engine::Json>;

// Starts from an explicit array so that an event without parameters compares equal to "params": []
// and not to null. Pushing the entries one by one also keeps a list of a single object from being
// read as something other than an array.
engine::Json event(const std::string& name, const Params& params = {}) {
  engine::Json list = engine::Json::array();
  for (const auto& p : params) list.push_back(p);
  return {{"event", name}, {"params", std::move(list)}};
}

// The replacement event for a refused name or user property: the code first, then the offending
// text. An event that keeps its name but loses a parameter carries the same two entries at the end
// of its own parameters instead.
engine::Json errorEvent(int code, const std::string& value) {
  return event("firebase_error", {param("firebase_error", "long", code),
                                  param("firebase_error_value", "string", value)});
}

// `n` text parameters p0, p1, ... with the value "v".
std::vector<Parameter> texts(int n) {
  std::vector<Parameter> out;
  for (int i = 0; i < n; ++i) out.emplace_back("p" + std::to_string(i), "v");
  return out;
}

// The expected JSON for texts(n), in the same order, so a row can state input and output with the
// same count.
Params textsJson(int n) {
  Params out;
  for (int i = 0; i < n; ++i)
    out.push_back(param(("p" + std::to_string(i)).c_str(), "string", "v"));
  return out;
}

// Takes the first list by value, so appending to it leaves the caller's list as it was.
Params with(Params params, const Params& more) {
  params.insert(params.end(), more.begin(), more.end());
  return params;
}

// Each call goes out as the service would let it: whole, trimmed and marked, or replaced by
// its error event.
TEST(AnalyticsRules, NamesLengthsAndCountsAreHeldToTheServicesLimits) {
  // Pairs that sit on either side of a limit: 40 characters pass as an event or parameter name and
  // 41 do not, 100 pass as a text value and 101 do not.
  const std::string n40(40, 'a'), n41(41, 'a'), v100(100, 'x'), v101(101, 'x');
  const std::string long150 = "e" + std::string(149, 'x');
  std::string e100, u36;  // two bytes a character
  // In UTF-8 this text takes 200 bytes for its 100 characters. A check that counted bytes would
  // refuse it, though it is exactly as long as allowed.
  for (int i = 0; i < 100; ++i) e100 += "\u00e9";
  for (int i = 0; i < 36; ++i) u36 += "\u00fc";
  // One case: the calls to make, the lines they must leave in the file, in order, and how many
  // analytics warnings the console must hold. Warnings can be fewer than breaches, since a
  // repeated name is not warned about again.
  struct Row {
    const char* what;
    std::function<void(Analytics&)> call;
    std::vector<engine::Json> out;
    int warnings;
  };
  using J = engine::Json;
  std::vector<Row> rows = {
      {"longest name, parameter name and value; 25 parameters",
       [&](Analytics& a) {
         // 24 texts and the one added below make exactly 25 parameters, so the row touches the
         // count, name and value limits at once and must still pass unmarked.
         auto params = texts(24);
         params.emplace_back(n40, v100);
         a.logEvent(n40, params);
       },
       {event(n40, with(textsJson(24), {param(n40.c_str(), "string", v100)}))}, 0},
      {"digits and underscores after a letter",
       [](Analytics& a) { a.logEvent("Level_2_end", "ga4_like", 7); },
       {event("Level_2_end", {param("ga4_like", "long", 7)})}, 0},
      {"lengths count characters, not bytes",
       [&](Analytics& a) {
         a.logEvent("shelf_name", "text", e100);
         a.setUserProperty("title", u36);
         // One more character makes 37, a single step over the limit for a user property value.
         // The property is replaced by an error event that names the property, not its value.
         a.setUserProperty("title_2", u36 + "\u00fc");
       },
       {event("shelf_name", {param("text", "string", e100)}),
        J{{"userProperty", "title"}, {"value", u36}}, errorEvent(7, "title_2")},
       1},
      {"name too long", [&](Analytics& a) { a.logEvent(n41); }, {errorEvent(2, n41)}, 1},
      {"empty name", [](Analytics& a) { a.logEvent(""); }, {errorEvent(2, "")}, 1},
      {"starts with a digit", [](Analytics& a) { a.logEvent("2nd_level"); },
       {errorEvent(2, "2nd_level")}, 1},
      {"starts with an underscore", [](Analytics& a) { a.logEvent("_start"); },
       {errorEvent(2, "_start")}, 1},
      {"other characters", [](Analytics& a) { a.logEvent("level-end", "x", 1); },
       {errorEvent(2, "level-end")}, 1},
      {"reserved prefixes",
       [](Analytics& a) {
         // Three different names, so three warnings, even though they break the same rule.
         a.logEvent("firebase_campaign");
         a.logEvent("google_ads");
         a.logEvent("ga_session");
       },
       {errorEvent(13, "firebase_campaign"), errorEvent(13, "google_ads"),
        errorEvent(13, "ga_session")},
       3},
      {"the service's own event names",
       [](Analytics& a) {
         // These names match no reserved prefix and have to be refused by whole name. Their
         // parameter disappears with them: the error event carries just the code and the name.
         for (const char* name : {"first_open", "session_start", "user_engagement", "app_update",
                                  "error", "ad_click", "in_app_purchase", "notification_open"})
           a.logEvent(name, "value", 1);
         a.logEvent("ad_impression", "value", 1);  // apps log it for ad revenue
       },
       {errorEvent(13, "first_open"), errorEvent(13, "session_start"),
        errorEvent(13, "user_engagement"), errorEvent(13, "app_update"), errorEvent(13, "error"),
        errorEvent(13, "ad_click"), errorEvent(13, "in_app_purchase"),
        errorEvent(13, "notification_open"), event("ad_impression", {param("value", "long", 1)})},
       8},
      {"an invalid name is reported before a reserved one",
       [](Analytics& a) { a.logEvent("ga_session-2"); }, {errorEvent(2, "ga_session-2")}, 1},
      {"the offending name is cut to 100 characters", [&](Analytics& a) { a.logEvent(long150); },
       {errorEvent(2, long150.substr(0, 100))}, 1},
      {"a bad parameter name drops that parameter",
       [](Analytics& a) { a.logEvent("level_end", {{"level-name", "3"}, {"score", 10}}); },
       {event("level_end", {param("score", "long", 10), param("firebase_error", "long", 3),
                            param("firebase_error_value", "string", "level-name")})},
       1},
      {"reserved and over-long parameter names; the first breach marks",
       [&](Analytics& a) {
         // Two breaches in one call, but the event is marked for ga_x because it comes first. The
         // next call has n41 in front and is marked for that. Together there are five breaches and
         // four warnings, as n41 was already warned about.
         a.logEvent("level_end", {{"ga_x", 1}, {n41, 2}});
         a.logEvent("level_end", {{n41, 2}, {"firebase_screen", "home"}, {"google_id", "x"}});
       },
       {event("level_end", {param("firebase_error", "long", 14),
                            param("firebase_error_value", "string", "ga_x")}),
        event("level_end", {param("firebase_error", "long", 3),
                            param("firebase_error_value", "string", n41)})},
       4},
      {"an over-long text drops that parameter; numbers have no length",
       [&](Analytics& a) {
         // The text is 101 characters long and is dropped whole, not shortened. The number beside
         // it stays, and the mark names the parameter, not the text.
         a.logEvent("spend", {{"item", v101}, {"value", std::int64_t{5000000000}}});
       },
       {event("spend", {param("value", "long", 5000000000), param("firebase_error", "long", 4),
                        param("firebase_error_value", "string", "item")})},
       1},
      {"parameters after the 25th are dropped",
       [](Analytics& a) { a.logEvent("busy", texts(27)); },
       {event("busy", with(textsJson(25), {param("firebase_error", "long", 5)}))},
       1},
      {"a dropped parameter leaves room for a later one; the first breach marks",
       [&](Analytics& a) {
         // With the bad one in front there are 26 parameters, yet the 25 good ones all go out. The
         // limit therefore counts kept parameters, and the two marking entries come on top of it.
         auto params = texts(25);
         params.insert(params.begin(), Parameter("bad name", "v"));
         a.logEvent("busy", params);
       },
       {event("busy", with(textsJson(25), {param("firebase_error", "long", 3),
                                           param("firebase_error_value", "string", "bad name")}))},
       1},
      {"user property limits",
       [](Analytics& a) {
         // 24 characters for the name and 36 for the value are the longest that pass; the next two
         // calls exceed each by one.
         a.setUserProperty(std::string(24, 'u'), std::string(36, 'v'));
         a.setUserProperty(std::string(25, 'u'), "v");
         a.setUserProperty("day_count", std::string(37, 'v'));
         // This name is 26 characters long as well as reserved. The expected code is 6, the one
         // for an invalid name, so validity is judged before reservation, as with event names.
         a.setUserProperty("firebase_last_notification", "v");
         a.setUserProperty("Day count", "v");
       },
       {J{{"userProperty", std::string(24, 'u')}, {"value", std::string(36, 'v')}},
        errorEvent(6, std::string(25, 'u')), errorEvent(7, "day_count"),
        errorEvent(6, "firebase_last_notification"), errorEvent(6, "Day count")},
       4},
      {"reserved user property names",
       [](Analytics& a) {
         // All of these are at most 24 characters long and well formed, so the reservation is the
         // sole reason to refuse them.
         for (const char* name : {"first_open_time", "first_visit_time", "last_deep_link_referrer",
                                  "user_id", "first_open_after_install", "ga_level", "google_x"})
           a.setUserProperty(name, "v");
         // Differs from the reserved user_id by one letter and must pass: listed names are matched
         // whole, not as prefixes.
         a.setUserProperty("user_ids", "v");
       },
       {errorEvent(15, "first_open_time"), errorEvent(15, "first_visit_time"),
        errorEvent(15, "last_deep_link_referrer"), errorEvent(15, "user_id"),
        errorEvent(15, "first_open_after_install"), errorEvent(15, "ga_level"),
        errorEvent(15, "google_x"), J{{"userProperty", "user_ids"}, {"value", "v"}}},
       7},
  };
  // A new World for each row gives it an empty file and console. With a shared one, a name such as
  // n41 that was warned about in an earlier row would not be counted again.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine::testing::World w;
    row.call(w.engine().service<Analytics>());
    auto lines = engine::testing::readJsonLines(w.dataDir() / "analytics.jsonl");
    for (auto& l : lines) l.erase("time");
    EXPECT_EQ(lines, row.out);
    EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "firebase analytics: "), row.warnings);
  }
}

// The loop makes six calls with the same two bad names, which gives six lines but two warnings.
// The later calls add a third name and then one refused name with collection off.
TEST(AnalyticsRules, EachBreachIsRecordedEveryTimeButWarnedOncePerName) {
  engine::testing::World w;
  auto& analytics = w.engine().service<Analytics>();
  for (int i = 0; i < 3; ++i) {
    analytics.logEvent("bad-event");
    analytics.logEvent("ok_event", "bad-param", 1);
  }
  analytics.logEvent("other-event");
  analytics.setAnalyticsCollectionEnabled(false);
  analytics.logEvent("bad-event");
  // The quotes are part of the searched text, so the count covers messages that quote exactly this
  // name.
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"bad-event\""), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"bad-param\""), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"other-event\""), 1);
  // Six calls from the loop, other-event, and the last one made with collection off.
  EXPECT_EQ(w.engine().service<FirebaseSimulator>().recorder().count("analytics.logEvent"), 8u);
  auto lines = engine::testing::readJsonLines(w.dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 7u);  // nothing goes out with collection off
  lines[1].erase("time");
  EXPECT_EQ(lines[1], event("ok_event", {param("firebase_error", "long", 3),
                                         param("firebase_error_value", "string", "bad-param")}));
}

}  // namespace
}  // namespace sdk::firebase
