/*
 * Runs the connection check against a loopback HTTP server and pins down when its callback fires,
 * how often and with which result. A test registers routes, points the static address list at
 * them, starts a check with a recording callback and steps frames until the HTTP client has
 * nothing pending. The list is global state, so each test sets it before starting its check.
 */
#include "game/kit/core/ConnectionManager.h"

#include <gtest/gtest.h>

#include "KitWorld.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing::KitWorld;

struct ConnectionManagerTest : ::testing::Test {
  KitWorld w;
  engine::testing::LoopbackServer server;
  std::vector<ConnectionResult> results;

  // Appends every report instead of keeping the last one, so comparing with a one-element vector
  // also proves that the callback ran exactly once.
  ConnectionManager::CompleteMethod record() {
    return [this](ConnectionResult r) { results.push_back(r); };
  }
  void route(const std::string& path, int status, double delay) {
    engine::testing::LoopbackRoute r;
    r.status = status;
    r.delay = delay;
    server.route(path, r);
  }
  void domains(std::vector<std::string> paths) {
    std::vector<std::string> urls;
    for (auto& p : paths) urls.push_back(server.url(p));
    OrvCommonConfig::DomainsCheckInternet = urls;
  }
  // Steps until every probe has ended, then a few frames more.
  void settle() {
    auto& http = w.service<engine::HttpClient>();
    ASSERT_TRUE(w.stepUntil([&] { return http.pending() == 0; }));
    // A late or repeated report would still land in these extra frames. The ASSERT above leaves
    // only this helper, not the calling test.
    w.frames(3);
  }
};

TEST_F(ConnectionManagerTest, OneWorkingAddressIsEnoughWhateverTheOrderOfAnswers) {
  route("/fast-ok", 200, 0);
  route("/slow-ok", 200, 0.05);
  route("/fast-down", 503, 0);
  route("/slow-down", 503, 0.05);
  // In the first pass the 503 arrives before the 200 and must not be reported early; in the second
  // the 200 comes first and the later 503 must add nothing.
  for (auto order : {std::vector<std::string>{"/fast-down", "/slow-ok"},
                     std::vector<std::string>{"/slow-down", "/fast-ok"}}) {
    SCOPED_TRACE(order[0]);
    results.clear();
    domains(order);
    ConnectionManager::Instance().CheckConnection(record());
    settle();
    EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::Working});
  }
}

TEST_F(ConnectionManagerTest, EveryAddressFailingReportsOnce) {
  route("/down", 500, 0);
  domains({"/down", "/missing"});  // the server answers 404 for the second
  ConnectionManager& manager = ConnectionManager::Instance();
  manager.CheckConnection(record());
  settle();
  EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::CannotReachInternet});
  EXPECT_EQ(manager.availableServers, 0);
}

TEST_F(ConnectionManagerTest, OfflineDeviceAnswersAtOnceWithoutProbing) {
  w.service<engine::Reachability>().setReachable(false);
  domains({"/ok"});
  ConnectionManager::Instance().CheckConnection(record());
  // No frame has been stepped yet, so the callback must have run inside CheckConnection itself.
  EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::NetworkCardDisabled});
  EXPECT_EQ(w.service<engine::HttpClient>().pending(), 0u);
}

TEST_F(ConnectionManagerTest, EmptyAddressListReportsNothing) {
  OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{};
  ConnectionManager::Instance().CheckConnection(record());
  w.frames(10);
  EXPECT_TRUE(results.empty());
}

TEST_F(ConnectionManagerTest, BelongsToItsSceneAndItsProbesEndWithIt) {
  w.engine().scenes().registerScene("A", [] {});
  w.engine().scenes().registerScene("B", [] {});
  w.engine().scenes().loadSceneNow("A");
  route("/slow-ok", 200, 0.05);
  domains({"/slow-ok"});
  ConnectionManager& first = ConnectionManager::Instance();
  first.CheckConnection(record());
  // The request is still in flight here. The switch takes effect in the next frame, after which
  // `first` must not be used, as its object went with scene A.
  w.engine().scenes().loadScene("B");
  w.frame();
  EXPECT_EQ(ConnectionManager::instance.get().get(), nullptr);
  settle();
  EXPECT_TRUE(results.empty());

  // Instance() builds a new manager in the current scene once the old reference reads null.
  ConnectionManager& second = ConnectionManager::Instance();
  EXPECT_EQ(second.gameObject().sceneName(), "B");
  second.CheckConnection(record());
  settle();
  // One entry in total: the first check never added its own, even after the second had finished.
  EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::Working});
}

}  // namespace
}  // namespace game
