#include "game/monetisation/GDPRScript.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/persistence/SaveGame.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/ump/ConsentSimulator.h"
#include "support/LoopbackServer.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::LoopbackRoute;
using engine::testing::LoopbackServer;
using engine::testing::World;
using sdk::ump::ConsentSimulator;

// The loading scene's gate in the EEA with a ping that answers 200; the update answers
// after 0.5 s, the form loads in 0.2 s and the player takes answerSeconds.
struct Gate : ::testing::Test {
  LoopbackServer server;  // outlives the world's requests
  World w;
  GDPRScript* gate = nullptr;

  Gate() {
    server.route("/ping", {});
    engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
    sim().setUpdateLatency(0.5);
    sim().setFormLoadLatency(0.2);
    sim().setAnswerSeconds(30);
  }
  ConsentSimulator& sim() { return w.engine().service<ConsentSimulator>(); }
  double timeScale() { return w.time().timeScale; }
  GDPRScript& make(const std::string& pingPath = "/ping") {
    auto& object = engine::SceneObject::create("GDPRScript");
    gate = &object.addComponent<GDPRScript>();
    gate->pingUrl = server.url(pingPath);
    return *gate;
  }
};

TEST_F(Gate, FreezesAfterInitAndAShownFormWaitsForItsAnswer) {
  make();
  w.advance(0.15);
  EXPECT_EQ(timeScale(), 1);  // initUMP runs 0.1 s after start, the freeze 0.1 s after that
  w.advance(0.2);
  EXPECT_EQ(timeScale(), 0);
  float frozenAt = w.time().time();
  EXPECT_NEAR(frozenAt, 0.2, 0.04);
  // The update answered long ago; the form on screen holds the game past the update limit.
  w.advance(20);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(w.time().time(), frozenAt);
  EXPECT_FALSE(gate->isDone);
  EXPECT_EQ(sim().formsShown(), 1);
  w.advance(11);  // the answer comes 30 s after the form showed
  EXPECT_TRUE(gate->isDone);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(sim().recorder().count("form.load"), 1);  // the loose load after the gate
}

// Consent given in an earlier launch: ads can be requested at once; the game never stops.
TEST_F(Gate, ConsentObtainedBeforeTheLaunchFreezesNothing) {
  auto& store = w.engine().service<engine::KeyValueStore>();
  store.setInt(ConsentSimulator::kStatusKey, 3);  // obtained
  store.setInt(ConsentSimulator::kAnswerKey, 1);
  store.commit();
  w.relaunch();
  engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
  make();
  for (int i = 0; i < 120; ++i) {
    w.frame();
    ASSERT_EQ(timeScale(), 1) << "frame " << i;
  }
  EXPECT_TRUE(gate->isDone);
  EXPECT_EQ(sim().formsShown(), 0);
}

TEST_F(Gate, AnUpdateUnansweredForTenRealSecondsEndsTheGate) {
  sim().scriptUpdate({.latency = 60});
  make();
  w.advance(10);
  EXPECT_EQ(timeScale(), 0);
  w.advance(0.3);
  EXPECT_TRUE(gate->isDone);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "did not answer"), 1);
  // The late answer finds the gate done; the game is not held again.
  w.advance(60);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(Gate, AFailedPingReleasesTheGame) {
  struct Row {
    const char* name;
    LoopbackRoute route;
  };
  for (const Row& row : {Row{"HTTP 500", {.status = 500}}, Row{"HTTP 204", {.status = 204}},
                         Row{"closed", {.mode = LoopbackRoute::Mode::Close}}}) {
    SCOPED_TRACE(row.name);
    server.route(std::string("/") + row.name, row.route);
    sim().setAnswerSeconds(1000);
    GDPRScript& g = make(std::string("/") + row.name);
    ASSERT_TRUE(engine::testing::stepUntil(w, [&] { return g.isDone; }));
    EXPECT_EQ(timeScale(), 1);
    w.advance(1);  // a freeze still waiting was dropped with the gate
    EXPECT_EQ(timeScale(), 1);
    engine::destroy(g.gameObject());
    w.frame();
  }
}

TEST_F(Gate, UpdateErrorsAndAnswersThatNeedNoFormEndTheGate) {
  using sdk::ump::ConsentStatus;
  struct Row {
    const char* name;
    sdk::ump::UpdateOutcome outcome;
  };
  for (const Row& row : {Row{"error", {.error = sdk::ump::FormError{1, "internal"}}},
                         Row{"not required", {.status = ConsentStatus::NotRequired}},
                         Row{"obtained", {.status = ConsentStatus::Obtained}}}) {
    SCOPED_TRACE(row.name);
    sim().scriptUpdate(row.outcome);
    GDPRScript& g = make();
    w.advance(1);
    EXPECT_TRUE(g.isDone);
    EXPECT_EQ(timeScale(), 1);
    engine::destroy(g.gameObject());
    w.frame();
  }
  EXPECT_EQ(sim().formsShown(), 0);
}

TEST_F(Gate, OfflineOrSwitchedOffItNeverHoldsTheGame) {
  auto& admob = w.engine().service<sdk::admob::AdSimulator>().recorder();
  GDPRScript& off = make();
  off.isInitUMP = false;
  w.advance(1);
  EXPECT_EQ(admob.count("setRaiseAdEventsOnMainThread"), 1);  // also with the gate off
  engine::destroy(off.gameObject());
  w.engine().service<engine::Reachability>().setReachable(false);
  make();
  w.advance(15);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(gate->isDone);
  EXPECT_EQ(sim().recorder().count("update"), 0);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Gate, AGateDestroyedWhileHoldingTheGameLetsItRun) {
  make();
  w.advance(1);
  ASSERT_EQ(timeScale(), 0);
  engine::destroy(gate->gameObject());
  w.frame();
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(Gate, TheResetKeyResetsOnceAndIsGoneAfterARelaunch) {
  SaveGame::instance->get()->setKey(0, "IsResetUMP");
  sim().scriptUpdate({.status = sdk::ump::ConsentStatus::Obtained});
  make();
  w.advance(1);
  EXPECT_EQ(sim().recorder().count("reset"), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Info, "ConsentInformation.Reset()"), 1);
  EXPECT_EQ(sim().recorder().names().front(), "reset");  // before the update

  // The delete was committed: killed and relaunched, the consent is not reset again.
  w.relaunch();
  engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
  make();
  w.advance(1);
  EXPECT_EQ(sim().recorder().count("reset"), 0);
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("IsResetUMP"));
}

TEST_F(Gate, TestUsersSendTheUpperCaseMd5OfTheirAsciiId) {
  struct Row {
    const char* secureId;
    const char* hashed;
  };
  // "é1" is sent as "?1".
  for (const Row& row :
       {Row{"abc", "900150983CD24FB0D6963F7D28E17F72"}, Row{"\xC3\xA9"
                                                            "1",
                                                            "20EBAA4DBE2F8092BE73C6C71D6148F9"}}) {
    SCOPED_TRACE(row.secureId);
    w.engine().service<engine::Device>().setSecureId(row.secureId);
    sim().recorder().clear();
    GDPRScript& g = make();
    g.isShowTestUser = true;
    w.advance(0.3);
    auto updates = sim().recorder().calls("update");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].args["debugGeography"], "EEA");
    EXPECT_EQ(updates[0].args["testDeviceHashedIds"], engine::Json::array({row.hashed}));
    EXPECT_EQ(updates[0].args["tagForUnderAgeOfConsent"], false);
    engine::destroy(g.gameObject());
    w.frame();
  }
  sim().recorder().clear();
  make();
  w.advance(0.3);
  EXPECT_FALSE(sim().recorder().calls("update").at(0).args.contains("debugGeography"));
}

}  // namespace
}  // namespace game
