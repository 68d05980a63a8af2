#pragma once
// The ads SDK's entry: request configuration and start-up. Every call is recorded
// (AdSimulator::recorder()); the start-up completion runs from the main-thread queue
// after the simulated latency, never inside initialize().
#include <functional>
#include <string>
#include <vector>

namespace sdk::admob {

enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
enum class TagForChildDirectedTreatment { Unspecified, True, False };
enum class TagForUnderAgeOfConsent { Unspecified, True, False };
const char* ratingName(MaxAdContentRating rating);      // "Unspecified", "G", ...
const char* tagName(TagForChildDirectedTreatment tag);  // "Unspecified", "True", "False"
const char* tagName(TagForUnderAgeOfConsent tag);       // same names

struct RequestConfiguration {
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
  TagForChildDirectedTreatment tagForChildDirectedTreatment =
      TagForChildDirectedTreatment::Unspecified;
  TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
  std::vector<std::string> testDeviceIds;
};

enum class AdapterState { NotReady, Ready };
const char* adapterStateName(AdapterState state);  // "NotReady", "Ready"

struct AdapterStatus {
  std::string className;
  AdapterState initializationState = AdapterState::Ready;
  std::string description;
};

struct InitializationStatus {
  std::vector<AdapterStatus> adapterStatuses;  // one per mediation adapter, in a fixed order
};

class MobileAds {
 public:
  static void setRequestConfiguration(const RequestConfiguration& configuration);
  static void setIosAppPauseOnBackground(bool on);    // recorded only: no iOS here
  static void setRaiseAdEventsOnMainThread(bool on);  // recorded; events always come there
  // Starts the SDK; `onComplete` runs once the adapters have reported (also when already started).
  static void initialize(std::function<void(const InitializationStatus&)> onComplete);
};

}  // namespace sdk::admob
