#pragma once
// Arc flights on physics steps. Progress p grows by (sqrt(p) + 1) x 0.02 / time each physics
// step, so an object accelerates along its path and a flight of time 1 takes 32 steps
// whatever the frame rate. A time that is not a positive finite number skips the flight: the
// object ends on its destination at the end step.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/math/Vector.h"

namespace game {

// Curve moves that fly an object along an arc to a transform; several can run at once.
class CurveMoveClass : public engine::Component {
  ENGINE_TYPE(CurveMoveClass, engine::Component)

 public:
  // After `delayTime` game seconds, flies `target` to `destination` with an arc of
  // `maxOffset` upwards ("Y") or sideways ("X"; any other type does not fly). One physics step
  // after the flight it lands on the destination, fires `isDone`, and is deactivated
  // (isDisable) and destroyed (unless isDontDestroy). `isScale` grows its scale to
  // `localScale` with the progress; `isRotate` turns its up axis along the motion.
  void CurveMove(engine::SceneObject* target, engine::Transform* destination, std::string type,
                 engine::EventList<> isDone, bool isDontDestroy, bool isRotate, bool isDisable,
                 float maxOffset, float time, float delayTime, float localScale, bool isScale);

 private:
  engine::Sequence curveMoveSequence(engine::Ref<engine::SceneObject> target,
                                     engine::Ref<engine::Transform> destination, std::string type,
                                     engine::EventList<> isDone, bool isDontDestroy, bool isRotate,
                                     bool isDisable, float maxOffset, float time, float delayTime,
                                     float localScale, bool isScale);
};

// One jump (an arc) and one throw (a straight line that swells) at a time.
class SkillsGun : public engine::Component {
  ENGINE_TYPE(SkillsGun, engine::Component)

 public:
  // Fields
  float JumpProgress = 0;
  float ThrowProgress = 0;
  bool isStartJump = false;   // a jump runs
  bool isStartThrow = false;  // a throw runs

  // Operations
  // Replaces the running jump: after `delayTime`, an arc of `maxOffset` (type 0: vertical,
  // else sideways) to `destination`, then `e`, then the target is destroyed unless
  // isDontDestroy.
  void Jump(engine::SceneObject* target, engine::Vector3 destination, float maxOffset, float time,
            int type, engine::EventList<> e, float delayTime, bool isDontDestroy);
  // Replaces the running throw: a straight flight whose scale swells to 1 + maxOffset at
  // mid-flight; the scale is restored, `e` fires and the target is destroyed at the end.
  void Throw(engine::SceneObject* target, engine::Vector3 destination, float maxOffset, float time,
             engine::EventList<> e);

 private:
  engine::Sequence jumpSequence(engine::Ref<engine::SceneObject> target,
                                engine::Vector3 destination, float maxOffset, float time, int type,
                                engine::EventList<> e, float delayTime, bool isDontDestroy);
  engine::Sequence throwSequence(engine::Ref<engine::SceneObject> target,
                                 engine::Vector3 destination, float maxOffset, float time,
                                 engine::EventList<> e);

  engine::SequenceHandle activeJump;
  engine::SequenceHandle activeThrow;
  bool jumpStarted = false;
  bool throwStarted = false;
};

}  // namespace game
