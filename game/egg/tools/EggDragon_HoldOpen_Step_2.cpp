/*
 * Darkens the shell while it is held and separates reaching a full hold from finishing the layer.
 * A press starts hold, which starts changeColor as a second sequence; a full hold only shows the
 * next stage and sets `isDoneAction`. The exit event stops both sequences and, if that flag is
 * set, starts doneAction, which reports to the theme.
 */
#include "game/egg/tools/EggDragon_HoldOpen_Step_2.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rounding.h"
#include "engine/tween/Tween.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Dragon.h"
#include "game/egg/tools/HoldArea.h"

namespace game {

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr int kHoldVibrateMs = 30;
constexpr float kDarkenShorter = 0.5f;  // the darkening ends this much before a full hold
constexpr float kDarkenDelay = 0.3f;
constexpr float kDarkenStep = 0.02f;
constexpr float kOpenSeconds = 0.25f;
}  // namespace

void EggDragon_HoldOpen_Step_2::awake() {
  if (scaleTransform) scaleTransform->localScale = staticScaleValue;
}

void EggDragon_HoldOpen_Step_2::start() {
  egg::addHoldEntries(*this);
  if (meshRendererDark && meshRendererDark->sharedMaterial()) {
    // The renderer gets its own material, so darkening this shell leaves other users of the shared
    // one unchanged.
    materialDark = engine::Material::create(*meshRendererDark->sharedMaterial());
    meshRendererDark->setMaterial(materialDark);
    materialDark->setColor(startColor);
  }
}

void EggDragon_HoldOpen_Step_2::setupStart() {
  if (scaleTransform)
    engine::tween::scaleTo(scaleTransform->gameObject(), idleScaleValue,
                           egg::settings(kGrowSeconds, engine::Ease::OutBack));
  isActiveHold = true;
  egg::show(textHint, true);
  egg::show(handHintHold, true);
  egg::showOwner(eventTrigger, true);
}

void EggDragon_HoldOpen_Step_2::update() {
  // The hold sound is started only here, so showing or hiding the fire is enough to drive it.
  if (egg::shown(effectFire))
    egg::soundWhileOff(eggSoundHold);
  else
    egg::soundOff(eggSoundHold);
}

void EggDragon_HoldOpen_Step_2::OnPointerDownDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  egg::stop(*this, holdSequence);
  // The darkening runs apart from the hold and needs its own stop; otherwise an old loop and a new
  // one would both write the colour.
  egg::stop(*this, changeColorSequence);
  holdSequence = startSequence(hold());
}

engine::Sequence EggDragon_HoldOpen_Step_2::hold() {
  egg::vibrate(kHoldVibrateMs);
  co_await engine::physicsStep();
  changeColorSequence = startSequence(changeColor(timeHold - kDarkenShorter, kDarkenDelay));
  co_await engine::seconds(timeHold * 0.5f);
  egg::show(textHint, false);
  egg::show(handHintHold, false);
  co_await engine::seconds(timeHold * 0.5f);
  if (EggScript_Dragon* theme = eggScript_Dragon.get()) egg::show(theme->eggStep_3, true);
  holdSequence = {};
  isDoneAction = true;
}

engine::Sequence EggDragon_HoldOpen_Step_2::changeColor(float time, float delay) {
  egg::show(effectFire, true);
  // With `timeHold` 2 the time is 1.5 seconds, so 75 steps of 0.02 follow the 0.3 second delay and
  // the target is due at about 1.8 seconds. A time of 0 or less gives no steps, which skips the
  // loop and its division.
  const int steps = engine::roundToInt(time / kDarkenStep);
  // Letting go does not restore the colour, so a new press starts from the shade already reached.
  if (materialDark) startColor = materialDark->color();
  co_await engine::seconds(delay);
  for (int i = 0; i < steps; ++i) {
    if (materialDark) {
      // Red, green and blue move; the shell is opaque, so alpha stays as it is.
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      engine::Color c = materialDark->color();
      c.r = startColor.r + (targetColor.r - startColor.r) * k;
      c.g = startColor.g + (targetColor.g - startColor.g) * k;
      c.b = startColor.b + (targetColor.b - startColor.b) * k;
      materialDark->setColor(c);
    }
    co_await engine::seconds(kDarkenStep);
  }
  // The last of 75 steps reaches only 74/75 of the way, so the exact target is set here.
  if (materialDark) materialDark->setColor(targetColor);
  changeColorSequence = {};
}

void EggDragon_HoldOpen_Step_2::OnPointerExitDelegate(const engine::PointerEventData&) {
  if (isActiveHold) {
    egg::stop(*this, holdSequence);
    egg::stop(*this, changeColorSequence);
    egg::show(effectFire, false);
    egg::soundOff(eggSoundHold);
  }
  if (isDoneAction) startSequence(doneAction());
}

engine::Sequence EggDragon_HoldOpen_Step_2::doneAction() {
  if (!isActiveHold) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::showOwner(eventTrigger, false);
  // Cleared before the first wait, so another exit event during the opening finds it false and
  // cannot open the layer twice.
  isActiveHold = false;
  egg::sound(eggSoundOpen);
  co_await engine::seconds(kOpenSeconds);
  co_await engine::physicsStep();
  if (EggScript_Dragon* theme = eggScript_Dragon.get()) theme->doneActionStep_2();
  egg::show(effectFire, false);
  co_await engine::physicsStep();
}

}  // namespace game
