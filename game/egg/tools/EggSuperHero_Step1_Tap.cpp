/*
 * Plays a single tap as one timed sequence: setupStart shows the button after two short waits, and
 * tap hides it, opens the shell and reports to the theme. The clean-up of the old shell runs on
 * after that report, so the next layer can begin while this one is still being hidden.
 */
#include "game/egg/tools/EggSuperHero_Step1_Tap.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_SuperHero.h"

namespace game {

namespace {
constexpr float kSetupHalfSeconds = 0.25f;
constexpr int kTapVibrateMs = 35;
constexpr float kOpenSeconds = 2.5f;
constexpr float kPivotOffSeconds = 1.0f;
constexpr float kShellOffSeconds = 0.5f;
}  // namespace

void EggSuperHero_Step1_Tap::declareMethods(engine::MethodTable& t) {
  t.add("tapStep", &EggSuperHero_Step1_Tap::tapStep);
}

void EggSuperHero_Step1_Tap::start() {
  egg::play(animEgg, "Idle");
}

engine::Sequence EggSuperHero_Step1_Tap::setupStart() {
  co_await engine::seconds(kSetupHalfSeconds);
  egg::play(animEgg, "Idle");
  co_await engine::seconds(kSetupHalfSeconds);
  egg::show(buttonStep, true);
  egg::show(textTap, true);
  const EggScript_SuperHero* theme = eggScript_SuperHero.get();
  engine::console::info("setupStart: " + (theme ? theme->gameObject().name() : std::string()));
}

void EggSuperHero_Step1_Tap::tapStep() { startSequence(tap()); }

engine::Sequence EggSuperHero_Step1_Tap::tap() {
  // Hidden before the first wait, so the button is not there to be pressed again during the
  // opening.
  egg::show(buttonStep, false);
  egg::show(textTap, false);
  egg::vibrate(kTapVibrateMs);
  egg::sound(eggSoundTap);
  co_await engine::physicsStep();
  egg::play(animEgg, "Open");
  co_await engine::physicsStep();
  egg::show(effectOpen, true);
  co_await engine::seconds(kOpenSeconds);
  egg::sound(eggSoundOpen);
  // The Ref is kept through the waits and tested again at the end: the theme is told first, the
  // pivot goes 1 s later, and the shell layer 0.5 s after that.
  engine::Ref<EggScript_SuperHero> theme = eggScript_SuperHero;
  if (theme) theme->doneActionStep_1();
  co_await engine::seconds(kPivotOffSeconds);
  egg::show(egg::objectOf(rotateTransform), false);
  co_await engine::seconds(kShellOffSeconds);
  if (theme) egg::show(theme->eggStep_1, false);
}

}  // namespace game
