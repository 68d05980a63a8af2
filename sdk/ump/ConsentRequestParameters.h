#pragma once
// What a consent-information update sends. The debug geography applies only on a device
// whose hashed id is in the list (the upper-case MD5 of its secure id).
#include <optional>
#include <string>
#include <vector>

namespace sdk::ump {

enum class DebugGeography { Disabled, EEA, NotEEA };
const char* geographyName(DebugGeography geography);  // "Disabled", "EEA", "NotEEA"

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> consentDebugSettings;  // none: no debug settings
};

}  // namespace sdk::ump
