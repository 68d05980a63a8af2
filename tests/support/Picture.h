#pragma once
// Reference pictures: the rendered screen against a checked-in PNG, within a small mean
// difference for glyph rasterising. With SE_WRITE_REFERENCE set the picture is written
// first; on a mismatch the actual screen goes to "<name>-actual.png" in the working folder.
#include <filesystem>

namespace engine::testing {

void expectScreenLike(const std::filesystem::path& reference);

}  // namespace engine::testing
