#pragma once
// Runs game code so that an exception (a missing reference, a failed read) ends
// only that call, with one error line naming the component (or `who`).
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Console.h"

namespace engine {

class Component;
std::string describeForLog(const Component* c);

namespace detail {
template <class Name, class F>
bool guardedAs(const Name& name, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    console::error(name() + ": " + e.what());
  } catch (...) {
    console::error(name() + ": unknown exception");
  }
  return false;
}
}  // namespace detail

// True when `f` returned; false (after the line) when it threw.
template <class F>
bool guarded(const Component* c, F&& f) {
  return detail::guardedAs([c] { return describeForLog(c); }, std::forward<F>(f));
}
// The same for code that belongs to no component: `who` starts the line.
template <class F>
bool guarded(std::string_view who, F&& f) {
  return detail::guardedAs([who] { return std::string(who); }, std::forward<F>(f));
}

}  // namespace engine
