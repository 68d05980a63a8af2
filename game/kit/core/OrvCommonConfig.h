#pragma once
// The run-time connectivity settings. Initialize copies them from the common
// settings; remote configuration may overwrite them.
#include <string>
#include <vector>

#include "engine/core/PerEngine.h"

namespace game {

struct OrvCommonConfig {
  static constexpr const char* kDefaultCheckAddress = "https://www.google.com";

  static inline engine::PerEngine<float> MinIntervalCheckInternetConnection{5.0f};  // seconds
  // Probe addresses; remote configuration probes the first one too.
  static inline engine::PerEngine<std::vector<std::string>> DomainsCheckInternet{
      std::vector<std::string>{kDefaultCheckAddress}};
  static inline engine::PerEngine<bool> EnableNetworkReachable{false};      // master switch
  static inline engine::PerEngine<bool> EnableInternetConnection{false};    // web probes
  static inline engine::PerEngine<int> IntervalCheckInternetConnection{0};  // seconds while working
};

}  // namespace game
