#include "game/kit/ads/DeviceUtility.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "support/World.h"

namespace game {
namespace {

TEST(DeviceUtility, Md5AndAsciiVectors) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(DeviceUtility::GetASCIIBytes("\xC3\xA9"
                                         "1"),
            (Bytes{63, 49}));
  EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string_view("abc")),
            "900150983cd24fb0d6963f7d28e17f72");
  // An accented letter hashes as '?'.
  EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string_view("\xC3\xA9")),
            DeviceUtility::CalculateMD5Hash(std::string_view("?")));
}

TEST(DeviceUtility, TestDeviceIdIsTheUpperCaseMd5OfTheAndroidId) {
  engine::testing::World w;
  auto& device = w.engine().service<engine::Device>();
  device.setSecureId("abc");
  EXPECT_EQ(DeviceUtility::GetTestDeviceId(), "900150983CD24FB0D6963F7D28E17F72");
  device.setSecureId("");
  EXPECT_EQ(DeviceUtility::GetTestDeviceId(), "D41D8CD98F00B204E9800998ECF8427E");
}

}  // namespace
}  // namespace game
