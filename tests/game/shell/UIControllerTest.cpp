/*
 * Covers what the UIController hub does for other screens: it writes the stored cash and hint
 * balances into the registered counters' labels, runs delayed calls, switches objects on or off
 * after a wait, and gives button feedback. Balances go into the key-value store first and reach a
 * label only when the hub refreshes it. Waits are counted in game time at 60 frames a second, so
 * the tests step whole frames and check the frame on which something happens. Pending waits live
 * in the hub and end with it.
 */
#include "game/shell/UIController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

struct Hub : ::testing::Test {
  World w;
  UIController& hub = engine::SceneObject::create("UIController").addComponent<UIController>();
  std::vector<std::int64_t> calls;
  // Logs the frame number instead of a mere count, so a test can tell on which frame a wait ended
  // as well as how often it fired.
  engine::EventList<> recordCall() {
    engine::EventList<> event;
    event.add([this] { calls.push_back(w.time().frameCount); });
    return event;
  }
};

// A counter as a scene holds it: each anchor's first child carries a text label.
struct Counter {
  engine::Text* coin = nullptr;
  engine::Text* hint = nullptr;
  MoneyPosScript* script = nullptr;
};

// Puts the counter straight into the hub's list, so nothing is refreshed and the labels stay empty
// until a test asks. Without the hint label, hint stays null and must not be read.
Counter makeCounter(UIController& hub, bool withHintLabel = true) {
  auto& object = engine::SceneObject::create("MoneyPos");
  auto& cash = engine::SceneObject::create("cashPos", &object);
  auto& cube = engine::SceneObject::create("cubeBlockPos", &object);
  Counter c;
  c.coin = &engine::SceneObject::create("coin text", &cash).addComponent<engine::Text>();
  if (withHintLabel)
    c.hint = &engine::SceneObject::create("hint text", &cube).addComponent<engine::Text>();
  c.script = &object.addComponent<MoneyPosScript>();
  c.script->cashPos = &cash.transform();
  c.script->cubeBlockPos = &cube.transform();
  hub.moneyPosScripts.emplace_back(c.script);
  return c;
}

TEST_F(Hub, BalancesShowInFourCharactersOrAsShortCounts) {
  Counter counter = makeCounter(hub);
  auto& store = w.engine().service<engine::KeyValueStore>();
  struct Row {
    int balance;
    const char* text;
  };
  // Four characters still fit, so 9999 is shown as it is, while 10000 has five and becomes "10K".
  // Negative balances show as "0" whatever their length.
  for (auto [balance, text] :
       {Row{9999, "9999"}, Row{10000, "10K"}, Row{12345, "12.3K"}, Row{-999, "0"},
        Row{-12345, "0"}, Row{2500000, "2.5M"}, Row{1000000000, "0"}}) {
    store.setInt("Cash", balance);
    store.setInt("HintCount", balance / 2);
    hub.setCash();
    EXPECT_EQ(counter.coin->text, text) << balance;
    EXPECT_EQ(counter.hint->text, "") << "hints are refreshed on their own";
    hub.setHintCount();
    const int hints = std::max(0, balance / 2);  // a negative stored balance shows as 0
    // Halving leaves 4999, 5000 and 6172 within four characters; 1250000 and 500000000 are longer,
    // and for those the expected text comes from the converter itself.
    EXPECT_EQ(counter.hint->text, std::to_string(hints).size() <= 4
                                      ? std::to_string(hints)
                                      : StaticVar::convertCashIntToString(hints));
    // Emptied so that the next row can again prove that setCash leaves the hint label alone.
    counter.hint->text.clear();
  }
  store.deleteKey("Cash");
  hub.setCash();
  EXPECT_EQ(counter.coin->text, "0");
}

TEST_F(Hub, ACounterWithoutItsLabelIsSkippedWithOneLine) {
  Counter broken = makeCounter(hub, false);
  Counter gone = makeCounter(hub);
  // Added last, so the refresh has to get past both the counter without a label and the destroyed
  // one to reach it.
  Counter fine = makeCounter(hub);
  engine::destroy(gone.script->gameObject());
  w.frame();
  w.engine().service<engine::KeyValueStore>().setInt("HintCount", 42);
  const int before = w.console().count("has no HintCount label");  // the hub's start wrote one
  hub.setHintCount();
  EXPECT_EQ(fine.hint->text, "42");
  // Exactly one more line: the counter without a label is reported, the destroyed one is passed
  // over silently.
  EXPECT_EQ(w.console().count("has no HintCount label"), before + 1);
  hub.setCash();
  EXPECT_EQ(broken.coin->text, "0");
}

TEST_F(Hub, DelayedCallWaitsGameTimeAndAZeroDelayMeansTheNextFrame) {
  hub.delayInvoke(recordCall(), 0);
  hub.delayInvoke(recordCall(), 0.5f);  // 30 frames of 1/60 s
  EXPECT_TRUE(calls.empty());
  // One frame beyond the longer wait (0.5 s x 60 = 30), which would also reveal a call that fired
  // twice.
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
  // This wait is still pending when the hub's object goes. Its 0.1 s is 6 frames, so the 10 frames
  // below would have shown a second call.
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
  hub.setSound();  // no controller: the switch stays as it is
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("Sound"));
}

TEST_F(Hub, ACounterRegistersOnceAndOnlyANewOneRefreshesTheLabels) {
  auto& object = engine::SceneObject::create("MoneyPos");
  auto& cash = engine::SceneObject::create("cashPos", &object);
  auto& cube = engine::SceneObject::create("cubeBlockPos", &object);
  auto& coin = engine::SceneObject::create("coin", &cash).addComponent<engine::Text>();
  engine::SceneObject::create("hint", &cube).addComponent<engine::Text>();
  auto& counter = object.addComponent<MoneyPosScript>();
  counter.cashPos = &cash.transform();
  counter.cubeBlockPos = &cube.transform();
  w.engine().service<engine::KeyValueStore>().setInt("Cash", 70);
  hub.addMoneyPosScript(&counter);
  EXPECT_EQ(coin.text, "70");
  // A marker that any refresh would overwrite with "70"; it survives because the counter is
  // already registered.
  coin.text = "stale";
  hub.addMoneyPosScript(&counter);
  EXPECT_EQ(hub.moneyPosScripts.size(), 1u);
  EXPECT_EQ(coin.text, "stale");
}

TEST_F(Hub, DelayedShowOrHideActsOnlyWhenTheFlagDiffers) {
  auto& panel = engine::SceneObject::create("panel");
  panel.setActive(false);
  // With no further arguments the object is switched on after 0.25 s, which is 15 frames: still
  // off after 14, on after one more.
  hub.delaySetActive(&panel);
  w.frames(14);
  EXPECT_FALSE(panel.activeSelf());
  w.frame();  // 0.25 s
  EXPECT_TRUE(panel.activeSelf());

  // Created active under a parent that is then switched off, so its own flag and its visibility in
  // the scene differ. The hub compares the own flag.
  auto& child = engine::SceneObject::create("child", &panel);
  panel.setActive(false);
  hub.delaySetActive(&child, 0.1f, true);  // already on by its own flag: left as it is
  hub.delaySetActive(&panel, 0.1f, false);
  w.frames(7);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(panel.activeSelf());

  auto& gone = engine::SceneObject::create("gone");
  hub.delaySetActive(&gone, 0.1f, false);
  engine::destroy(gone);
  w.frames(7);  // nothing to switch, nothing breaks
}

TEST_F(Hub, ButtonFeedbackVibratesClicksAndRaisesTheShortBlocker) {
  auto& blocker = engine::SceneObject::create("notRaycast");
  blocker.setActive(false);
  hub.notRaycast = &blocker;
  auto& device = w.engine().service<engine::Device>();
  hub.buttonMusic();
  EXPECT_EQ(device.calls().back(), (engine::DeviceCall{"vibrate", "35"}));
  EXPECT_TRUE(blocker.activeSelf());
  // The blocker stays up for 0.05 s, or 3 frames. Pressing again after 2 does not extend that: the
  // first hide still falls on frame 3.
  w.frames(2);
  hub.buttonMusic();  // up already: no second hide is scheduled
  EXPECT_EQ(hub.runningSequences(), 1u);
  w.frame();  // 0.05 s after the first press
  EXPECT_FALSE(blocker.activeSelf());
  // The method can also be called by its name, and this is the third press, hence the count of 3
  // below.
  EXPECT_TRUE(hub.callMethod("buttonMusic"));
  EXPECT_EQ(device.count("vibrate"), 3);

  device.scriptVibrationFailures(1);  // a failed vibration does not stop the feedback
  // The press by name raised the blocker, so it is lowered by hand; otherwise the last check would
  // pass without the new press doing anything.
  blocker.setActive(false);
  hub.buttonMusic();
  EXPECT_TRUE(blocker.activeSelf());
}

}  // namespace
}  // namespace game
