#pragma once
// Scene parts that tie an object to the shell: the currency counter, which registers with
// the hub and opens the shop and the coin offer, and the canvas camera binder.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

class MoneyPosScript : public engine::Component {
  ENGINE_TYPE_METHODS(MoneyPosScript, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Transform> cashPos;       // its first child carries the coin label
  engine::Ref<engine::Transform> cubeBlockPos;  // its first child carries the hint label

  // Operations
  void addMoneyPosScript();      // registers with the hub (once)
  void openShop();               // button feedback, then the shop
  void openCoinOffer();          // button feedback, then the coin offer
  void plusBlockCollectDebug();  // test builds: button feedback, then 100 hints

  // Hooks
  void start() override { addMoneyPosScript(); }
};

// Gives its canvas the level shell's camera and the hub's width-or-height match.
class AddCameraCanvas : public engine::Component {
  ENGINE_TYPE(AddCameraCanvas, engine::Component)

 public:
  // Fields
  bool isCameraUI = false;  // the user-interface camera, else the in-game one
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasScaler> canvasScaler;

  // Hooks
  void start() override;
};

}  // namespace game
