/*
 * Drives app::parseOptions with argument lists and compares the parsed fields or the refusal
 * message, then checks which folder app::defaultDataDir picks from the environment. Each call
 * hands back a result that tests false when the arguments are refused, and the reason lands in the
 * string passed by reference. One such string serves the whole first test, so the refusal rows
 * depend on its being emptied between calls. The second test changes the process environment,
 * which other code in the same process shares.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

TEST(ProgramOptions, ParsesValuesAndRejectsBadOnes) {
  std::string err;
  auto o = app::parseOptions({"--data", "/tmp/x", "--seed", "42", "--seconds", "2.5", "--realtime"},
                             err);
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->verbose);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_TRUE(o->realtime);
  EXPECT_TRUE(o->framesDir.empty());
  EXPECT_DOUBLE_EQ(o->frameEvery, 1.0);
  EXPECT_EQ(std::pair(o->screenWidth, o->screenHeight), std::pair(1080, 1920));

  // Both ends of the screen range are accepted here, 16 and 8192; the rows below refuse 15 and
  // 8193, so the limits are inclusive.
  o = app::parseOptions({"--frames", "/tmp/f", "--frame-every", "0.25", "--screen", "16x8192"},
                        err);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->framesDir, "/tmp/f");
  EXPECT_DOUBLE_EQ(o->frameEvery, 0.25);
  EXPECT_EQ(std::pair(o->screenWidth, o->screenHeight), std::pair(16, 8192));

  o = app::parseOptions({"--verbose", "--data", "-d", "--seconds", "0"}, err);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->verbose);
  EXPECT_EQ(o->dataDir, "-d");  // one dash is a value
  EXPECT_EQ(o->seconds, 0);     // until interrupted

  struct Bad {
    std::vector<std::string> args;
    const char* message;
  };
  // Each message is a fragment looked for inside the error, so wording after it may change without
  // breaking a row.
  for (const Bad& b :
       {Bad{{"--seed", "-1"}, "--seed needs"}, Bad{{"--seconds", "abc"}, "--seconds needs"},
        Bad{{"--data"}, "--data needs a value"}, Bad{{"--frobnicate"}, "unknown option"},
        Bad{{"--frames", ""}, "--frames needs a folder"},
        Bad{{"--frame-every", "0"}, "--frame-every needs"},
        Bad{{"--frame-every", "inf"}, "--frame-every needs"},
        Bad{{"--screen", "15x100"}, "--screen needs"},
        Bad{{"--screen", "100x8193"}, "--screen needs"}, Bad{{"--screen", "100"}, "--screen needs"},
        Bad{{"--screen", "100x-5"}, "--screen needs"},
        Bad{{"--screen", "1e3x100"}, "--screen needs"},
        // The next option is no value: the value is missing.
        Bad{{"--frames", "--data", "X"}, "--frames needs a value, not the option --data"},
        Bad{{"--data", "--seed", "3"}, "--data needs a value, not the option --seed"},
        Bad{{"--scene", "--verbose"}, "--scene needs a value, not the option --verbose"}}) {
    // Without this, a refusal that wrote nothing could pass on the message left by the row before.
    err.clear();
    EXPECT_FALSE(app::parseOptions(b.args, err)) << b.message;
    EXPECT_NE(err.find(b.message), std::string::npos) << err;
  }
}

TEST(ProgramOptions, DefaultDataFolderFollowsXdg) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may no longer hold the old value after setenv
  // or unsetenv.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(app::defaultDataDir(), "/srv/data/surprise-eggs");
  unsetenv("XDG_DATA_HOME");
  // Makes sure HOME is set, since building a std::string from a null getenv result below would be
  // undefined.
  setenv("HOME", getenv("HOME") ? getenv("HOME") : "/root", 1);
  EXPECT_EQ(app::defaultDataDir(), std::string(getenv("HOME")) + "/.local/share/surprise-eggs");
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
