#include "engine/core/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "é" is two bytes and one unit, "€" three bytes and one unit, "😀" four bytes and two units.
const std::string kE = "\xC3\xA9";
const std::string kEuro = "\xE2\x82\xAC";
const std::string kFace = "\xF0\x9F\x98\x80";

TEST(Utf16, CountsCodeUnitsWithBadBytesAsOneUnitEach) {
  struct Row {
    std::string text;
    std::size_t units;
  };
  const Row rows[] = {
      {"", 0},
      {"abc", 3},
      {kE + "1", 2},
      {kEuro, 1},
      {kFace, 2},
      {"\xFF", 1},      // never a lead byte
      {"\x80\x80", 2},  // lone continuations
      {"\xC3", 1},      // cut short
      {"\xE2\x82"
       "a",
       3},                      // cut short: each byte counts, then the letter
      {"\xC0\xAF", 2},          // overlong form
      {"\xED\xA0\x80", 3},      // encoded surrogate
      {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
  };
  for (const auto& r : rows) EXPECT_EQ(engine::utf16Length(r.text), r.units) << r.text;
}

TEST(Utf16, PrefixNeverSplitsACharacter) {
  const std::string text = "ab" + kFace + "c";
  EXPECT_EQ(engine::utf16Prefix(text, 0), "");
  EXPECT_EQ(engine::utf16Prefix(text, 2), "ab");
  EXPECT_EQ(engine::utf16Prefix(text, 3), "ab");  // the face would be split
  EXPECT_EQ(engine::utf16Prefix(text, 4), "ab" + kFace);
  EXPECT_EQ(engine::utf16Prefix(text, 5), text);
  EXPECT_EQ(engine::utf16Prefix(text, 100), text);
  EXPECT_EQ(engine::utf16Prefix(kE + kEuro, 1), kE);
  EXPECT_EQ(engine::utf16Prefix("\xFF"
                                "a",
                                1),
            "\xFF");
}

TEST(Utf16, AsciiBytesAreOnePerUnitWithQuestionMarksAbove127) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(engine::utf16AsciiBytes(kE + "1"), (Bytes{63, 49}));
  EXPECT_EQ(engine::utf16AsciiBytes(kFace), (Bytes{63, 63}));
  EXPECT_EQ(engine::utf16AsciiBytes("A\xFF"
                                    "z"),
            (Bytes{65, 63, 122}));
  EXPECT_EQ(engine::utf16AsciiBytes(""), Bytes{});
}

}  // namespace
