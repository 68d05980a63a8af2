#pragma once
// GUIDs from the current engine's random source, so a seeded run repeats them.
#include <string>

namespace engine {

std::string newGuid();  // lower-case 8-4-4-4-12, version 4

}  // namespace engine
