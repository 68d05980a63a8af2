/*
 * Takes a hero from separate parts to a finished, paintable figure: material copies at awake, the
 * hand-over of the parts to the play area, then the test that all of them are attached. These
 * steps share bodyPartTargets and pass over its empty entries. The rest sets the animator's speed,
 * with one stored handle so that a new slow-down replaces the running one, and picks the theme's
 * sound.
 */
#include "game/collection/HeroScript.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "game/collection/DragPartController.h"
#include "game/collection/PartDragScript.h"
#include "game/shell/UIController.h"

namespace game {

engine::Sequence HeroScript::setupStartMerge(engine::Ref<engine::Transform> partListTransform,
                                             engine::Ref<engine::Transform> spawnPartPoint) {
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  for (auto& part : bodyPartTargets) {
    if (!part) continue;
    part->heroScriptCurrent = engine::Ref<HeroScript>(this);
    if (partListTransform) part->transform().setParent(partListTransform.get(), true);
  }
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  setAnim(engine::enumName(HeroAnim::Idle), 0);
  co_await engine::physicsStep();
  for (auto& part : bodyPartTargets) {
    if (!part || !part->dragTransform) continue;
    if (spawnPartPoint) part->dragTransform->setPosition(spawnPartPoint->position());
    // Zero scale keeps the part out of sight at the spawn point until its scale is raised again.
    part->dragTransform->localScale = engine::Vector3(0.0f);
  }
  if (partList_Transparent) partList_Transparent->gameObject().setActive(false);
}

// An empty slot counts as done. The flag is set only once the controller is found, so a call
// without one logs the error and leaves a later call free to start the completion.
void HeroScript::checkTargetMerge() {
  for (auto& part : bodyPartTargets)
    if (part && !part->isDoneDrag) return;
  if (doneMergeStarted_) return;
  DragPartController* play = DragPartController::instance->get();
  if (!play) {
    engine::console::error(describe() + ": no play controller to finish the hero");
    return;
  }
  doneMergeStarted_ = true;
  play->startSequence(play->doneMerge());
}

void HeroScript::initHero() {
  for (std::size_t i = 0; i < bodyPartTargets.size(); ++i) {
    // Parts and materials match by index. With 3 parts and 2 materials, part 2 logs an error and
    // gets an empty entry, so cloneMaterials[i] still belongs to part i.
    engine::Material* source = i < defaultMaterials.size() ? defaultMaterials[i].get() : nullptr;
    if (!source) {
      engine::console::error(describe() + ": no default material for part " + std::to_string(i));
      cloneMaterials.emplace_back();
      continue;
    }
    cloneMaterials.push_back(engine::Material::create(*source));
    if (PartDragScript* part = bodyPartTargets[i].get())
      for (auto& renderer : part->meshRenderers)
        if (renderer) renderer->setMaterial(cloneMaterials.back());
  }
}

void HeroScript::activeColliderSticker() {
  for (auto& partRef : bodyPartTargets) {
    PartDragScript* part = partRef.get();
    if (!part) continue;
    for (auto& colliderRef : part->colliders) {
      engine::Collider* collider = colliderRef.get();
      if (!collider) continue;
      collider->setEnabled(true);
      // Rebuilt on the part's mesh, place and material as they are after the attach.
      if (auto* mesh = collider->getComponent<engine::PaintableMesh>()) {
        mesh->setEnabled(true);
        mesh->deactivate();
        mesh->activate();
      }
      if (auto* paint = collider->getComponent<engine::PaintableTexture>()) {
        paint->setEnabled(true);
        paint->deactivate();
        paint->activate();
      }
    }
  }
}

void HeroScript::setAnim(std::string_view animName, float crossFadeTime) {
  engine::Animator* a = animator.get();
  if (!a) return;
  // A freeze may have left the speed at 0, which would hold the new state still. A slow-down still
  // running writes the speed again at its next step, so stopFreezeSlow belongs before this call.
  a->speed = 1;
  a->crossFade(animName, crossFadeTime);
}

void HeroScript::freezeAnim(bool isFreeze) {
  if (engine::Animator* a = animator.get()) a->speed = isFreeze ? 0.0f : 1.0f;
}

void HeroScript::freezeHeroSlow(int step) {
  stopSequence(freezeSlow_);
  freezeSlow_ = startSequence(freezeHeroSlowSequence(step));
}

void HeroScript::stopFreezeSlow() {
  stopSequence(freezeSlow_);
  freezeSlow_ = {};
}

engine::Sequence HeroScript::freezeHeroSlowSequence(int step) {
  co_await engine::physicsStep();
  engine::Animator* a = animator.get();
  if (!a) co_return;
  // The current speed is the base of the ramp: from 1 with step 4 it runs 1, 0.75, 0.5, 0.25, then
  // 0 after the loop. A step of 0 skips the loop, and with it the division.
  const float s = a->speed;
  for (int i = 0; i < step; ++i) {
    // The animator can be gone after a wait, so the reference is tested before the raw pointer is
    // used.
    if (!animator) co_return;
    a->speed = s * static_cast<float>(step - i) / static_cast<float>(step);
    co_await engine::physicsStep();
  }
  if (!animator) co_return;
  a->speed = 0;
  co_await engine::physicsStep();
  freezeSlow_ = {};
}

std::optional<StaticVar::keySound> HeroScript::endMergeSound(EggType theme) {
  using S = StaticVar::keySound;
  switch (theme) {
    case EggType::Dragon:
      return S::Dragon_Sound;
    case EggType::SuperHero:
      return S::Hero_Sound;
    case EggType::Dinosaurs:
      return S::Dino_Sound;
    case EggType::Princess:
      return S::Princess_Sound;
    case EggType::Trans:
      return S::Trans_Sound;
    case EggType::Zoos:
      return S::Basic_Sound;
    case EggType::Halloween:
      return S::Hlw_Sound;
    case EggType::Monster:
      return S::Monster_Sound;
    default:
      return std::nullopt;
  }
}

void HeroScript::soundEndMerge() {
  const auto sound = endMergeSound(heroTheme);
  UIController* ui = UIController::instance->get();
  if (sound && ui) ui->onSound(*sound, false);
}

}  // namespace game
