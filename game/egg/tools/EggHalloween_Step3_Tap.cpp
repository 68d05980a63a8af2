/*
 * Runs the layer as a chain of timed sequences in which visibility is the state: there is no step
 * counter, and the button on screen decides which tap can come next. setupStart shows the first
 * button, and each tap handler starts a sequence that hides its own button before its first wait.
 * reveal brings up the following button at its end, while burst throws the parts outwards and then
 * reports to the theme.
 */
#include "game/egg/tools/EggHalloween_Step3_Tap.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Halloween.h"

namespace game {

namespace {
constexpr float kSetupSeconds = 0.3f;
constexpr int kTapVibrateMs = 35;
constexpr float kNextButtonSeconds = 0.5f;
constexpr float kMarksOffSeconds = 0.1f;
constexpr int kImpulseMin = 2, kImpulseMax = 9;  // whole numbers, both included
constexpr float kDoneSeconds = 0.05f;
}  // namespace

void EggHalloween_Step3_Tap::declareMethods(engine::MethodTable& t) {
  t.add("tapStep_1", &EggHalloween_Step3_Tap::tapStep_1);
  t.add("tapStep_2", &EggHalloween_Step3_Tap::tapStep_2);
  t.add("tapStep_3", &EggHalloween_Step3_Tap::tapStep_3);
}

engine::Sequence EggHalloween_Step3_Tap::setupStart() {
  co_await engine::seconds(kSetupSeconds);
  egg::show(buttonStep_1, true);
  egg::show(textTap, true);
}

void EggHalloween_Step3_Tap::tapStep_1() { startSequence(reveal(1)); }
void EggHalloween_Step3_Tap::tapStep_2() { startSequence(reveal(2)); }
void EggHalloween_Step3_Tap::tapStep_3() { startSequence(burst()); }

engine::Sequence EggHalloween_Step3_Tap::reveal(int step) {
  // step counts from 1, so step - 1 is the button just pressed and step is the next one: reveal(2)
  // hides buttons[1] and later shows buttons[2]. A step of 3 would index past the array, so the
  // third tap goes to burst.
  const engine::Ref<engine::SceneObject> buttons[] = {buttonStep_1, buttonStep_2, buttonStep_3};
  egg::show(buttons[step - 1], false);
  egg::show(textTap, false);
  egg::vibrate(kTapVibrateMs);
  egg::sound(eggSoundTap);
  co_await engine::physicsStep();
  egg::show(step == 1 ? objectTap_1 : objectTap_2, true);
  // Hiding the effect for one physics step gives it a fresh activation even when the previous tap
  // left it on.
  egg::show(effectOpen, false);
  co_await engine::physicsStep();
  egg::show(effectOpen, true);
  co_await engine::seconds(kNextButtonSeconds);
  egg::show(buttons[step], true);
  egg::show(textTap, true);
}

engine::Sequence EggHalloween_Step3_Tap::burst() {
  egg::show(buttonStep_3, false);
  egg::show(textTap, false);
  egg::vibrate(kTapVibrateMs);
  egg::sound(eggSoundTap);
  co_await engine::physicsStep();
  egg::show(objectTap_3, true);
  egg::show(effectOpen, false);
  co_await engine::physicsStep();
  egg::show(effectOpen, true);
  co_await engine::seconds(kMarksOffSeconds);
  for (const auto* mark : {&objectTap_1, &objectTap_2, &objectTap_3}) egg::show(*mark, false);
  co_await engine::physicsStep();
  egg::sound(eggSoundOpen);
  auto& random = engine::Engine::current().random();
  for (const auto& part : partBreak) {
    if (!egg::shown(part)) continue;  // hidden parts get no body
    auto& body = part->addComponent<engine::Rigidbody>();  // an existing body is reused
    // Unit direction from this tool to the part, so the push is outwards; the random strength
    // alone sets its size.
    const engine::Vector3 u = engine::normalise(body.position() - transform().position());
    body.addForce(u * static_cast<float>(random.range(kImpulseMin, kImpulseMax + 1)),
                  engine::ForceMode::Impulse);
  }
  co_await engine::seconds(kDoneSeconds);
  if (EggScript_Halloween* theme = eggScript_Halloween.get()) theme->doneActionStep_3();
}

}  // namespace game
