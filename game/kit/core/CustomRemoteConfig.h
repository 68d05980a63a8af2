#pragma once
// One custom remote key: before the fetch `value` holds the in-app default, after
// the import the current remote text.
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace game {

struct CustomRemoteConfig {
  std::optional<std::string> key;
  std::optional<std::string> value;

  // A member that is not a text stays none.
  static CustomRemoteConfig fromJson(const engine::Json& json) {
    CustomRemoteConfig c;
    if (const auto* k = engine::member(json, "key"); k && k->is_string())
      c.key = engine::asString(k);
    if (const auto* v = engine::member(json, "value"); v && v->is_string())
      c.value = engine::asString(v);
    return c;
  }
};

}  // namespace game
