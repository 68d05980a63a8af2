/*
 * Repeats one fault over three frames and checks that a LogOnce writes a single line until reset.
 */
#include "engine/core/LogOnce.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace {

TEST(LogOnce, WritesARepeatedFaultOnceUntilItClears) {
  engine::testing::World w;
  engine::LogOnce once;
  int built = 0;
  auto text = [&] {
    ++built;
    return std::string("target is missing");
  };
  for (int frame = 0; frame < 3; ++frame) once.error(text);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "target is missing"), 1);
  EXPECT_EQ(built, 1);  // the silenced repeats build no text
  EXPECT_TRUE(once.written());

  once.reset();
  EXPECT_FALSE(once.written());
  // The level does not matter to the gate: this warning uses up the write, so the error after it
  // stays silent.
  once.warning(text);
  once.error(text);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "target is missing"), 1);
  EXPECT_EQ(w.console().count("target is missing"), 2);
}

}  // namespace
