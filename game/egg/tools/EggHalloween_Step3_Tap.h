#pragma once
// The Halloween egg's third layer: three on-screen buttons; the first two reveal a mark each,
// the third bursts the shell parts away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggScript_Halloween;

class EggHalloween_Step3_Tap : public engine::Component {
  ENGINE_TYPE_METHODS(EggHalloween_Step3_Tap, engine::Component)

 public:
  // Fields
  engine::Ref<EggScript_Halloween> eggScript_Halloween;
  engine::Ref<engine::SceneObject> objectTap_1, objectTap_2, objectTap_3;  // one per tap
  std::vector<engine::Ref<engine::SceneObject>> partBreak;  // the parts that burst away
  StaticVar::keySound eggSoundTap{};
  StaticVar::keySound eggSoundOpen{};
  engine::Ref<engine::SceneObject> textTap;
  engine::Ref<engine::SceneObject> buttonStep_1, buttonStep_2, buttonStep_3;
  engine::Ref<engine::SceneObject> effectOpen;
  std::vector<engine::Ref<engine::SceneObject>> partDisableWhileDone;  // not read

  // Operations
  engine::Sequence setupStart();  // started on this tool by the theme
  void tapStep_1();
  void tapStep_2();
  void tapStep_3();

 private:
  engine::Sequence reveal(int step);
  engine::Sequence burst();
};

}  // namespace game
