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
  EXPECT_EQ(*log, (Log{"a:ping3", "b:ping9", "fn3", "b:ping"}));

  destroy(b.gameObject());
  w.frame();
  log->clear();
  list.invoke(4);
  EXPECT_EQ(*log, (Log{"a:ping4", "fn4"}));
}

TEST(Event, HandlersMayChangeTheListDuringARaise) {
  Event<int> e;
  std::vector<int> seen;
  Event<int>::Token second = 0;
  e.subscribe([&](int v) {
    seen.push_back(v);
    e.unsubscribe(second);
    e.subscribe([&](int x) { seen.push_back(100 + x); });
    if (v == 1) e.raise(2);
  });
  second = e.subscribe([&](int v) { seen.push_back(-v); });
  e.raise(1);
  // The nested raise sees the first handler and the one added; the unsubscribed one never runs.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
  e.unsubscribe(12345);

  Callback<int> cb([&](int v) { seen.push_back(v * 10); });
  cb(5);
  cb(6);
  Callback<int> none;
  none(1);
  EXPECT_EQ(seen.back(), 50);
}

}  // namespace
}  // namespace engine::testing
