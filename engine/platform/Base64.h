#pragma once
// Base64 with the standard RFC 4648 alphabet and '=' padding, on one line.
// Decoding is strict: any character outside the alphabet (white space and line
// breaks included), a length that is not a multiple of 4, padding anywhere but at
// the end or more than two '=', and non-zero bits left over before the padding all
// give none, so only the one canonical text of some bytes decodes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string base64Encode(std::span<const std::uint8_t> bytes);
std::string base64Encode(std::string_view bytes);
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);  // none when invalid

}  // namespace engine
