#pragma once
// One attribution token entry: the analytics event name and its Adjust tokens.
#include <string>
#include <utility>

#include "engine/json/JsonFwd.h"

namespace game {

struct CustomAdjustEvent {
  CustomAdjustEvent() = default;
  CustomAdjustEvent(std::string eventName, std::string androidToken, std::string iosToken)
      : eventName(std::move(eventName)),
        androidToken(std::move(androidToken)),
        iosToken(std::move(iosToken)) {}

  std::string eventName;
  std::string androidToken;  // used on every platform
  std::string iosToken;      // not read

  static CustomAdjustEvent fromJson(const engine::Json& json) {
    CustomAdjustEvent e;
    engine::read(json, "eventName", e.eventName);
    engine::read(json, "androidToken", e.androidToken);
    engine::read(json, "iosToken", e.iosToken);
    return e;
  }
};

}  // namespace game
