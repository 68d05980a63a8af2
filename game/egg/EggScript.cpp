/*
 * Holds the steps that themed eggs share, from rest through three layers to the reveal and
 * parking. beginOpening schedules layer 1 by name, the theme's own methods arm and end each layer,
 * and the last one reveals the hero and parks the egg. Timing, checkpoints and breaks go through
 * the play controller, whose absence is warned about and skipped.
 */
#include "game/egg/EggScript.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "game/collection/DragPartController.h"
#include "game/collection/PlayServices.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/EggHoldOpen.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/LogEventKey.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game {

namespace {

// Warns on every failed lookup, so one endLayer call without a controller warns twice: once from
// askBreak and once from its own lookup.
DragPartController* controller(const EggScript& egg) {
  DragPartController* p = DragPartController::instance->get();
  if (!p) engine::console::warning(egg.describe() + ": no play controller");
  return p;
}

// Both tables are indexed by layer - 1 and must stay in layer order: layer 2 reads second_layer
// here and middle_layer_screen below.
constexpr CheckPointGameplay kLayerCheckpoints[] = {CheckPointGameplay::first_layer,
                                                    CheckPointGameplay::second_layer,
                                                    CheckPointGameplay::third_layer};
constexpr LogEventKey kLayerEvents[] = {LogEventKey::starter_layer_screen,
                                        LogEventKey::middle_layer_screen,
                                        LogEventKey::finisher_layer_screen};

}  // namespace

void EggScript::start() {
  // A template with a stage left unset still comes to rest; the gap is named once.
  const engine::Ref<engine::Transform>* stages[] = {&eggStep_0, &eggStep_1, &eggStep_2, &eggStep_3};
  for (int i = 0; i < 4; ++i) {
    if (engine::Transform* stage = stages[i]->get())
      stage->gameObject().setActive(i == 0);
    else
      engine::console::warning(describe() + ": eggStep_" + std::to_string(i) + " is not set");
  }
  transform().localScale = sizeStart;
}

void EggScript::beginOpening() {
  if (rootCollider) rootCollider->setEnabled(false);
  if (eggRigidbody) eggRigidbody->isKinematic = true;
  // The name is looked up in the theme's method table, so a theme using this must register it, as
  // declareLayers does.
  invoke("activeActionStep_1", kFirstLayerDelay);
}

void EggScript::stampBreak() {
  if (DragPartController* p = controller(*this))
    p->time_ad_break_open =
        engine::floatToInt(engine::Engine::current().time().realtimeSinceStartup());
}

void EggScript::askBreak() {
  if (DragPartController* p = controller(*this)) p->checkShowInterOpenEgg();
}

void EggScript::armedLayer(int layer) {
  DragPartController* p = controller(*this);
  if (!p || layer < 1 || layer > 3) return;
  p->setTimeStartAction();
  p->setCheckpointGameplay(kLayerCheckpoints[layer - 1]);
}

// Closes the timing that armedLayer opened. The end time is set before the event reads the play
// time, and it is set even when there is no ads controller to log to.
void EggScript::endLayer(int layer) {
  if (layer < 1 || layer > 3) return;
  askBreak();
  DragPartController* p = controller(*this);
  if (!p) return;
  p->setTimeEndAction();
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(
        kLayerEvents[layer - 1],
        {play::param(ParamGameplayEvent::play_time,
                     static_cast<std::int32_t>(p->getTimeCountAction())),
         play::param(ParamGameplayEvent::time_get, static_cast<std::int32_t>(p->getGachaCount())),
         play::param(ParamGameplayEvent::egg_open,
                     static_cast<std::int32_t>(p->getEggOpenCount()))});
}

void EggScript::revealHero(float startScale) {
  if (DragPartController* p = controller(*this)) p->openEgg(startScale);
}

// The hiding goes through the hub but the next layer does not: without a hub the stage stays
// visible and layer 3 is still scheduled.
void EggScript::endSecondLayer(float stageOffSeconds, float nextSeconds) {
  endLayer(2);
  egg::showLater(egg::objectOf(eggStep_2), stageOffSeconds, false);
  invoke("activeActionStep_3", nextSeconds);
}

void EggScript::armHoldLayer(const engine::Ref<EggHoldOpen>& holdOpen) {
  eventActiveEgg_3();
  if (holdOpen) holdOpen->setupStart();
  armedLayer(3);
}

// The reveal waits for revealAfter, not for the turn, so a shorter revealAfter shows the hero
// while the shell is still turning. Parking follows 2 seconds after the reveal and comes last
// because it switches off the egg's object.
engine::Sequence EggScript::turnThenReveal(float turnSeconds, float revealAfter, float startScale) {
  co_await engine::physicsStep();
  egg::turnBy(eggStep_3_Rotate, {0.0f, 0.0f, 180.0f}, turnSeconds, engine::Ease::Linear);
  co_await engine::seconds(revealAfter);
  revealHero(startScale);
  co_await engine::seconds(kLastWait);
  parkEgg();
}

// A missing level or holding place only skips the move to a new parent; the egg is switched off
// either way.
void EggScript::parkEgg() {
  CoreGameplay_Controller* level = CoreGameplay_Controller::instance->get();
  if (level && level->draftPos)
    transform().setParent(level->draftPos.get(), true);
  else
    engine::console::warning(describe() + ": no level holding place; the egg is only hidden");
  gameObject().setActive(false);
}

}  // namespace game
