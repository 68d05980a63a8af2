// End of a pass of the play controller: the finished hero and the next egg.
#include <cstdint>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/Joystick_DragPart.h"
#include "game/collection/Joystick_Sticker.h"
#include "game/collection/PlayServices.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/components/PoolingScript.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/NumberListController.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/GameplayController.h"
#include "game/shell/RatePanel.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

constexpr int kRefundCoinSprites = 15;
constexpr float kFlightSeconds = 1.0f;
constexpr float kRatePromptDelaySeconds = 1.5f;
constexpr float kNextEggDelaySeconds = 0.7f;
// Upper bound of the random draw that is reduced to a caption index in doneMerge().
constexpr int kCaptionRange = 10000;

using play::setActive;
using play::sound;
// The pointer to member chooses which pool of the PoolingController to use. Without a controller,
// pool or free object the effect is left out silently. The position is set before activation, so
// the effect does not start at its previous place.
void poolEffect(engine::Ref<PoolingScript> PoolingController::*pool,
                const engine::Vector3* at = nullptr) {
  PoolingController* pools = PoolingController::instance->get();
  PoolingScript* p = pools ? (pools->*pool).get() : nullptr;
  engine::SceneObject* effect = p ? p->getPoolObject() : nullptr;
  if (!effect) return;
  if (at) effect->transform().setPosition(*at);
  effect->setActive(true);
}
// For hero id "h1" the key is "h1_IconDone". Its presence means that the hero was shelved before;
// the refund and both isFirstBuild tests depend on it.
std::string snapshotKey(const std::string& heroId) {
  return heroId + "_IconDone";
}
engine::TweenSettings outSine(float time) {
  engine::TweenSettings s;
  s.time = time;
  s.ease = engine::Ease::OutSine;
  return s;
}

}  // namespace

// Only a hero with a stored snapshot earns a refund, so the first build gives 0. It must be asked
// before getHeroDoneIcon() stores the snapshot. It returns the amount and pays nothing.
int DragPartController::refundFor(const HeroScript& hero) {
  SaveGame* save = SaveGame::instance->get();
  if (!save || !save->checkKey(snapshotKey(hero.heroId))) return 0;
  return remoteInt(
      hero.isEpicHero ? KeyRemoteConfig::coin_refund_epic : KeyRemoteConfig::coin_refund_normal, 0);
}

// Runs from the last merged part to the sticker step: congratulation, refund for a duplicate,
// caption, the build_screen event and an interstitial that leads to setupStickerPanel(). The hero
// is tested again after waits, since it can disappear during them.
engine::Sequence DragPartController::doneMerge() {
  if (Joystick_DragPart* drag = joystick_DragPart.get()) drag->activeDrag(false, {});
  co_await engine::physicsStep();
  co_await engine::seconds(0.3f);
  engine::Ref<HeroScript> hero = heroScriptCurrent;
  if (!hero) {
    engine::console::error(describe() + ": the finished hero is gone");
    co_return;
  }
  sound(StaticVar::keySound::Congrat);
  poolEffect(&PoolingController::effectMergeDone);
  co_await engine::seconds(0.2f);
  if (!hero) co_return;
  hero->setAnim(engine::enumName(HeroAnim::EndMerge), 0.1f);
  co_await engine::seconds(0.5f);
  if (!hero) co_return;
  const int refund = refundFor(*hero);
  if (refund > 0) {
    if (duplicateHeroText) duplicateHeroText->text = "+" + std::to_string(refund);
    setActive(duplicateHeroPos, true);
    co_await engine::seconds(0.6f);
    GameplayController* hub = GameplayController::instance->get();
    if (hub && duplicateHeroPos) {
      GameplayController::FlyEffect fly;
      // The flight carries the refund and the other branch credits it directly. Only one of the
      // two runs, so it is paid once.
      fly.cash = refund;
      fly.countSeed = kRefundCoinSprites;
      fly.startTransform = engine::Ref<engine::Transform>(&duplicateHeroPos->transform());
      fly.targetFly = hub->coinPosFly;
      fly.source = "coin_refund";
      hub->startSequence(hub->cashFlyEffectSequence(std::move(fly)));
    } else if (SaveGame* save = SaveGame::instance->get()) {
      save->changeCash(refund, "coin_refund", true);  // no flight to show: credited at once
    }
    // With a refund the two waits add up to 1.5 seconds, so the one-second flight has time to end;
    // without one half a second is enough.
    co_await engine::seconds(1.0f);
    co_await engine::seconds(0.5f);
  } else {
    co_await engine::seconds(0.5f);
  }
  setActive(duplicateHeroPos, false);
  play::moveCamera(camStickerPos, 1.0f);
  co_await engine::seconds(0.5f);
  if (!textDoneMerges.empty()) {
    // The remainder turns the draw into a valid index: with 7 captions a draw of 9 picks caption
    // 2. The test for an empty list above prevents a division by zero.
    const int pick = engine::Engine::current().random().range(0, kCaptionRange) %
                     static_cast<int>(textDoneMerges.size());
    // Goes through every caption, so the one left from an earlier pass is switched off.
    for (int i = 0; i < static_cast<int>(textDoneMerges.size()); ++i)
      setActive(textDoneMerges[i], i == pick);
  }
  setActive(textDoneMergePos, true);
  co_await engine::physicsStep();
  if (!hero) co_return;
  hero->setAnim(engine::enumName(HeroAnim::Idle), 0.15f);
  co_await engine::seconds(0.5f);
  setActive(partMergePos, false);
  // The end of the action is marked before the event below reads getTimeCountAction().
  setTimeEndAction();
  co_await engine::physicsStep();
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(
        LogEventKey::build_screen,
        {play::param(ParamGameplayEvent::play_time,
                     static_cast<std::int32_t>(getTimeCountAction())),
         play::param(ParamGameplayEvent::time_get, static_cast<std::int32_t>(getGachaCount())),
         play::param(ParamGameplayEvent::egg_open, static_cast<std::int32_t>(getEggOpenCount()))});
  co_await engine::physicsStep();
  if (Joystick_Sticker* sticker = joystick_Sticker.get()) sticker->activeDrag(true);
  co_await engine::physicsStep();
  if (Joystick_Sticker* sticker = joystick_Sticker.get()) sticker->stickerDataCurrent = nullptr;
  co_await engine::physicsStep();
  if (!hero) co_return;
  hero->activeColliderSticker();
  co_await engine::seconds(0.5f);
  engine::Ref<DragPartController> self(this);
  play::interstitial("inter_model_done", [self] {
    // Runs as a new sequence on the controller, since doneMerge() itself has ended by the time the
    // ad closes.
    if (self) self->startSequence(self->setupStickerPanel());
  });
}

engine::Sequence DragPartController::afterDoneStickerSequence() {
  co_await engine::physicsStep();
  play::moveCamera(camDoneStickerPos, 1.0f);
  co_await engine::seconds(0.75f);
  setActive(afterDoneStickerPanel, true);
  // Hidden at first; only the duplicate branch at the end shows the two buttons.
  setActive(buttonRemoveAfterDone, false);
  setActive(buttonShelvesAfterDone, false);
  co_await engine::seconds(0.1f);
  if (textImageAfterDone && !listTextImageAfterDone.empty()) {
    const int pick =
        NumberListController::getNumberRandom(static_cast<int>(listTextImageAfterDone.size()));
    textImageAfterDone->sprite = listTextImageAfterDone[pick];
    // Has to follow the change of sprite, because the native size is taken from the sprite then
    // set.
    textImageAfterDone->setNativeSize();
    textImageAfterDone->gameObject().setActive(true);
  }
  engine::Ref<engine::SpriteRenderer> fade;
  if (bg_MergeHeroFade) {
    if (auto* renderer = bg_MergeHeroFade->getComponent<engine::SpriteRenderer>()) {
      fade = engine::Ref<engine::SpriteRenderer>(renderer);
      renderer->color.a += 1;
    }
    bg_MergeHeroFade->setActive(true);
  }
  co_await engine::physicsStep();
  // Not awaited: the scene changes below go on while the fade runs.
  if (fade) startSequence(FadeSpriteRenderer(fade, 0, 0.7f, 0));
  setActive(bg_MergeHero, false);
  co_await engine::physicsStep();
  setActive(buttonDoneSticker, false);
  // Longer than the 0.7 passed to the fade, so the fade object is not switched off halfway.
  co_await engine::seconds(0.8f);
  setActive(bg_MergeHeroFade, false);
  engine::Ref<DragPartController> self(this);
  play::interstitial("inter_screen_congratulation", [self] {
    if (!self) return;
    HeroScript* hero = self->heroScriptCurrent.get();
    ShelvesSlotScript* shelves = self->shelvesSlotScript.get();
    // A hero already merged before lets the player choose between shelving and removing. Any other
    // hero goes to the shelves by itself, without a further interstitial.
    if (hero && shelves && shelves->checkHeroMergeDone(hero->heroId)) {
      setActive(self->buttonRemoveAfterDone, true);
      setActive(self->buttonShelvesAfterDone, true);
    } else {
      self->moveHeroDoneShelves(false);
    }
  });
}

void DragPartController::moveHeroDoneShelves(bool withInterstitial) {
  // Shared by both paths. The buttons go off before the shelving starts, so it cannot be pressed a
  // second time.
  auto shelve = [](DragPartController& self) {
    setActive(self.buttonRemoveAfterDone, false);
    setActive(self.buttonShelvesAfterDone, false);
    self.startSequence(self.getHeroDoneIcon());
  };
  if (!withInterstitial) {
    shelve(*this);
    return;
  }
  // One choice per duplicate: shelve and remove share the pending guard.
  interstitialOnce("after_done", "inter_show_gallery", shelve);
}

// Takes a snapshot of the hero, stores it as its shelf icon, flies the hero to its slot and ends
// the pass through backToShelves().
engine::Sequence DragPartController::getHeroDoneIcon() {
  co_await engine::seconds(0.05f);
  engine::Ref<HeroScript> hero = heroScriptCurrent;
  SaveGame* save = SaveGame::instance->get();
  if (!hero || !save) {
    engine::console::error(describe() + ": no hero or SaveGame to shelve");
    co_return;
  }
  const std::string heroId = hero->heroId;
  // Has to be read before the snapshot is stored below; afterwards the key exists and each build
  // would count as a repeat.
  const bool isFirstBuild = !save->checkKey(snapshotKey(heroId));
  co_await engine::seconds(0.1f);
  if (hero) hero->setAnim(engine::enumName(HeroAnim::DefaultScale), 0.15f);
  co_await engine::seconds(0.2f);
  // The camera is switched on before its render texture is read; the short wait gives it time to
  // draw the hero.
  setActive(cameraShotHero, true);
  co_await engine::seconds(0.05f);
  // The instance is fetched again after each wait, because the earlier pointer may no longer be
  // valid.
  if (!(save = SaveGame::instance->get())) co_return;
  const std::string snapshot = save->getStringSprite(renderTextureShotHero);
  co_await engine::seconds(0.1f);
  if (!(save = SaveGame::instance->get())) co_return;
  engine::Ref<engine::Sprite> icon;
  // Without a snapshot no key is written and the icon stays empty. The hero still flies to the
  // shelf, and its next build counts as a first one again.
  if (snapshot.empty()) {
    engine::console::error(describe() + ": no snapshot of " + heroId + "; nothing stored");
  } else {
    // Value first, key second. From here on refundFor() treats the hero as a duplicate.
    save->setKey(snapshot, snapshotKey(heroId));
    icon = save->getSpriteByString(snapshot);
  }
  co_await engine::seconds(0.1f);
  setActive(cameraShotHero, false);
  co_await engine::physicsStep();
  ShelvesSlotScript* shelves = shelvesSlotScript.get();
  const float iconScale = shelves ? shelves->iconScale : 1.0f;
  engine::Vector3 target = shelves ? shelves->getPosSlotShelves(heroId) : engine::Vector3(0.0f);
  // Lifts the target above the slot, a little more for larger icons: an iconScale of 0.8 adds
  // 0.16, an iconScale of 1.0 adds 0.0044 + 0.16 = 0.1644.
  target.y += (iconScale - 0.8f) * 0.022f + 0.16f;
  if (camFocusHeroPos) camFocusHeroPos->setPosition(target);
  sound(StaticVar::keySound::Get_New_Model);
  co_await engine::physicsStep();
  if (hero) {
    engine::tween::moveTo(hero->gameObject(), target, outSine(kFlightSeconds));
    engine::tween::scaleTo(hero->gameObject(), engine::Vector3(iconScale * 0.4f),
                           outSine(kFlightSeconds));
  }
  play::moveCamera(camFocusHeroPoint, 1.3f);
  co_await engine::seconds(0.1f);
  setActive(afterDoneStickerPanel, false);
  // Together with the 0.1 seconds before, this makes 0.9 seconds, so the shelf effect starts 0.1
  // seconds before the one-second flight ends.
  co_await engine::seconds(kFlightSeconds - 0.2f);
  processStepCurrent = -1;
  setActive(processPos, false);
  const engine::Vector3 effectAt = target + engine::Vector3(0.0f, 0.61f, 0.0f);
  poolEffect(&PoolingController::effectShelvesDone, &effectAt);
  // Fetched again after the waits. The icon takes its slot first, and the hero model is hidden
  // only after a further 0.1 seconds, so the slot does not look empty.
  if ((shelves = shelvesSlotScript.get())) shelves->addShelvesSlot(heroId, icon);
  sound(StaticVar::keySound::Show_Item);
  co_await engine::seconds(0.1f);
  setCheckpointGameplay(CheckPointGameplay::collection);
  if (hero) hero->gameObject().setActive(false);
  co_await engine::seconds(1.5f);
  co_await backToShelves(1.25f, 2.0f, isFirstBuild);
}

// Shares the "after_done" key with moveHeroDoneShelves(), so a hero cannot be both shelved and
// removed.
void DragPartController::removeHeroDone() {
  interstitialOnce("after_done", "inter_remove_character", [](DragPartController& self) {
    self.startSequence(self.removeHeroDoneSequence());
  });
}

engine::Sequence DragPartController::removeHeroDoneSequence() {
  sound(StaticVar::keySound::Model_Remove);
  engine::Ref<HeroScript> hero = heroScriptCurrent;
  SaveGame* save = SaveGame::instance->get();
  // Removal stores no snapshot, so the answer stays the same throughout this sequence. It is read
  // early, while the hero is known.
  const bool isFirstBuild = hero && save && !save->checkKey(snapshotKey(hero->heroId));
  setActive(afterDoneStickerPanel, false);
  setActive(buttonRemoveAfterDone, false);
  setActive(buttonShelvesAfterDone, false);
  if (hero) hero->gameObject().setActive(false);
  co_await engine::physicsStep();
  processStepCurrent = -1;
  setActive(processPos, false);
  co_await engine::physicsStep();
  if (hero) {
    // The hero is hidden but not destroyed, so its position can still be read; the smoke appears 3
    // units away along negative z.
    const engine::Vector3 at = hero->transform().position() + engine::Vector3(0.0f, 0.0f, -3.0f);
    poolEffect(&PoolingController::effectSmokeRemoveHero, &at);
  }
  co_await engine::seconds(0.15f);
  if (hero) hero->gameObject().setActive(false);
  co_await engine::seconds(0.5f);
  co_await backToShelves(1.0f, 1.5f, isFirstBuild);
}

// Common end of shelving and removing. Both callers give a longer wait than camera move (2.0 to
// 1.25 and 1.5 to 1.0 seconds), so the pass ends after the camera has arrived.
engine::Sequence DragPartController::backToShelves(float cameraSeconds, float endAfterSeconds,
                                                   bool isFirstBuild) {
  play::moveCamera(camViewShelves, cameraSeconds);
  co_await engine::seconds(endAfterSeconds);
  // Runs beside this sequence: clearLevel() comes 0.2 seconds later, before endMergeHero() logs
  // the level end at 0.5 seconds.
  startSequence(endMergeHero(isFirstBuild));
  co_await engine::seconds(0.1f);
  co_await engine::seconds(0.1f);
  play::clearLevel();
}

engine::Sequence DragPartController::endMergeHero(bool isFirstBuild) {
  if (SaveGame* save = SaveGame::instance->get()) save->setValueNode("EggOpenedCount", 1, false);
  // A first build goes to checkUnlockEgg(); a repeated hero goes straight on to the next egg.
  if (isFirstBuild)
    checkUnlockEgg();
  else
    startSequence(moveChooseNewEgg(kNextEggDelaySeconds));
  // Shorter than kNextEggDelaySeconds, so on the repeat path the level end is logged before
  // goGachaBox() opens the next round.
  co_await engine::seconds(0.5f);
  levelEndLogEvent();
}

engine::Sequence DragPartController::moveChooseNewEgg(float delay) {
  co_await engine::physicsStep();
  co_await engine::seconds(delay);
  goGachaBox();
  // The gacha box opens in any case; only the rate prompt after it depends on this test.
  if (!isRateDue()) co_return;
  co_await engine::seconds(kRatePromptDelaySeconds);
  UIController* ui = UIController::instance->get();
  if (RatePanel* rate = ui ? ui->ratePanel.get() : nullptr)
    rate->openRatePanel();
  else
    engine::console::info(describe() + ": the rate prompt is due; no rate panel in the scene");
}

// Due at levelShowRate and then at every multiple of durationShowRate after it: with 3 and 5 the
// counts 3, 8 and 13 are due. A duration of 0 means once only, at 3, and is handled apart because
// a remainder by zero is undefined.
bool DragPartController::rateDue(int n, int levelShowRate, int durationShowRate) {
  // Widened to 64 bits before subtracting, so extreme configured values cannot overflow.
  const std::int64_t since = std::int64_t{n} - levelShowRate;
  if (since < 0) return false;
  if (durationShowRate == 0) return since == 0;
  return since % durationShowRate == 0;
}

bool DragPartController::isRateDue() {
  SaveGame* save = SaveGame::instance->get();
  // Once the IsRateGame key exists the prompt is never due again, whatever the count.
  if (!save || save->checkKey(engine::enumName(StaticVar::keySaveGame::IsRateGame))) return false;
  // When both remote values fall back to 0, the prompt is due only at an open count of 0.
  return rateDue(getEggOpenCount(), remoteInt(KeyRemoteConfig::level_show_rate, 0),
                 remoteInt(KeyRemoteConfig::duration_show_rate, 0));
}

}  // namespace game
