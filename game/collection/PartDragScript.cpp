#include "game/collection/PartDragScript.h"

#include "engine/core/Transform.h"

namespace game {

void PartDragScript::enableCollider() {
  for (auto& c : colliders)
    if (c) c->setEnabled(true);
}

void PartDragScript::disableCollider() {
  for (auto& c : colliders)
    if (c) c->setEnabled(false);
}

void PartDragScript::getStartValue() {
  getStartValue_scaleTransform();
  getStartValue_offsetPositionTransform();
  getStartValue_rotateTransform();
}

void PartDragScript::getStartValue_scaleTransform() {
  if (scaleTransform) scaleTransform_StartValue = scaleTransform->localScale;
}

void PartDragScript::getStartValue_offsetPositionTransform() {
  if (!offsetPositionTransform) return;
  const engine::Vector3 o = offsetPositionTransform->localPosition;
  offsetPositionTransform_StartValue = o;
  offsetPositionTransform_DraggingValue = {o.x, 0.0f, o.z};
  offsetPositionTransform_MeggedValue = {o.x, 0.0f, o.z};
}

void PartDragScript::getStartValue_rotateTransform() {
  if (rotateTransform) rotateTransform_StartValue = rotateTransform->localEulerAngles();
}

void PartDragScript::setStartValue_scaleTransform() {
  if (scaleTransform) scaleTransform->localScale = scaleTransform_StartValue;
}

void PartDragScript::setStartValue_offsetPositionTransform() {
  if (offsetPositionTransform)
    offsetPositionTransform->localPosition = offsetPositionTransform_StartValue;
}

void PartDragScript::setStartValue_rotateTransform() {
  if (rotateTransform) rotateTransform->setLocalEulerAngles(rotateTransform_StartValue);
}

}  // namespace game
