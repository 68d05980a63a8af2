#include "sdk/common/Recorder.h"

#include <gtest/gtest.h>

#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace sdk {
namespace {

// Calls, events and notes are verbose console lines and lines of sdk.jsonl, in order.
TEST(Recorder, CallsEventsAndNotesGoToSdkJsonlAndVerboseConsoleLines) {
  engine::testing::World w;
  Recorder recorder("admob");
  w.advance(0.5);
  recorder.record("interstitial.load", {{"adUnitId", "unit-1"}});
  logEvent("admob", "interstitial unit-1 loaded");
  logNote("max", "interstitial unit-2 is busy; the load is ignored");

  const std::vector<std::string> console = {
      R"([sdk] admob.interstitial.load {"adUnitId":"unit-1"})",
      "[sdk] admob event interstitial unit-1 loaded",
      "[sdk] max: interstitial unit-2 is busy; the load is ignored"};
  std::vector<std::string> seen;
  for (const auto& line : w.console().lines())
    if (line.text.rfind("[sdk]", 0) == 0) {
      EXPECT_TRUE(line.verbose) << line.text;
      EXPECT_EQ(line.level, engine::LogLevel::Info);
      seen.push_back(line.text);
    }
  EXPECT_EQ(seen, console);

  auto lines = engine::testing::readJsonLines(w.dataDir() / "sdk.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  for (auto& line : lines) {
    EXPECT_NEAR(line["time"].get<double>(), 0.5, 1e-6);  // the engine's real time, first
    EXPECT_EQ(line.begin().key(), "time");
    line.erase("time");
  }
  EXPECT_EQ(engine::dump(lines[0]),
            R"({"call":"admob.interstitial.load","args":{"adUnitId":"unit-1"}})");
  EXPECT_EQ(engine::dump(lines[1]), R"({"service":"admob","event":"interstitial unit-1 loaded"})");
  EXPECT_EQ(engine::dump(lines[2]),
            R"({"service":"max","note":"interstitial unit-2 is busy; the load is ignored"})");
  EXPECT_EQ(recorder.names(), std::vector<std::string>{"interstitial.load"});
}

// Without the record (the program's runs), the call is still a console line and a line of
// sdk.jsonl; only the record is not kept.
TEST(Recorder, KeepsNoRecordWhenTheEngineKeepsNone) {
  engine::testing::World w;
  w.engine().service<CallRecords>().keep = false;
  Recorder recorder("admob");
  recorder.record("interstitial.load", {{"adUnitId", "unit-1"}});
  EXPECT_TRUE(recorder.calls().empty());
  EXPECT_EQ(w.console().count(engine::LogLevel::Info, "[sdk] admob.interstitial.load"), 1);
  EXPECT_EQ(engine::testing::readJsonLines(w.dataDir() / "sdk.jsonl").size(), 1u);
}

}  // namespace
}  // namespace sdk
