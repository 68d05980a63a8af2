/*
 * Simulates a device in memory: requests change fields, are logged and join a call list, and
 * nothing here drives real hardware. Each request goes through `record`, with a failure text when
 * it is refused, so a test can read back what the game asked for. Permission requests work in two
 * stages: the call is recorded at once, while `decide` picks the answer in a job posted to the
 * engine's main thread and writes it into state shared with the returned `PermissionRequest`.
 */
#include "engine/platform/Device.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

const char* platformName(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::Android:
      return "Android";
    case PlatformKind::IPhonePlayer:
      return "IPhonePlayer";
    case PlatformKind::Editor:
      return "Editor";
  }
  return "Android";
}

const char* permissionAnswerName(PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::Granted:
      return "granted";
    case PermissionAnswer::Denied:
      return "denied";
    case PermissionAnswer::DeniedDontAskAgain:
      return "denied, don't ask again";
  }
  return "denied";
}

Device::Device(Engine& engine) : engine_(engine) {
  // A fixed id per seed: the same run reports the same device, without drawing from Random.
  std::uint64_t z = engine.options().seed + 0x9e3779b97f4a7c15ULL;
  // Shift-xor and multiply rounds in the SplitMix64 manner spread the seed's bits over the whole
  // word, so neighbouring seeds give ids that look unrelated. The type is unsigned, so overflow
  // wraps by definition.
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  char buf[17];
  // Zero padding keeps small values at 16 digits, which with the terminator fill `buf` exactly.
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(z));
  secureId_ = buf;
}

// Returns a reference, so the off-Android case needs a string that outlives the call. The stored
// id survives a platform switch and shows again once the platform is back to Android.
const std::string& Device::secureId() const {
  static const std::string kNone;
  return isAndroid() ? secureId_ : kNone;
}

void Device::setScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    console::warning("Device: screen size " + std::to_string(width) + " x " +
                     std::to_string(height) + " ignored; it stays " + std::to_string(screenWidth_) +
                     " x " + std::to_string(screenHeight_));
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

void Device::record(std::string_view name, std::string argument, std::string_view failure) {
  std::string line = "Device ";
  line.append(name).append("(").append(argument).append(")");
  if (!failure.empty()) line.append(" failed: ").append(failure);
  // `line` already holds a copy of `argument`, so it can be moved here. The failure text is not
  // stored, so `count` includes refused calls.
  calls_.push_back({std::string(name), std::move(argument)});
  engine_.console().info(line);
}

int Device::count(std::string_view name) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.name == name) ++n;
  return n;
}

void Device::scriptPermission(std::string_view permission, PermissionAnswer answer) {
  auto it = scripted_.find(permission);
  if (it == scripted_.end())
    it = scripted_.emplace(std::string(permission), std::deque<PermissionAnswer>{}).first;
  it->second.push_back(answer);
}

bool Device::hasPermission(std::string_view permission) const {
  return granted_.count(permission) > 0;
}

// Runs with the posted job, not at the request, so it sees grants made in between. With Granted
// then Denied scripted, two requests in a row both get Granted, and Denied stays queued.
PermissionAnswer Device::decide(const std::string& permission) {
  if (!isAndroid()) return PermissionAnswer::Denied;
  // No dialog is shown for a permission already granted or refused for good.
  if (granted_.count(permission)) return PermissionAnswer::Granted;
  if (dontAskAgain_.count(permission)) return PermissionAnswer::DeniedDontAskAgain;
  PermissionAnswer answer = defaultAnswer_;
  auto it = scripted_.find(permission);
  // A used-up queue stays in the map, hence the check for empty before `front`.
  if (it != scripted_.end() && !it->second.empty()) {
    answer = it->second.front();
    it->second.pop_front();
  }
  if (answer == PermissionAnswer::Granted) granted_.insert(permission);
  if (answer == PermissionAnswer::DeniedDontAskAgain) dontAskAgain_.insert(permission);
  return answer;
}

PermissionRequest Device::requestPermission(std::string_view permission,
                                            std::function<void(PermissionAnswer)> onAnswer) {
  record("requestPermission", std::string(permission));
  PermissionRequest request;
  // The job shares ownership of the state, so the answer has a place even if the caller dropped
  // the request. It also uses `this`, so the device must outlive the job.
  engine_.mainThread().post([this, state = request.state_, name = std::string(permission),
                             onAnswer = std::move(onAnswer)] {
    PermissionAnswer answer = decide(name);
    // Stored before `onAnswer` runs, so a callback that checks the request finds it done.
    state->answer = answer;
    engine_.console().info("Device permission " + name + ": " + permissionAnswerName(answer));
    if (onAnswer) onAnswer(answer);
  });
  return request;
}

bool Device::launchApp(std::string_view packageName) {
  std::string arg(packageName);
  if (!isAndroid()) {
    record("launchApp", arg, "not on Android");
    return false;
  }
  if (packageName != identifier_ && !installed_.count(packageName)) {
    record("launchApp", arg, "no launch intent for this package");
    return false;
  }
  record("launchApp", arg);
  return true;
}

bool Device::openSettings(std::string_view action) {
  if (!isAndroid()) {
    record("openSettings", std::string(action), "not on Android");
    return false;
  }
  record("openSettings", std::string(action));
  return true;
}

bool Device::vibrate(std::int64_t milliseconds) {
  std::string arg = std::to_string(milliseconds);
  if (milliseconds <= 0) {
    record("vibrate", arg, "duration must be above 0 ms");
    return false;
  }
  if (!hasVibrator_) {
    record("vibrate", arg, "no vibrator");
    return false;
  }
  // A scripted failure is used up only by a call that passed the checks above: with one scripted,
  // `vibrate(0)` leaves it and `vibrate(35)` takes it.
  if (vibrationFailures_ > 0) {
    --vibrationFailures_;
    record("vibrate", arg, "vibrator error");
    return false;
  }
  record("vibrate", arg);
  return true;
}

void Device::openUrl(std::string_view url) {
  record("openUrl", std::string(url));
}

void Device::setKeepAwake(bool on) {
  record("setKeepAwake", on ? "true" : "false");
  keepAwake_ = on;
}

void Device::setTargetFrameRate(int fps) {
  if (fps < 1) {
    record("setTargetFrameRate", std::to_string(fps),
           "below 1; it stays " + std::to_string(targetFrameRate_));
    return;
  }
  record("setTargetFrameRate", std::to_string(fps));
  targetFrameRate_ = fps;
}

}  // namespace engine
