#pragma once
// One draggable body part of a hero: its moving root, the three pose nodes under it, the
// mesh root that lands on the attach point, and the ghost and green copies on the hero.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/collection/HeroScript.h"

namespace game {

class PartDragScript : public engine::Component {
  ENGINE_TYPE(PartDragScript, engine::Component)

 public:
  // Fields
  PartId partId = PartId::None;
  engine::Ref<HeroScript> heroScriptCurrent;  // set when the hero hands its parts over
  bool isDraggable = true;
  engine::Ref<engine::SceneObject> partGreen;        // highlight of the target spot
  engine::Ref<engine::SceneObject> partTransparent;  // ghost of the part at its spot
  engine::Ref<engine::SceneObject> effectMergePos;   // where the attach effect shows
  engine::Vector3 scaleTransform_StartValue{1.0f, 1.0f, 1.0f};
  engine::Vector3 offsetPositionTransform_StartValue{0.0f, 0.0f, 0.0f};
  engine::Vector3 rotateTransform_StartValue{1.0f, 1.0f, 1.0f};
  engine::Vector3 scaleTransform_DraggingValue{1.0f, 1.0f, 1.0f};
  engine::Vector3 offsetPositionTransform_DraggingValue{0.0f, 0.0f, 0.0f};
  engine::Vector3 rotateTransform_DraggingValue{1.0f, 1.0f, 1.0f};
  engine::Vector3 scaleTransform_MeggedValue{1.0f, 1.0f, 1.0f};
  engine::Vector3 offsetPositionTransform_MeggedValue{0.0f, 0.0f, 0.0f};
  engine::Vector3 rotateTransform_MeggedValue{1.0f, 1.0f, 1.0f};
  engine::Ref<engine::Transform> parentMerge;  // the attach point on the hero
  bool isMerging = false;
  bool isMergged = false;
  bool isDoneDrag = false;
  engine::Ref<engine::Transform> dragTransform;  // moving root of the visuals
  engine::Ref<engine::Transform> scaleTransform;
  engine::Ref<engine::Transform> offsetPositionTransform;
  engine::Ref<engine::Transform> rotateTransform;
  engine::Ref<engine::Transform> rootMeshTransform;              // lands exactly on parentMerge
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;  // get the hero's copy
  std::vector<engine::Ref<engine::Collider>> colliders;          // hit shapes
  engine::Vector3 lastPostMerge{0.0f, 0.0f, 0.0f};
  bool isMoving = false;
  bool isStartDragging = false;
  engine::SequenceHandle moveMergingHandle, moveEndMergingHandle, merggedHandle;

  // Operations: the caller starts each sequence on the part and keeps its handle.
  engine::Sequence moveMerging();                        // the snap onto the attach point
  engine::Sequence moveEndMerging(engine::Vector3 pos);  // the snap undone
  engine::Sequence mergged();                            // fixed on the hero: done
  void enableCollider();
  void disableCollider();
  // Editor tools: the resting pose read from, or written back to, the pose nodes.
  void getStartValue();
  void getStartValue_scaleTransform();
  void getStartValue_offsetPositionTransform();
  void getStartValue_rotateTransform();
  void setStartValue_scaleTransform();
  void setStartValue_offsetPositionTransform();
  void setStartValue_rotateTransform();
};

}  // namespace game
