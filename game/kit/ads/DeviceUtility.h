#pragma once
// The test-device id the ad networks register: the upper-case MD5 of the Android id.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DeviceUtility {
  static std::string GetTestDeviceId();  // 32 upper-case hexadecimal digits
  static std::string GetAndroidId();     // the device's secure id ("" off Android)
  // One byte per UTF-16 unit: its code below 128, otherwise 63 ('?').
  static std::vector<std::uint8_t> GetASCIIBytes(std::string_view text);
  // Lower-case hexadecimal MD5 of the text's ASCII bytes, or of the bytes.
  static std::string CalculateMD5Hash(std::string_view text);
  static std::string CalculateMD5Hash(std::span<const std::uint8_t> bytes);
};

}  // namespace game
