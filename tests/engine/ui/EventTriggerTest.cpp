#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// A hold area: down starts a hold, exit ends it; there is no pointer-up entry.
struct HoldArea {
  explicit HoldArea(World&) {
    auto& c = makeCanvas();
    auto& area = makeBox("area", c, {0, 0}, {300, 300});
    trigger = &area.addComponent<EventTrigger>();
    trigger->add(EventTriggerType::PointerDown,
                 [this](PointerEventData&) { log.push_back("down"); });
    trigger->add(EventTriggerType::PointerExit,
                 [this](PointerEventData&) { log.push_back("exit"); });
  }
  EventTrigger* trigger;
  Log log;
};

TEST(EventTrigger, LiftingTheTouchEndsTheHoldWithExit) {
  World w;
  HoldArea hold(w);
  w.pointerDown(540, 960);
  w.frames(5);
  EXPECT_EQ(hold.log, (Log{"down"}));
  w.pointerUp();
  EXPECT_EQ(hold.log, (Log{"down", "exit"}));
  w.frames(2);
  EXPECT_EQ(hold.log.size(), 2u);

  // Sliding off while held exits at once; the release then sends nothing more.
  w.pointerDown(540, 960);
  w.pointerMove(540, 1500);
  w.pointerUp();
  EXPECT_EQ(hold.log, (Log{"down", "exit", "down", "exit"}));
}

TEST(EventTrigger, EntriesAddedAtRunTimeFireFromTheNextEvent) {
  World w;
  HoldArea hold(w);
  // The down entry adds a drag entry while it runs.
  hold.trigger->add(EventTriggerType::PointerDown, [&](PointerEventData&) {
    hold.trigger->add(EventTriggerType::Drag, [&](PointerEventData& e) {
      hold.log.push_back("drag " + std::to_string(static_cast<int>(e.delta.y)));
    });
    hold.trigger->add(EventTriggerType::PointerDown,
                      [&](PointerEventData&) { hold.log.push_back("late down"); });
  });
  w.pointerDown(540, 960);
  w.pointerMove(540, 980);
  w.pointerMove(540, 985);
  w.pointerUp();
  EXPECT_EQ(hold.log, (Log{"down", "drag 20", "drag 5", "exit"}));
}

TEST(EventTrigger, TakesEveryEventKindFromHandlersAbove) {
  World w;
  auto log = makeEventLog();
  auto& c = makeCanvas();
  auto& parent = makeBox("parent", c, {0, 0}, {400, 400});
  parent.addComponent<Listener>(log, "parent");
  makeBox("child", parent, {0, 0}, {100, 100}).addComponent<EventTrigger>();
  w.tap(540, 960);
  // Enter and exit go to every object under the touch; the rest stop at the trigger.
  EXPECT_EQ(*log, (Log{"parent:enter", "parent:exit"}));
}

}  // namespace
}  // namespace engine::testing
