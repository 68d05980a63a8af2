/*
 * Checks the exact text and colour tags of the four log shapes, and that each call writes one line
 * at Info level.
 */
#include "game/kit/core/OrvDebugLog.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace game {
namespace {

TEST(OrvDebugLog, WritesTheFourShapesAsInfoLines) {
  engine::testing::World w;
  OrvDebugLog::LogDebug("ready");
  OrvDebugLog::LogDebugGameProces("Firebase", "Start");
  // Tag and text are equal here, so only the colours tell the parts apart: a yellow tag, where
  // LogDebugGameProces writes a green one.
  OrvDebugLog::LogDebug("level_start", "level_start");
  OrvDebugLog::LogDebug("Ads", "load_failed", "No fill");
  const auto& lines = w.console().lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "<color=white>ready</color>");
  EXPECT_EQ(lines[1].text, "[<color=green>Firebase</color>] <color=white>Start</color>");
  EXPECT_EQ(lines[2].text, "[<color=yellow>level_start</color>] <color=white>level_start</color>");
  EXPECT_EQ(lines[3].text,
            "[<color=orange>Ads</color>] <color=yellow>load_failed : No fill</color>");
  for (const auto& line : lines) EXPECT_EQ(line.level, engine::LogLevel::Info);
}

}  // namespace
}  // namespace game
