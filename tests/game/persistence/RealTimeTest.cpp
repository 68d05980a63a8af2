/*
 * Tests a clock component that reads the device time at intervals and fetches the online time from
 * a web page at most once. A local loopback server plays the time page, so each kind of answer,
 * delay and failure can be produced at will. Tests start a clock, step the World until the request
 * has gone out and ended, then compare the online readings with the device readings. The online
 * text is preset to a marker, which separates a fetch that changed nothing from one that wrote its
 * fall-back text.
 */
#include "game/persistence/RealTime.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "game/shell/GameplayController.h"
#include "game/shell/LoadingScene.h"
#include "support/LoopbackServer.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::LoopbackRoute;
using engine::testing::LoopbackServer;
using engine::testing::World;

constexpr std::int64_t kDeviceSeconds = World::kStartUnixMs / 1000;  // 15:01:2026 12:00:00

// The clock looks for this marked element; a number elsewhere on the page does not count, as the
// \"no marker\" case below shows.
std::string page(const std::string& epoch) {
  return "<html><body><div class=\"value epoch\">" + epoch + "</div></body></html>";
}

LoopbackRoute answer(int status, std::string body,
                     LoopbackRoute::Mode mode = LoopbackRoute::Mode::Answer) {
  LoopbackRoute route;
  route.status = status;
  route.body = std::move(body);
  route.mode = mode;
  return route;
}

struct Clock : ::testing::Test {
  World w;
  LoopbackServer server;
  RealTime* clock = nullptr;

  // The clock of a scene; `url` is its time page.
  RealTime& start(const std::string& url, double timeout = 15) {
    // The page address and time-out are set after the component is added and still take effect,
    // because the request goes out some frames later.
    clock = &engine::SceneObject::create("RealTime").addComponent<RealTime>();
    clock->timePageUrl = url;
    clock->timePageTimeout = timeout;
    clock->dateStringOnline = "not fetched";  // tells "unchanged" from the fall-back text
    return *clock;
  }
  bool fetched() { return !server.requests().empty(); }
  // Steps until the fetch has ended one way or the other.
  void settle() {
    // Waits in two stages: first for the request to reach the server, then for its result to reach
    // the clock. The second stage also accepts the finish flag. An assertion failing in here
    // leaves settle but not the test that called it.
    ASSERT_TRUE(engine::testing::stepUntil(
        w, [&] { return fetched(); }, 2));
    ASSERT_TRUE(engine::testing::stepUntil(
        w, [&] { return clock->dateStringOnline != "not fetched" || clock->isGetTimeOnlineFinish; },
        1));
  }
};

TEST_F(Clock, DeviceTimeIsReadAtOnceAndEveryQuarterSecond) {
  start("");
  EXPECT_EQ(clock->seconds, kDeviceSeconds);
  EXPECT_EQ(clock->dateString, "15:01:2026 12:00:00");
  EXPECT_EQ(clock->getShortDate(false), "15:01:2026");
  EXPECT_EQ(clock->getShortTime(false), "12:00:00");
  w.advance(1.5);
  EXPECT_EQ(clock->seconds, kDeviceSeconds + 1);
  w.time().timeScale = 0;  // readings pause with game time
  w.advance(2.0);
  EXPECT_EQ(clock->seconds, kDeviceSeconds + 1);
  EXPECT_EQ(clock->getYear(), 2026);
  EXPECT_EQ(clock->getDay(), 15);
}

// Before the fetch ends the online getters answer with device time; afterwards they answer with
// the fetched time while the device getters stay as they were.
TEST_F(Clock, OnlineTimeIsPreferredOnceFetched) {
  server.route("/time", answer(200, page(" 1700000000 ")));
  start(server.url("/time"));
  EXPECT_EQ(clock->getShortDate(true), clock->getShortDate(false));
  // Neither the boot scene nor the gameplay hub: one physics step and 0.2 s, then the request.
  w.frames(13);
  EXPECT_FALSE(fetched());
  settle();
  EXPECT_TRUE(clock->isGetTimeOnlineFinish);
  EXPECT_EQ(clock->secondsOnline, 1700000000);
  EXPECT_EQ(clock->getShortDate(true), "14:11:2023");
  EXPECT_EQ(clock->getShortTime(true), "22:13:20");
  EXPECT_EQ(clock->getShortDate(false), "15:01:2026");
  EXPECT_EQ(clock->getSecond(true), 1700000000);
  // The getter gives the low 32 bits of the 64-bit count.
  EXPECT_EQ(clock->getSecond(false), engine::lowBits32(clock->seconds));
  EXPECT_EQ(w.console().count("Real Time Online: 14:11:2023 22:13:20"), 1);
  w.advance(5);
  EXPECT_EQ(server.requests().size(), 1u);  // at most once per clock
}

// Measures delays as differences from a clock started alone, so the wait common to all three cases
// cancels out. One frame either way is allowed for rounding.
TEST_F(Clock, TheBootSceneDelaysTheFetchByThreeSecondsTheGameplayHubByATenth) {
  // Frames from the clock's start until its request goes out.
  auto framesToRequest = [&](auto addController) {
    // A fresh start for each measurement removes the clock and the controller of the previous one.
    // The controller is then added before the clock, so that the clock can find it.
    w.relaunch();
    addController();
    start(server.url("/time"));
    auto& http = w.engine().service<engine::HttpClient>();
    int n = 0;
    // The bound of 400 frames ends the loop if no request goes out; the longest expected wait is a
    // little over 180 frames.
    while (http.pending() == 0 && n < 400) {
      w.frame();
      ++n;
    }
    return n;
  };
  int alone = framesToRequest([] {});
  int gameplay = framesToRequest(
      [] { engine::SceneObject::create("Gameplay").addComponent<GameplayController>(); });
  int boot =
      framesToRequest([] { engine::SceneObject::create("Loading").addComponent<LoadingScene>(); });
  EXPECT_NEAR(gameplay - alone, 6, 1);  // 0.1 s at 60 frames per second
  EXPECT_NEAR(boot - alone, 180, 1);    // 3 s
}

// The marker is present in these pages, but its content is not a whole number, or lies one second
// outside the accepted span at either end, or is too large for 64 bits. The online text then keeps
// its old value, unlike in the cases where no usable page arrives.
TEST_F(Clock, AnswersThatAreNoCurrentTimeChangeNothing) {
  for (std::string epoch : {"soon", "4.5", "1577836799", "253402300800", "99999999999999999999"}) {
    SCOPED_TRACE(epoch);
    w.relaunch();
    LoopbackServer own;
    own.route("/time", answer(200, page(epoch)));
    start(own.url("/time"));
    ASSERT_TRUE(engine::testing::stepUntil(
        w, [&] { return w.console().count("the time page gave no current Unix time") > 0; }, 1));
    EXPECT_FALSE(clock->isGetTimeOnlineFinish);
    EXPECT_EQ(clock->dateStringOnline, "not fetched");
    EXPECT_EQ(clock->getSecond(true), clock->getSecond(false));
  }
}

// The upper end of the accepted span, one second below the first rejected value. The count no
// longer fits 32 bits, so getSecond returns what is left of it.
TEST_F(Clock, TheLastAcceptedDayStillCounts) {
  server.route("/time", answer(200, page("253402300799")));
  start(server.url("/time"));
  settle();
  EXPECT_TRUE(clock->isGetTimeOnlineFinish);
  EXPECT_EQ(clock->dateStringOnline, "31:12:9999 23:59:59");
  EXPECT_EQ(clock->getSecond(true), engine::lowBits32(253402300799));
}

struct NoAnswer {
  const char* what;
  LoopbackRoute route;
  bool unreachable;  // a port nothing listens on
};

// The fall-back text is written to the online string, but the finish flag stays false and the
// online getters go on answering with the device date. Callers therefore do not get to see 1970
// through them.
TEST_F(Clock, NoUsableAnswerGivesTheFallBackText) {
  for (const auto& [what, route, unreachable] : std::vector<NoAnswer>{
           {"empty page", answer(200, ""), false},
           {"no marker", answer(200, "<html>12345</html>"), false},
           {"error page", answer(404, page("1700000000")), false},
           {"time-out", answer(200, page("1700000000"), LoopbackRoute::Mode::Hang), false},
           {"closed", answer(200, "", LoopbackRoute::Mode::Close), false},
           {"unreachable", answer(200, ""), true},
       }) {
    SCOPED_TRACE(what);
    w.relaunch();
    LoopbackServer own;
    own.route("/time", route);
    std::string url =
        unreachable ? "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/t"
                    : own.url("/time");
    // The short time-out lets the hanging answer end well within the limit of the wait below.
    start(url, 0.3);
    ASSERT_TRUE(engine::testing::stepUntil(
        w, [&] { return clock->dateStringOnline != "not fetched"; }, 3));
    EXPECT_EQ(clock->dateStringOnline, "01:01:1970 12:00:00");
    EXPECT_FALSE(clock->isGetTimeOnlineFinish);
    EXPECT_EQ(clock->getShortDate(true), "15:01:2026");
  }
}

TEST_F(Clock, WithoutNetworkNothingIsAsked) {
  server.route("/time", answer(200, page("1700000000")));
  // Reachability is switched off before the clock starts, since it decides whether a request is
  // sent at all.
  w.engine().service<engine::Reachability>().setReachable(false);
  start(server.url("/time"));
  w.advance(1);
  EXPECT_FALSE(fetched());
  EXPECT_FALSE(clock->checkNetwork());
  EXPECT_EQ(clock->getSecond(true), clock->getSecond(false));
  EXPECT_FALSE(clock->checkDateOnline());
}

// The extra clock may share its object with other components, so the object must survive. The
// frame completes the removal.
TEST_F(Clock, ASecondClockRemovesOnlyItsComponent) {
  start("");
  auto& other = engine::SceneObject::create("other");
  auto& second = other.addComponent<RealTime>();
  engine::Ref<RealTime> secondRef(&second);
  w.frame();
  EXPECT_FALSE(secondRef.valid());
  EXPECT_EQ(other.components().size(), 1u);  // the transform stays
  EXPECT_EQ(RealTime::instance->get(), clock);
}

TEST_F(Clock, DateTextsOfTheWrongShapeAreReplaced) {
  start("");
  struct Row {
    const char* text;
    bool valid;
  };
  // The check is about shape alone: two groups of three parts, split by colons and one space.
  // Letters in place of digits pass, while a second space, a missing time or dashes do not.
  for (auto [text, valid] :
       {Row{"01:02:2024 03:04:05", true}, Row{"01:02:2024  03:04:05", false},
        Row{"01:02:2024", false}, Row{"01-02-2024 03:04:05", false}, Row{"a:b:c d:e:f", true}})
    EXPECT_EQ(clock->checkValidationDateString(text), valid ? text : "01:01:1970 12:00:00") << text;
  // The getters apply the same check, so a damaged text yields the date part of the replacement.
  clock->dateString = "broken";
  EXPECT_EQ(clock->getShortDate(false), "01:01:1970");
  // This text has the right shape, so it is split as usual. The year is field 2, counted from 0;
  // not being a number it reads as 0 with one console line.
  clock->dateString = "aa:bb:cc 01:02:03";
  EXPECT_EQ(clock->getYear(), 0);
  EXPECT_EQ(w.console().count("has no number at field 2"), 1);
  EXPECT_EQ(clock->UnixTimeStampToDateTime(86400).day, 2);
}

}  // namespace
}  // namespace game
