/*
 * Runs the consent gate as sequences and callbacks that race to one exit. start schedules initUMP,
 * which pings the network, asks the consent platform for an update and, if ads may not be
 * requested yet, starts the sequence that stops game time. A failed ping, an answer that needs no
 * form, the form's end and the time limit all lead to doneUMP, which acts for the first and
 * ignores the rest. The two stored handles let it cancel a pause or limit still waiting.
 */
#include "game/monetisation/GDPRScript.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "game/kit/ads/DeviceUtility.h"
#include "game/persistence/SaveGame.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/ump/ConsentForm.h"
#include "sdk/ump/ConsentInformation.h"

namespace game {

namespace {

engine::Time& clocks() {
  return engine::Engine::current().time();
}

// Releases the ping when its sequence stops before the answer (the gate is gone).
struct AbortUnlessDone {
  std::shared_ptr<engine::HttpRequest> request;
  ~AbortUnlessDone() { request->abort(); }  // nothing once it has ended
};

}  // namespace

void GDPRScript::declareMethods(engine::MethodTable& t) {
  t.add("initUMP", &GDPRScript::initUMP);
  t.add("doneUMP", &GDPRScript::doneUMP);
  t.add("resetUMP", &GDPRScript::resetUMP);
}

void GDPRScript::awake() {
  if (!instance->valid()) instance = engine::Ref<GDPRScript>(this);
}

void GDPRScript::start() {
  sdk::admob::MobileAds::setRaiseAdEventsOnMainThread(true);
  if (!isInitUMP) return;
  if (SaveGame* save = SaveGame::instance->get()) {
    // The key is deleted along with the reset, so one request gives one reset; this runs ahead of
    // the delayed initUMP, whose update then starts from forgotten consent.
    if (save->checkKey(IsResetUMP)) {
      save->deleteKey(IsResetUMP);
      resetUMP();
    }
  } else {
    engine::console::warning("GDPRScript: no save store; a consent reset is not looked for");
  }
  invoke("initUMP", 0.1f);
}

void GDPRScript::onDestroy() {
  // Otherwise nothing would ever set it back: a new gate waits on game time to start.
  if (holding_) clocks().timeScale = 1;
}

void GDPRScript::initUMP() {
  // Without any network the platform cannot answer: the game is never held.
  if (!engine::Engine::current().service<engine::Reachability>().isReachable()) return;
  engine::Ref<GDPRScript> self(this);
  // The callbacks hold a Ref rather than this, because an answer may arrive after the component is
  // gone; get() then gives null and nothing happens.
  CheckInternetConnection([self](bool isNetworkError) {
    if (GDPRScript* gate = self.get()) gate->checkPing(isNetworkError);
  });
  if (!CanRequestAds()) pauseHandle_ = startSequence(pauseGame());

  sdk::ump::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  if (isShowTestUser)
    parameters.consentDebugSettings = sdk::ump::ConsentDebugSettings{
        sdk::ump::DebugGeography::EEA, {DeviceUtility::GetTestDeviceId()}};
  // Started before the request, so that even an immediate answer finds the limit to stop.
  limitHandle_ = startSequence(updateLimit());
  sdk::ump::ConsentInformation::update(parameters,
                                       [self](std::optional<sdk::ump::FormError> error) {
                                         GDPRScript* gate = self.get();
                                         if (!gate) return;
                                         // The limit covers only the wait for this answer. Left
                                         // running, it would end the gate after 10 real seconds
                                         // while the player still reads the form.
                                         gate->stopSequence(gate->limitHandle_);
                                         if (error || gate->CanRequestAds()) {
                                           gate->doneUMP();
                                           return;
                                         }
                                         // A form on screen keeps the game held until the player
                                         // answers it.
                                         sdk::ump::ConsentForm::loadAndShowConsentFormIfRequired(
                                             [self](std::optional<sdk::ump::FormError>) {
                                               if (GDPRScript* g = self.get()) g->doneUMP();
                                             });
                                       });
}

void GDPRScript::doneUMP() {
  // A late second ender must not set the time scale again, as something else may have changed it
  // since.
  if (isDone) return;
  isDone = true;
  // When the gate ends within the first 0.1 s, pauseGame is still waiting; uncancelled, it would
  // stop game time after the gate is done.
  stopSequence(pauseHandle_);
  stopSequence(limitHandle_);
  holding_ = false;
  clocks().timeScale = 1;
  sdk::ump::ConsentForm::load({});
}

void GDPRScript::resetUMP() {
  engine::console::info("ConsentInformation.Reset()");
  sdk::ump::ConsentInformation::reset();
}

void GDPRScript::CheckInternetConnection(std::function<void(bool)> syncResult) {
  startSequence(ping(std::move(syncResult)));
}

engine::Sequence GDPRScript::ping(std::function<void(bool)> syncResult) {
  // The guard lives in the sequence's frame, so destroying the sequence while it is suspended at
  // the await aborts the request.
  AbortUnlessDone pending{
      engine::Engine::current().service<engine::HttpClient>().head(pingUrl, pingTimeoutSeconds)};
  co_await pending.request;
  const engine::HttpRequest& answer = *pending.request;
  // Only status 200 counts: an answer of 204 is reported as a network error too.
  bool reachable = answer.result() == engine::HttpResult::Success && answer.responseCode() == 200;
  if (syncResult) syncResult(!reachable);
}

void GDPRScript::checkPing(bool isNetworkError) {
  if (isNetworkError) doneUMP();
}

bool GDPRScript::CanRequestAds() const {
  return sdk::ump::ConsentInformation::canRequestAds();
}

engine::Sequence GDPRScript::pauseGame() {
  co_await engine::seconds(0.1);
  clocks().timeScale = 0;
  holding_ = true;
  pauseHandle_ = {};
}

engine::Sequence GDPRScript::updateLimit() {
  // Real time: game time may already stand still.
  co_await engine::realSeconds(kUpdateLimitSeconds);
  // Cleared first, because doneUMP stops whatever this handle names, which would be the sequence
  // now running.
  limitHandle_ = {};
  engine::console::warning("GDPRScript: the consent platform did not answer; the game goes on");
  doneUMP();
}

}  // namespace game
