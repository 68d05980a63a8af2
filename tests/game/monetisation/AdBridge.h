#pragma once
// The ad facade on scripted networks (no gates, no overlay) under the bridge: a services
// hub with analytics on and Firebase usable (session 3, day 2), the save store, the
// analytics relay, and the ad controllers on one object.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/kit/ads/AdsRig.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdvertisementsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/persistence/SaveGame.h"

namespace game::testing {

struct AdBridgeRig : AdsRig {
  OrvFirebase* hub = nullptr;
  OrvAnalytics* analytics = nullptr;
  OrvRemoteConfig* rc = nullptr;
  SaveGame* save = nullptr;
  AdsController* ads = nullptr;
  AdvertisementsController* bridge = nullptr;

  AdBridgeRig() {
    OrvFirebase::initialized = true;  // the hub's own start-up is not under test
    auto& hubObject = engine::SceneObject::create("OrvFirebase");
    hub = &hubObject.addComponent<OrvFirebase>();
    OrvFirebase::instance = engine::Ref<OrvFirebase>(hub);
    analytics = &hubObject.addComponent<OrvAnalytics>();
    hub->analytics = engine::Ref<OrvAnalytics>(analytics);
    rc = &hubObject.addComponent<OrvRemoteConfig>();
    hub->remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
    analytics->EnableAnalytics = true;
    hub->IsFirebaseInitialized = analytics->IsFirebaseInitialized = true;
    hub->userActiveData = std::make_shared<UserActiveData>();
    hub->userActiveData->UserActiveSession = 3;
    hub->userActiveData->UserActiveDay = 2;
    save = &engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
    engine::SceneObject::create("FirebaseAnalytist").addComponent<FirebaseAnalytist>();
    auto& controllers = engine::SceneObject::create("AdsController");
    ads = &controllers.addComponent<AdsController>();
    bridge = &controllers.addComponent<AdvertisementsController>();
  }

  // The facade started and the relay subscribed (1.5 s after the controller's start).
  Advertisements& startBridge() {
    Advertisements& facade = start();
    w.advance(1.6);
    return facade;
  }

  // Frames of one fixed step each (each runs exactly one physics step) until `ran` holds;
  // at most `limit` of them.
  int stepsUntil(const std::function<bool()>& ran, int limit = 100) {
    int steps = 0;
    while (!ran() && steps < limit) {
      w.frame(w.time().fixedStep);
      ++steps;
    }
    return steps;
  }

  std::vector<std::string> events(const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const auto& name : w.firebaseEvents())
      if (name.rfind(prefix, 0) == 0) out.push_back(name);
    return out;
  }
};

struct AdBridge : ::testing::Test, AdBridgeRig {};

}  // namespace game::testing
