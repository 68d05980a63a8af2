#pragma once
// What the simulated consent platform answers (engine.service<ConsentSimulator>(), or
// simulator() for the current engine), and the record of every call.
//
// An update finds the status from the geography: in the EEA consent is required unless it
// was obtained before; elsewhere it is not required. The request's debug geography replaces
// the simulator's on a test device. The status, once found, is kept in the device's key-value
// store (written, not committed: the store commits on pause and quit), so a later launch
// starts with it and is not asked again. Scripted outcomes come first; without them the
// program's settings ("ump" section of sdk/simulation.json) or the defaults below decide.
// Latencies with a range are drawn from the engine's random source. While
// engine::Reachability reports no network, an update fails on the next frame with error 2,
// draws nothing and leaves the scripted outcomes for a later update.
#include <deque>
#include <optional>
#include <string>

#include "engine/json/JsonFwd.h"
#include "sdk/common/Recorder.h"
#include "sdk/ump/ConsentInformation.h"

namespace engine {
class Engine;
}

namespace sdk::ump {

enum class Geography { EEA, NotEEA };
enum class FormAnswer { Consent, DoNotConsent, Dismiss };  // Dismiss leaves the status as it was
const char* answerName(FormAnswer answer);                 // "Consent", "DoNotConsent", "Dismiss"

struct UpdateOutcome {
  std::optional<FormError> error;       // the update fails with it
  std::optional<ConsentStatus> status;  // found instead of the geography's
  std::optional<bool> formAvailable;    // instead of "a form exists where consent applies"
  std::optional<double> latency;        // real seconds
};

class ConsentSimulator {
 public:
  static constexpr const char* kStatusKey = "sdk.ump.consentStatus";
  static constexpr const char* kAnswerKey = "sdk.ump.consentAnswer";  // 1 consent, 2 not

  explicit ConsentSimulator(engine::Engine& engine);

  // Reads a settings section ({"geography": "EEA" | "NotEEA", "answer": "Consent" |
  // "DoNotConsent" | "Dismiss", "updateLatency", "formLoadLatency", "answerSeconds": a
  // number or [min, max]}); a bad member keeps its default, with one console warning.
  void configure(const engine::Json& section);

  // Scripting (tests)
  void setGeography(Geography geography) { geography_ = geography; }
  void scriptUpdate(UpdateOutcome outcome) { updates_.push_back(std::move(outcome)); }
  void setFormAnswer(FormAnswer answer) { answer_ = answer; }  // for unscripted forms
  void scriptFormAnswer(FormAnswer answer) { answers_.push_back(answer); }
  void scriptFormLoadError(FormError error) { loadErrors_.push_back(std::move(error)); }
  void scriptFormShowError(FormError error) { showErrors_.push_back(std::move(error)); }
  void setUpdateLatency(double seconds) { updateMin_ = updateMax_ = seconds; }
  void setFormLoadLatency(double seconds) { loadMin_ = loadMax_ = seconds; }
  void setAnswerSeconds(double seconds) { answerMin_ = answerMax_ = seconds; }

  // What happened (tests)
  int formsShown() const { return formsShown_; }
  std::optional<FormAnswer> storedAnswer()
      const;                           // the last consent or refusal, kept on the device
  std::string deviceHashedId() const;  // this device's id for test-device lists
  Recorder& recorder() { return recorder_; }

  // Used by the platform's classes
  ConsentStatus status() const { return status_; }
  bool formAvailable() const { return formAvailable_; }
  void update(const ConsentRequestParameters& parameters,
              std::function<void(std::optional<FormError>)> done);
  void loadForm(std::function<void(std::optional<FormError>)> done);  // done(none): a form
  void showForm(std::function<void(std::optional<FormError>)> done);
  void reset();
  void post(double seconds, std::function<void()> task);

 private:
  void setStatus(ConsentStatus status);

  engine::Engine& engine_;
  Recorder recorder_{"ump"};
  Geography geography_ = Geography::EEA;
  FormAnswer answer_ = FormAnswer::Consent;
  double updateMin_ = 0.3, updateMax_ = 0.8;
  double loadMin_ = 0.2, loadMax_ = 0.5;
  double answerMin_ = 2.0, answerMax_ = 4.0;
  std::deque<UpdateOutcome> updates_;
  std::deque<FormAnswer> answers_;
  std::deque<FormError> loadErrors_, showErrors_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool formAvailable_ = false;
  int formsShown_ = 0;
};

ConsentSimulator& simulator();  // the current engine's

}  // namespace sdk::ump
