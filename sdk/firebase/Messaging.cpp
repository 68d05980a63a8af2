/*
 * Keeps token and message handlers under increasing subscription numbers and calls them in that
 * order. The first token subscription starts the wait for the token, and later ones share it.
 * Messages pass through one queue, which drains only while a message handler exists.
 */
#include "sdk/firebase/Messaging.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk::firebase {

namespace {

// Calls every handler still subscribed when its turn comes; handlers may (un)subscribe.
template <class Handlers, class Args>
void raise(Handlers& handlers, const Args& args) {
  // The keys are copied first because a handler may change the map. One subscribed during the
  // round misses this event, and one removed before its turn is skipped.
  std::vector<std::uint64_t> keys;
  for (const auto& [key, handler] : handlers) keys.push_back(key);
  for (auto key : keys) {
    auto it = handlers.find(key);
    if (it == handlers.end()) continue;
    // A copy is called, so a handler that unsubscribes itself does not destroy the function being
    // run.
    auto handler = it->second;
    engine::guarded(nullptr, [&] { handler(args); });
  }
}

}  // namespace

Messaging::Messaging(engine::Engine& engine)
    : engine_(engine), sim_(engine.service<FirebaseSimulator>()) {}

Messaging::Subscription Messaging::subscribeTokenReceived(TokenHandler handler) {
  sim_.recorder().record("messaging.subscribeTokenReceived");
  Subscription s = ++last_;
  tokenHandlers_[s] = std::move(handler);
  // With a token at hand, only the new handler is told. During the wait nothing more is needed, as
  // issueToken reaches every handler in the map by then.
  if (!token_.empty()) {
    engine_.mainThread().post([this, s] {
      // Looked up again, since the handler may have been unsubscribed before this task runs.
      if (auto it = tokenHandlers_.find(s); it != tokenHandlers_.end()) {
        auto handler = it->second;
        handler(TokenReceivedEventArgs{token_});
      }
    });
  } else if (!registering_) {
    registering_ = true;
    engine_.mainThread().postAfter(sim_.tokenLatency(), [this] { issueToken(); });
  }
  return s;
}

void Messaging::unsubscribeTokenReceived(Subscription s) {
  if (tokenHandlers_.erase(s)) sim_.recorder().record("messaging.unsubscribeTokenReceived");
}

Messaging::Subscription Messaging::subscribeMessageReceived(MessageHandler handler) {
  sim_.recorder().record("messaging.subscribeMessageReceived");
  Subscription s = ++last_;
  bool first = messageHandlers_.empty();
  messageHandlers_[s] = std::move(handler);
  // Posting lets the caller receive its subscription number before the first waiting message
  // reaches the handler.
  if (first && !pending_.empty()) engine_.mainThread().post([this] { deliverPending(); });
  return s;
}

void Messaging::unsubscribeMessageReceived(Subscription s) {
  if (messageHandlers_.erase(s)) sim_.recorder().record("messaging.unsubscribeMessageReceived");
}

void Messaging::issueToken() {
  token_ = sim_.messagingToken();
  raise(tokenHandlers_, TokenReceivedEventArgs{token_});
}

void Messaging::arrive(FirebaseMessage message) {
  pending_.push_back(std::move(message));
  deliverPending();
}

void Messaging::deliverPending() {
  while (!pending_.empty() && !messageHandlers_.empty()) {
    MessageReceivedEventArgs args{std::move(pending_.front())};
    // Removed before the handlers run, so a handler that causes another delivery cannot get the
    // same message twice.
    pending_.pop_front();
    raise(messageHandlers_, args);
  }
}

}  // namespace sdk::firebase
