#pragma once
// The asynchronous answer of an in-app review call: done once, with an error code
// (NoError on success), a message and, on success, a result. Copies share the answer;
// sequences co_await it. Completed only from the main-thread queue, never in the call.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace sdk::review {

enum class ReviewErrorCode {
  NoError,
  ErrorRequestingFlow,
  ErrorLaunchingFlow,
  InvalidRequest,  // launched with review info that is not from a request or was used
  PlayStoreNotFound,
};
const char* reviewErrorName(ReviewErrorCode code);  // the member name

class ReviewManager;

template <class T = void>
class ReviewOperation {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Handler = std::function<void(const ReviewOperation&)>;

  bool isDone() const { return state_->done; }
  ReviewErrorCode error() const { return state_->error; }  // NoError until done and on success
  const std::string& errorMessage() const { return state_->message; }
  const Value& result() const { return state_->value; }  // empty unless it succeeded

  // Runs `h` on the main thread once done: when it completes, or at step 1 of the next
  // frame when it is done already. Never inside this call.
  void onCompleted(Handler h) const {
    if (!h) return;
    if (!isDone()) {
      state_->handlers.push_back(std::move(h));
      return;
    }
    engine::Engine::current().mainThread().post([op = *this, h = std::move(h)] { h(op); });
  }

 private:
  friend class ReviewManager;
  struct State {
    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::string message;
    Value value{};
    std::vector<Handler> handlers;
  };
  void complete(ReviewErrorCode error, std::string message, Value value = {}) const {
    if (state_->done) return;
    state_->done = true;
    state_->error = error;
    state_->message = std::move(message);
    if (error == ReviewErrorCode::NoError) state_->value = std::move(value);
    auto handlers = std::move(state_->handlers);
    state_->handlers.clear();
    for (auto& h : handlers) engine::guarded(nullptr, [&] { h(*this); });
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sdk::review
