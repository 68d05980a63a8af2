/*
 * Leads the player through three taps that share one sequence, tap, with the differences held in a
 * table. setupStart shows only the first button; each of the first two taps reveals the next
 * button when it is done, which keeps the order. The third goes on to break the shell, reports to
 * the theme and hides the first stage a second later.
 */
#include "game/egg/tools/EggDragon_Step1_Tap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Dragon.h"

namespace game {

namespace {
constexpr float kShowSeconds = 0.2f;
constexpr int kTapVibrateMs = 35;

// What differs between the three taps.
struct TapStep {
  float markSeconds;  // from the effect to the marked spot
  float turnDelay;    // after the mark (and a physics step)
  float turnDegrees;
  float turnSeconds;
  // Counted from the start of the turn, which is not awaited, so it should be no shorter than
  // `turnSeconds`: 0.4 against 0.35 in the first row.
  float afterTurn;
};
// The turns add up to 90 + 180 + 90 = 360 degrees.
constexpr TapStep kSteps[] = {
    {0.2f, 0.7f, 90.0f, 0.35f, 0.4f},
    {0.2f, 0.7f, 180.0f, 0.4f, 0.4f},
    {0.1f, 0.5f, 90.0f, 0.3f, 0.3f},
};
constexpr float kBreakDelay = 0.05f;
constexpr float kBreakEffectSeconds = 0.5f;
constexpr float kDoneSeconds = 0.4f;
constexpr float kShellOffSeconds = 1.0f;
}  // namespace

void EggDragon_Step1_Tap::declareMethods(engine::MethodTable& t) {
  t.add("tapStep_1", &EggDragon_Step1_Tap::tapStep_1);
  t.add("tapStep_2", &EggDragon_Step1_Tap::tapStep_2);
  t.add("tapStep_3", &EggDragon_Step1_Tap::tapStep_3);
}

void EggDragon_Step1_Tap::start() {
  egg::play(animEgg, "Idle");
}

engine::Sequence EggDragon_Step1_Tap::setupStart() {
  co_await engine::seconds(kShowSeconds);
  egg::show(buttonStep_1, true);
  egg::show(textTap, true);
  egg::show(handHintTap, true);
}

void EggDragon_Step1_Tap::tapStep_1() { startSequence(tap(1)); }
void EggDragon_Step1_Tap::tapStep_2() { startSequence(tap(2)); }
void EggDragon_Step1_Tap::tapStep_3() { startSequence(tap(3)); }

engine::Sequence EggDragon_Step1_Tap::tap(int step) {
  const engine::Ref<engine::SceneObject> buttons[] = {buttonStep_1, buttonStep_2, buttonStep_3};
  const engine::Ref<engine::SceneObject> effects[] = {effectTap_1, effectTap_2, effectTap_3};
  const engine::Ref<engine::SceneObject> marks[] = {objectTap_1_Done, objectTap_2_Done,
                                                    objectTap_3_Done};
  const TapStep& s = kSteps[step - 1];
  // Hidden before the first wait, so the same button cannot be pressed again while its tap is
  // still running.
  egg::show(buttons[step - 1], false);
  if (step == 1) {
    egg::show(textTap, false);
    egg::show(handHintTap, false);
  }
  egg::vibrate(kTapVibrateMs);
  egg::sound(eggSoundTap);
  co_await engine::physicsStep();
  egg::show(effects[step - 1], true);
  co_await engine::seconds(s.markSeconds);
  egg::show(marks[step - 1], true);
  co_await engine::physicsStep();
  co_await engine::seconds(s.turnDelay);
  egg::turnEulerBy(egg::objectOf(rotateTransform), {0.0f, s.turnDegrees, 0.0f}, s.turnSeconds,
                   engine::Ease::OutSine);
  co_await engine::seconds(s.afterTurn);
  if (step < 3) {
    // `step` counts from 1, so as an index it already means the next button: after tap 1, entry 1
    // is `buttonStep_2`. Tap 3 must not get here, as entry 3 does not exist.
    egg::show(buttons[step], true);
    co_return;
  }
  for (const auto& part : partEnableWhileDone) egg::show(part, true);
  for (const auto& part : partDisableWhileDone) egg::show(part, false);
  co_await engine::seconds(kBreakDelay);
  egg::play(animEgg, "Break");
  egg::sound(eggSoundOpen);
  co_await engine::seconds(kBreakEffectSeconds);
  egg::show(effectBreak, true);
  co_await engine::seconds(kDoneSeconds);
  // The theme is told 0.95 seconds after the parts are swapped (0.05 + 0.5 + 0.4). The Ref is
  // tested again after the last wait, because the theme can be gone by then.
  engine::Ref<EggScript_Dragon> theme = eggScript_Dragon;
  if (theme) theme->doneActionStep_1();
  co_await engine::seconds(kShellOffSeconds);
  if (theme) egg::show(theme->eggStep_1, false);
}

}  // namespace game
