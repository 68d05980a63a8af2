#pragma once
// A services hub with analytics on and Firebase usable, the save store, the analytics
// relay and the scene's ad controller: what a game event needs on its way out.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/persistence/SaveGame.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {

struct BridgeWorld : ::testing::Test {
  engine::testing::World w;
  engine::SceneObject& hubObject = engine::SceneObject::create("OrvFirebase");
  OrvFirebase& hub = hubObject.addComponent<OrvFirebase>();
  OrvAnalytics& analytics = hubObject.addComponent<OrvAnalytics>();
  FirebaseAnalytist* analytist = nullptr;
  AdsController* ads = nullptr;

  BridgeWorld() {
    OrvFirebase::instance = engine::Ref<OrvFirebase>(&hub);
    hub.analytics = engine::Ref<OrvAnalytics>(&analytics);
    firebase(true);
    analytics.EnableAnalytics = true;
    engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
    analytist = &engine::SceneObject::create("FirebaseAnalytist").addComponent<FirebaseAnalytist>();
    ads = &engine::SceneObject::create("AdsController").addComponent<AdsController>();
  }
  void firebase(bool on) { hub.IsFirebaseInitialized = analytics.IsFirebaseInitialized = on; }
  sdk::Recorder& recorder() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder();
  }
};

}  // namespace game
