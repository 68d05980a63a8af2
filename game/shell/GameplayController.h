#pragma once
// The gameplay scene's hub: the coin offer panel and the developer cheats that the scene's
// counters open.
#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/Text.h"

namespace game {

class GameplayController : public engine::Component {
  ENGINE_TYPE_METHODS(GameplayController, engine::Component)

 public:
  // The first hub to wake; a later copy removes its own object.
  static inline engine::PerEngine<engine::Ref<GameplayController>> instance;

  // Fields
  engine::Ref<engine::Transform> coinOfferPanel;
  engine::Ref<engine::Text> coinOfferText;
  bool debugTool_IsSkipAllAds = false;  // rewarded requests reward at once, no ad

  // Operations
  void openCoinOffer();                     // "+100" on the offer, then the panel shown
  void addHintCountDebug();                 // test builds: 100 more hints
  void debugTool_PlusHintCount(int value);  // test builds: hints changed when it can be paid

  // Hooks
  void awake() override;
};

}  // namespace game
