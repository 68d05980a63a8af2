#pragma once
// Scripted stage steps: one timed action each (push objects, switch them on or off, play a
// character animation, tween a transform), then an optional done event, so that scenes can
// chain steps. A step runs on every enable when isRunWhileActive is set; runAction runs it at
// most once in its lifetime; TestRunAction every time. Disabling a step ends its pending runs
// silently: their done events never fire.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/EventList.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"
#include "game/components/AnimScript.h"

namespace game {

// Character animator states played by the stage steps: a member's name is the state's.
NAMED_ENUM(CharacterAnimationId, None, Idle, Eat_In, Eat_Out, Eating, Fart_In, Fart_Out, Farting,
           Win_1, Win_2, Win_3, Win_4, Lose_1, Lose_2, Lose_3, Lose_4, Ski_, Jump_Fart_Start,
           Jump_Fart_Loop, Jump_Fart_Grounding, Jump_Fart_End)

class ElementStageAction : public engine::Component {
  ENGINE_TYPE_METHODS(ElementStageAction, engine::Component)

 public:
  // Fields
  bool isRunWhileActive = false;  // run on every enable
  bool isRunAction = false;       // set by the first run, never cleared
  bool isCameraIngame = false;    // ESA_SetTransform: tween the in-game camera
  engine::EventList<> isDone;     // fired after the action when set
  float timeDelay = 0;            // seconds

  // Operations
  virtual void runAction();  // once in the step's lifetime
  void TestRunAction();      // whatever isRunAction holds
  void clearFunction();      // ends every run; stops the value tweens of this object only

  // Hooks
  void onEnable() override;
  void onDisable() override { clearFunction(); }

 protected:
  virtual engine::Sequence runActionSequence() = 0;
  void startRun();
  // Ends a run that found `what` missing, with one line.
  void missing(std::string_view what) const;
};

// Pushes targets with an impulse away from this object towards directionTransform.
class ESA_AddForce : public ElementStageAction {
  ENGINE_TYPE(ESA_AddForce, ElementStageAction)

 public:
  std::vector<engine::Ref<engine::SceneObject>> targetObjects;
  engine::Ref<engine::Transform> directionTransform;
  engine::Vector2 force{0.0f};                 // impulse scale along x and y
  engine::Vector3 offset{0.0f};                // random jitter of the direction (x and y)
  engine::Ref<engine::Transform> pointOffset;  // point of application; none: the body
  engine::Vector3 offsetPosition{0.0f};        // random jitter of the point of application
  bool setDraftParent = false;                 // move the targets under the level's holding place

 protected:
  engine::Sequence runActionSequence() override;
};

class ESA_SetActive : public ElementStageAction {
  ENGINE_TYPE(ESA_SetActive, ElementStageAction)

 public:
  std::vector<engine::Ref<engine::SceneObject>> targetObjects;
  bool isActive = false;

 protected:
  engine::Sequence runActionSequence() override;
};

// Hands a play to a character's driver, delayed by timeDelay; its done event fires when the
// animation starts, not when it ends.
class ESA_SetAnimCharacter : public ElementStageAction {
  ENGINE_TYPE(ESA_SetAnimCharacter, ElementStageAction)

 public:
  engine::Ref<CharacterAnimScript> characterAnimScript;
  CharacterAnimationId animationName = CharacterAnimationId::None;
  bool isLoop = false;
  float crossFadeTime = 0;                                              // normalised
  CharacterAnimationId nextAnimationName = CharacterAnimationId::None;  // None: no follow-up
  bool isLoopAnimationNext = false;
  float crossFadeTimeAnimationNext = 0;

 protected:
  engine::Sequence runActionSequence() override;
};

// Tweens a transform to destinations read at the start; the done event waits the longest
// of the three times, whichever groups are on.
class ESA_SetTransform : public ElementStageAction {
  ENGINE_TYPE(ESA_SetTransform, ElementStageAction)

 public:
  engine::Ref<engine::Transform> targetTransform;
  bool isPosition = false;
  float timePosition = 0;
  engine::Ref<engine::Transform> destinationPosition;
  engine::Ease easeTypePosition = engine::Ease::Linear;
  bool isRotate = false;
  float timeRotate = 0;
  engine::Ref<engine::Transform> destinationRotate;
  engine::Ease easeTypeRotate = engine::Ease::Linear;
  bool isScale = false;
  float timeScale = 0;
  engine::Ref<engine::Transform> destinationScale;
  engine::Ease easeTypeScale = engine::Ease::Linear;

 protected:
  engine::Sequence runActionSequence() override;
};

}  // namespace game
