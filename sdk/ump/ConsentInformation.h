#pragma once
// The consent platform's information: an update asks whether this user must consent, and
// the status it finds (kept on the device between launches) says whether ads may be
// requested. Every call is recorded (ConsentSimulator::recorder()); answers run from the
// main-thread queue after the simulated latency, never inside the call.
#include <functional>
#include <optional>

#include "sdk/ump/ConsentRequestParameters.h"
#include "sdk/ump/FormError.h"

namespace sdk::ump {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* statusName(ConsentStatus status);  // "Unknown", "NotRequired", "Required", "Obtained"

class ConsentInformation {
 public:
  // `onUpdated` gets none, or the error (the status then stays as it was).
  static void update(const ConsentRequestParameters& parameters,
                     std::function<void(std::optional<FormError>)> onUpdated);
  static ConsentStatus getConsentStatus();  // as last found, also in an earlier launch
  static bool isConsentFormAvailable();     // false until an update in this launch finds one
  static bool canRequestAds();              // status obtained or not required
  static void reset();                      // forgets the status and what the user answered
};

}  // namespace sdk::ump
