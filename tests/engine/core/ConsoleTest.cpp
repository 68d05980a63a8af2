/*
 * Checks how console text with colour tags is rendered, either plain or with terminal codes, and
 * how it is cut to a number of visible characters. Two tests feed tables of rows straight to the
 * renderer. The last prints through a console into a temporary file and reads it back, which also
 * covers the level prefix, the verbose switch and the captured lines.
 */
#include "engine/core/Console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using engine::renderConsoleText;

// Terminal colour codes as the renderer writes them.
std::string fg(int r, int g, int b) {
  return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
}
// Code 39 restores the terminal's default text colour and leaves other attributes alone.
const std::string kReset = "\x1b[39m";

TEST(ConsoleText, ColourTagsBecomeTerminalColoursOrAreLeftOut) {
  struct Row {
    const char* text;
    std::string stripped, coloured;
  };
  // Named green is 0, 128, 0, as in CSS. Eight hex digits are accepted and the last two ignored,
  // so #11223380 gives 0x11, 0x22, 0x33. An unknown name or five digits make no tag, and a closing
  // tag with nothing to close stays as text.
  const Row rows[] = {
      {"[<color=green>Common</color>] <color=white>Initialize Helper</color>",
       "[Common] Initialize Helper",
       "[" + fg(0, 128, 0) + "Common" + kReset + "] " + fg(255, 255, 255) + "Initialize Helper" +
           kReset},
      // Nested: the outer colour comes back when the inner one closes.
      {"<color=red>a<color=#00FF00>b</color>c</color>d", "abcd",
       fg(255, 0, 0) + "a" + fg(0, 255, 0) + "b" + fg(255, 0, 0) + "c" + kReset + "d"},
      {"<color=#11223380>x</color>", "x", fg(0x11, 0x22, 0x33) + "x" + kReset},
      // Left open: the colour ends with the line.
      {"<color=orange>warm", "warm", fg(255, 165, 0) + "warm" + kReset},
      // Not colour tags: kept as written.
      {"<color=nope>x</color> <b>y</b> </color> <color=#12345>z",
       "<color=nope>x</color> <b>y</b> "
       "</color> <color=#12345>z",
       "<color=nope>x</color> <b>y</b> </color> <color=#12345>z"},
      {"a < b > c <color=", "a < b > c <color=", "a < b > c <color="},
      {"", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(renderConsoleText(row.text, false), row.stripped) << row.text;
    EXPECT_EQ(renderConsoleText(row.text, true), row.coloured) << row.text;
  }
}

TEST(ConsoleText, ALongTextIsCutToItsVisibleCharacters) {
  struct Row {
    const char* text;
    std::size_t max;
    bool colour;
    std::string shown;
  };
  // The ellipsis counts towards the limit: six letters cut to 4 keep three. Tags and terminal
  // codes do not count, so "ab" and a red "cd" fit in 4 uncut. A limit of 0 means no cut.
  const Row rows[] = {
      {"abcdef", 4, false, "abc…"},
      {"abcd", 4, false, "abcd"},
      {"abcdef", 0, false, "abcdef"},
      {"éééééé", 3, false, "éé…"},  // whole characters, never half of one
      {"<color=red>abcdef</color>", 4, false, "abc…"},
      {"<color=red>abcdef</color>", 4, true, fg(255, 0, 0) + "abc…" + kReset},
      {"ab<color=red>cd</color>", 4, true, "ab" + fg(255, 0, 0) + "cd" + kReset},
      {"abcdef", 1, false, "…"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(renderConsoleText(row.text, row.colour, row.max), row.shown)
        << row.text << " cut to " << row.max;
}

// What the program's console printed into a file.
std::string printed(std::FILE* file) {
  // The stream was last written to, so it must be flushed or repositioned before it can be read.
  // The caller still owns the file and closes it.
  std::fflush(file);
  std::rewind(file);
  std::string out;
  char buffer[256];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) out.append(buffer, n);
  return out;
}

TEST(ConsoleText, PrintedLinesAreRenderedAndVerboseOnesWaitForTheSwitch) {
  for (bool verbose : {false, true}) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    engine::Console console;
    console.setCapture(true);
    engine::PrintOptions options;
    options.verbose = verbose;
    // "[warning] " takes 10 of the 20 characters, which leaves nine for "a warning" and one for
    // the ellipsis.
    options.maxChars = verbose ? 0 : 20;
    options.out = file;
    console.setPrint(true, options);
    console.info("[<color=green>Ads</color>] ready");
    console.verbose("[sdk] admob.initialize {}");
    console.warning("a warning far longer than twenty characters");

    const std::string expected =
        verbose ? "[info] [Ads] ready\n[info] [sdk] admob.initialize {}\n"
                  "[warning] a warning far longer than twenty characters\n"
                : "[info] [Ads] ready\n[warning] a warning…\n";  // 20 with "[warning] "
    EXPECT_EQ(printed(file), expected) << "verbose " << verbose;
    // Captured lines keep their text as written.
    ASSERT_EQ(console.lines().size(), 3u);
    EXPECT_EQ(console.lines()[0].text, "[<color=green>Ads</color>] ready");
    // The verbose line is captured in both passes, even when it is not printed, and its level is
    // plain Info.
    EXPECT_TRUE(console.lines()[1].verbose);
    EXPECT_EQ(console.lines()[1].level, engine::LogLevel::Info);
    // The limit applies to the printed line alone; the captured one can still be found by its full
    // text.
    EXPECT_EQ(console.count("a warning far longer than twenty characters"), 1);
    std::fclose(file);
  }
}

}  // namespace
