#pragma once
// Reads a JSON-lines output file: every line must parse as an object.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace engine::testing {

inline std::vector<Json> readJsonLines(const std::filesystem::path& path) {
  std::vector<Json> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    auto j = parseJson(line, path.filename().string());
    EXPECT_TRUE(j && j->is_object()) << line;
    if (j) out.push_back(*j);
  }
  return out;
}

}  // namespace engine::testing
