#include "sdk/ump/ConsentSimulator.h"

#include "engine/json/Json.h"
#include "sdk/common/SimulationSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Device.h"
#include "engine/platform/Md5.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/common/Simulation.h"

namespace sdk::ump {

namespace {

const SettingsReader kSettings("ump");

void log(const std::string& text) {
  sdk::logEvent("ump", text);
}

}  // namespace

const char* answerName(FormAnswer answer) {
  switch (answer) {
    case FormAnswer::Consent:
      return "Consent";
    case FormAnswer::DoNotConsent:
      return "DoNotConsent";
    case FormAnswer::Dismiss:
      return "Dismiss";
  }
  return "Consent";
}

ConsentSimulator::ConsentSimulator(engine::Engine& engine) : engine_(engine) {
  int stored = engine_.service<engine::KeyValueStore>().getInt(kStatusKey, 0);
  if (stored >= 0 && stored <= 3) status_ = static_cast<ConsentStatus>(stored);
  configure(simulationSection("ump"));
}

void ConsentSimulator::configure(const engine::Json& s) {
  if (const engine::Json* g = engine::member(s, "geography")) {
    std::string name = engine::asString(g);
    if (name == "EEA")
      geography_ = Geography::EEA;
    else if (name == "NotEEA")
      geography_ = Geography::NotEEA;
    else
      kSettings.bad("geography", "EEA or NotEEA");
  }
  if (const engine::Json* a = engine::member(s, "answer")) {
    std::string name = engine::asString(a);
    bool found = false;
    for (auto answer : {FormAnswer::Consent, FormAnswer::DoNotConsent, FormAnswer::Dismiss})
      if (name == answerName(answer)) answer_ = answer, found = true;
    if (!found) kSettings.bad("answer", "Consent, DoNotConsent or Dismiss");
  }
  kSettings.range(s, "updateLatency", "", updateMin_, updateMax_);
  kSettings.range(s, "formLoadLatency", "", loadMin_, loadMax_);
  kSettings.range(s, "answerSeconds", "", answerMin_, answerMax_);
}

std::optional<FormAnswer> ConsentSimulator::storedAnswer() const {
  switch (engine_.service<engine::KeyValueStore>().getInt(kAnswerKey, 0)) {
    case 1:
      return FormAnswer::Consent;
    case 2:
      return FormAnswer::DoNotConsent;
    default:
      return std::nullopt;
  }
}

std::string ConsentSimulator::deviceHashedId() const {
  std::string id = engine::md5Hex(engine_.service<engine::Device>().secureId());
  std::transform(id.begin(), id.end(), id.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

void ConsentSimulator::setStatus(ConsentStatus status) {
  status_ = status;
  engine_.service<engine::KeyValueStore>().setInt(kStatusKey, static_cast<int>(status));
}

void ConsentSimulator::post(double seconds, std::function<void()> task) {
  engine_.mainThread().postAfter(seconds, std::move(task));
}

void ConsentSimulator::update(const ConsentRequestParameters& parameters,
                              std::function<void(std::optional<FormError>)> done) {
  engine::Json args = {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent}};
  DebugGeography debug = DebugGeography::Disabled;
  bool testDevice = false;
  if (const auto& d = parameters.consentDebugSettings) {
    args["debugGeography"] = geographyName(d->debugGeography);
    args["testDeviceHashedIds"] = d->testDeviceHashedIds;
    debug = d->debugGeography;
    testDevice = std::find(d->testDeviceHashedIds.begin(), d->testDeviceHashedIds.end(),
                           deviceHashedId()) != d->testDeviceHashedIds.end();
  }
  recorder_.record("update", std::move(args));
  if (!testDevice)
    sdk::logNote("ump",
                 "to mark this device as a test device, add its hashed id " + deviceHashedId());

  UpdateOutcome outcome;
  if (!engine_.service<engine::Reachability>().isReachable()) {
    // The request never leaves the device: the script is kept for a later update.
    outcome.error = FormError{2, "No network connection."};
    outcome.latency = 0;
  } else if (!updates_.empty()) {
    outcome = std::move(updates_.front());
    updates_.pop_front();
  }
  double latency =
      outcome.latency ? std::max(0.0, *outcome.latency) : between(updateMin_, updateMax_);
  Geography where = geography_;
  if (testDevice && debug != DebugGeography::Disabled)
    where = debug == DebugGeography::EEA ? Geography::EEA : Geography::NotEEA;
  post(latency, [outcome, where, done = std::move(done)] {
    ConsentSimulator& s = simulator();
    if (outcome.error) {
      log("consent information update failed: " + std::to_string(outcome.error->errorCode) + " " +
          outcome.error->message);
      if (done) done(outcome.error);
      return;
    }
    ConsentStatus found = where == Geography::NotEEA             ? ConsentStatus::NotRequired
                          : s.status_ == ConsentStatus::Obtained ? ConsentStatus::Obtained
                                                                 : ConsentStatus::Required;
    if (outcome.status) found = *outcome.status;
    s.setStatus(found);
    s.formAvailable_ = outcome.formAvailable.value_or(where == Geography::EEA);
    log(std::string("consent information updated: ") + statusName(found) +
        (s.formAvailable_ ? ", form available" : ", no form"));
    if (done) done(std::nullopt);
  });
}

void ConsentSimulator::loadForm(std::function<void(std::optional<FormError>)> done) {
  std::optional<FormError> error;
  if (!loadErrors_.empty()) {
    error = std::move(loadErrors_.front());
    loadErrors_.pop_front();
  }
  post(between(loadMin_, loadMax_), [error, done = std::move(done)] {
    std::optional<FormError> e = error;
    if (!e && !simulator().formAvailable_) e = FormError{3, "No available form can be built."};
    log(e ? "consent form failed to load: " + std::to_string(e->errorCode) + " " + e->message
          : std::string("consent form loaded"));
    done(e);
  });
}

void ConsentSimulator::showForm(std::function<void(std::optional<FormError>)> done) {
  if (!showErrors_.empty()) {
    FormError error = std::move(showErrors_.front());
    showErrors_.pop_front();
    post(0, [error, done = std::move(done)] {
      log("consent form failed to show: " + std::to_string(error.errorCode) + " " + error.message);
      done(error);
    });
    return;
  }
  FormAnswer answer = answer_;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  ++formsShown_;
  log("consent form shown");
  post(between(answerMin_, answerMax_), [answer, done = std::move(done)] {
    ConsentSimulator& s = simulator();
    if (answer != FormAnswer::Dismiss) {
      s.setStatus(ConsentStatus::Obtained);
      s.engine_.service<engine::KeyValueStore>().setInt(kAnswerKey,
                                                        answer == FormAnswer::Consent ? 1 : 2);
    }
    log(std::string("consent form answered: ") + answerName(answer) + ", status " +
        statusName(s.status_));
    done(std::nullopt);
  });
}

void ConsentSimulator::reset() {
  recorder_.record("reset");
  status_ = ConsentStatus::Unknown;
  formAvailable_ = false;
  auto& store = engine_.service<engine::KeyValueStore>();
  store.deleteKey(kStatusKey);
  store.deleteKey(kAnswerKey);
}

ConsentSimulator& simulator() {
  return engine::Engine::current().service<ConsentSimulator>();
}

}  // namespace sdk::ump
