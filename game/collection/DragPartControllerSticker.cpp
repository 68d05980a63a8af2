// The sticker stage of the play controller: the slots of the hero's stickers, choosing,
// unlocking by video, pasting and the end of the stage.
#include <string>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/Joystick_Sticker.h"
#include "game/collection/PlayServices.h"
#include "game/components/PoolingScript.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/StickerData.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

using play::setActive;
// A slot's content and its three children: picture, lock overlay, unlocked mark.
engine::Transform* content(engine::Transform* slot) {
  return slot ? slot->child(0) : nullptr;
}
engine::Transform* part(engine::Transform* slot, int i) {
  engine::Transform* c = content(slot);
  return c ? c->child(i) : nullptr;
}

}  // namespace

// A slot's position in the list is also its index in the hero's stickerDatas. No hero, an index
// outside the list or an empty entry all give null, so callers test the result instead of the
// index.
StickerData* DragPartController::stickerAt(int index) {
  HeroScript* hero = heroScriptCurrent.get();
  if (!hero || index < 0 || index >= static_cast<int>(hero->stickerDatas.size())) return nullptr;
  return hero->stickerDatas[index];
}

engine::Sequence DragPartController::setupStickerPanel() {
  setActive(textDoneMergePos, false);
  listStickerDone.clear();
  // Re-arms endStickerStage, which runs once per setup.
  stickerStageEnded_ = false;
  setTimeStartAction();
  co_await engine::physicsStep();
  bool usable = false;
  const int slots = stickerIconList ? stickerIconList->childCount() : 0;
  for (int i = 0; i < slots; ++i) {
    engine::Transform* slot = stickerIconList->child(i);
    StickerData* s = stickerAt(i);
    if (!s) {
      // Besides hiding the spare slots, this keeps checkDoneAllSticker from waiting for them,
      // since it looks for active slots.
      setActive(slot, false);
      continue;
    }
    setActive(slot, true);
    // chooseSticker hides the content of a picked slot, so it has to be shown again for a new
    // round.
    setActive(content(slot), true);
    if (engine::Transform* picture = part(slot, 0))
      if (auto* image = picture->getComponent<engine::Image>()) image->sprite = s->stickerIcon;
    const bool unlocked = s->checkUnlock();
    setActive(part(slot, 2), unlocked);
    setActive(part(slot, 1), !unlocked);
    usable = usable || unlocked;
  }
  co_await engine::physicsStep();
  if (HeroScript* hero = heroScriptCurrent.get()) {
    if (hero->partList_Transparent) engine::destroy(hero->partList_Transparent->gameObject());
    if (hero->partList_Green) engine::destroy(hero->partList_Green->gameObject());
  }
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  setActive(stickerIconPanel.get(), true);
  processStepCurrent = 3;
  setProcessPos();
  setCheckpointGameplay(CheckPointGameplay::sticker);
  // Nothing to paste until a video unlocks one: the done button is the way on.
  if (!usable) setActive(buttonDoneSticker, true);
}

// Starts dragging the sticker of slot t. One sticker is held at a time: stickerDataCurrent blocks
// a second choice until doneSticker or cancleSticker clears it.
void DragPartController::chooseSticker(engine::Transform* t) {
  Joystick_Sticker* drag = joystick_Sticker.get();
  if (!t || !drag || drag->stickerDataCurrent) return;
  StickerData* s = stickerAt(t->siblingIndex());
  if (!s) return;
  engine::Transform* lock = part(t, 1);
  // Refused only when the data says locked and the overlay still shows. A video may hide the
  // overlay without storing an unlock, and this second test is what lets that sticker be picked.
  if (!s->checkUnlock() && lock && lock->gameObject().activeSelf()) return;
  stickerChooseCurrent = t->siblingIndex();
  drag->chooseStickerDrag(s);
  stickerIconCurrent = engine::Ref<engine::Transform>(t);
  // Only the content is hidden. The slot itself stays active, so it still counts as unpasted and
  // cancleSticker can bring the picture back.
  setActive(content(t), false);
  setActive(stickerDragPos.get(), true);
  if (stickerDragIcon) stickerDragIcon->sprite = s->stickerIcon;
}

void DragPartController::rewardUnlockSticker(engine::Transform* t) {
  if (!t || !stickerAt(t->siblingIndex())) return;
  // The video can outlast both the slot and this controller, so the callback holds references it
  // can test rather than raw pointers.
  engine::Ref<engine::Transform> slot(t);
  engine::Ref<DragPartController> self(this);
  play::rewarded("unlock_sticker", [self, slot] {
    if (!self || !slot) return;
    setActive(part(slot.get(), 2), true);
    setActive(part(slot.get(), 1), false);
    AdsController* ads = AdsController::instance->get();
    // True leaves the unlock in the overlay alone and the sticker data untouched; false also
    // stores it through unlockSticker. Without an ads controller it is true.
    const bool consume =
        ads ? ads->getRemoteConfig(KeyRemoteConfig::sticker_unlock_consume, true) : true;
    if (StickerData* s = self->stickerAt(slot->siblingIndex()); s && !consume) s->unlockSticker();
  });
}

void DragPartController::doneSticker() {
  // Stored one-based, and before the index is reset below: the slot at index 2 is recorded as 3,
  // the number that doneAllSticker logs.
  listStickerDone.push_back(stickerChooseCurrent + 1);
  if (UIController* ui = UIController::instance->get())
    ui->onSound(StaticVar::keySound::Sticket_Paste, false);
  // Hides the whole slot, not just its content; that is how checkDoneAllSticker knows the sticker
  // is pasted.
  setActive(stickerIconCurrent.get(), false);
  stickerChooseCurrent = -1;
  if (Joystick_Sticker* drag = joystick_Sticker.get()) drag->stickerDataCurrent = nullptr;
  stickerIconCurrent = {};
  setActive(buttonDoneSticker, true);
  invoke("checkDoneAllSticker", 0.1f);
}

void DragPartController::cancleSticker() {
  setActive(content(stickerIconCurrent.get()), true);
  stickerChooseCurrent = -1;
  if (Joystick_Sticker* drag = joystick_Sticker.get()) drag->stickerDataCurrent = nullptr;
  stickerIconCurrent = {};
  setActive(stickerDragPos.get(), false);
}

void DragPartController::checkDoneAllSticker() {
  if (!stickerIconList) return;
  // Locked slots are active too, so the stage ends here only when each shown sticker is pasted;
  // otherwise it ends through skipSticker.
  for (engine::Transform* slot : stickerIconList->children())
    if (slot->gameObject().activeSelf()) return;
  endStickerStage();
}

void DragPartController::skipSticker() {
  interstitialOnce("skip_sticker", "inter_egg_done",
                   [](DragPartController& self) { self.endStickerStage(); });
}

void DragPartController::endStickerStage() {
  // The delayed check after the last paste and skipSticker can both arrive here. Without the flag
  // the step change, the animation and the events would run twice.
  if (stickerStageEnded_) return;
  stickerStageEnded_ = true;
  startSequence(doneAllSticker());
}

engine::Sequence DragPartController::doneAllSticker() {
  setTimeEndAction();
  co_await engine::physicsStep();
  if (AdsController* ads = AdsController::instance->get()) {
    ads->logEvent(
        LogEventKey::sticker_screen,
        {play::param(ParamGameplayEvent::play_time,
                     static_cast<std::int32_t>(getTimeCountAction())),
         play::param(ParamGameplayEvent::time_get, static_cast<std::int32_t>(getGachaCount())),
         play::param(ParamGameplayEvent::egg_open, static_cast<std::int32_t>(getEggOpenCount()))});
    ads->logEvent(LogEventKey::click_done);
  }
  processStepCurrent = 4;
  setProcessPos();
  setActive(stickerIconPanel.get(), false);
  setActive(buttonDoneSticker, false);
  co_await engine::physicsStep();
  if (PoolingController* pools = PoolingController::instance->get())
    if (PoolingScript* pool = pools->effectMergeDone.get())
      if (engine::SceneObject* effect = pool->getPoolObject()) effect->setActive(true);
  // Keeps the hero of this stage through the waits, so the sticker events name it even if
  // heroScriptCurrent changes.
  engine::Ref<HeroScript> hero = heroScriptCurrent;
  if (hero) {
    hero->setAnim(engine::enumName(HeroAnim::EndMerge), 0.1f);
    hero->soundEndMerge();
  }
  co_await engine::seconds(1.0f);
  if (hero) hero->setAnim(engine::enumName(HeroAnim::Idle), 0.1f);
  co_await engine::seconds(0.3f);
  startSequence(afterDoneStickerSequence());
  co_await engine::physicsStep();
  AdsController* ads = AdsController::instance->get();
  if (!ads || !hero) co_return;
  // One event per pasted sticker, in pasting order. Nothing waits inside the loop, so no other
  // sequence can change the list under it.
  for (std::int32_t n : listStickerDone)
    ads->logEvent(
        LogEventKey::sticker_egg,
        {play::param(ParamGameplayEvent::theme_egg, std::string(engine::enumName(hero->heroTheme))),
         play::param(ParamGameplayEvent::hero_id, hero->heroId),
         play::param(ParamGameplayEvent::id, n)});
}

}  // namespace game
