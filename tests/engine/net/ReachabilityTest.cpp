/*
 * Checks how Reachability decides whether the network is there: it is assumed reachable at first,
 * a configured probe sends HEAD requests at an interval and any HTTP answer counts as reachable,
 * and a manual override wins until it is cleared. The tests swap the /probe route between steps,
 * so a change of state can be tied to the next probe.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/World.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using engine::testing::LoopbackRoute;
using engine::testing::LoopbackServer;
using engine::testing::stepUntil;

class ReachabilityTest : public ::testing::Test {
 protected:
  Reachability& reach() { return w.engine().service<Reachability>(); }
  std::size_t probes() const { return server.requests().size(); }
  // Waits for the next probe to go out and its answer to be applied.
  bool nextProbe() {
    // Both conditions are needed: the server counts a probe when it arrives, which is before the
    // client has applied the answer. Taking the count first keeps earlier probes from satisfying
    // the wait.
    std::size_t before = probes();
    auto& client = w.engine().service<engine::HttpClient>();
    return stepUntil(w, [&] { return probes() > before && client.pending() == 0; });
  }

  LoopbackServer server;
  engine::testing::World w;
};

TEST_F(ReachabilityTest, ReachableUntilSetOtherwiseWithoutProbe) {
  EXPECT_EQ(reach().state(), NetworkReachability::ReachableViaLocalArea);
  reach().setReachable(false);
  EXPECT_EQ(reach().state(), NetworkReachability::NotReachable);
  EXPECT_FALSE(reach().isReachable());
  reach().setReachable(true);
  EXPECT_TRUE(reach().isReachable());
  reach().clearOverride();
  w.frames(10);
  EXPECT_TRUE(reach().isReachable());
  // With no probe set, clearing the override sends no request.
  EXPECT_EQ(w.engine().service<engine::HttpClient>().pending(), 0u);
}

TEST_F(ReachabilityTest, FollowsAnyAnswerOfTheProbe) {
  server.route("/probe", {204, "", {}});
  reach().setProbe({server.url("/probe"), 0.5, 1.0});

  ASSERT_TRUE(nextProbe());
  EXPECT_EQ(server.requests().back().method, "HEAD");
  EXPECT_EQ(server.requests().back().path, "/probe");
  EXPECT_TRUE(reach().isReachable());

  // No answer: unreachable at the next probe, not before it is due.
  LoopbackRoute closing;
  closing.mode = LoopbackRoute::Mode::Close;
  server.route("/probe", closing);
  std::size_t before = probes();
  // 25 frames stay under 0.5 s as long as a frame is shorter than 0.02 s.
  std::int64_t target = w.time().frameCount + 25;  // under the 0.5 s interval
  ASSERT_TRUE(stepUntil(w, [&] { return w.time().frameCount >= target; }));
  EXPECT_EQ(probes(), before);
  ASSERT_TRUE(nextProbe());
  EXPECT_EQ(reach().state(), NetworkReachability::NotReachable);

  // An error status is still an answer.
  server.route("/probe", {503, "busy", {}});
  ASSERT_TRUE(nextProbe());
  EXPECT_EQ(reach().state(), NetworkReachability::ReachableViaLocalArea);
}

TEST_F(ReachabilityTest, ProbeToAClosedPortIsUnreachable) {
  reach().setProbe(
      {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/", 0.5, 1.0});
  // The state starts as reachable, so this wait ends when the failed probe has been applied.
  ASSERT_TRUE(stepUntil(w, [&] { return !reach().isReachable(); }));
}

TEST_F(ReachabilityTest, OverridePausesProbesUntilCleared) {
  server.route("/probe", {200, "", {}});
  reach().setProbe({server.url("/probe"), 0.2, 1.0});
  ASSERT_TRUE(nextProbe());
  reach().setReachable(false);
  std::size_t before = probes();
  // Many intervals of frames, with real time for a stray probe to reach the server.
  EXPECT_FALSE(stepUntil(
      w, [&] { return probes() > before; }, 0.5));
  EXPECT_FALSE(reach().isReachable());

  reach().clearOverride();
  ASSERT_TRUE(nextProbe());
  EXPECT_TRUE(reach().isReachable());
}

TEST_F(ReachabilityTest, ClearingTheOverrideProbesAtOnce) {
  server.route("/probe", {200, "", {}});
  // With 1000 s between probes, the second one can come in time only from clearing the override.
  reach().setProbe({server.url("/probe"), 1000, 1.0});
  ASSERT_TRUE(nextProbe());
  // The override says reachable while the route set below gives no answer, so the final
  // unreachable state must come from the new probe.
  reach().setReachable(true);
  LoopbackRoute closing;
  closing.mode = LoopbackRoute::Mode::Close;
  server.route("/probe", closing);

  reach().clearOverride();  // long before the interval is over
  ASSERT_TRUE(nextProbe());
  EXPECT_FALSE(reach().isReachable());
}

}  // namespace
