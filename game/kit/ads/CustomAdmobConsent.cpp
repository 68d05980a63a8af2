// The AdMob adapter's consent form: the reachability probe, the consent information
// update, the form's load and show, each answer awaited for a limited time.
#include "game/kit/ads/CustomAdmob.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "sdk/ump/ConsentForm.h"
#include "sdk/ump/ConsentInformation.h"

namespace game {

namespace ump = sdk::ump;

void CustomAdmob::SetGDPRConsent(bool) {
  logDebug("Admob does not support SetGDPRConsent. Use build in consent popup for settings");
}

void CustomAdmob::SetCCPAConsent(bool) {
  logDebug("Admob does not support SetCCPAConsent. Use build in consent popup for settings");
}

void CustomAdmob::PauseGame() {
  engine::Engine::current().time().timeScale = 0;
}

void CustomAdmob::ResumeGame() {
  engine::Engine::current().time().timeScale = 1;
}

// Obtained means the form was completed, not that the user agreed to everything. The Get and CCPA
// variants in the class return this same answer, so none of them tells an acceptance from a
// refusal.
bool CustomAdmob::GDPRConsentWasSet() const {
  auto status = ump::ConsentInformation::getConsentStatus();
  return status == ump::ConsentStatus::Obtained || status == ump::ConsentStatus::NotRequired;
}

// The callback is stored first because every outcome, including the immediate one without a host,
// reports through OnConsentPopupClosed.
void CustomAdmob::ShowBuiltInConsentWindow(engine::Callback<> consentPopupClosed) {
  onConsentPopupClosed = std::move(consentPopupClosed);
  AdapterHost* h = host();
  if (!h) {
    OnConsentPopupClosed(std::nullopt);
    return;
  }
  auto ref = self();
  h->CheckInternetAvailability(
      [ref] {
        if (CustomAdmob* a = ref.get()) a->probeSucceeded();
      },
      [ref] {
        if (CustomAdmob* a = ref.get()) a->probeFailed();
      });
}

// Being offline closes the step without an error, so the caller is still told to go on.
void CustomAdmob::probeFailed() {
  OnConsentPopupClosed(std::nullopt);
}

void CustomAdmob::probeSucceeded() {
  // Game time stops here and starts again in OnConsentPopupClosed, so each path that follows has
  // to end there or the game stays frozen.
  engine::Engine::current().time().timeScale = 0;
  engine::console::info("==========> GDPR CONSENT");
  // With consent already settled the information update is skipped and the form opens directly,
  // which lets the player change earlier choices.
  if (GDPRConsentWasSet())
    showConsentForm();
  else
    updateConsentInformation();
}

// Gives each awaited answer its own number and starts its timer. consentSteps_ only grows, so an
// old timer cannot match a newer step. For example, the update is step 1 and is answered after 3
// seconds; the form load becomes step 2; when the timer of step 1 ends, 1 differs from 2 and
// nothing happens.
std::uint64_t CustomAdmob::awaitConsentAnswer() {
  consentStep_ = ++consentSteps_;
  startSequence(consentLimit(consentStep_));
  return consentStep_;
}

// Whichever comes first, the answer or the timer, claims the step by setting it to 0. The later
// one no longer matches and must do nothing.
bool CustomAdmob::consentAnswered(std::uint64_t step) {
  if (step != consentStep_) return false;
  consentStep_ = 0;
  return true;
}

engine::Sequence CustomAdmob::consentLimit(std::uint64_t step) {
  // Real seconds are needed because the time scale is 0 during this flow, and a wait in game time
  // would never finish.
  co_await engine::realSeconds(kConsentAnswerLimitSeconds);
  if (consentAnswered(step)) OnConsentPopupClosed(ump::FormError{4, "No answer in time."});
}

void CustomAdmob::updateConsentInformation() {
  AdapterHost* h = host();
  ump::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  ump::ConsentDebugSettings debugSettings;
  debugSettings.debugGeography = ump::DebugGeography::EEA;
  debugSettings.testDeviceHashedIds = {GetDeviceID(h && h->enableTestAllDevices)};
  parameters.consentDebugSettings = debugSettings;
  // The step starts before the request, so that even an answer given during the update call finds
  // its number already set.
  std::uint64_t step = awaitConsentAnswer();
  ump::ConsentInformation::update(parameters,
                                  [ref = self(), step](std::optional<ump::FormError> error) {
                                    CustomAdmob* a = ref.get();
                                    if (!a || !a->consentAnswered(step)) return;
                                    if (error)
                                      a->OnConsentPopupClosed(error);
                                    else
                                      a->loadConsentForm();
                                  });
}

void CustomAdmob::loadConsentForm() {
  if (!ump::ConsentInformation::isConsentFormAvailable()) {
    OnConsentPopupClosed(std::nullopt);
    return;
  }
  std::uint64_t step = awaitConsentAnswer();
  ump::ConsentForm::load([ref = self(), step](std::shared_ptr<ump::ConsentForm> form,
                                              std::optional<ump::FormError> error) {
    CustomAdmob* a = ref.get();
    if (!a || !a->consentAnswered(step)) return;
    if (error || !form) {
      // A missing form without an error is turned into a default error, so it ends as a failed
      // load.
      a->OnConsentPopupClosed(error ? error : ump::FormError{});
      return;
    }
    // The form is kept even when it is not shown now, so a later showConsentForm can open it
    // without loading.
    a->_consentForm = std::move(form);
    if (ump::ConsentInformation::getConsentStatus() == ump::ConsentStatus::Required)
      a->showConsentForm();
    else
      a->OnConsentPopupClosed(std::nullopt);
  });
}

void CustomAdmob::showConsentForm() {
  if (!_consentForm) {
    loadConsentForm();
    return;
  }
  // The local copy keeps this form alive during show, since the load started from its callback can
  // replace _consentForm.
  auto form = _consentForm;
  form->show([ref = self()](std::optional<ump::FormError> error) {
    CustomAdmob* a = ref.get();
    if (!a) return;
    if (error) {
      a->OnConsentPopupClosed(error);
      return;
    }
    a->OnConsentPopupClosed(std::nullopt);
    // A consent form can be shown only once, so another is loaded for the next opening.
    a->loadConsentForm();
  });
}

void CustomAdmob::OnConsentPopupClosed(std::optional<ump::FormError> error) {
  if (error && debug)
    engine::console::info(std::to_string(error->errorCode) + " " + error->message);
  // The time scale is restored before the callback, so the caller's code runs with game time
  // moving again. It is set to 1 whatever it was before the form.
  engine::Engine::current().time().timeScale = 1;
  onConsentPopupClosed();
}

}  // namespace game
