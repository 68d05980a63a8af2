#pragma once
// The device (engine.service<Device>()): what it is, and what the game asks of it.
// Every request below "Calls" is recorded as {name, argument} and logged with one
// console info line "Device <name>(<argument>)", plus the outcome when it failed.
// Reading the set-up (identifier, platform, screen, ...) is not a call.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class PlatformKind { Android, IPhonePlayer, Editor };
const char* platformName(PlatformKind kind);  // "Android", "IPhonePlayer", "Editor"

enum class PermissionAnswer { Granted, Denied, DeniedDontAskAgain };
// "granted", "denied", "denied, don't ask again"
const char* permissionAnswerName(PermissionAnswer answer);

// A pending permission request; sequences can co_await it (done once answered).
class PermissionRequest {
 public:
  bool isDone() const { return state_ && state_->answer.has_value(); }
  std::optional<PermissionAnswer> answer() const { return state_ ? state_->answer : std::nullopt; }
  bool granted() const { return answer() == PermissionAnswer::Granted; }

 private:
  friend class Device;
  struct State {
    std::optional<PermissionAnswer> answer;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct DeviceCall {
  std::string name;      // the call, e.g. "vibrate"
  std::string argument;  // its argument as text, e.g. "35"
  bool operator==(const DeviceCall&) const = default;
};

class Device {
 public:
  static constexpr const char* kDefaultIdentifier = "com.example.surpriseeggs";

  explicit Device(Engine& engine);

  // Set-up (defaults: the identifier above, Android with SDK level 33, a secure id
  // derived from the engine seed, a 1080 x 1920 portrait screen, a vibrator).
  const std::string& applicationIdentifier() const { return identifier_; }
  void setApplicationIdentifier(std::string id) { identifier_ = std::move(id); }
  PlatformKind platform() const { return platform_; }
  void setPlatform(PlatformKind kind) { platform_ = kind; }
  bool isAndroid() const { return platform_ == PlatformKind::Android; }
  int androidSdkLevel() const { return isAndroid() ? sdkLevel_ : 0; }  // 0 off Android
  void setAndroidSdkLevel(int level) { sdkLevel_ = level; }
  // The Android secure id, 16 lower-case hex digits; "" off Android.
  const std::string& secureId() const;
  void setSecureId(std::string id) { secureId_ = std::move(id); }
  int screenWidth() const { return screenWidth_; }    // pixels
  int screenHeight() const { return screenHeight_; }  // pixels
  bool isPortrait() const { return screenHeight_ >= screenWidth_; }
  void setScreenSize(int width, int height);  // both above 0, else one warning and kept
  void setHasVibrator(bool has) { hasVibrator_ = has; }
  // Another app that launchApp can start (this app always can).
  void installPackage(std::string packageName) { installed_.insert(std::move(packageName)); }

  // Calls
  // Asks for a runtime permission; the answer comes at step 1 of a later frame (never
  // inside this call), then onAnswer runs. Granted and "don't ask again" stick, as on
  // Android; off Android every request is denied.
  PermissionRequest requestPermission(std::string_view permission,
                                      std::function<void(PermissionAnswer)> onAnswer = {});
  bool hasPermission(std::string_view permission) const;  // granted so far (not a call)
  // Starts the package's launch intent; false when it is not installed or off Android.
  bool launchApp(std::string_view packageName);
  // Starts a settings intent such as "android.settings.WIRELESS_SETTINGS"; false off Android.
  bool openSettings(std::string_view action);
  // False when it fails: no vibrator, a scripted failure, or a duration of 0 ms or less.
  bool vibrate(std::int64_t milliseconds);
  void openUrl(std::string_view url);  // recorded only: nothing is opened
  void setKeepAwake(bool on);          // screen never sleeps while on
  bool keepAwake() const { return keepAwake_; }
  void setTargetFrameRate(int fps);  // frames per second, 60 by default; below 1 is ignored
  int targetFrameRate() const { return targetFrameRate_; }

  // Scripting (tests)
  // The next request of that permission gets this answer (queued per permission).
  void scriptPermission(std::string_view permission, PermissionAnswer answer);
  // The answer to unscripted requests; Granted at first.
  void setDefaultPermissionAnswer(PermissionAnswer answer) { defaultAnswer_ = answer; }
  // The next `count` vibrations fail.
  void scriptVibrationFailures(int count) { vibrationFailures_ += count > 0 ? count : 0; }

  // The record of calls, in order.
  const std::vector<DeviceCall>& calls() const { return calls_; }
  int count(std::string_view name) const;  // calls of that name
  void clearCalls() { calls_.clear(); }

 private:
  void record(std::string_view name, std::string argument, std::string_view failure = {});
  PermissionAnswer decide(const std::string& permission);

  Engine& engine_;
  std::string identifier_ = kDefaultIdentifier;
  PlatformKind platform_ = PlatformKind::Android;
  int sdkLevel_ = 33;
  std::string secureId_;
  int screenWidth_ = 1080, screenHeight_ = 1920;
  bool hasVibrator_ = true;
  int vibrationFailures_ = 0;
  bool keepAwake_ = false;
  int targetFrameRate_ = 60;
  std::set<std::string, std::less<>> installed_;
  std::set<std::string, std::less<>> granted_, dontAskAgain_;
  std::map<std::string, std::deque<PermissionAnswer>, std::less<>> scripted_;
  PermissionAnswer defaultAnswer_ = PermissionAnswer::Granted;
  std::vector<DeviceCall> calls_;
};

}  // namespace engine
