#pragma once
// The monster egg's spin and cut: sideways drags spin the egg; a shell part passing through
// the detection box sets off a cut, and the parts the blade touches fly off. With seven parts
// or fewer left the rest fall away and the layer ends.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggScript_Monster;

// The blade's trigger contacts reach the component on the blade collider's object.
class EggMonster_Step_2 : public engine::Component {
  ENGINE_TYPE_METHODS(EggMonster_Step_2, engine::Component)

 public:
  static constexpr const char* kPartTag = "EggBreakKnife";
  static constexpr int kPartsLeftToFinish = 7;

  // Fields
  engine::Ref<EggScript_Monster> eggScript_Monster;
  bool isActiveRotate = false;  // spinning is allowed
  engine::Ref<engine::Transform> rotateTransform;
  engine::Ref<engine::SceneObject> knifeObject;
  engine::Ref<engine::SceneObject> effectKnife;
  std::vector<engine::Ref<engine::Rigidbody>> eggPartRigidbodies;  // still attached
  bool isHold = false;
  float lastPosHold = 0;       // pointer world x at the previous physics step
  float maxDistanceOffset = 3;  // travel per step of the fastest turn
  float speedRotate = 1;        // degrees per step at full speed
  float interpolates = 0.3f;    // smoothing, clamped to [0, 1]
  engine::Ref<engine::SceneObject> canvasHint;
  StaticVar::keySound keySoundCutDown = StaticVar::keySound::None;
  engine::Ref<engine::Transform> borderDetect_X_Left, borderDetect_X_Right, borderDetect_Y_Left,
      borderDetect_Y_Right, borderDetect_Z_Left, borderDetect_Z_Right;
  engine::Ref<engine::Transform> centerPos;
  bool isCutDowning = false;
  engine::Ref<engine::Animator> knifeAnim;  // "CutDown"
  engine::Ref<engine::Collider> colliderKnife;
  engine::Ref<engine::Transform> draftPos;  // knocked-off parts go under it

  // Operations
  void startSetup();  // arms the tool; spinning starts 0.5 s later
  engine::Sequence cutDown();
  void resetDrag() { isHold = false; }
  void removeEggPart(engine::Rigidbody* part);
  void checkEgg();
  void doneKnife();

  // Hooks
  void fixedUpdate() override;  // spin and box test
  void lateUpdate() override;   // the release
  void onTriggerEnter(engine::Collider& col) override;

 private:
  void boxTest();
  bool inBox(const engine::Vector3& p) const;
  void loosen(engine::Rigidbody& part);
};

}  // namespace game
