#pragma once
// Makes the bridge's objects, once per process, under a persistent parent: the ad
// controllers, the analytics and attribution relays (with the token table), the level
// counters and the consent gate.
#include "engine/core/SceneObject.h"

namespace game {

struct MonetisationBridge {
  static constexpr const char* kTokenTableAsset = "AdjustEventToken.csv";

  // Builds them under `parent`; a second call in the same process makes nothing and
  // answers false.
  static bool build(engine::SceneObject& parent);
};

}  // namespace game
