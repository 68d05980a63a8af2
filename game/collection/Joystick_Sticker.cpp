/*
 * Turns a chosen sticker into a decal on the current hero. chooseStickerDrag loads the painter and
 * slows the hero, update starts the drag and refreshes the preview, and lateUpdate pastes or
 * cancels on release and then frees the hero. Preview and paste both take their ray from aim, so
 * they follow the same rule for where the decal lands. stickerDataCurrent and isDragSticker gate
 * the work, so a sticker must be chosen before a press counts.
 */
#include "game/collection/Joystick_Sticker.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/HitPointSticker.h"
#include "game/collection/PlayServices.h"
#include "game/persistence/StickerData.h"

namespace game {

namespace {

constexpr int kFreezeSteps = 25;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
engine::Vector3 unit(engine::Vector3 v) {
  const float length = glm::length(v);
  return length < 0.00001f ? engine::Vector3(0.0f) : v / length;
}

HeroScript* currentHero() {
  DragPartController* play = DragPartController::instance->get();
  return play ? play->heroScriptCurrent.get() : nullptr;
}

}  // namespace

void Joystick_Sticker::activeDrag(bool isActive) {
  isActiveSticker = isActive;
  isDragSticker = false;
}

// A null sticker leaves the painter with its former texture and radius, and both hooks then return
// early.
void Joystick_Sticker::chooseStickerDrag(StickerData* stickerData) {
  stickerDataCurrent = stickerData;
  if (decalPainter && stickerData) {
    decalPainter->texture = stickerData->stickerTexture;
    decalPainter->radius = stickerData->sizeDecal;
  }
  if (HeroScript* hero = currentHero()) hero->freezeHeroSlow(kFreezeSteps);
}

void Joystick_Sticker::unchooseStickerDrag() {
  if (hitPointSticker) hitPointSticker->isActiveHitDecal = false;
  if (HeroScript* hero = currentHero()) {
    hero->stopFreezeSlow();
    hero->freezeAnim(false);
  }
}

// The paint direction runs through stickerDragPointHit, not through the pointer itself, so the
// decal lands behind that point of the picture. The picture is placed first, so a hit point
// attached to it is read at this frame's position. On false the outputs must not be used.
bool Joystick_Sticker::aim(engine::Vector3& camera, engine::Vector3& direction) {
  DragPartController* play = DragPartController::instance->get();
  if (!cameraTouch || !play || !play->stickerDragPos || !play->stickerDragPointHit) return false;
  camera = cameraTouch->transform().position();
  const auto p = engine::Engine::current().input().pointerPosition();
  const engine::Vector3 u = unit(cameraTouch->screenPointToRay({p.x, p.y, 0.0f}).direction);
  play->stickerDragPos->setPosition(camera + kPictureUnits * u);
  direction = unit(play->stickerDragPointHit->position() - camera);
  return true;
}

void Joystick_Sticker::update() {
  if (!isActiveSticker || !stickerDataCurrent || !play::touchable()) return;
  auto& input = engine::Engine::current().input();
  if (!isHold && input.pointerPressedThisFrame() && !isDragSticker) {
    isHold = isDragSticker = true;
    if (hitPointSticker) hitPointSticker->isActiveHitDecal = true;
  }
  if (!isHold || !isDragSticker) return;
  engine::Vector3 camera, direction;
  if (!aim(camera, direction)) return;
  const bool previewed = hitPointSticker && hitPointSticker->previewDecal(camera, direction);
  DragPartController* play = DragPartController::instance->get();
  // The flat icon hides while the decal shows on the hero and returns when the ray misses.
  if (play && play->stickerDragIcon) play->stickerDragIcon->setEnabled(!previewed);
}

void Joystick_Sticker::lateUpdate() {
  if (!stickerDataCurrent || !isDragSticker || !play::touchable() ||
      !engine::Engine::current().input().pointerReleasedThisFrame())
    return;
  isHold = isDragSticker = false;
  engine::Vector3 camera, direction;
  // Aims afresh, so the paste uses the pointer's position at the release and not the last
  // preview's.
  const bool aimed = aim(camera, direction);
  // A failed aim, an absent hitPointSticker and a miss all count as not pasted and lead to the
  // cancel.
  const bool pasted =
      aimed && hitPointSticker && hitPointSticker->checkPaintDecal(camera, direction);
  if (DragPartController* play = DragPartController::instance->get()) {
    if (pasted)
      play->doneSticker();
    else
      play->cancleSticker();
  }
  // Comes after the controller has been told, and runs for a paste and a miss alike, so the hero
  // does not stay frozen after a drag.
  unchooseStickerDrag();
}

}  // namespace game
