/*
 * Runs the shared start-up object against a simulated world and a loopback web server, and reads
 * its effects from the static settings, the console and connectionResult. Settings have to be in
 * place before Initialize, which copies them into OrvCommonConst and OrvCommonConfig. The polling
 * tests then advance game time frame by frame: a check step comes about once a second, and a web
 * probe starts when the interval for the last result has passed. A probe is recognised by a change
 * of lastTimeCheckInternetConnection, and its result arrives in a later frame.
 */
#include "game/kit/core/OrvCommon.h"

#include <gtest/gtest.h>

#include "KitWorld.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvCommonConst.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing::KitWorld;

// Gives each test a fresh world and a local server with one good and one failing address. The
// settings asset is left out on purpose, so a test that never calls settings() runs with it
// missing.
struct OrvCommonFixture : ::testing::Test {
  KitWorld w;
  engine::testing::LoopbackServer server;

  void SetUp() override {
    server.route("/ok", {});
    engine::testing::LoopbackRoute down;
    down.status = 500;
    server.route("/down", down);
    // Probes go to the loopback server and so do not depend on a real network. A test that wants
    // failing probes replaces this list before it calls started().
    OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{server.url("/ok")};
  }
  // Call this before started(), because the asset is read during Initialize.
  void settings(const std::string& json) { w.asset("CommonSettingsData", json); }
  OrvCommon& started() {
    OrvCommon& common = OrvCommon::Instance();
    common.Initialize();
    return common;
  }
  // Game times at which a probe started, over `seconds` of frames.
  std::vector<float> probeStarts(OrvCommon& common, double seconds) {
    // The time of the last probe is sampled after each frame, so a start is found in the frame
    // where it happens. A probe that began before the call is not counted, since its time is
    // already in last.
    std::vector<float> starts;
    float last = common.lastTimeCheckInternetConnection;
    double end = w.time().gameTime + seconds;
    while (w.time().gameTime < end) {
      w.frame();
      if (common.lastTimeCheckInternetConnection != last) {
        last = common.lastTimeCheckInternetConnection;
        starts.push_back(last);
      }
    }
    return starts;
  }
  // Changes only the device's own network state; the loopback server keeps answering.
  bool reachable(bool on) {
    w.service<engine::Reachability>().setReachable(on);
    return on;
  }
};

using OrvCommonSettings = OrvCommonFixture;

TEST_F(OrvCommonSettings, CopiesSwitchesLinksAndConnectivitySettings) {
  settings(R"({"DisableAllDebugMode":true,"DisableAllDebugLog":false,"DisableInGameDebug":true,
      "PolicyLink":"https://example.com/policy","TermOfService":"https://example.com/terms",
      "PackageNameIOS":"id123","EnableCheckNetworkReachability":false,
      "EnableCheckInternetConnection":true,"IntervalCheckConnection":60})");
  OrvCommon& common = started();
  EXPECT_FALSE(OrvCommonConst::EnableProductBuild);
  EXPECT_TRUE(OrvCommonConst::DisableAllDebugMode);
  EXPECT_FALSE(OrvCommonConst::DisableAllDebugLog);
  EXPECT_TRUE(OrvCommonConst::DisableInGameDebug);
  EXPECT_EQ(OrvCommonConst::PolicyLink.get(), "https://example.com/policy");
  EXPECT_EQ(OrvCommonConst::TermOfService.get(), "https://example.com/terms");
  EXPECT_EQ(OrvCommonConst::PackageNameIOS.get(), "id123");
  EXPECT_FALSE(OrvCommonConfig::EnableNetworkReachable);
  EXPECT_TRUE(OrvCommonConfig::EnableInternetConnection);
  EXPECT_EQ(OrvCommonConfig::IntervalCheckInternetConnection.get(), 60);
  // No frame has run yet, so Working is the state held before any check.
  EXPECT_EQ(common.connectionResult, ConnectionResult::Working);
}

TEST_F(OrvCommonSettings, ProductBuildForcesTheThreeDisableSwitchesOn) {
  settings(R"({"EnableProductBuild":true,"DisableAllDebugMode":false,"DisableAllDebugLog":false,
      "DisableInGameDebug":false})");
  started();
  // The asset sets all three switches to false, so the true values below can come only from the
  // product build flag.
  EXPECT_TRUE(OrvCommonConst::EnableProductBuild);
  EXPECT_TRUE(OrvCommonConst::DisableAllDebugMode);
  EXPECT_TRUE(OrvCommonConst::DisableAllDebugLog);
  EXPECT_TRUE(OrvCommonConst::DisableInGameDebug);
}

TEST_F(OrvCommonSettings, MissingAssetWritesItsErrorAndLeavesDefaults) {
  OrvCommon& common = started();
  EXPECT_EQ(w.console().count(engine::LogLevel::Error,
                              "Not Found Common Setting. Go to TeskPlugins > Setting!"),
            1);
  EXPECT_EQ(w.console().count("CommonSettingsData"), 0);  // that one line, no other
  EXPECT_FALSE(OrvCommonConst::DisableAllDebugLog);
  EXPECT_TRUE(OrvCommonConfig::EnableNetworkReachable);
  EXPECT_TRUE(OrvCommonConfig::EnableInternetConnection);
  // Without the asset the interval is 30 s, both in the static setting and in the settings object
  // held by the instance.
  EXPECT_EQ(OrvCommonConfig::IntervalCheckInternetConnection.get(), 30);
  EXPECT_EQ(common.commonSettings.IntervalCheckConnection, 30);
}

TEST_F(OrvCommonSettings, InitializesOnceAndItsFirstLineIsAlwaysWritten) {
  // A product build turns debug lines off, which makes the line counted below the exception. The
  // count of 1 also shows that the second Initialize wrote nothing.
  settings(R"({"EnableProductBuild":true})");
  OrvCommon& common = started();
  common.Initialize();
  EXPECT_EQ(&OrvCommon::Instance(), &common);
  EXPECT_EQ(
      w.console().count("[<color=green>Common</color>] <color=white>Initialize Helper</color>"), 1);
  auto* object = w.engine().scenes().findObject("OrvCommon");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->persistent());
}

TEST_F(OrvCommonSettings, OwnLinesFollowTheGlobalDebugLogSwitch) {
  settings(R"({"DisableAllDebugLog":false})");
  started();
  OrvCommon::LogDebug("hello");
  OrvCommon::LogDebugGameProces("Common", "step");
  EXPECT_EQ(w.console().count("[TeskCommon] hello"), 1);
  EXPECT_EQ(w.console().count("[<color=green>Common</color>] <color=white>step</color>"), 1);
  // The switch is changed after start-up and takes effect on the next call, so it is read for each
  // line and not stored at Initialize.
  OrvCommonConst::DisableAllDebugLog = true;
  OrvCommon::LogDebug("hidden");
  OrvCommon::LogDebugGameProces("Common", "hidden");
  EXPECT_EQ(w.console().count("hidden"), 0);
}

using OrvCommonPolling = OrvCommonFixture;

TEST_F(OrvCommonPolling, BeforeInitializeNothingIsCheckedAndTheNetworkCountsAsAvailable) {
  OrvCommon& common = OrvCommon::Instance();
  reachable(false);
  // 40 s is longer than the default interval of 30 s, so polling that had started by itself would
  // have left a trace by now.
  w.advance(40);
  EXPECT_TRUE(common.IsInternetAvailability());
  EXPECT_EQ(w.engine().scenes().findObject("ConnectionManager"), nullptr);
  EXPECT_EQ(w.console().count("Handle Connection Result"), 0);
}

TEST_F(OrvCommonPolling, WithTheMasterSwitchOffTheNetworkAlwaysCountsAsAvailable) {
  settings(R"({"EnableCheckNetworkReachability":false})");
  OrvCommon& common = started();
  reachable(false);
  w.advance(10);
  EXPECT_TRUE(common.IsInternetAvailability());
  EXPECT_EQ(w.console().count("Handle Connection Result"), 0);
}

TEST_F(OrvCommonPolling, OfflineDeviceIsSeenWithinASecondAndAtEveryStepAfter) {
  settings("{}");
  OrvCommon& common = started();
  reachable(false);
  // One second for the check step plus 0.05 s of room for frame rounding.
  w.advance(1.05);
  EXPECT_EQ(common.connectionResult, ConnectionResult::NetworkCardDisabled);
  EXPECT_FALSE(common.IsInternetAvailability());
  w.advance(4);
  // The result is handled at every step, not just when it changes: about five steps in 5.05 s, of
  // which at least four must have written the line.
  EXPECT_GE(w.console().count("[TeskCommon] ==> Handle Connection Result NetworkCardDisabled"), 4);

  // Back online at about 10 s: the failure interval is 5 s and the last probe started at 0.
  w.advance(10 - w.time().gameTime);
  // At 10 s the 5 s failure interval is long over, so the first step that sees the network again
  // starts a probe at once. That step is at most about a second away, hence the range from 10 to
  // 11.1.
  reachable(true);
  auto starts = probeStarts(common, 2);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_GT(starts[0], 10.0f);
  EXPECT_LT(starts[0], 11.1f);
  // A probe's start and its answer are separate events, so the result is waited for after the
  // start time has been checked.
  ASSERT_TRUE(w.stepUntil([&] { return common.connectionResult == ConnectionResult::Working; }));
}

// Each row builds its own world because Initialize takes effect once per instance. The server is
// declared outside the loop and outlives both worlds.
TEST(OrvCommonProbeInterval, IsTheSettingButAtLeastFiveSecondsWhileWorking) {
  engine::testing::LoopbackServer server;
  server.route("/ok", {});
  struct Row {
    int interval;
    double seconds;
    float spacing;
  };
  // A setting of 2 is raised to 5, giving probes at about 5, 10 and 15 s within 16 s. A setting of
  // 60 is used as it is, giving about 60, 120 and 180 s within 190 s.
  for (Row row : {Row{2, 16, 5}, Row{60, 190, 60}}) {
    SCOPED_TRACE(row.interval);
    KitWorld w;
    w.asset("CommonSettingsData",
            R"({"IntervalCheckConnection":)" + std::to_string(row.interval) + "}");
    OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{server.url("/ok")};
    OrvCommon& common = OrvCommon::Instance();
    common.Initialize();
    std::vector<float> starts;
    float last = 0;
    while (w.time().gameTime < row.seconds) {
      w.frame();
      if (common.lastTimeCheckInternetConnection != last)
        starts.push_back(last = common.lastTimeCheckInternetConnection);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_GE(starts[0], row.spacing);
    for (std::size_t i = 1; i < starts.size(); ++i) {
      EXPECT_GE(starts[i] - starts[i - 1], row.spacing);
      // A probe can start only on a check step, so it may come up to a step late; 1.1 s covers
      // that step and a frame.
      EXPECT_LT(starts[i] - starts[i - 1], row.spacing + 1.1f);
    }
  }
}

TEST_F(OrvCommonPolling, AfterAFailedProbeTheNextComesFiveSecondsLater) {
  settings(R"({"IntervalCheckConnection":60})");
  OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{server.url("/down")};
  OrvCommon& common = started();
  // With an interval of 60 s the first probe falls between 60 and 61.1 s, so a window of 61.5 s
  // holds exactly one.
  auto first = probeStarts(common, 61.5);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_TRUE(w.stepUntil(
      [&] { return common.connectionResult == ConnectionResult::CannotReachInternet; }));
  EXPECT_FALSE(common.IsInternetAvailability());
  // The window covers the 5 s failure interval and one late step. Had the 60 s setting still
  // applied, no probe would fall inside it.
  auto next = probeStarts(common, 6.5);
  ASSERT_GE(next.size(), 1u);
  EXPECT_GE(next[0] - first[0], 5.0f);
  EXPECT_LT(next[0] - first[0], 6.1f);
}

TEST_F(OrvCommonPolling, TimeScaleZeroStopsTheCheckSteps) {
  settings("{}");
  OrvCommon& common = started();
  reachable(false);
  w.time().timeScale = 0;
  // The device is offline, so one step would be enough to change the result. Working after 5 s
  // shows that the steps wait on scaled time.
  w.advance(5);
  EXPECT_EQ(common.connectionResult, ConnectionResult::Working);
  EXPECT_EQ(w.console().count("Handle Connection Result"), 0);
}

}  // namespace
}  // namespace game
