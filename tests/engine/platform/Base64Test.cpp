#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string asText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(Base64, MatchesTheRfc4648VectorsBothWays) {
  struct Row {
    const char* plain;
    const char* encoded;
  };
  const Row rows[] = {{"", ""},
                      {"f", "Zg=="},
                      {"fo", "Zm8="},
                      {"foo", "Zm9v"},
                      {"foob", "Zm9vYg=="},
                      {"fooba", "Zm9vYmE="},
                      {"foobar", "Zm9vYmFy"}};
  for (const auto& r : rows) {
    EXPECT_EQ(engine::base64Encode(std::string_view(r.plain)), r.encoded) << r.plain;
    auto decoded = engine::base64Decode(r.encoded);
    ASSERT_TRUE(decoded.has_value()) << r.encoded;
    EXPECT_EQ(asText(*decoded), r.plain);
  }
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
  for (std::size_t len : {256u, 255u, 254u}) {
    std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<long>(len));
    std::string text = engine::base64Encode(part);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(engine::base64Decode(text), part) << len;
  }
}

TEST(Base64, RejectsInvalidTextInsteadOfDecodingGarbage) {
  const char* rows[] = {
      "Zg",          // length not a multiple of 4
      "Zm9vY",       // length not a multiple of 4
      "Zg=",         // short padding
      "Z===",        // three pad characters
      "====",        // padding only
      "Zg==Zm8=",    // padding before the end
      "Zm=v",        // padding inside a quantum
      "Zm9v\nYmFy",  // line break
      "Zm9v YmFy",   // blank
      " Zm9vYmFy",   // leading white space
      "Zm9-YmFy",    // URL-safe alphabet
      "Zm9_YmFy",
      "Zm9vYmF\x80",  // a byte outside ASCII
      "Zh==",         // non-zero bits after the last byte ("Zg==" is the one text of "f")
      "Zm9=",         // same for two bytes ("Zm8=")
  };
  for (const char* r : rows) EXPECT_FALSE(engine::base64Decode(r).has_value()) << r;
  EXPECT_FALSE(engine::base64Decode(std::string_view("Zm\0v", 4)).has_value());
}

}  // namespace
