/*
 * Runs ReviewManager against ReviewSimulator on simulated time and checks when an operation ends
 * and with which code and message. The simulator is given a code, a message and a latency in
 * seconds before the call that uses them; World then steps frames until the operation is done. A
 * finished request yields the info that a launch needs, so the request has to complete first. The
 * same path is taken by polling, by completion handlers and by a coroutine.
 */
#include "sdk/review/ReviewManager.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "sdk/review/ReviewSimulator.h"
#include "support/World.h"

namespace sdk::review {
namespace {

using Log = std::vector<std::string>;

TEST(ReviewManager, RequestAndLaunchAnswerAfterTheirLatencies) {
  engine::testing::World w;
  auto& sim = w.engine().service<ReviewSimulator>();
  auto& review = w.engine().service<ReviewManager>();
  sim.scriptRequest({ReviewErrorCode::NoError, "", 0.5});
  sim.scriptLaunch({ReviewErrorCode::NoError, "", 1.0});
  Log got;
  auto request = review.requestReviewFlow();
  request.onCompleted([&](const ReviewOperation<ReviewInfo>& op) {
    got.push_back(std::string("request ") + reviewErrorName(op.error()));
  });
  EXPECT_FALSE(request.isDone());
  // A frame is 1/60 s, so the 0.5 s request needs 30 frames: after 29 the handler has not run, and
  // the next one completes it. The 1.0 s launch below takes 60 in the same way.
  w.frames(29);
  EXPECT_TRUE(got.empty());
  w.frame();
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(got, (Log{"request NoError"}));
  EXPECT_TRUE(request.result().valid());

  auto launch = review.launchReviewFlow(request.result());
  w.frames(59);
  EXPECT_FALSE(launch.isDone());
  w.frame();
  ASSERT_TRUE(launch.isDone());
  EXPECT_EQ(launch.error(), ReviewErrorCode::NoError);
  // Added after the end, the handler waits for the next frame.
  launch.onCompleted([&](const ReviewOperation<>&) { got.push_back("launch seen"); });
  EXPECT_EQ(got.size(), 1u);
  w.frame();
  EXPECT_EQ(got.back(), "launch seen");

  // Review info is good for one launch; info no request gave is refused the same way.
  for (ReviewInfo info : {request.result(), ReviewInfo{}, ReviewInfo{99}}) {
    // A refusal comes through the operation one frame later, not from the call itself and not
    // after a scripted latency.
    auto again = review.launchReviewFlow(info);
    EXPECT_FALSE(again.isDone());
    w.frame();
    ASSERT_TRUE(again.isDone());
    EXPECT_EQ(again.error(), ReviewErrorCode::InvalidRequest);
  }
  // Refused launches are recorded too: one request, one good launch and three refusals make five
  // names.
  EXPECT_EQ(sim.recorder().names(),
            (Log{"requestReviewFlow", "launchReviewFlow", "launchReviewFlow", "launchReviewFlow",
                 "launchReviewFlow"}));
}

TEST(ReviewManager, ScriptedFailuresArriveWithTheirCodeAndMessage) {
  engine::testing::World w;
  auto& sim = w.engine().service<ReviewSimulator>();
  auto& review = w.engine().service<ReviewManager>();
  sim.scriptRequest({ReviewErrorCode::PlayStoreNotFound, "no store on this device", 0.2});
  auto failed = review.requestReviewFlow();
  w.advance(0.2);
  ASSERT_TRUE(failed.isDone());
  EXPECT_EQ(failed.error(), ReviewErrorCode::PlayStoreNotFound);
  EXPECT_EQ(failed.errorMessage(), "no store on this device");
  // The result can be read after a failure, but it is an info that does not count as valid.
  EXPECT_FALSE(failed.result().valid());

  sim.scriptRequest({ReviewErrorCode::NoError, "", 0.1});
  sim.scriptLaunch({ReviewErrorCode::ErrorLaunchingFlow, "", 0.3});
  auto request = review.requestReviewFlow();
  w.advance(0.1);
  auto launch = review.launchReviewFlow(request.result());
  w.advance(0.3);
  ASSERT_TRUE(launch.isDone());
  EXPECT_EQ(launch.error(), ReviewErrorCode::ErrorLaunchingFlow);
  EXPECT_EQ(launch.errorMessage(), "ErrorLaunchingFlow");  // no scripted text: the code's name
}

TEST(ReviewManager, ASequenceAwaitsRequestThenLaunch) {
  engine::testing::World w;
  auto& sim = w.engine().service<ReviewSimulator>();
  sim.scriptRequest({ReviewErrorCode::NoError, "", 0.1});
  sim.scriptLaunch({ReviewErrorCode::NoError, "", 0.2});
  auto& host = engine::SceneObject::create("host").addComponent<engine::Component>();
  Log steps;
  // The manager and the log are parameters, not captures: the coroutine keeps its parameters in
  // its own frame, while the lambda object is gone once this statement ends and captures would
  // dangle at the first resume.
  host.startSequence([](ReviewManager& review, Log& log) -> engine::Sequence {
    auto request = review.requestReviewFlow();
    co_await request;
    log.push_back("info");
    auto launch = review.launchReviewFlow(request.result());
    co_await launch;
    log.push_back(reviewErrorName(launch.error()));
  }(w.engine().service<ReviewManager>(), steps));
  // Only the request ends here. The launch starts when the sequence resumes, so its 0.2 s counts
  // from that point and the whole run takes 0.3 s.
  w.advance(0.1);
  EXPECT_EQ(steps, (Log{"info"}));
  w.advance(0.2);
  EXPECT_EQ(steps, (Log{"info", "NoError"}));
}

}  // namespace
}  // namespace sdk::review
