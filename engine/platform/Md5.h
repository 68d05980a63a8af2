#pragma once
// MD5 digests (OpenSSL EVP) as 32 lower-case hexadecimal digits.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::string md5Hex(std::span<const std::uint8_t> bytes);  // "" and one error line if OpenSSL fails
std::string md5Hex(std::string_view bytes);               // the text's bytes as they are

}  // namespace engine
