#pragma once
// Reference pictures: the rendered screen against a checked-in PNG, within a small mean
// difference for glyph rasterising. With SE_WRITE_REFERENCE set the picture is written
// first; on a mismatch the actual screen goes to "<name>-actual.png" in the working folder.
#include <filesystem>
#include <string>

namespace engine::testing {

void expectScreenLike(const std::filesystem::path& reference);
// The checked-in picture tests/game/<area>/reference/<name>.png.
std::filesystem::path gameReference(const std::string& area, const std::string& name);

}  // namespace engine::testing
