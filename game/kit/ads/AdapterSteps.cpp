#include "game/kit/ads/AdapterSteps.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Rounding.h"
#include "game/kit/ads/DeviceUtility.h"
#include "game/kit/core/OrvCommon.h"

namespace game::adapter {

float now() {
  return static_cast<float>(engine::Engine::current().time().realtimeSinceStartup());
}

std::int32_t millisSince(float stamp, float now) {
  if (stamp < 0) return 0;
  return engine::floatToIntSaturating((now - stamp) * 1000.0f);
}

AdEventData step(const char* network, std::string action, const std::string& unit,
                 std::optional<std::string> source) {
  AdEventData d;
  d.AdPlatForm = network;
  d.AdAction = std::move(action);
  d.AdUnitName = unit;
  d.AdSource = std::move(source);
  return d;
}

bool online() {
  return OrvCommon::Instance().IsInternetAvailability();
}

std::string testDeviceId(bool enableTestAllDevice) {
  return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : std::string();
}

float backOff(float constant, std::int32_t count, float unit) {
  return constant + unit * static_cast<float>(1 << std::min<std::int32_t>(6, count));
}

}  // namespace game::adapter
