/*
 * Runs the engine briefly with app::Network in a chosen mode and checks what reaches the analytics
 * file, then checks how the command line picks that mode. run() sets the device clock, builds the
 * network, and only then starts the time component and the probes, whose answers arrive while
 * frames are run. The engine is quit and destroyed before the file is read back into a Session.
 */
#include "app/Network.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/LocalResponder.h"
#include "app/Options.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Clock.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/persistence/RealTime.h"
#include "sdk/firebase/Analytics.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace {

using engine::Json;

constexpr std::int64_t kDeviceMs = 1768478400000;  // 2026-01-15 12:00:00 UTC

struct Session {
  std::vector<Json> lines;
  // Starts true, so the Off test can pass only if run() stored a false read from the engine.
  bool reachable = true;
  bool fetched = false;
};

// A short run as the program makes it (virtual time, 60 frames per second): the scene's
// clock reads the time page, a probe goes to the kit's address, and every answer goes out
// as an analytics event the moment it is applied.
Session run(const std::filesystem::path& dir, app::NetworkMode mode) {
  engine::EngineOptions eo;
  eo.dataDir = dir.string();
  eo.seed = 7;
  Session s;
  {
    engine::Engine engine(eo);
    // Set before the network and the time component exist, so the time they work with is this
    // fixed one and not the machine's.
    engine.service<engine::Clock>().setTime(kDeviceMs);
    app::Network network(engine, mode, true);
    auto& analytics = engine.service<sdk::firebase::Analytics>();
    auto& clock = engine::SceneObject::create("RealTime").addComponent<game::RealTime>();
    // The callback logs whatever the result is, so a probe made in Off mode could add a line where
    // the test expects none.
    if (mode != app::NetworkMode::Off)
      engine.service<engine::HttpClient>().head(
          game::OrvCommonConfig::kDefaultCheckAddress, 5, [&](engine::HttpRequest& r) {
            analytics.logEvent("probe", "result", engine::toString(r.result()));
          });
    if (mode == app::NetworkMode::Local)  // an address the remote configuration might name
      engine.service<engine::HttpClient>().get(
          "https://probe.example.net/generate_204", 5, [&](engine::HttpRequest& r) {
            analytics.logEvent("other_probe", "result", engine::toString(r.result()));
          });
    // isGetTimeOnlineFinish is polled after each frame and may stay true; this flag keeps the
    // event to one line instead of one a frame.
    bool logged = false;
    // 90 frames are 1.5 s of virtual time, within which both probes and the time page must have
    // answered.
    for (int i = 0; i < 90; ++i) {
      engine.frame(1.0 / 60);
      if (clock.isGetTimeOnlineFinish && !logged) {
        logged = true;
        analytics.logEvent("online_time", "value", clock.secondsOnline);
      }
    }
    s.fetched = clock.isGetTimeOnlineFinish;
    s.reachable = engine.service<engine::Reachability>().isReachable();
    engine.quit();
  }
  s.lines = engine::testing::readJsonLines(dir / "analytics.jsonl");
  return s;
}

TEST(ProgramNetwork, OneSeedGivesTheSameAnalyticsLinesAndTheLocalPageTellsTheDeviceTime) {
  auto a = engine::testing::makeTempDir("network-a");
  auto b = engine::testing::makeTempDir("network-b");
  Session first = run(a, app::NetworkMode::Local);
  Session second = run(b, app::NetworkMode::Local);
  std::filesystem::remove_all(a);
  std::filesystem::remove_all(b);
  // Two probes and one online_time event. Whole lines are compared next, so times and parameters
  // must match between the runs as well as event names.
  ASSERT_EQ(first.lines.size(), 3u);
  EXPECT_EQ(first.lines, second.lines);
  // Made before the first frame: applied at its network step.
  EXPECT_EQ(first.lines[0]["event"], "probe");
  EXPECT_EQ(first.lines[0]["params"][0]["value"], "Success");
  EXPECT_DOUBLE_EQ(first.lines[0]["time"].get<double>(), 1.0 / 60);
  EXPECT_EQ(first.lines[1]["event"], "other_probe");
  EXPECT_EQ(first.lines[1]["params"][0]["value"], "Success");
  EXPECT_EQ(first.lines[2]["event"], "online_time");
  // Milliseconds to seconds: 1768478400000 / 1000 = 1768478400, the device time set before the
  // first frame.
  EXPECT_EQ(first.lines[2]["params"][0]["value"], kDeviceMs / 1000);
}

TEST(ProgramNetwork, OffLeavesTheDeviceUnreachableAndNothingIsFetched) {
  auto dir = engine::testing::makeTempDir("network-off");
  Session s = run(dir, app::NetworkMode::Off);
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(s.reachable);
  EXPECT_FALSE(s.fetched);
  EXPECT_TRUE(s.lines.empty());
}

TEST(ProgramNetwork, TheOptionNamesTheMode) {
  std::string err;
  // With no arguments the mode is Local, so the network is simulated unless asked otherwise.
  auto o = app::parseOptions({}, err);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->network, app::NetworkMode::Local);
  struct Row {
    const char* name;
    app::NetworkMode mode;
  };
  for (const Row& r : {Row{"local", app::NetworkMode::Local}, Row{"real", app::NetworkMode::Real},
                       Row{"off", app::NetworkMode::Off}}) {
    auto parsed = app::parseOptions({"--network", r.name}, err);
    ASSERT_TRUE(parsed) << r.name;
    EXPECT_EQ(parsed->network, r.mode);
  }
  // An unknown name yields no options at all rather than the default mode, and err lists the
  // accepted names.
  EXPECT_FALSE(app::parseOptions({"--network", "lan"}, err));
  EXPECT_NE(err.find("--network needs local, real or off"), std::string::npos);
}

}  // namespace
