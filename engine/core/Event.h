#pragma once
// Event<Args...>: multicast for code.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Handlers may subscribe, unsubscribe or raise again during a raise; a handler
// added during a raise is first called by the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{++lastToken_, std::move(handler), true});
    slots_.push_back(slot);
    return slot->token;
  }
  // Unsubscribing an unknown or spent token does nothing.
  void unsubscribe(Token token) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->live = false;
        slots_.erase(it);
        return;
      }
    }
  }
  void clear() {
    for (auto& s : slots_) s->live = false;
    slots_.clear();
  }
  void raise(Args... args) {
    auto snapshot = slots_;
    for (auto& s : snapshot)
      if (s->live) s->handler(args...);
  }
  void operator()(Args... args) { raise(args...); }
  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

 private:
  struct Slot {
    Token token;
    Handler handler;
    bool live;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  Token lastToken_ = 0;
};

}  // namespace engine
