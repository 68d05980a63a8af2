#include "engine/core/Utf16.h"

namespace engine {

namespace {

struct Step {
  std::size_t bytes;  // bytes of the character (1 for a bad byte)
  std::size_t units;  // UTF-16 code units it counts as
  bool ascii;         // a code point below 128
};

bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The character at the start of `s` (not empty).
Step next(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(0);
  if (c < 0x80) return {1, 1, true};
  std::size_t length = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return {1, 1, false};
  }
  if (s.size() < length || b(1) < lo || b(1) > hi) return {1, 1, false};
  for (std::size_t i = 2; i < length; ++i)
    if (!continuation(b(i))) return {1, 1, false};
  return {length, length == 4 ? 2u : 1u, false};
}

}  // namespace

std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  while (!utf8.empty()) {
    Step step = next(utf8);
    units += step.units;
    utf8.remove_prefix(step.bytes);
  }
  return units;
}

std::string_view utf16Prefix(std::string_view utf8, std::size_t units) {
  std::size_t used = 0, at = 0;
  while (at < utf8.size()) {
    Step step = next(utf8.substr(at));
    if (used + step.units > units) break;
    used += step.units;
    at += step.bytes;
  }
  return utf8.substr(0, at);
}

std::vector<std::uint8_t> utf16AsciiBytes(std::string_view utf8) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(utf8.size());
  while (!utf8.empty()) {
    Step step = next(utf8);
    if (step.ascii)
      bytes.push_back(static_cast<std::uint8_t>(utf8.front()));
    else
      bytes.insert(bytes.end(), step.units, std::uint8_t{63});
    utf8.remove_prefix(step.bytes);
  }
  return bytes;
}

}  // namespace engine
