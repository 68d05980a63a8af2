#pragma once
// A chain of child transforms that swings behind its parent like a tail or a spring. The
// root bone gives every descendant a bone on their first frames and drives the whole
// chain after each frame's updates; lower drag means more lag.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace game {

class SwingBone : public engine::Component {
  ENGINE_TYPE(SwingBone, engine::Component)

 public:
  // Fields
  bool IsRoot = true;  // bones added by a parent bone are not
  engine::Ref<engine::Transform> baseTransform;
  engine::Vector3 m_LastPos{0.0f};                       // world position after the last update
  engine::Quaternion m_LastRot{1.0f, 0.0f, 0.0f, 0.0f};  // the lagging rotation
  std::vector<engine::Ref<SwingBone>> m_Bones;
  float drag = 50;          // follow rate of the swing
  float angelDrag = 50;     // follow rate of the pull back to the lagging rotation
  bool affectChild = true;  // hands drag and angelDrag down on every update
  float m_DeltaTime = 0;

  // Operations
  void updateBone();  // this bone, then its children in order

  // Hooks
  void start() override;       // takes its transform; gives each direct child a bone
  void lateUpdate() override;  // stores the frame time; a root drives the chain
};

}  // namespace game
