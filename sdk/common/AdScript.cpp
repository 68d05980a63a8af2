/*
 * Holds the parts of the ad simulators that don't depend on a network's types: the table of
 * per-format defaults, and thin wrappers over the engine's reachability, random source and
 * main-thread queue, which the AdScript template calls.
 */
#include "sdk/common/AdScript.h"

#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"

namespace sdk {

namespace {

struct FormatRow {
  const char* name;
  AdFormatDefaults defaults;
};

// Members not named in a row keep the AdRates defaults: "banner" raises the fill rate from 0.85 to
// 0.9 but still takes 1 to 2 seconds to load.
const FormatRow kFormats[] = {
    {"banner", {{.fillRate = 0.9}, 0.0002, 0.0015}},
    {"interstitial",
     {{.showFailRate = 0.02, .clickRate = 0.05, .onScreenMin = 4, .onScreenMax = 8}, 0.003, 0.015}},
    {"rewarded",
     {{.showFailRate = 0.02,
       .clickRate = 0.03,
       .rewardRate = 0.95,
       .onScreenMin = 15,
       .onScreenMax = 30},
      0.008,
      0.03}},
    {"appOpen",
     {{.showFailRate = 0.02, .clickRate = 0.03, .onScreenMin = 3, .onScreenMax = 6}, 0.002, 0.01}},
    {"native", {{}, 0.0005, 0.003}},
};

}  // namespace

AdFormatDefaults adFormatDefaults(std::string_view format) {
  for (const auto& row : kFormats)
    if (format == row.name) return row.defaults;
  return {};
}

bool deviceOffline(engine::Engine& engine) {
  return !engine.service<engine::Reachability>().isReachable();
}

int drawIndex(engine::Engine& engine, int count) {
  return engine.random().range(0, count);
}

void postTask(engine::Engine& engine, double seconds, std::function<void()> task) {
  engine.mainThread().postAfter(seconds, std::move(task));
}

}  // namespace sdk
