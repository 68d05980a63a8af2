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

class EggHoldOpen;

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

  // Layer protocol. Start hooks stamp the open-egg break with the real seconds since
  // start-up; end hooks ask the play controller for the open-egg break.
  void eventActiveEgg_1() { stampBreak(); }
  void eventActiveEgg_2() { stampBreak(); }
  void eventActiveEgg_3() { stampBreak(); }
  void eventDoneEgg_1() { askBreak(); }
  void eventDoneEgg_2() { askBreak(); }
  void eventDoneEgg_3() { askBreak(); }

  // Hooks
  // The egg at rest: only the closed stage shown, scaled to `sizeStart`.
  void start() override;

 protected:
  // The six layer operations of a theme, callable by name.
  template <class Theme>
  static void declareLayers(engine::MethodTable& t) {
    t.add("activeActionStep_1", &Theme::activeActionStep_1);
    t.add("activeActionStep_2", &Theme::activeActionStep_2);
    t.add("activeActionStep_3", &Theme::activeActionStep_3);
    t.add("doneActionStep_1", &Theme::doneActionStep_1);
    t.add("doneActionStep_2", &Theme::doneActionStep_2);
    t.add("doneActionStep_3", &Theme::doneActionStep_3);
  }
  // Each theme's final sequence ends alike: `lastWait` after the reveal the egg is parked.
  static constexpr float kLastWait = 2.0f;
  static constexpr float kFirstLayerDelay = 0.1f;  // from startActionEgg to layer 1
  // What every override of startActionEgg does: pick collider off, body kinematic, layer 1
  // scheduled by name.
  void beginOpening();
  // Layer N's timer start and checkpoint (steps 3 and 4 of a layer start).
  void armedLayer(int layer);
  // Layer N's end: its hook, the timer's end and the layer event (the theme's transition
  // reads the same game time, so it may follow).
  void endLayer(int layer);
  // The reveal: the hero's parts fly out from `startScale`.
  void revealHero(float startScale);
  // After the reveal: under the level's holding place, switched off.
  void parkEgg();
  // Layer 2's end in a three-layer theme: its stage goes after `stageOffSeconds` and layer 3
  // starts by name after `nextSeconds`.
  void endSecondLayer(float stageOffSeconds, float nextSeconds);
  // Layer 3's start when it is the generic hold opener.
  void armHoldLayer(const engine::Ref<EggHoldOpen>& holdOpen);
  // The last layer turns half round, the hero is revealed from `startScale`, the egg parked.
  engine::Sequence turnThenReveal(float turnSeconds, float revealAfter, float startScale);

 private:
  void stampBreak();
  void askBreak();
};

}  // namespace game
