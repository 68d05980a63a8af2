#pragma once
// One custom remote key: before the fetch `value` holds the in-app default, after
// the import the current remote text.
#include <optional>
#include <string>

#include "engine/json/JsonFwd.h"

namespace game {

struct CustomRemoteConfig {
  std::optional<std::string> key;
  std::optional<std::string> value;

  // A member that is not a text stays none.
  static CustomRemoteConfig fromJson(const engine::Json& json) {
    CustomRemoteConfig c;
    engine::read(json, "key", c.key);
    engine::read(json, "value", c.value);
    return c;
  }
};

}  // namespace game
