/*
 * Leads through four taps, numbered 2 to 5 to match the buttons and animation states. setupStart
 * plays the first state and shows the first button; turn handles taps 2 to 4, rotating the egg and
 * then showing the next button. drop handles the last tap, lowers the egg and reports to the
 * theme. As each sequence hides its button at the start, the visible button keeps the order.
 */
#include "game/egg/tools/EggTrans_Step2_Tap.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Trans.h"

namespace game {

namespace {
constexpr float kSetupHalfSeconds = 0.25f;
constexpr int kTapVibrateMs = 35;
constexpr float kTurnDelay = 0.35f;
constexpr float kTurnDegrees = -90.0f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kNextButtonSeconds = 0.4f;
constexpr float kDropDelay = 0.2f;
constexpr float kDropStart = 0.1f;
const engine::Vector3 kDrop{0.0f, -10.0f, 0.0f};
constexpr float kDropSeconds = 0.5f;
constexpr float kDoneSeconds = 0.1f;
}  // namespace

void EggTrans_Step2_Tap::declareMethods(engine::MethodTable& t) {
  t.add("tapStep_2", &EggTrans_Step2_Tap::tapStep_2);
  t.add("tapStep_3", &EggTrans_Step2_Tap::tapStep_3);
  t.add("tapStep_4", &EggTrans_Step2_Tap::tapStep_4);
  t.add("tapStep_5", &EggTrans_Step2_Tap::tapStep_5);
}

void EggTrans_Step2_Tap::start() {
  egg::play(animEgg, "Idle");
}

engine::Ref<engine::SceneObject> EggTrans_Step2_Tap::button(int step) const {
  const engine::Ref<engine::SceneObject> buttons[] = {buttonStep_2, buttonStep_3, buttonStep_4,
                                                      buttonStep_5};
  // Maps step 2 to index 0 and step 5 to index 3; any other step gives an empty Ref instead of
  // reading outside the array.
  return step >= 2 && step <= 5 ? buttons[step - 2] : engine::Ref<engine::SceneObject>();
}

engine::Sequence EggTrans_Step2_Tap::setupStart() {
  co_await engine::seconds(kSetupHalfSeconds);
  egg::sound(StaticVar::keySound::Egg_Trans_7);
  egg::play(animEgg, "Step_1");
  co_await engine::seconds(kSetupHalfSeconds);
  egg::show(buttonStep_2, true);
  egg::show(textTap, true);
}

void EggTrans_Step2_Tap::tapStep_2() { startSequence(turn(2)); }
void EggTrans_Step2_Tap::tapStep_3() { startSequence(turn(3)); }
void EggTrans_Step2_Tap::tapStep_4() { startSequence(turn(4)); }
void EggTrans_Step2_Tap::tapStep_5() { startSequence(drop()); }

engine::Sequence EggTrans_Step2_Tap::turn(int step) {
  egg::show(button(step), false);
  // setupStart shows the hint once and later turns do not bring it back, so the first tap is the
  // one that hides it.
  if (step == 2) egg::show(textTap, false);
  egg::vibrate(kTapVibrateMs);
  egg::sound(eggSoundTap);
  co_await engine::physicsStep();
  // The state name is built from the step, so turn(3) plays "Step_3"; the animator's states must
  // keep these names.
  egg::play(animEgg, "Step_" + std::to_string(step));
  egg::show(effectOpen, false);
  co_await engine::physicsStep();
  egg::show(effectOpen, true);
  co_await engine::seconds(kTurnDelay);
  // Three turns of -90 degrees add up to -270. The next button appears 0.1 s before a turn ends,
  // but the next turn waits at least 0.35 s after its tap, so the two rotations do not overlap.
  egg::turnEulerBy(egg::objectOf(rotateTransform), {0.0f, kTurnDegrees, 0.0f}, kTurnSeconds,
                   engine::Ease::OutSine);
  co_await engine::seconds(kNextButtonSeconds);
  egg::show(button(step + 1), true);
}

engine::Sequence EggTrans_Step2_Tap::drop() {
  egg::show(buttonStep_5, false);
  egg::vibrate(kTapVibrateMs);
  egg::sound(eggSoundTap);
  co_await engine::physicsStep();
  egg::play(animEgg, "Step_5");
  egg::show(effectOpen, false);
  co_await engine::physicsStep();
  egg::show(effectOpen, true);
  co_await engine::seconds(kDropDelay);
  egg::sound(eggSoundOpen);
  // Hidden 0.1 s before the move begins, so these parts are not seen falling with the egg.
  for (const auto& part : partDisableWhileDone) egg::show(part, false);
  co_await engine::seconds(kDropStart);
  egg::moveBy(egg::objectOf(rotateTransform), kDrop, kDropSeconds, engine::Ease::OutSine);
  // The theme is told 0.1 s into the 0.5 s fall, so the next stage can start while the egg is
  // still moving.
  co_await engine::seconds(kDoneSeconds);
  if (EggScript_Trans* theme = eggScript_Trans.get()) theme->doneActionStep_2();
}

}  // namespace game
