/*
 * Builds the test-device id in a chain: the secure id is read, reduced to ASCII bytes, hashed, and
 * the digits raised to upper case.
 */
#include "game/kit/ads/DeviceUtility.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Utf16.h"
#include "engine/platform/Device.h"
#include "engine/platform/Md5.h"

namespace game {

std::string DeviceUtility::GetTestDeviceId() {
  // An empty id still hashes to 32 digits, so a missing id cannot be noticed by testing the result
  // for empty.
  std::string hash = CalculateMD5Hash(GetASCIIBytes(GetAndroidId()));
  // The unsigned char parameter matters: toupper is undefined for negative char values.
  std::transform(hash.begin(), hash.end(), hash.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return hash;
}

std::string DeviceUtility::GetAndroidId() {
  return engine::Engine::current().service<engine::Device>().secureId();
}

std::vector<std::uint8_t> DeviceUtility::GetASCIIBytes(std::string_view text) {
  return engine::utf16AsciiBytes(text);
}

std::string DeviceUtility::CalculateMD5Hash(std::string_view text) {
  return CalculateMD5Hash(GetASCIIBytes(text));
}

std::string DeviceUtility::CalculateMD5Hash(std::span<const std::uint8_t> bytes) {
  return engine::md5Hex(bytes);
}

}  // namespace game
