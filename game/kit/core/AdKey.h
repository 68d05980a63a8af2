#pragma once
// One network's ad unit ids from remote configuration (JSON named by the members).
#include <string>

#include "engine/json/JsonFwd.h"

namespace game {

struct AdKey {
  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;
  std::string app_open_id;
  std::string native_id;
  std::string mrec_id;

  // Members the JSON leaves out stay empty.
  static AdKey fromJson(const engine::Json& json);
};

inline AdKey AdKey::fromJson(const engine::Json& json) {
  AdKey k;
  engine::read(json, "banner_id", k.banner_id);
  engine::read(json, "interstitial_id", k.interstitial_id);
  engine::read(json, "rewarded_id", k.rewarded_id);
  engine::read(json, "app_open_id", k.app_open_id);
  engine::read(json, "native_id", k.native_id);
  engine::read(json, "mrec_id", k.mrec_id);
  return k;
}

}  // namespace game
