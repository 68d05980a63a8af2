#pragma once
// The hammer: taps on shell parts swing it there and knock off the parts under it that face
// the camera; with few front parts left the egg turns to show its back, and with few parts
// left in all the rest burst off and `eventDone` follows.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "game/persistence/StaticVar.h"

namespace game {

class AnimScript;
class EggScript;
class PoolingScript;

class HammerEggJoystick : public engine::Component {
  ENGINE_TYPE_METHODS(HammerEggJoystick, engine::Component)

 public:
  static constexpr const char* kPartTag = "EggBreakPart";

  // Fields
  bool isActiveHammer = false;  // armed: reads taps
  engine::Ref<engine::Transform> hammerObject;
  engine::Ref<AnimScript> hammerAnimScript;  // its main animator plays "Smash"
  engine::Ref<engine::Transform> hammerIdlePoint;
  engine::Ref<engine::Transform> centerEggPoint;
  engine::Ref<EggScript> eggScriptCurrent;
  std::uint32_t layerMaskHammer = 0;
  engine::Vector2 forceSmash{0.0f};  // a knocked-off part's impulse, lower and upper bound
  std::vector<engine::Ref<engine::Rigidbody>> eggPartRigidbodies;
  engine::EventList<> eventDone;
  engine::Ref<PoolingScript> effectTap;
  StaticVar::keySound keySoundTap = StaticVar::keySound::None;
  StaticVar::keySound keySoundForce = StaticVar::keySound::None;
  engine::Vector3 startPosTouch{0.0f};
  engine::Vector3 endPosTouch{0.0f};
  bool isRotate = false;  // the egg made its half turn
  std::int32_t targetRotate = 6;
  std::int32_t targetDoneSmash = 10;
  bool isHammerCooldownAvailable = true;  // no blow in progress

  // Operations
  void activeHammer(bool isActive, EggScript* eggScript);
  void showTool();
  void hammerAction(engine::Vector3 point);  // the blow at a world point
  void checkRotateEgg();
  int countPartAvailableSmash() const;  // attached and facing the camera
  int countPartAvailable() const;       // attached
  void doneSmash();

  // Hooks
  void update() override;      // the press
  void lateUpdate() override;  // the release, and a tap

 private:
  engine::Sequence blow(engine::Vector3 point);
  bool attached(const engine::Rigidbody& part) const;
  bool facesCamera(const engine::Transform& t) const;
  void hideHandHint();
  void loosen(engine::Rigidbody& part, engine::Vector3& dir);  // off the egg, falling
};

}  // namespace game
