#pragma once
// PerEngine<T>: a game "static" whose value lives in the current engine, so it
// starts afresh with every engine (every test, every launch of the program).
//   static inline engine::PerEngine<bool> initialised{false};
//   if (!initialised) { initialised = true; ... }
#include "engine/core/Engine.h"

namespace engine {

template <class T>
class PerEngine {
 public:
  PerEngine() = default;
  explicit PerEngine(T initial) : initial_(std::move(initial)) {}
  PerEngine(const PerEngine&) = delete;
  PerEngine& operator=(const PerEngine&) = delete;

  T& get() const { return Engine::current().staticSlot<T>(this, initial_); }
  operator T&() const { return get(); }
  T* operator->() const { return &get(); }
  PerEngine& operator=(T value) {
    get() = std::move(value);
    return *this;
  }

 private:
  T initial_{};
};

}  // namespace engine
