/*
 * Delegates GUID making to the random source of whichever engine is current.
 */
#include "engine/platform/Guid.h"

#include "engine/core/Engine.h"

namespace engine {

std::string newGuid() {
  return Engine::current().random().guid();
}

}  // namespace engine
