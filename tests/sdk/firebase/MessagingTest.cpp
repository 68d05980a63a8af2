/*
 * Checks that the messaging token and incoming messages reach subscribers on later frames, never
 * inside the subscribing call. The simulator supplies both, and a message that is due while nobody
 * listens is held until someone does.
 */
#include "sdk/firebase/Messaging.h"

#include <gtest/gtest.h>

#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace sdk::firebase {
namespace {

using Log = std::vector<std::string>;

TEST(Messaging, TheTokenArrivesAfterItsLatencyAndNeverInAConsoleLine) {
  engine::testing::World w;
  auto& sim = w.engine().service<FirebaseSimulator>();
  // Token and latency are set before Messaging is fetched and subscribed to, so the 30 frames
  // counted below start from a known state.
  sim.setMessagingToken("token-123");
  sim.setTokenLatency(0.5);
  auto& messaging = w.engine().service<Messaging>();
  Log got;
  messaging.subscribeTokenReceived(
      [&](const TokenReceivedEventArgs& a) { got.push_back("a:" + a.token); });
  EXPECT_TRUE(got.empty());
  w.frames(29);
  EXPECT_TRUE(got.empty());
  w.frame();
  EXPECT_EQ(got, (Log{"a:token-123"}));

  // A later subscriber gets the known token on the next frame, and only it does.
  messaging.subscribeTokenReceived(
      [&](const TokenReceivedEventArgs& a) { got.push_back("b:" + a.token); });
  EXPECT_EQ(got.size(), 1u);
  w.frame();
  EXPECT_EQ(got, (Log{"a:token-123", "b:token-123"}));
  EXPECT_EQ(w.console().count("token-123"), 0);
}

TEST(Messaging, MessagesArriveWhenDueAndWaitForAListener) {
  engine::testing::World w;
  auto& sim = w.engine().service<FirebaseSimulator>();
  auto& messaging = w.engine().service<Messaging>();
  // Due after 0.2 seconds, well inside the half second that passes without a listener.
  sim.scriptMessage("early-sender", 0.2);
  w.advance(0.5);  // nobody listens yet: the message is kept
  Log got;
  auto s = messaging.subscribeMessageReceived(
      [&](const MessageReceivedEventArgs& a) { got.push_back(a.message.from); });
  EXPECT_TRUE(got.empty());
  w.frame();
  EXPECT_EQ(got, (Log{"early-sender"}));

  sim.scriptMessage("second", 0.25);
  // 0.25 seconds are 15 frames, so 14 must not be enough.
  w.frames(14);
  EXPECT_EQ(got.size(), 1u);
  w.frame();
  EXPECT_EQ(got, (Log{"early-sender", "second"}));

  // The handle returned by the subscription removes just that handler; the message scripted next
  // falls due without reaching it.
  messaging.unsubscribeMessageReceived(s);
  sim.scriptMessage("third", 0);
  w.frame();
  EXPECT_EQ(got.size(), 2u);
  // Calls by the app are recorded, whereas messages scripted on the simulator are not.
  EXPECT_EQ(sim.recorder().names(),
            (Log{"messaging.subscribeMessageReceived", "messaging.unsubscribeMessageReceived"}));
}

}  // namespace
}  // namespace sdk::firebase
