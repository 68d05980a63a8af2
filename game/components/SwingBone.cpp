/*
 * Each pass runs from the root down: a bone blends its rotation towards a remembered one, records
 * its position, then updates its children. They come last because turning a parent moves them, and
 * that movement is what makes them lag.
 */
#include "game/components/SwingBone.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void SwingBone::start() {
  baseTransform = engine::Ref<engine::Transform>(transform());
  for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
    SwingBone* bone = child->gameObject().getComponent<SwingBone>();
    if (!bone) {
      bone = &child->gameObject().addComponent<SwingBone>();
      bone->drag = drag;
      bone->angelDrag = angelDrag;
    }
    bone->IsRoot = false;
    m_Bones.emplace_back(bone);
  }
}

void SwingBone::lateUpdate() {
  m_DeltaTime = engine::Engine::current().time().deltaTime();
  if (IsRoot) updateBone();
}

void SwingBone::updateBone() {
  engine::Transform* t = baseTransform.get();
  if (!t) return;
  const Quaternion identity = engine::identityRotation();
  // Identity is the starting value of m_LastRot, so nothing is blended until a rotation has been
  // recorded.
  if (!engine::approxEqual(m_LastRot, identity))
    t->setRotation(
        engine::lerp(m_LastRot, t->rotation(), engine::clamp01(angelDrag * m_DeltaTime)));
  if (!engine::approxEqual(m_LastRot, t->rotation())) {
    const Vector3 pos = t->position();
    // A zero m_LastPos counts as not yet recorded; then, or when the bone has not moved, the
    // present rotation is just remembered.
    if (engine::approxEqual(m_LastPos, Vector3(0.0f)) || engine::approxEqual(m_LastPos, pos)) {
      m_LastRot = t->rotation();
    } else {
      // The turn about the parent that takes the bone back to where it was: the lag.
      const Vector3 pivot = t->parent() ? t->parent()->position() : Vector3(0.0f);
      m_LastRot = engine::fromToRotation(pos - pivot, m_LastPos - pivot) * t->rotation();
      // With drag 10 and a 0.02 s frame the weight is 0.2, a fifth of the way back to the present
      // rotation; drag 50 gives 1, no lag.
      t->setRotation(engine::lerp(m_LastRot, t->rotation(), engine::clamp01(drag * m_DeltaTime)));
    }
  }
  m_LastPos = t->position();
  for (auto& ref : m_Bones) {
    SwingBone* child = ref.get();
    if (!child) continue;
    if (affectChild) {
      child->affectChild = affectChild;
      child->drag = drag;
      child->angelDrag = angelDrag;
    }
    child->updateBone();
  }
}

}  // namespace game
