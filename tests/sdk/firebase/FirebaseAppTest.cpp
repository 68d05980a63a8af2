/*
 * Checks the asynchronous dependency check of FirebaseApp against scripted answers. The simulator
 * is told the status, the latency and optionally a fault before the call; the returned task then
 * ends on a later frame, where continuations and waiting sequences see it. A World step is a
 * sixtieth of a second, so latencies are counted in frames.
 */
#include "sdk/firebase/FirebaseApp.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace sdk::firebase {
namespace {

using Log = std::vector<std::string>;

TEST(FirebaseApp, StatusArrivesAfterItsLatencyNeverInsideTheCall) {
  engine::testing::World w;
  auto& sim = w.engine().service<FirebaseSimulator>();
  auto& app = w.engine().service<FirebaseApp>();
  sim.scriptDependency({DependencyStatus::UnavailableUpdateRequired, 0.5});
  Log seen;
  auto task = app.checkAndFixDependenciesAsync();
  task.continueWithOnMainThread(
      [&](const Task<DependencyStatus>& t) { seen.push_back(dependencyStatusName(t.result())); });
  EXPECT_FALSE(task.isDone());
  // 0.5 seconds are 30 frames. The task must still be open after 29 and end with the next one.
  w.frames(29);
  EXPECT_FALSE(task.isDone());
  EXPECT_TRUE(seen.empty());
  w.frame();
  ASSERT_TRUE(task.isCompletedSuccessfully());
  EXPECT_EQ(task.result(), DependencyStatus::UnavailableUpdateRequired);
  EXPECT_EQ(seen, (Log{"UnavailableUpdateRequired"}));

  // Added once the task has ended, a continuation still waits for the next frame.
  task.continueWithOnMainThread([&](const Task<DependencyStatus>&) { seen.push_back("late"); });
  EXPECT_EQ(seen.size(), 1u);
  w.frame();
  EXPECT_EQ(seen, (Log{"UnavailableUpdateRequired", "late"}));

  // The scripted answer was used up by the first check, so this one gets the default.
  sim.setDefaultDependency({DependencyStatus::Available, 0.1});
  auto unscripted = app.checkAndFixDependenciesAsync();
  w.advance(0.1);
  EXPECT_EQ(unscripted.result(), DependencyStatus::Available);
  EXPECT_EQ(sim.recorder().names(),
            (Log{"app.checkAndFixDependenciesAsync", "app.checkAndFixDependenciesAsync"}));
}

TEST(FirebaseApp, ScriptedFaultArrivesWithItsCodeAndMessage) {
  engine::testing::World w;
  auto& sim = w.engine().service<FirebaseSimulator>();
  // The status says Available on purpose: the fault has to win over it when the result is read
  // below.
  sim.scriptDependency({DependencyStatus::Available, 0.2, true, 7, "services missing"});
  auto task = w.engine().service<FirebaseApp>().checkAndFixDependenciesAsync();
  w.advance(0.2);
  ASSERT_TRUE(task.isFaulted());
  EXPECT_FALSE(task.isCompletedSuccessfully());
  EXPECT_EQ(task.error().code, 7);
  EXPECT_EQ(task.error().message, "services missing");
  // A faulted check never reads as available.
  EXPECT_EQ(task.result(), DependencyStatus::UnavailableOther);
}

TEST(FirebaseApp, ASequenceAwaitsTheCheck) {
  engine::testing::World w;
  w.engine().service<FirebaseSimulator>().scriptDependency(
      {DependencyStatus::UnavailableMissing, 0.25});
  auto& host = engine::SceneObject::create("host").addComponent<engine::Component>();
  std::string answer;
  // The lambda captures nothing and takes its references as parameters. It is a temporary that is
  // gone after this statement, while the coroutine lives on; captures would be lost with it, but
  // parameters are kept in the coroutine's frame.
  host.startSequence([](FirebaseApp& app, std::string& out) -> engine::Sequence {
    auto check = app.checkAndFixDependenciesAsync();
    co_await check;
    out = dependencyStatusName(check.result());
  }(w.engine().service<FirebaseApp>(), answer));
  w.frames(14);
  EXPECT_EQ(answer, "");
  // 0.25 seconds are 15 frames; the second of these two leaves room for the sequence to resume
  // after the task has ended.
  w.frames(2);
  EXPECT_EQ(answer, "UnavailableMissing");
}

}  // namespace
}  // namespace sdk::firebase
