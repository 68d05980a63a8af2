#pragma once
// UTF-8 text measured and cut in UTF-16 code units, the way the platform's own strings
// count characters: a character above U+FFFF is two units, any other one unit. A byte
// that does not start a well-formed UTF-8 sequence counts as one unit of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::size_t utf16Length(std::string_view utf8);  // code units
// The longest start of the text with at most `units` code units; never splits a character.
std::string_view utf16Prefix(std::string_view utf8, std::size_t units);
// One byte per code unit: the unit itself below 128, otherwise 63 ('?').
std::vector<std::uint8_t> utf16AsciiBytes(std::string_view utf8);

}  // namespace engine
