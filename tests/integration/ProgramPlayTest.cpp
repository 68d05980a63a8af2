// The program with its scripted player: passes to the summary, and the stall exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "PlaySession.h"
#include "app/Options.h"

namespace proofs {
namespace {

TEST(ProgramPlay, EggsTakesAWholeNumberOfPasses) {
  std::string error;
  auto o = app::parseOptions({"--eggs", "12"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->eggs, 12);
  EXPECT_EQ(app::parseOptions({}, error)->eggs, 0);  // no player
  for (const char* bad : {"0", "-1", "3.5", "x", ""}) {
    EXPECT_FALSE(app::parseOptions({"--eggs", bad}, error)) << bad;
    // The refused text is appended as given, so for "" the message ends right after the colon and
    // space.
    EXPECT_EQ(error, std::string("--eggs needs a number of passes >= 1: ") + bad);
  }
  // No argument at all gets a different message from an empty one.
  EXPECT_FALSE(app::parseOptions({"--eggs"}, error));
  EXPECT_EQ(error, "--eggs needs a value");
}

TEST(ProgramPlay, ThreeEggsThenASummaryAndExitZero) {
  TempFolder f("se-program");
  const Program p = startProgram({"--data", f / "data", "--seed", "1", "--eggs", "3"}, f / "log");
  // Waiting comes first so that the log is complete when it is read.
  ASSERT_EQ(waitProgram(p), 0) << readFile(f / "log");
  const std::string log = readFile(f / "log");
  // The closing bracket of the level tag is part of the search, which leaves out lines that merely
  // mention a pass further on.
  const auto passes = linesOf(log, "] pass ");
  ASSERT_EQ(passes.size(), 3u) << log;
  // regex_match must cover the whole line, so extra text at either end fails. The single \d for
  // the pass number is enough for three passes.
  const std::regex line(
      R"(\[info\] pass \d: theme \w+, hero \w+, (new|duplicate), coins \d+, [\d.]+ game s)");
  for (const auto& l : passes) EXPECT_TRUE(std::regex_match(l, line)) << l;
  const auto summary = linesOf(log, "] summary: ");
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_TRUE(std::regex_match(
      summary[0],
      std::regex(
          R"(\[info\] summary: 3 passes, 3 heroes shelved, coins \d+, \d+ full-screen ads, [\d.]+ CPU s, [\d.]+ game s)")))
      << summary[0];
  EXPECT_TRUE(linesOf(log, "[error]").empty()) << log;
  EXPECT_TRUE(linesOf(log, "[warning]").empty()) << log;
  // Checked after the exit, when the program no longer has the store open.
  EXPECT_EQ(storeIntegrity(f / "data"), "ok");
}

// Nothing the player knows on the screen: the 120 game seconds pass, one line, exit 1;
// --seconds ends a run before its passes, cleanly.
TEST(ProgramPlay, AStallExitsWithOneAndSecondsStillBoundTheRun) {
  TempFolder f("se-program");
  // Both children run at the same time, so each gets its own data folder and log.
  const Program stall =
      startProgram({"--data", f / "stall", "--eggs", "1", "--scene", "AdSample"}, f / "stall.log");
  const Program bounded =
      startProgram({"--data", f / "bounded", "--eggs", "5", "--seconds", "8"}, f / "bounded.log");
  // The order of the waits doesn't matter: a child that ends early keeps its exit status until it
  // is collected.
  EXPECT_EQ(waitProgram(stall), 1);
  EXPECT_EQ(waitProgram(bounded), 0);
  const auto stalled = linesOf(readFile(f / "stall.log"), "[error] stalled: pass 1 at none");
  EXPECT_EQ(stalled.size(), 1u) << readFile(f / "stall.log");
  // Eight seconds end the run before the first pass completes, yet the summary is still printed,
  // counting 0 passes.
  EXPECT_EQ(linesOf(readFile(f / "bounded.log"), "] summary: 0 passes").size(), 1u);
}

}  // namespace
}  // namespace proofs
