/*
 * Counts accepted taps on the egg and, once the count reaches kTapsToStun, plays one long sequence
 * that stuns the egg, throws off its shell and grows the next layer. A tap passes only when
 * isActiveTap and isCooldownTab are both true; tap clears the second at once and gives it back
 * after a hit that does not stun. A separate timer sequence, restarted by each such hit, zeroes
 * the count. The theme supplies the shell layers and is told at the end.
 */
#include "game/egg/tools/EggMonster_Step_1_Tap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/components/AnimScript.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Monster.h"
#include "game/shell/UIController.h"

namespace game {

namespace {
constexpr float kFade = 0.1f;  // normalised transitions of the bat and the egg
constexpr float kSwingSeconds = 0.2f;
constexpr float kHitSeconds = 0.1f;
constexpr float kResetSeconds = 1.5f;
constexpr float kStunDelay = 0.25f;
constexpr float kStunSeconds = 1.0f;
constexpr float kVomitSeconds = 1.0f;
constexpr float kOpenSeconds = 0.5f;
const engine::Vector3 kShellPop{0.0f, 0.5f, 5.0f};
constexpr float kShellPopSeconds = 0.2f;
constexpr float kInnerStartScale = 0.1f;
constexpr float kInnerGrowSeconds = 1.0f;
const engine::Vector3 kShellFall{0.0f, -15.0f, 15.0f};
constexpr float kShellFallSeconds = 1.2f;
constexpr float kShellFallWait = 1.3f;

void play(const engine::Ref<AnimScript>& anim, const char* state, bool loop, bool withNext,
          const char* next, bool loopNext) {
  // An unset animation is skipped, so the sequences keep their timing without it.
  if (AnimScript* a = anim.get())
    a->setAnim(a->mainAnim.get(), true, state, loop, 0, kFade, withNext, next, loopNext, kFade);
}
}  // namespace

void EggMonster_Step_1_Tap::declareMethods(engine::MethodTable& t) {
  t.add("tapEgg", &EggMonster_Step_1_Tap::tapEgg);
}

void EggMonster_Step_1_Tap::startSetupTap(bool isActive, EggScript_Monster* theme) {
  eggScript_Monster = engine::Ref<EggScript_Monster>(theme);
  isActiveTap = isActive;
  // Despite its name, true means ready: tapEgg turns taps away while this is false.
  isCooldownTab = true;
}

void EggMonster_Step_1_Tap::tapEgg() {
  if (isCooldownTab && isActiveTap) startSequence(tap());
}

engine::Sequence EggMonster_Step_1_Tap::resetTap() {
  co_await engine::seconds(kResetSeconds);
  countTap = 0;
}

engine::Sequence EggMonster_Step_1_Tap::tap() {
  if (UIController* ui = UIController::instance->get()) ui->buttonMusic();
  // Closes the gate before the first wait, so taps made during the swing and hit, about 0.3 s,
  // start no second sequence and are not counted.
  isCooldownTab = false;
  egg::show(effectTap, false);
  co_await engine::physicsStep();
  ++countTap;
  play(baseBallStickAnim, "Action", false, true, "Idle", false);
  egg::sound(keySoundTap);
  co_await engine::seconds(kSwingSeconds);
  if (EggScript_Monster* theme = eggScript_Monster.get()) {
    egg::show(theme->textHintTap, false);
    egg::show(theme->handHintTap, false);
  }
  egg::show(effectTap, true);
  play(eggAnim, "Hit", false, true, "Idle", true);
  egg::sound(keySoundHit);
  co_await engine::seconds(kHitSeconds);
  if (countTap < kTapsToStun) {
    isCooldownTab = true;
    // The old timer must go first, or it would zero the count 1.5 s after an earlier tap although
    // newer ones had followed.
    stopSequence(resetTapSequence);
    resetTapSequence = startSequence(resetTap());
    co_return;
  }
  // The stunning tap leaves both gates closed; startSetupTap opens isCooldownTab again and sets
  // isActiveTap from its argument.
  isActiveTap = false;
  co_await engine::seconds(kStunDelay);
  play(eggAnim, "Stun", false, false, "", false);
  egg::sound(keySoundStun);
  egg::show(effectStun, true);
  egg::showOwner(baseBallStickAnim, false);
  co_await engine::seconds(kStunSeconds);
  egg::show(effectStun, false);
  play(eggAnim, "Vomit", false, false, "", false);
  co_await engine::seconds(kVomitSeconds);
  egg::sound(keySoundVomit);
  egg::show(effectOpen, true);
  co_await engine::seconds(kOpenSeconds);
  // Held as a Ref and tested again after the waits below, since the theme can go away while this
  // sequence is suspended.
  engine::Ref<EggScript_Monster> theme = eggScript_Monster;
  if (!theme) co_return;
  // Taken once, so both shell moves are measured from the egg: the shell pops to 0.5 up and 5
  // along z, then falls to 15 below and 15 along z, not that far from where the pop ended.
  const engine::Vector3 eggAt =
      eggAnim ? eggAnim->transform().position() : theme->transform().position();
  if (theme->eggStep_1_Rotate)
    engine::tween::moveTo(*theme->eggStep_1_Rotate, eggAt + kShellPop,
                          egg::settings(kShellPopSeconds, engine::Ease::OutSine));
  if (engine::Transform* inner = theme->eggStep_2.get()) {
    // Shrunk before it is activated, so the inner egg never shows at full size ahead of its
    // growth.
    inner->localScale = engine::Vector3(kInnerStartScale);
    inner->gameObject().setActive(true);
    engine::tween::scaleTo(inner->gameObject(), engine::Vector3(1.0f),
                           egg::settings(kInnerGrowSeconds, engine::Ease::OutSine));
  }
  co_await engine::seconds(kShellPopSeconds);
  egg::show(effectOpen, false);
  if (theme && theme->eggStep_1_Rotate)
    engine::tween::moveTo(*theme->eggStep_1_Rotate, eggAt + kShellFall,
                          egg::settings(kShellFallSeconds, engine::Ease::OutSine));
  // Slightly longer than the 1.2 s fall, so the theme hears of the end after the shell has stopped
  // moving.
  co_await engine::seconds(kShellFallWait);
  if (!theme) co_return;
  theme->doneActionStep_1();
  egg::show(theme->eggStep_3, true);
  egg::showOwner(eggAnim, false);
}

}  // namespace game
