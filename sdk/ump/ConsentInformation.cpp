#include "sdk/ump/ConsentInformation.h"

#include "sdk/ump/ConsentSimulator.h"

namespace sdk::ump {

const char* statusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  return "Unknown";
}

const char* geographyName(DebugGeography geography) {
  switch (geography) {
    case DebugGeography::Disabled:
      return "Disabled";
    case DebugGeography::EEA:
      return "EEA";
    case DebugGeography::NotEEA:
      return "NotEEA";
  }
  return "Disabled";
}

void ConsentInformation::update(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<FormError>)> onUpdated) {
  simulator().update(parameters, std::move(onUpdated));
}

ConsentStatus ConsentInformation::getConsentStatus() {
  return simulator().status();
}

bool ConsentInformation::isConsentFormAvailable() {
  return simulator().formAvailable();
}

bool ConsentInformation::canRequestAds() {
  ConsentStatus s = simulator().status();
  return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

void ConsentInformation::reset() {
  simulator().reset();
}

}  // namespace sdk::ump
