#pragma once
// The simulators' settings for the program: the section of assets/sdk/simulation.json
// for one service (an empty object when the file or the section is absent, so every
// simulator falls back to its own defaults). Tests script the simulators directly.
#include <string_view>

#include "engine/json/JsonFwd.h"

namespace sdk {

engine::Json simulationSection(std::string_view service);

}  // namespace sdk
