/*
 * Turns bytes into Base64 text and back, three bytes to four characters, by packing each group
 * into the low 24 bits of an integer. The decoder works out the padding once from the end of the
 * text and applies it to the last group only. It returns none at the first error, so no partial
 * result gets out.
 */
#include "engine/platform/Base64.h"

namespace engine {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Four characters for each group begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  std::size_t rest = bytes.size() - i;
  // One byte fills 8 of the 12 bits in two characters, and the other 4 stay zero: "M" becomes
  // "TQ==".
  if (rest == 1) {
    std::uint32_t n = bytes[i] << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string base64Encode(std::string_view bytes) {
  // Reading the characters as unsigned keeps a byte such as 0xFF at 255; a negative char would
  // spread its sign bits over the whole group.
  return base64Encode(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  if (!text.empty() && text.back() == '=')
    pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    std::size_t quadPad = last ? pad : 0;
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      // Padding shifts in zeros, so the bytes sit at the same bit positions as in a full group.
      if (k >= 4 - quadPad) {
        n <<= 6;
        continue;
      }
      int v = valueOf(text[i + k]);
      if (v < 0) return std::nullopt;  // also a '=' before the end
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    // The bits a padded quantum does not carry must be zero.
    if ((quadPad == 1 && (n & 0xff) != 0) || (quadPad == 2 && (n & 0xffff) != 0))
      return std::nullopt;
    // Two padding characters leave one byte and one leaves two: "TWE=" packs to 0x4D6100 and
    // yields 0x4D, 0x61.
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (quadPad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (quadPad < 1) out.push_back(static_cast<std::uint8_t>(n));
  }
  return out;
}

}  // namespace engine
