#pragma once
// The monster egg's bat: four taps on the egg in quick succession stun it, and it sheds its
// first shell. A pause of 1.5 s between taps starts the count again.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/StaticVar.h"

namespace game {

class AnimScript;
class EggScript_Monster;

class EggMonster_Step_1_Tap : public engine::Component {
  ENGINE_TYPE_METHODS(EggMonster_Step_1_Tap, engine::Component)

 public:
  static constexpr int kTapsToStun = 4;

  // Fields
  engine::Ref<EggScript_Monster> eggScript_Monster;
  bool isActiveTap = false;
  engine::Ref<AnimScript> eggAnim;           // "Idle", "Hit", "Stun", "Vomit"
  engine::Ref<AnimScript> baseBallStickAnim;  // "Action", "Idle"
  std::int32_t countTap = 0;
  engine::Ref<engine::SceneObject> effectTap, effectOpen, effectStun;
  StaticVar::keySound keySoundStart = StaticVar::keySound::None;  // not read
  StaticVar::keySound keySoundTap = StaticVar::keySound::None;
  StaticVar::keySound keySoundHit = StaticVar::keySound::None;
  StaticVar::keySound keySoundStun = StaticVar::keySound::None;
  StaticVar::keySound keySoundVomit = StaticVar::keySound::None;
  bool isCooldownTab = false;  // a new tap is taken
  engine::SequenceHandle resetTapSequence;

  // Operations
  void startSetupTap(bool isActiveTap, EggScript_Monster* eggScript_Monster);
  void tapEgg();  // starts a tap while ready and armed

 private:
  engine::Sequence tap();
  engine::Sequence resetTap();
};

}  // namespace game
