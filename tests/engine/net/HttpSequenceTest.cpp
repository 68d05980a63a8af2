/*
 * Checks that a coroutine sequence can co_await an HTTP request, resumes with the answer, and does
 * not resume once it has been stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// A sequence awaits a request; stopping it mid-wait leaves the request to run on.
TEST(HttpInSequence, AwaitResumesWithTheAnswerAndStopFreesTheWait) {
  LoopbackServer server;
  LoopbackRoute time;
  time.body = "1767225600";
  server.route("/time", time);
  LoopbackRoute slow;
  slow.delay = 0.3;
  server.route("/slow", slow);
  // Declared after the server, so it is destroyed first and a /slow transfer still running ends
  // while its server exists.
  World w;
  auto& host = SceneObject::create("host").addComponent<Component>();
  std::string body;
  auto& http = w.engine().service<HttpClient>();
  // The lambda captures nothing and takes its data as parameters: those live in the coroutine
  // frame, while the closure itself is gone after this statement.
  SequenceHandle done =
      host.startSequence([](HttpClient& http, std::string url, std::string* out) -> Sequence {
        auto r = http.get(url, 5);
        co_await r;
        *out = r->body();
      }(http, server.url("/time"), &body));
  SequenceHandle stopped = host.startSequence([](HttpClient& http, std::string url) -> Sequence {
    co_await http.get(url, 5);
    ADD_FAILURE() << "resumed after stop";
  }(http, server.url("/slow")));
  host.stopSequence(stopped);
  ASSERT_TRUE(stepUntil(w, [&] { return done.ended(); }));
  EXPECT_EQ(body, "1767225600");
  EXPECT_TRUE(stopped.ended());
}

}  // namespace
}  // namespace engine::testing
