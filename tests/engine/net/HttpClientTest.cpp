/*
 * Drives HttpClient against a loopback server and checks how requests end: which HttpResult they
 * get, what code, body and error text they keep, and when their callback runs. A request is
 * started through client(), then the World is stepped until isDone() holds, since answers are
 * applied while frames run. Routes must be set before the request that uses them. The abort and
 * engine shutdown tests use a route that hangs, so the ending comes from the client's side.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"
#include "support/World.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResult;
using engine::testing::LoopbackRoute;
using engine::testing::LoopbackServer;
using engine::testing::stepUntil;
using Clock = std::chrono::steady_clock;

class Http : public ::testing::Test {
 protected:
  // Looked up on each call, so the tests hold no reference to a client across w.relaunch().
  HttpClient& client() { return w.engine().service<HttpClient>(); }
  bool waitDone(const std::shared_ptr<HttpRequest>& r, double maxSeconds = 2.0) {
    return stepUntil(
        w, [&] { return r->isDone(); }, maxSeconds);
  }

  LoopbackServer server;
  engine::testing::World w;  // destroyed first: transfers end before the server goes
};

// One request and the ending it must have. An error of "!" asks for some error text without fixing
// its words.
struct AnswerCase {
  const char* name;
  bool head;
  const char* path;
  HttpResult result;
  long code;
  const char* body;
  const char* error;  // part of the error text; "" for none
};

TEST_F(Http, AnswersAreClassifiedWithCodeAndBodyKept) {
  server.route("/ok", {200, "hello", {}});
  server.route("/fail", {500, "oops", {}});
  // The client follows the redirect, so the request ends with the code and body of /ok, not with
  // 302.
  server.route("/moved", {302, "", {{"Location", "/ok"}}});
  server.route("/bad-gzip", {200, "not gzip at all", {{"Content-Encoding", "gzip"}}});
  LoopbackRoute closing;
  closing.mode = LoopbackRoute::Mode::Close;
  server.route("/closed", closing);

  const AnswerCase cases[] = {
      {"get", false, "/ok", HttpResult::Success, 200, "hello", ""},
      {"head", true, "/ok", HttpResult::Success, 200, "", ""},
      {"not found", false, "/missing", HttpResult::ProtocolError, 404, "not found", "HTTP 404"},
      {"server error", false, "/fail", HttpResult::ProtocolError, 500, "oops", "HTTP 500"},
      {"head of error", true, "/fail", HttpResult::ProtocolError, 500, "", "HTTP 500"},
      {"redirect", false, "/moved", HttpResult::Success, 200, "hello", ""},
      {"undecodable", false, "/bad-gzip", HttpResult::DataProcessingError, 200, "", "!"},
      {"closed unanswered", false, "/closed", HttpResult::ConnectionError, 0, "", "!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    HttpRequest* seen = nullptr;
    // The request must already be done when its callback runs, so the callback can read the result
    // and body.
    auto onDone = [&](HttpRequest& r) {
      ++calls;
      seen = &r;
      EXPECT_TRUE(r.isDone());
    };
    auto r = c.head ? client().head(server.url(c.path), 0, onDone)
                    : client().get(server.url(c.path), 0, onDone);
    ASSERT_TRUE(waitDone(r));
    EXPECT_EQ(r->result(), c.result) << toString(r->result()) << " " << r->error();
    EXPECT_EQ(r->responseCode(), c.code);
    if (c.result != HttpResult::DataProcessingError) EXPECT_EQ(r->body(), c.body);
    if (std::string(c.error) == "!")
      EXPECT_FALSE(r->error().empty());
    else if (*c.error)
      EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
    else
      EXPECT_EQ(r->error(), "");
    // Extra frames give a repeated callback the chance to show up in the count.
    w.frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, r.get());
    EXPECT_EQ(server.requests().back().method, c.head ? "HEAD" : "GET");
  }
  EXPECT_EQ(client().pending(), 0u);
}

TEST_F(Http, FailuresWithoutAnAnswerAreConnectionErrors) {
  struct Case {
    std::string url;
    int warnings;  // a bad address is also one console line
  };
  // The closed port is a well-formed address that fails on connecting, so it logs nothing. The
  // other three are refused as addresses and log one warning each.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/", 0},
      {"", 1},
      {"not a url", 1},
      {"ftp://127.0.0.1/file", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    w.console().clear();
    auto r = client().get(c.url);
    EXPECT_FALSE(r->isDone());  // never inside the call
    ASSERT_TRUE(waitDone(r));
    EXPECT_EQ(r->result(), HttpResult::ConnectionError) << r->error();
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "HTTP: cannot request"), c.warnings);
  }
}

struct TimeoutCase {
  const char* name;
  double connectTimeout;
  double stallTimeout;
  bool blackHole;  // else the route that never answers
  double requestTimeout;
  double minSeconds;
  double maxSeconds;
};

class HttpTimeout : public Http, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(HttpTimeout, EndsAsTimeoutOnTheWallClock) {
  const auto& c = GetParam();
  LoopbackRoute hang;
  hang.mode = LoopbackRoute::Mode::Hang;
  server.route("/hang", hang);
  client().settings().connectTimeout = c.connectTimeout;
  client().settings().stallTimeout = c.stallTimeout;

  // steady_clock measures real time, whatever time the stepped frames report.
  auto begin = Clock::now();
  // The black hole address leaves the request waiting to connect, while /hang takes the request
  // and sends no answer. That separates the connect limit from the other two.
  auto r =
      client().get(c.blackHole ? server.blackHoleUrl() : server.url("/hang"), c.requestTimeout);
  ASSERT_TRUE(waitDone(r, c.maxSeconds + 0.5));
  double took = std::chrono::duration<double>(Clock::now() - begin).count();
  EXPECT_EQ(r->result(), HttpResult::Timeout) << r->error();
  EXPECT_EQ(r->responseCode(), 0);
  EXPECT_GE(took, c.minSeconds);
  EXPECT_LE(took, c.maxSeconds);
}

// In each row one limit is far shorter than the others in force, and that one must end the
// request: connectBeforeRequest has 0.3 s to connect against 20 s in total. minSeconds lies just
// under the limit, so a timer that fires slightly early still passes. A requestTimeout of 0 sets
// no limit, or the stall row would end before its 0.9 s.
INSTANTIATE_TEST_SUITE_P(Rows, HttpTimeout,
                         ::testing::Values(TimeoutCase{"request", 30, 60, false, 0.3, 0.25, 1.0},
                                           TimeoutCase{"connect", 0.3, 60, true, 0, 0.25, 1.0},
                                           TimeoutCase{"connectBeforeRequest", 0.3, 60, true, 20,
                                                       0.25, 1.0},
                                           TimeoutCase{"stall", 30, 1, false, 0, 0.9, 2.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Http, DefaultConnectTimeoutIsThirtySeconds) {
  EXPECT_EQ(client().settings().connectTimeout, 30.0);
  EXPECT_GT(client().settings().stallTimeout, 0.0);
}

TEST_F(Http, AbortEndsAtOnceAndClosesTheConnection) {
  LoopbackRoute hang;
  hang.mode = LoopbackRoute::Mode::Hang;
  server.route("/hang", hang);
  int calls = 0;
  auto r = client().get(server.url("/hang"), 0, [&](HttpRequest&) { ++calls; });
  // Aborting before the server has the request would not exercise an open connection.
  ASSERT_TRUE(
      stepUntil(w, [&] { return server.openConnections() == 1 && !server.requests().empty(); }));

  // abort() takes effect inside the call: the checks up to the next stepUntil run without another
  // frame.
  r->abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), HttpResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request aborted");
  EXPECT_EQ(client().pending(), 0u);
  EXPECT_TRUE(stepUntil(w, [&] { return server.openConnections() == 0; }));
  // An aborted request keeps its callback silent, even after more frames and a second abort.
  w.frames(5);
  r->abort();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(r->result(), HttpResult::ConnectionError);

  // Aborting a finished request changes nothing.
  server.route("/ok", {200, "hello", {}});
  auto done = client().get(server.url("/ok"));
  ASSERT_TRUE(waitDone(done));
  done->abort();
  EXPECT_EQ(done->result(), HttpResult::Success);
  EXPECT_EQ(done->body(), "hello");
}

TEST_F(Http, CompletionsRunInTheOrderTransfersEndAtStepOne) {
  // The start order is slow, fast, mid and the delays are 0.30, 0.05 and 0.15 s, so the callbacks
  // must come as fast, mid, slow.
  server.route("/slow", {200, "slow", {}, 0.30});
  server.route("/fast", {200, "fast", {}, 0.05});
  server.route("/mid", {200, "mid", {}, 0.15});
  std::vector<std::string> order;
  auto record = [&](HttpRequest& r) { order.push_back(r.body()); };
  // Handles dropped at once: the client keeps the requests until they end.
  client().get(server.url("/slow"), 0, record);
  client().get(server.url("/fast"), 0, record);
  std::int64_t doneFrame = -1, seenAtStepThree = -1;
  auto mid = client().get(server.url("/mid"), 0, [&](HttpRequest& r) {
    record(r);
    doneFrame = w.time().frameCount;
  });
  // This phase comes later in the frame than completions. If completions ran after it, the hook
  // would first see mid done one frame after doneFrame.
  w.engine().addHook(engine::Phase::CanvasPointerEvents, [&] {
    if (seenAtStepThree < 0 && mid->isDone()) seenAtStepThree = w.time().frameCount;
  });
  ASSERT_TRUE(stepUntil(w, [&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "mid", "slow"}));
  EXPECT_EQ(seenAtStepThree, doneFrame);
}

TEST_F(Http, EngineDestroyedWithRequestsInFlight) {
  LoopbackRoute hang;
  hang.mode = LoopbackRoute::Mode::Hang;
  server.route("/hang", hang);
  // Each callback holds a copy of token, so use_count shows whether callbacks are still alive,
  // including the one whose handle is dropped.
  auto token = std::make_shared<int>(0);
  int calls = 0;
  auto get = client().get(server.url("/hang"), 0, [&calls, token](HttpRequest&) { ++calls; });
  auto head = client().head(server.url("/hang"), 5, [&calls, token](HttpRequest&) { ++calls; });
  client().get(server.url("/hang"), 0, [&calls, token](HttpRequest&) { ++calls; });
  ASSERT_TRUE(stepUntil(w, [&] { return server.requests().size() == 3; }));

  // Requests cut off by the engine's end become done and report an abort, but their callbacks do
  // not run.
  w.relaunch();
  for (const auto& r : {get, head}) {
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
    EXPECT_EQ(r->error(), "Request aborted");
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(token.use_count(), 1);  // every callback was released
  EXPECT_TRUE(stepUntil(w, [&] { return server.openConnections() == 0; }));
  get->abort();  // harmless once its engine is gone
}

}  // namespace

namespace {

TEST_F(Http, LockstepAppliesEveryAnswerTheFrameAfterItsRequestInRequestOrder) {
  client().settings().lockstep = true;
  LoopbackRoute slow{200, "slow", {}};
  slow.delay = 0.3;
  server.route("/slow", slow);
  server.route("/fast", {200, "fast", {}});
  LoopbackRoute hang;
  hang.mode = LoopbackRoute::Mode::Hang;
  server.route("/hang", hang);
  std::vector<std::string> order;
  // The timed-out request has no body, so its url is recorded to show its place in the order.
  auto record = [&](HttpRequest& r) { order.push_back(r.body().empty() ? r.url() : r.body()); };
  auto a = client().get(server.url("/slow"), 0, record);
  auto b = client().get(server.url("/fast"), 0, record);
  auto c = client().get(server.url("/hang"), 0.2, record);
  // One frame is enough because lockstep holds it until the requests have ended, here at least the
  // 0.3 s of /slow. By real time the order would be fast, hang at 0.2 s, then slow; lockstep
  // applies them as they were requested.
  w.frame();
  EXPECT_TRUE(a->isDone());
  EXPECT_TRUE(b->isDone());
  EXPECT_EQ(c->result(), HttpResult::Timeout);
  EXPECT_EQ(order, (std::vector<std::string>{"slow", "fast", server.url("/hang")}));
  EXPECT_EQ(client().pending(), 0u);
}

TEST_F(Http, MappedAddressesGoWhereTheMapSaysAndKeepTheAskedOne) {
  server.route("/probe/generate_204", {200, "probed", {}});
  // The matched front of the address is replaced and the rest kept: /generate_204 is appended to
  // /probe, giving /probe/generate_204 at the server.
  client().settings().addressMap = {{"https://www.example.org", server.url("/probe")}};
  auto r = client().get("https://www.example.org/generate_204");
  ASSERT_TRUE(waitDone(r));
  EXPECT_EQ(r->result(), HttpResult::Success);
  EXPECT_EQ(r->body(), "probed");
  EXPECT_EQ(r->url(), "https://www.example.org/generate_204");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/probe/generate_204");
}

}  // namespace
