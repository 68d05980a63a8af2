#pragma once
// The dragon egg's fire hold: holding darkens the shell under a fire; a full hold shows the
// next stage, and only lifting the finger then ends the layer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggScript_Dragon;

class EggDragon_HoldOpen_Step_2 : public engine::Component {
  ENGINE_TYPE(EggDragon_HoldOpen_Step_2, engine::Component)

 public:
  // Fields
  engine::Ref<EggScript_Dragon> eggScript_Dragon;
  engine::Ref<engine::EventTrigger> eventTrigger;
  engine::Ref<engine::SceneObject> textHint;
  engine::Ref<engine::SceneObject> handHintHold;
  float timeHold = 2.0f;
  bool isActiveHold = false;
  StaticVar::keySound eggSoundHold{};
  StaticVar::keySound eggSoundOpen{};
  engine::Ref<engine::Transform> scaleTransform;
  engine::Vector3 staticScaleValue{1.0f};
  engine::Vector3 idleScaleValue{1.0f};
  engine::Ref<engine::SceneObject> toolFire;    // no code reads it
  engine::Ref<engine::SceneObject> effectFire;  // the fire on the shell
  engine::Ref<engine::MeshRenderer> meshRendererDark;
  engine::Ref<engine::Material> materialDark;  // the renderer's own copy, made on the first frame
  engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color targetColor{30.0f / 255.0f, 20.0f / 255.0f, 50.0f / 255.0f, 1.0f};
  engine::SequenceHandle holdSequence;
  bool isDoneAction = false;  // a full hold was reached
  engine::SequenceHandle changeColorSequence;

  // Operations
  void setupStart();
  void OnPointerDownDelegate(const engine::PointerEventData& e);
  void OnPointerExitDelegate(const engine::PointerEventData& e);
  engine::Sequence doneAction();

  // Hooks
  void awake() override;
  void start() override;
  void update() override;  // the hold sound follows the fire

 private:
  engine::Sequence hold();
  engine::Sequence changeColor(float time, float delay);
};

}  // namespace game
