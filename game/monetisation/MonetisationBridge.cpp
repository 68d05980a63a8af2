/*
 * Creates the monetisation objects under the given parent, guarded by a flag that makes later
 * calls return false. Both ad controllers share one object, while each of the other components
 * gets its own.
 */
#include "game/monetisation/MonetisationBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Resources.h"
#include "game/monetisation/AdjustAnalytist.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdvertisementsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/monetisation/GDPRScript.h"
#include "game/monetisation/LevelTrackingController.h"

namespace game {

namespace {

engine::PerEngine<bool> built{false};

}  // namespace

bool MonetisationBridge::build(engine::SceneObject& parent) {
  if (built) return false;
  // Set before anything is created, so a call made while the objects are being built also returns
  // false.
  built = true;

  auto& ads = engine::SceneObject::create("AdsController", &parent);
  ads.addComponent<AdsController>();
  ads.addComponent<AdvertisementsController>();

  engine::SceneObject::create("FirebaseAnalytist", &parent).addComponent<FirebaseAnalytist>();

  // The reference is kept because the token table is assigned only after the component has been
  // added.
  auto& adjust =
      engine::SceneObject::create("AdjustAnalytist", &parent).addComponent<AdjustAnalytist>();
  // An absent table stays none: every token lookup then answers none.
  adjust.textAssetEventToken =
      engine::Engine::current().service<engine::Resources>().loadText(kTokenTableAsset);

  engine::SceneObject::create("LevelTrackingController", &parent)
      .addComponent<LevelTrackingController>();
  engine::SceneObject::create("GDPRScript", &parent).addComponent<GDPRScript>();
  return true;
}

}  // namespace game
