#pragma once
// Runs game code so that an exception (a missing reference, a failed read) ends
// only that call, with one error line naming the component.
#include <exception>
#include <string>

#include "engine/core/Console.h"

namespace engine {

class Component;
std::string describeForLog(const Component* c);

template <class F>
bool guarded(const Component* c, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    console::error(describeForLog(c) + ": " + e.what());
  } catch (...) {
    console::error(describeForLog(c) + ": unknown exception");
  }
  return false;
}

}  // namespace engine
