#pragma once
// The consent form. A loaded form shows once; the user's answer comes after the simulated
// time they take, and an answer (consent or not) makes the status obtained. Completions run
// from the main-thread queue, never inside the call.
#include <functional>
#include <memory>
#include <optional>

#include "sdk/ump/FormError.h"

namespace sdk::ump {

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
  using DismissCallback = std::function<void(std::optional<FormError>)>;

  // `onLoaded` (may be empty) gets the form, or none and the error (no form available).
  static void load(LoadCallback onLoaded);
  // Shows a form only while the status is required; `onDismissed` runs when it is closed,
  // or on the next frame when no form was needed.
  static void loadAndShowConsentFormIfRequired(DismissCallback onDismissed);
  void show(DismissCallback onDismissed);  // `onDismissed` runs once the user has answered

 private:
  ConsentForm() = default;
  bool shown_ = false;
};

}  // namespace sdk::ump
