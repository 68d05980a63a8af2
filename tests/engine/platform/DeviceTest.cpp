/*
 * Exercises the simulated device: scripted permission answers, recorded calls, and default values.
 * Tests script an outcome first, then call the device and look at the return value, the list of
 * calls and the console lines. Permission requests differ from the other calls, since their answer
 * comes only when a frame runs, so a test must call w.frame() before reading it. Each test builds
 * its own world, so scripts, grants and logs do not carry over.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/World.h"

namespace {

using engine::Device;
using engine::DeviceCall;
using engine::PermissionAnswer;

constexpr const char* kNotify = "android.permission.POST_NOTIFICATIONS";

TEST(Device, PermissionAnswerArrivesOnALaterFrame) {
  engine::testing::World w;
  auto& device = w.engine().service<Device>();
  device.scriptPermission(kNotify, PermissionAnswer::Denied);
  std::vector<PermissionAnswer> answers;
  // The callback keeps a reference to the local vector, so answers has to outlive the frame that
  // delivers the answer.
  auto request =
      device.requestPermission(kNotify, [&](PermissionAnswer a) { answers.push_back(a); });
  EXPECT_FALSE(request.isDone());
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(w.console().count("Device permission"), 0);
  w.frame();
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(answers, std::vector{PermissionAnswer::Denied});
  // A plain denial is not final: the same permission is asked for again below and granted.
  EXPECT_FALSE(device.hasPermission(kNotify));
  EXPECT_EQ(w.console().count(std::string("Device permission ") + kNotify + ": denied"), 1);
  // Unscripted, the user grants it; a granted permission stays granted without asking again.
  auto second = device.requestPermission(kNotify);
  w.frame();
  EXPECT_TRUE(second.granted());
  EXPECT_TRUE(device.hasPermission(kNotify));
  // This scripted denial must have no effect, because the permission is already held and the
  // request is answered from that.
  device.scriptPermission(kNotify, PermissionAnswer::Denied);
  auto third = device.requestPermission(kNotify);
  w.frame();
  EXPECT_TRUE(third.granted());
}

TEST(Device, RefusalForGoodSticksAndOtherPlatformsAreDenied) {
  engine::testing::World w;
  auto& device = w.engine().service<Device>();
  device.scriptPermission(kNotify, PermissionAnswer::DeniedDontAskAgain);
  device.scriptPermission(kNotify,
                          PermissionAnswer::Granted);  // never reached: no dialog shows again
  auto first = device.requestPermission(kNotify);
  // Both requests are made before any frame, so the refusal given to the first must also settle
  // one that was already waiting.
  auto second = device.requestPermission(kNotify);
  w.frame();
  EXPECT_EQ(first.answer(), PermissionAnswer::DeniedDontAskAgain);
  EXPECT_EQ(second.answer(), PermissionAnswer::DeniedDontAskAgain);

  // Switching platform leaves the Android-only calls usable but empty: requests are denied, the
  // SDK level is 0, the id is blank and settings do not open.
  device.setPlatform(engine::PlatformKind::IPhonePlayer);
  auto elsewhere = device.requestPermission("android.permission.CAMERA");
  w.frame();
  EXPECT_EQ(elsewhere.answer(), PermissionAnswer::Denied);
  EXPECT_EQ(device.androidSdkLevel(), 0);
  EXPECT_EQ(device.secureId(), "");
  EXPECT_FALSE(device.openSettings("android.settings.WIRELESS_SETTINGS"));
}

TEST(Device, RecordsAndLogsEveryCallInOrder) {
  engine::testing::World w;
  auto& device = w.engine().service<Device>();
  device.installPackage("com.example.other");
  device.setHasVibrator(true);
  // Only the next vibration fails, so 35 is refused and 30 works. The 0 after it is refused for
  // its length, not by the script.
  device.scriptVibrationFailures(1);
  EXPECT_FALSE(device.vibrate(35));  // scripted failure
  EXPECT_TRUE(device.vibrate(30));
  EXPECT_FALSE(device.vibrate(0));
  device.openUrl("https://example.com/app?id=1");
  EXPECT_TRUE(device.launchApp("com.example.other"));
  EXPECT_FALSE(device.launchApp("com.example.missing"));
  EXPECT_TRUE(device.openSettings("android.settings.WIRELESS_SETTINGS"));
  device.setKeepAwake(true);
  device.setTargetFrameRate(60);
  device.setTargetFrameRate(0);
  device.requestPermission(kNotify);
  // Failed calls are listed as well, with their arguments as text, so the list shows what was
  // asked and not what succeeded.
  const std::vector<DeviceCall> want = {{"vibrate", "35"},
                                        {"vibrate", "30"},
                                        {"vibrate", "0"},
                                        {"openUrl", "https://example.com/app?id=1"},
                                        {"launchApp", "com.example.other"},
                                        {"launchApp", "com.example.missing"},
                                        {"openSettings", "android.settings.WIRELESS_SETTINGS"},
                                        {"setKeepAwake", "true"},
                                        {"setTargetFrameRate", "60"},
                                        {"setTargetFrameRate", "0"},
                                        {"requestPermission", kNotify}};
  EXPECT_EQ(device.calls(), want);
  EXPECT_EQ(device.count("vibrate"), 3);
  // One console line per call, 11 in all. The count is taken before a frame runs, since the line
  // announcing a permission answer also starts with "Device " and would raise it.
  EXPECT_EQ(w.console().count("Device "), static_cast<int>(want.size()));
  EXPECT_EQ(w.console().count("Device vibrate(35) failed: vibrator error"), 1);
  EXPECT_EQ(w.console().count("Device vibrate(30)"), 1);
  EXPECT_EQ(w.console().count("Device launchApp(com.example.missing) failed"), 1);
  EXPECT_TRUE(device.keepAwake());
  // The later request for 0 was recorded but did not replace the rate of 60.
  EXPECT_EQ(device.targetFrameRate(), 60);
  device.setHasVibrator(false);
  EXPECT_FALSE(device.vibrate(35));
  // Same call as the scripted failure but another reason, so the two causes can be told apart in
  // the log.
  EXPECT_EQ(w.console().count("Device vibrate(35) failed: no vibrator"), 1);
}

TEST(Device, DefaultsAndASecureIdFixedBySeed) {
  // Two worlds with the same seed exist side by side, so equal ids come from the seed and not from
  // shared state.
  engine::testing::World a(7), b(7);
  std::string idA = a.engine().service<Device>().secureId();
  std::string idB = b.engine().service<Device>().secureId();
  EXPECT_TRUE(std::regex_match(idA, std::regex("[0-9a-f]{16}"))) << idA;
  EXPECT_EQ(idA, idB);
  engine::testing::World c(8);
  EXPECT_NE(c.engine().service<Device>().secureId(), idA);
  auto& device = c.engine().service<Device>();
  EXPECT_EQ(device.platform(), engine::PlatformKind::Android);
  EXPECT_EQ(device.androidSdkLevel(), 33);
  EXPECT_EQ(device.applicationIdentifier(), Device::kDefaultIdentifier);
  EXPECT_TRUE(device.launchApp(Device::kDefaultIdentifier));  // this app is always installed
  EXPECT_EQ(device.screenWidth(), 1080);
  EXPECT_EQ(device.screenHeight(), 1920);
  EXPECT_TRUE(device.isPortrait());
  // One bad side rejects the whole pair: the valid height of 500 is not taken either, and the old
  // size stays.
  device.setScreenSize(0, 500);
  EXPECT_EQ(device.screenWidth(), 1080);
  EXPECT_EQ(c.console().count(engine::LogLevel::Warning, "Device: screen size 0 x 500 ignored"), 1);
  // Checked last, after the id has been read. A draw for the id would shift every later random
  // number in the game.
  EXPECT_EQ(c.random().draws(), 0u);  // the id is not drawn from the game's random source
}

}  // namespace
