#include "game/shell/UIController.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

struct Hub : ::testing::Test {
  World w;
  UIController& hub = engine::SceneObject::create("UIController").addComponent<UIController>();
  std::vector<std::int64_t> calls;
  engine::EventList<> recordCall() {
    engine::EventList<> event;
    event.add([this] { calls.push_back(w.time().frameCount); });
    return event;
  }
};

TEST_F(Hub, DelayedCallWaitsGameTimeAndAZeroDelayMeansTheNextFrame) {
  hub.delayInvoke(recordCall(), 0);
  hub.delayInvoke(recordCall(), 0.5f);  // 30 frames of 1/60 s
  EXPECT_TRUE(calls.empty());
  w.frames(31);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{1, 30}));
  hub.delayInvoke(engine::EventList<>(), 0);  // no event: nothing to wait for
  EXPECT_EQ(hub.runningSequences(), 0u);
}

TEST_F(Hub, TheWaitBelongsToTheHubNotTheCaller) {
  auto& caller = engine::SceneObject::create("caller");
  hub.delayInvoke(recordCall(), 0.1f);
  engine::destroy(caller);
  w.frames(10);
  EXPECT_EQ(calls.size(), 1u);
  hub.delayInvoke(recordCall(), 0.1f);
  engine::destroy(hub.gameObject());
  w.frames(10);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Hub, ASecondHubRemovesItselfAndSoundWithoutAControllerPlaysNothing) {
  auto& second = engine::SceneObject::create("UIController 2");
  second.addComponent<UIController>();
  engine::Ref<engine::SceneObject> secondRef(&second);
  w.frame();
  EXPECT_FALSE(secondRef.valid());
  EXPECT_EQ(UIController::instance->get(), &hub);
  hub.onSound(StaticVar::keySound::Get_Coin, false);
  EXPECT_EQ(w.console().count("UIController.onSound(Get_Coin): no sound controller"), 1);
}

}  // namespace
}  // namespace game
