/*
 * Connects scene objects to the shell's controllers, which are looked up when an action runs
 * instead of being stored. The button handlers fetch both controllers they need before they act,
 * so a missing one leaves no half-done action. The canvas binder does its lookup once, in start,
 * and copies what it finds.
 */
#include "game/components/MoneyPosScript.h"

#include "engine/core/Console.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/ShopController.h"
#include "game/shell/UIController.h"

namespace game {

namespace {
// The shell object an action needs; null with one line when the scene has none.
template <class T>
T* need(const engine::Component& who, const char* what) {
  // Fetched anew on each call, so a controller that appears or goes away between two taps is
  // noticed.
  T* found = T::instance->get();
  if (!found) engine::console::error(who.describe() + ": no " + what + " in the scene");
  return found;
}
}  // namespace

void MoneyPosScript::declareMethods(engine::MethodTable& t) {
  t.add("addMoneyPosScript", &MoneyPosScript::addMoneyPosScript);
  t.add("openShop", &MoneyPosScript::openShop);
  t.add("openCoinOffer", &MoneyPosScript::openCoinOffer);
  t.add("plusBlockCollectDebug", &MoneyPosScript::plusBlockCollectDebug);
}

void MoneyPosScript::addMoneyPosScript() {
  if (auto* hub = need<UIController>(*this, "UIController")) hub->addMoneyPosScript(this);
}

void MoneyPosScript::openShop() {
  auto* hub = need<UIController>(*this, "UIController");
  auto* shop = need<ShopController>(*this, "ShopController");
  // Both lookups come before this test, so a scene without either controller logs two lines, and
  // no button feedback is given for a shop that cannot open.
  if (!hub || !shop) return;
  hub->buttonMusic();
  shop->openShop();
}

void MoneyPosScript::openCoinOffer() {
  auto* hub = need<UIController>(*this, "UIController");
  auto* gameplay = need<GameplayController>(*this, "GameplayController");
  if (!hub || !gameplay) return;
  hub->buttonMusic();
  gameplay->openCoinOffer();
}

void MoneyPosScript::plusBlockCollectDebug() {
  if (!StaticVar::IsTestMode()) return;  // a tap outside test builds is ignored
  auto* hub = need<UIController>(*this, "UIController");
  auto* gameplay = need<GameplayController>(*this, "GameplayController");
  if (!hub || !gameplay) return;
  hub->buttonMusic();
  gameplay->addHintCountDebug();
}

void AddCameraCanvas::start() {
  if (!canvas || !canvasScaler) {
    engine::console::error(describe() + ": canvas or canvasScaler is missing");
    return;
  }
  auto* shell = need<CoreGameplay_Controller>(*this, "CoreGameplay_Controller");
  auto* hub = need<UIController>(*this, "UIController");
  if (!shell || !hub) return;
  // Both values are copied once, so a later change of the shell's camera or the hub's match is not
  // followed here.
  canvas->worldCamera = isCameraUI ? shell->cameraUI : shell->cameraIngame;
  canvasScaler->matchWidthOrHeight = hub->matchWidthOrHeight;
}

}  // namespace game
