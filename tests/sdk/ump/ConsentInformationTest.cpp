/*
 * Plays the consent flow against a simulated service: an update fetches the status, a form is
 * loaded and shown if consent is required, and the user's answer changes the status. Calls return
 * at once and report through callbacks as World advances time, so the tests check both what is
 * heard and when. The status and answer live in a key-value store, which is why some tests
 * relaunch with and without a commit. Simulator settings and one-time scripts choose the region,
 * the answers and the failures.
 */
#include "sdk/ump/ConsentInformation.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "sdk/ump/ConsentForm.h"
#include "sdk/ump/ConsentSimulator.h"
#include "support/World.h"

namespace sdk::ump {
namespace {

// Flattens an optional error into one comparable string: FormError{2, "No internet."} gives "2 No
// internet." and no error gives "none".
std::string describe(const std::optional<FormError>& e) {
  return e ? std::to_string(e->errorCode) + " " + e->message : "none";
}

// The EEA, a consenting user and fixed latencies, so nothing is left to settings or chance.
void pinSimulator() {
  // Called right after a World is created and again after a relaunch, before any consent call.
  // With these values a full run takes 0.5 + 0.25 + 3 = 3.75 s, which is why the tests advance by
  // 4 to get past the answer.
  simulator().setGeography(Geography::EEA);
  simulator().setFormAnswer(FormAnswer::Consent);
  simulator().setUpdateLatency(0.5);
  simulator().setFormLoadLatency(0.25);
  simulator().setAnswerSeconds(3);
}

// One launch of the consent step: update, then show the form if required.
struct ConsentStep {
  // Callback results in the order they arrive, such as "updated none Required" and then "dismissed
  // none".
  std::vector<std::string> heard;
  void run() {
    // Both callbacks hold this, so the step must stay alive and in place until the last one has
    // run.
    ConsentInformation::update({}, [this](std::optional<FormError> e) {
      heard.push_back("updated " + describe(e) + " " +
                      statusName(ConsentInformation::getConsentStatus()));
      // Started from inside the update's callback, because whether a form is required is known
      // only once the update has ended.
      ConsentForm::loadAndShowConsentFormIfRequired(
          [this](std::optional<FormError> e2) { heard.push_back("dismissed " + describe(e2)); });
    });
  }
};

TEST(Consent, RequiredInTheEeaOnceThenObtainedAndNotAskedAfterARelaunch) {
  engine::testing::World w;
  pinSimulator();
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Unknown);
  ConsentStep step;
  step.run();
  EXPECT_TRUE(step.heard.empty());
  w.frame();
  EXPECT_TRUE(step.heard.empty());
  w.advance(0.5);
  EXPECT_EQ(step.heard, std::vector<std::string>{"updated none Required"});
  EXPECT_TRUE(ConsentInformation::isConsentFormAvailable());
  EXPECT_FALSE(ConsentInformation::canRequestAds());
  // The form load began at about 0.5 s and takes 0.25 s, so the form is up by now. Its 3 s of
  // reading end at about 3.75 s: the next advance stops just short of that and the one after it
  // passes it.
  w.advance(0.3);
  EXPECT_EQ(simulator().formsShown(), 1);
  w.advance(2.9);
  EXPECT_EQ(step.heard.size(), 1u);  // the user is still reading
  w.advance(0.2);
  EXPECT_EQ(step.heard.back(), "dismissed none");
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(ConsentInformation::canRequestAds());
  EXPECT_EQ(simulator().storedAnswer(), FormAnswer::Consent);

  w.engine().pause(true);  // the store commits
  w.relaunch();
  pinSimulator();
  // Read before any update in this run, so the status can only come from the store.
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(ConsentInformation::canRequestAds());
  ConsentStep again;
  again.run();
  w.advance(1);
  // With consent already obtained the dismissed callback still comes, without an error and without
  // a form. One second is enough, since nobody has to answer.
  EXPECT_EQ(again.heard, (std::vector<std::string>{"updated none Obtained", "dismissed none"}));
  EXPECT_EQ(simulator().formsShown(), 0);
}

TEST(Consent, AnswerLostInAKillBeforeACommitIsAskedAgain) {
  engine::testing::World w;
  pinSimulator();
  ConsentStep step;
  step.run();
  w.advance(4);
  ASSERT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Obtained);
  // No pause came before this relaunch, so the answer was never committed and the status starts
  // again at Unknown.
  w.relaunch();
  pinSimulator();
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Unknown);
  ConsentStep again;
  again.run();
  w.advance(4);
  // The form count starts over with a relaunch, so this one form belongs to the second run.
  EXPECT_EQ(simulator().formsShown(), 1);
}

TEST(Consent, GeographyDebugSettingsAndScriptsDecideTheStatus) {
  struct Row {
    const char* name;
    Geography geography;
    std::optional<DebugGeography> debug;  // with this device's hashed id
    bool listed;                          // the device's id is in the list
    // Status forced on the update; when empty, the region decides.
    std::optional<ConsentStatus> scripted;
    ConsentStatus expected;
    // Whether a form is available. In these rows it follows the region in force, not the status:
    // "scripted obtained" in the EEA still has a form.
    bool form;
  } rows[] = {
      {"eea", Geography::EEA, {}, false, {}, ConsentStatus::Required, true},
      {"not eea", Geography::NotEEA, {}, false, {}, ConsentStatus::NotRequired, false},
      {"debug eea on a test device",
       Geography::NotEEA,
       DebugGeography::EEA,
       true,
       {},
       ConsentStatus::Required,
       true},
      {"debug eea elsewhere",
       Geography::NotEEA,
       DebugGeography::EEA,
       false,
       {},
       ConsentStatus::NotRequired,
       false},
      {"debug not eea",
       Geography::EEA,
       DebugGeography::NotEEA,
       true,
       {},
       ConsentStatus::NotRequired,
       false},
      {"debug disabled",
       Geography::EEA,
       DebugGeography::Disabled,
       true,
       {},
       ConsentStatus::Required,
       true},
      {"scripted obtained",
       Geography::EEA,
       {},
       false,
       ConsentStatus::Obtained,
       ConsentStatus::Obtained,
       true},
      {"scripted unknown",
       Geography::NotEEA,
       {},
       false,
       ConsentStatus::Unknown,
       ConsentStatus::Unknown,
       false},
  };
  for (const Row& r : rows) {
    // A new World for each row, so that no status or script carries over to the next.
    engine::testing::World w;
    pinSimulator();
    simulator().setGeography(r.geography);
    if (r.scripted) simulator().scriptUpdate({.status = r.scripted});
    ConsentRequestParameters params;
    // "0000" cannot match the device's id, which has 32 characters, so the debug geography must
    // then be ignored.
    if (r.debug)
      params.consentDebugSettings =
          ConsentDebugSettings{*r.debug, {r.listed ? simulator().deviceHashedId() : "0000"}};
    ConsentInformation::update(params, nullptr);
    w.advance(0.6);
    EXPECT_EQ(ConsentInformation::getConsentStatus(), r.expected) << r.name;
    EXPECT_EQ(ConsentInformation::isConsentFormAvailable(), r.form) << r.name;
  }
}

TEST(Consent, ScriptedFailuresArriveWithCodeAndMessage) {
  engine::testing::World w;
  pinSimulator();
  std::vector<std::string> heard;
  simulator().scriptUpdate({.error = FormError{2, "No internet."}});
  ConsentInformation::update({}, [&](auto e) { heard.push_back("update " + describe(e)); });
  w.advance(0.6);
  EXPECT_EQ(heard, std::vector<std::string>{"update 2 No internet."});
  // A failed update leaves the status as it was.
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Unknown);

  // No form exists before an update finds one.
  ConsentForm::load([&](auto form, auto e) {
    heard.push_back(std::string(form ? "form " : "no form ") + describe(e));
  });
  w.advance(0.3);
  EXPECT_EQ(heard.back(), "no form 3 No available form can be built.");

  // The scripted error was used up by the first update, so this one succeeds and makes a form
  // available. The load and show errors below also apply once.
  ConsentInformation::update({}, nullptr);
  w.advance(0.6);
  simulator().scriptFormLoadError({1, "Internal error."});
  ConsentForm::load([&](auto form, auto e) {
    heard.push_back(std::string(form ? "form " : "no form ") + describe(e));
  });
  w.advance(0.3);
  EXPECT_EQ(heard.back(), "no form 1 Internal error.");

  // Kept beyond the load callback because the same form is shown twice below.
  std::shared_ptr<ConsentForm> form;
  ConsentForm::load([&](auto f, auto) { form = f; });
  w.advance(0.3);
  ASSERT_TRUE(form);
  simulator().scriptFormShowError({4, "Timed out."});
  form->show([&](auto e) { heard.push_back("show " + describe(e)); });
  // show reports through its callback on the next frame, even when it fails, so the last entry is
  // still the load error.
  EXPECT_EQ(heard.back(), "no form 1 Internal error.");
  w.frame();
  EXPECT_EQ(heard.back(), "show 4 Timed out.");
  // The failed attempt already used up the form, so a second show is refused with a different
  // error.
  form->show([&](auto e) { heard.push_back("show " + describe(e)); });
  w.frame();
  EXPECT_EQ(heard.back(), "show 3 The consent form has already been shown.");
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Required);
}

TEST(Consent, ADismissedFormLeavesConsentRequiredAndResetForgetsIt) {
  engine::testing::World w;
  pinSimulator();
  // Scripted answers are taken in order and go before the pinned Consent: the first form is
  // dismissed, the second refused.
  simulator().scriptFormAnswer(FormAnswer::Dismiss);
  simulator().scriptFormAnswer(FormAnswer::DoNotConsent);
  ConsentStep first;
  first.run();
  w.advance(4);
  EXPECT_EQ(first.heard.back(), "dismissed none");
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Required);
  // The status is still Required, so this shows a second form without another update. The callback
  // may be null.
  ConsentForm::loadAndShowConsentFormIfRequired(nullptr);
  w.advance(4);
  EXPECT_EQ(simulator().formsShown(), 2);
  EXPECT_EQ(ConsentInformation::getConsentStatus(),
            ConsentStatus::Obtained);  // a refusal is an answer
  EXPECT_EQ(simulator().storedAnswer(), FormAnswer::DoNotConsent);

  ConsentInformation::reset();
  EXPECT_EQ(ConsentInformation::getConsentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(ConsentInformation::canRequestAds());
  // Reset also removes the stored status, not just the value in memory.
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has(ConsentSimulator::kStatusKey));
  EXPECT_EQ(simulator().recorder().names(),
            (std::vector<std::string>{"update", "form.loadAndShowIfRequired",
                                      "form.loadAndShowIfRequired", "reset"}));
}

TEST(Consent, RecordsTheRequestParameters) {
  engine::testing::World w;
  pinSimulator();
  ConsentRequestParameters params;
  params.tagForUnderAgeOfConsent = false;
  params.consentDebugSettings = ConsentDebugSettings{DebugGeography::EEA, {"ABCDEF"}};
  ConsentInformation::update(params, nullptr);
  // The call is recorded as soon as it is made, so no time has to pass before its arguments are
  // read.
  ASSERT_EQ(simulator().recorder().calls().size(), 1u);
  EXPECT_EQ(
      engine::dump(simulator().recorder().calls()[0].args),
      R"({"tagForUnderAgeOfConsent":false,"debugGeography":"EEA","testDeviceHashedIds":["ABCDEF"]})");
  std::string id = simulator().deviceHashedId();
  // The id is 32 uppercase hexadecimal digits.
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

}  // namespace
}  // namespace sdk::ump
