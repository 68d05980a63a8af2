/*
 * Compares md5Hex with known digests, first for text and then for raw bytes, where a zero or high
 * byte must count like any other.
 */
#include "engine/platform/Md5.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Md5, MatchesTheRfc1321TestSuite) {
  struct Row {
    const char* in;
    const char* out;
  };
  const Row rows[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(engine::md5Hex(std::string_view(r.in)), r.out) << '"' << r.in << '"';
}

TEST(Md5, DigestsBytesIncludingZeroAndHighBytes) {
  const std::vector<std::uint8_t> zero{0x00};
  const std::vector<std::uint8_t> mixed{0xff, 0x00, 0x80};
  EXPECT_EQ(engine::md5Hex(zero), "93b885adfe0da089cdf634904fd59f71");
  EXPECT_EQ(engine::md5Hex(mixed), "60cdccd4000580a3c394b8ad6ea9b899");
  // The explicit length is needed: built from the pointer alone, the view would end at the zero
  // byte and hold only 0xff.
  EXPECT_EQ(engine::md5Hex(std::string_view("\xff\x00\x80", 3)),
            "60cdccd4000580a3c394b8ad6ea9b899");
}

}  // namespace
