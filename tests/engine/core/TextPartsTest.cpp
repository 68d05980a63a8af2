/*
 * Pins how text is split, trimmed and masked, each expectation being a direct call on a literal.
 */
#include "engine/core/TextParts.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Parts = std::vector<std::string_view>;

TEST(TextParts, SplitKeepsEmptyPartsAndTrimTakesAsciiWhiteSpaceOnly) {
  EXPECT_EQ(engine::splitText("a,,b", ','), (Parts{"a", "", "b"}));
  EXPECT_EQ(engine::splitText("", ','), (Parts{""}));
  // The two-character separator matches as a whole, and the one at the end leaves an empty last
  // part.
  EXPECT_EQ(engine::splitText("7--8--", "--"), (Parts{"7", "8", ""}));
  EXPECT_EQ(engine::splitText("7-8", "--"), (Parts{"7-8"}));
  EXPECT_EQ(engine::splitText("a,b", ""), (Parts{"a,b"}));
  EXPECT_EQ(engine::trimText(" \t\r\n\v\fx y\n"), "x y");
  EXPECT_EQ(engine::trimText("\xc2\xa0x"), "\xc2\xa0x");  // a no-break space is not ASCII
  EXPECT_EQ(engine::trimText("   "), "");
}

TEST(TextParts, SecretsAreMaskedBeyondTheirFirstFourCharacters) {
  EXPECT_EQ(engine::maskSecret("abcd12345678"), "abcd********");
  EXPECT_EQ(engine::maskSecret("abcde"), "abcd*");
  // Keeping the first four would show this text in full, so it is masked whole.
  EXPECT_EQ(engine::maskSecret("abcd"), "****");
  EXPECT_EQ(engine::maskSecret(""), "");
}

}  // namespace
