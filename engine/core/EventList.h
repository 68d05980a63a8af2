#pragma once
// EventList<Args...>: the calls scene data binds (a weak target plus an operation
// by name, optionally with a fixed argument), invoked in order. Unset and empty
// are distinct: a list is set once anything was bound or it was marked set.
// Calls whose target is gone are skipped; invoking survives targets being
// destroyed during it. Code may also bind closures.
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {

template <class... Args>
class EventList {
 public:
  EventList() = default;
  static EventList empty() {
    EventList e;
    e.set_ = true;
    return e;
  }

  // Binds `target.method` (with `fixed` as its argument when given).
  EventList& add(Component& target, std::string method, MethodArg fixed = {}) {
    set_ = true;
    entries_.push_back({Ref<Component>(&target), std::move(method), std::move(fixed), nullptr});
    return *this;
  }
  EventList& add(std::function<void(Args...)> fn) {
    set_ = true;
    entries_.push_back({Ref<Component>(), {}, {}, std::move(fn)});
    return *this;
  }
  void clear() { entries_.clear(); }

  bool isSet() const { return set_; }
  explicit operator bool() const { return set_; }
  std::size_t size() const { return entries_.size(); }

  void invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e.fn) {
        guarded(nullptr, [&] { e.fn(args...); });
        continue;
      }
      Component* c = e.target.get();
      if (!c) continue;
      c->callMethod(e.method, argumentFor(e.fixed, args...));
    }
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  struct Entry {
    Ref<Component> target;
    std::string method;
    MethodArg fixed;
    std::function<void(Args...)> fn;
  };
  // A bound call takes its fixed argument, else the event's own first argument.
  static MethodArg argumentFor(const MethodArg& fixed, const Args&... args) {
    if (!std::holds_alternative<std::monostate>(fixed)) return fixed;
    if constexpr (sizeof...(Args) == 1) {
      using A = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
      if constexpr (std::is_same_v<A, int> || std::is_same_v<A, float> || std::is_same_v<A, bool> ||
                    std::is_same_v<A, std::string>)
        return MethodArg(args...);
    }
    return {};
  }
  std::vector<Entry> entries_;
  bool set_ = false;
};

}  // namespace engine
