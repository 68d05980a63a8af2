#pragma once
// Firebase Cloud Messaging (engine.service<sdk::firebase::Messaging>()): the
// registration token and incoming messages, raised on the main thread.
//
// The first token subscription starts the registration: the token arrives after the
// simulator's token latency, to every token subscriber; a later subscriber gets the
// known token at step 1 of the next frame. Messages come from the simulator; one that
// arrives while nothing listens is kept and delivered on the frame after the first
// message subscription. The token never appears in a console line.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace sdk::firebase {

class FirebaseSimulator;

struct FirebaseMessage {
  std::string from;  // the sender
};
struct TokenReceivedEventArgs {
  std::string token;
};
struct MessageReceivedEventArgs {
  FirebaseMessage message;
};

class Messaging {
 public:
  using Subscription = std::uint64_t;
  using TokenHandler = std::function<void(const TokenReceivedEventArgs&)>;
  using MessageHandler = std::function<void(const MessageReceivedEventArgs&)>;

  explicit Messaging(engine::Engine& engine);

  Subscription subscribeTokenReceived(TokenHandler handler);
  void unsubscribeTokenReceived(Subscription s);  // unknown: nothing
  Subscription subscribeMessageReceived(MessageHandler handler);
  void unsubscribeMessageReceived(Subscription s);  // unknown: nothing

 private:
  friend class FirebaseSimulator;
  void arrive(FirebaseMessage message);
  void issueToken();
  void deliverPending();

  engine::Engine& engine_;
  FirebaseSimulator& sim_;
  std::map<Subscription, TokenHandler> tokenHandlers_;
  std::map<Subscription, MessageHandler> messageHandlers_;
  Subscription last_ = 0;
  bool registering_ = false;
  std::string token_;  // empty until issued
  std::deque<FirebaseMessage> pending_;
};

}  // namespace sdk::firebase
