#pragma once
// The gacha machine: the order in which egg themes unlock, the themes unlocked so far,
// the three-egg roll and the decorative eggs tumbling inside.
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Templates.h"
#include "engine/json/JsonFwd.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "game/collection/EggRollResult.h"
#include "game/egg/EggType.h"

namespace game {

class GachaMachineScript : public engine::Component {
  ENGINE_TYPE(GachaMachineScript, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Animator> gachaMachineAnim;  // states "Open" and "Close"
  engine::Vector2 force{0.0f, 0.0f};               // decorative impulse: x min, y max
  engine::Ref<engine::Transform> eggSpawnPos;      // where dispensed eggs drop
  engine::Ref<engine::SceneObject> buttonBuyEgg;
  engine::Ref<engine::SceneObject> eggIdle;  // holder of the decorative eggs
  engine::Ref<engine::SceneObject> eggGacha;
  std::vector<EggType> eggTypeActives;  // unlocked, in unlock order; rebuilt from the save
  engine::Template eggSuperHero, eggDinosaurs, eggPrincess, eggTrans, eggZoos, eggHalloween,
      eggDragon, eggMonster;  // decorative egg of each theme
  bool isLoadEggOrder = false;
  std::vector<engine::Ref<engine::Rigidbody>> eggRigidbody;  // decorative eggs now inside
  int eggCountGacha = 3;                                     // eggs per dispense
  std::vector<EggType> unlockOrderEggType;                   // set in the scene; "order_egg"

  int EggCountGacha() const { return eggCountGacha; }
  void EggCountGacha(int count) { eggCountGacha = count; }

  // What a roll reads and writes of the save, and what it gives.
  struct RollState {
    int unlockNewType = 0;   // EggTypeUnlockNewByIndex "EggType": order position
    int unlockNewCount = 0;  // its "Count": welcome batches given
    int rollCount = 0;       // EggRollCountByType
  };
  struct Roll {
    EggRollResult result;
    RollState state;
  };
  // The three-egg roll over the unlock order, the unlocked themes and the unbuilt normal
  // heroes per unlocked theme; draws from the engine's random source.
  static Roll rollEggGacha(std::span<const EggType> unlockOrder, std::span<const EggType> actives,
                           std::span<const std::pair<EggType, int>> available, RollState state,
                           bool isUnlockNewEgg, bool isRollMoreEgg);
  // Guaranteed picks of a get-more-eggs roll: by the order position of the theme unlocked
  // last and the rolls made since.
  static int guaranteedPicks(int unlockNewType, int rollCount);
  // The unlock order in a remote "order_egg" text; none keeps the scene's.
  static std::optional<std::vector<EggType>> parseEggOrder(std::string_view text);

  // Operations
  void loadEggOrder();
  engine::Json getEggUnlock();  // the stored unlock positions
  void getEggTypeUnlock();
  void unlockNewEgg(EggType eggType);
  EggType getEggProcessUnlock();  // first locked theme of the order; None when all are open
  EggRollResult getEggGacha(bool isUnlockNewEgg, bool isRollMoreEgg);
  std::vector<std::pair<EggType, int>> getListHeroAvilableUnlock();
  std::vector<EggType> shuffleEggType(std::vector<EggType> list);
  // The theme the i-th egg of a dispense drops as; none without an unlocked theme.
  std::optional<EggType> pickDispenseTheme(const EggRollResult& listEgg, int i) const;
  void spawnEgg();
  void clearEgg();
  void addForceEgg();
  void blowEggGacha(float timeDelay);
  engine::Sequence blowEggSequence(float time, float timeDelay, int countEgg);
  engine::Sequence spawnEggByGachaMachine(EggRollResult listEgg, int countEgg);

  // Hooks
  void awake() override;
  void start() override;

 private:
  const engine::Template* decorativeEgg(EggType eggType) const;
};

}  // namespace game
