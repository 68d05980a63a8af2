#include "sdk/ump/ConsentForm.h"

#include "sdk/ump/ConsentSimulator.h"

namespace sdk::ump {

void ConsentForm::load(LoadCallback onLoaded) {
  simulator().recorder().record("form.load");
  simulator().loadForm([onLoaded = std::move(onLoaded)](std::optional<FormError> error) {
    if (!onLoaded) return;
    if (error)
      onLoaded(nullptr, std::move(error));
    else
      onLoaded(std::shared_ptr<ConsentForm>(new ConsentForm()), std::nullopt);
  });
}

void ConsentForm::loadAndShowConsentFormIfRequired(DismissCallback onDismissed) {
  ConsentSimulator& sim = simulator();
  sim.recorder().record("form.loadAndShowIfRequired");
  auto done = [onDismissed = std::move(onDismissed)](std::optional<FormError> error) {
    if (onDismissed) onDismissed(std::move(error));
  };
  if (sim.status() != ConsentStatus::Required) {
    sim.post(0, [done] { done(std::nullopt); });
    return;
  }
  sim.loadForm([done](std::optional<FormError> error) {
    if (error)
      done(std::move(error));
    else
      simulator().showForm(done);
  });
}

void ConsentForm::show(DismissCallback onDismissed) {
  ConsentSimulator& sim = simulator();
  sim.recorder().record("form.show");
  auto done = [onDismissed = std::move(onDismissed)](std::optional<FormError> error) {
    if (onDismissed) onDismissed(std::move(error));
  };
  if (shown_) {
    sim.post(0, [done] { done(FormError{3, "The consent form has already been shown."}); });
    return;
  }
  shown_ = true;
  sim.showForm(done);
}

}  // namespace sdk::ump
