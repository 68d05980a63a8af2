#pragma once
// The egg component: what travels with an egg from the gacha machine or the stored egg
// list, through the choice, to its opening. Each theme derives from it and starts its own
// opening in `startActionEgg`.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/egg/EggType.h"
#include "game/persistence/EggHeroDataScriptable.h"

namespace game {

class EggScript : public engine::Component {
  ENGINE_TYPE(EggScript, engine::Component)

 public:
  // Fields
  EggType eggType = EggType::None;              // the theme, set on each egg template
  std::string eggIndexId;                       // the egg's id in the stored egg list
  engine::Ref<engine::Rigidbody> eggRigidbody;  // dynamic at rest, kinematic once opening
  engine::Ref<engine::Collider> rootCollider;   // the pick collider, off once opening
  bool isFixedEpic = false;                     // sure to hold an epic hero when the theme has one
  std::int32_t epicRateCurrent = 0;             // drawn from the theme's range, or restored
  EggHeroDataScriptable* eggHeroDataScriptable = nullptr;  // the theme's heroes (a data asset)
  bool isChoosing = false;                                 // sitting on the choice point
  engine::Vector3 sizeStart{0.55f, 0.55f, 0.55f};          // at rest
  engine::Vector3 sizeChoose{0.85f, 0.85f, 0.85f};         // on the choice point
  engine::Vector3 sizeOpen{1.0f, 1.0f, 1.0f};              // while opened
  engine::Ref<engine::Transform> eggStep_0;                // the whole closed egg
  engine::Ref<engine::Transform> eggStep_1;                // shell of the first layer
  engine::Ref<engine::Transform> eggStep_2;                // shell of the second layer
  engine::Ref<engine::Transform> eggStep_3;                // shell of the third layer
  engine::Ref<engine::SceneObject> eggStep_1_Rotate;       // turn pivots of the stages
  engine::Ref<engine::SceneObject> eggStep_2_Rotate;
  engine::Ref<engine::SceneObject> eggStep_3_Rotate;

  // Operations
  // Starts the opening once the egg sits at the opening place; each theme has its own.
  virtual void startActionEgg() = 0;

  // Hooks
  // The egg at rest: only the closed stage shown, scaled to `sizeStart`.
  void start() override;
};

}  // namespace game
