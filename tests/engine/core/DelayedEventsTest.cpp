/*
 * Checks invokeAfter, which raises a component's event list once a delay in game time has gone by.
 * Scene ties a world, a Holder and a frame log together: the list's handler writes the frame
 * number into fired, so a test can read when the event came. The waits belong to the Holder and
 * end with it.
 */
#include "engine/core/DelayedEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace engine::testing {
namespace {

class Holder : public Component {
  ENGINE_TYPE(Holder, Component)

 public:
  EventList<> done;
};

struct Scene {
  World w;
  SceneObject& object = SceneObject::create("holder");
  Holder& holder = object.addComponent<Holder>();
  std::vector<int> fired;  // frame counts
  Scene() {
    holder.done.add([this] { fired.push_back(static_cast<int>(w.time().frameCount)); });
  }
};

TEST(DelayedEvents, FiresWhenTheTimeHasPassedAndReadsTheListThen) {
  Scene s;
  invokeAfter(s.holder, &Holder::done, 0);
  invokeAfter(s.holder, &Holder::done, 0.5f);          // 30 frames of 1/60
  s.holder.done.add([&s] { s.fired.push_back(-1); });  // bound after the waits began
  EXPECT_TRUE(s.fired.empty());
  s.w.frames(29);
  // The zero wait fires in frame 1, not within the call; the -1 shows that the list is read at
  // firing, since that handler was bound later.
  EXPECT_EQ(s.fired, (std::vector<int>{1, -1}));
  s.w.frame();
  EXPECT_EQ(s.fired, (std::vector<int>{1, -1, 30, -1}));
}

TEST(DelayedEvents, EndsWithTheOwnersSequences) {
  struct Row {
    const char* name;
    std::function<void(Scene&)> stop;
  };
  for (const Row& row : std::vector<Row>{
           {"disabled", [](Scene& f) { f.holder.setEnabled(false); }},
           {"deactivated", [](Scene& f) { f.object.setActive(false); }},
           {"stopped", [](Scene& f) { f.holder.stopAllSequences(); }},
           {"destroyed", [](Scene& f) { destroy(&f.object); }},
       }) {
    Scene f;
    invokeAfter(f.holder, &Holder::done, 0.1f);
    f.w.frame();
    row.stop(f);
    f.w.frames(10);
    EXPECT_TRUE(f.fired.empty()) << row.name;
  }
}

}  // namespace
}  // namespace engine::testing
