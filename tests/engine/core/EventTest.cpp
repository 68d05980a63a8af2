/*
 * Checks three ways of passing a call on: EventList entries bound to a component's operation by
 * name or to a function, Event subscriptions held by token, and a Callback that is used up by its
 * first call. Recorder components write what ran into a shared log, which is cleared after set-up
 * so that wake lines don't mix with the results. Refused arguments are seen through the console's
 * error lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "support/Recorder.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

TEST(EventList, BoundCallsInOrderSkippingGoneTargets) {
  World w;
  auto log = makeLog();
  auto& a = SceneObject::create("a").addComponent<Recorder>(log, "a");
  auto& b = SceneObject::create("b").addComponent<Recorder>(log, "b");
  EventList<int> unset;
  EXPECT_FALSE(unset.isSet());
  EXPECT_TRUE(EventList<int>::empty().isSet());

  EventList<int> list;
  list.add(a, "pingWith").add(b, "pingWith", 9).add([&](int n) {
    log->push_back("fn" + std::to_string(n));
  });
  list.add(b, "ping");
  log->clear();
  list.invoke(3);
  // b's first entry carries its own 9, which wins over the raised 3; the "ping" entry drops the
  // argument.
  EXPECT_EQ(*log, (Log{"a:ping3", "b:ping9", "fn3", "b:ping"}));

  destroy(b.gameObject());
  // Destruction waits for the end of the frame, so b's two entries drop out from here on.
  w.frame();
  log->clear();
  list.invoke(4);
  EXPECT_EQ(*log, (Log{"a:ping4", "fn4"}));
}

// An operation that takes an argument runs only with one of its type; one that takes
// none ignores what it is given.
TEST(CallsByName, AnArgumentOfTheWrongTypeRunsNothingWithOneLine) {
  struct Row {
    const char* method;
    MethodArg arg;
    const char* ran;    // what the recorder logs, or null
    const char* error;  // the line, or null
  };
  const Row rows[] = {
      {"pingWith", 7, "r:ping7", nullptr},
      {"pingWith", {}, nullptr, "r (Recorder): operation 'pingWith' takes an int, not none"},
      {"pingWith", 2.5f, nullptr, "r (Recorder): operation 'pingWith' takes an int, not a float"},
      {"pingWith", std::string("7"), nullptr,
       "r (Recorder): operation 'pingWith' takes an int, not a text"},
      {"pingWith", true, nullptr, "r (Recorder): operation 'pingWith' takes an int, not a bool"},
      {"ping", 5, "r:ping", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.method) + " with " + describeArgument(row.arg.index()));
    World w;
    auto log = makeLog();
    auto& r = SceneObject::create("r").addComponent<Recorder>(log, "r");
    log->clear();
    EXPECT_EQ(r.callMethod(row.method, row.arg), row.ran != nullptr);
    EXPECT_EQ(*log, row.ran ? Log{row.ran} : Log{});
    // The empty text matches any error line, so this also shows that no other error was logged.
    EXPECT_EQ(w.console().count(LogLevel::Error, ""), row.error ? 1 : 0);
    if (row.error) EXPECT_EQ(w.console().count(LogLevel::Error, row.error), 1);
  }

  // The same rule for event-list entries and scheduled calls.
  World w;
  auto log = makeLog();
  auto& r = SceneObject::create("r").addComponent<Recorder>(log, "r");
  w.frame();
  log->clear();
  EventList<float> slider;
  slider.add(r, "pingWith");
  slider.invoke(0.5f);
  EventList<> button;
  button.add(r, "pingWith").add(r, "pingWith", 4);
  button.invoke();
  r.invoke("pingWith", 0);
  w.frame();
  EXPECT_EQ(*log, (Log{"r:ping4"}));
  // Three refusals: the slider's float, the button's entry without a value, and the scheduled call
  // without one. The entry bound with 4 runs.
  EXPECT_EQ(w.console().count(LogLevel::Error, "operation 'pingWith' takes an int"), 3);
}

TEST(Event, HandlersMayChangeTheListDuringARaise) {
  Event<int> e;
  std::vector<int> seen;
  Event<int>::Token second = 0;
  e.subscribe([&](int v) {
    seen.push_back(v);
    e.unsubscribe(second);
    // raise(1) logs 1, then the nested raise(2) logs 2 and reaches this new handler, giving 102.
    // The outer raise doesn't reach it, or 101 would follow.
    e.subscribe([&](int x) { seen.push_back(100 + x); });
    if (v == 1) e.raise(2);
  });
  second = e.subscribe([&](int v) { seen.push_back(-v); });
  e.raise(1);
  // The nested raise sees the first handler and the one added; the unsubscribed one never runs.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
  // A token that matches no handler is ignored.
  e.unsubscribe(12345);
}

TEST(Callback, RunsOnceAndAnEmptyOneDoesNothing) {
  std::vector<int> seen;
  Callback<int> cb([&](int v) { seen.push_back(v * 10); });
  cb(5);
  cb(6);
  Callback<int> none;
  none(1);
  EXPECT_EQ(seen, (std::vector<int>{50}));
}

}  // namespace
}  // namespace engine::testing
