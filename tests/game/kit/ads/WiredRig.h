#pragma once
// The ad facade over the real network adapters and the SDK stand-ins, with the shipped
// ad settings.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/net/Reachability.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/core/KitWorld.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonCanvas.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvCommonPopupLoading.h"
#include "game/kit/core/OrvFirebase.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/max/MaxSimulator.h"

namespace game::testing {

inline std::string shippedAsset(const std::string& name) {
  std::ifstream in(std::string(SE_DEFAULT_ASSETS_DIR) + "/data/" + name + ".json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Both stand-ins fill every format after 0.5 s, shows stay 2 s on screen; consent is
// stored unless asked and the facade's own probe has no address (it fails at once).
struct WiredRig {
  KitWorld w;

  WiredRig() {
    w.asset("CommonSettingsData", R"({"EnableCheckInternetConnection":false})");
    w.asset("AdSettingsData", shippedAsset("AdSettingsData"));
    OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{};
    everyFormat([](sdk::AdRates& p) {
      p.fillRate = 1;
      p.latencyMin = p.latencyMax = 0.5;
      p.onScreenMin = p.onScreenMax = 2;
      p.showFailRate = p.clickRate = 0;
      p.rewardRate = 1;
    });
    admob().setInitLatency(0.1);
    max().setInitLatency(0.1);
  }
  sdk::admob::AdSimulator& admob() { return sdk::admob::simulator(); }
  sdk::max::MaxSimulator& max() { return sdk::max::simulator(); }
  // Both stand-ins' formats at once.
  void everyFormat(const std::function<void(sdk::AdRates&)>& change) {
    admob().everyProfile(change);
    max().everyProfile(change);
  }
  void online(bool on) {
    w.engine().service<engine::Reachability>().setReachable(on);
    OrvCommon::Instance().connectionResult =
        on ? ConnectionResult::Working : ConnectionResult::NetworkCardDisabled;
  }
  // The hub's analytics and attribution, on, as the services hub leaves them once started.
  void booking() {
    auto& hub = OrvFirebase::Instance();
    auto& analytics = hub.gameObject().addComponent<OrvAnalytics>();
    analytics.EnableAnalytics = true;
    analytics.IsFirebaseInitialized = true;
    analytics.userActiveData = std::make_shared<UserActiveData>();
    hub.analytics = engine::Ref<OrvAnalytics>(analytics);
    auto& adjust = hub.gameObject().addComponent<OrvAdjust>();
    adjust.EnableAdjust = true;
    hub.adjust = engine::Ref<OrvAdjust>(adjust);
    w.engine().service<sdk::adjust::Adjust>().initSdk({"app-token-1234"});
  }
  Advertisements& start(bool consentStored = true) {
    if (consentStored) w.engine().service<engine::KeyValueStore>().setInt("UserConsent", 1);
    auto& ads = Advertisements::Instance();
    ads.Initialize();
    return ads;
  }
  bool overlayShown() { return OrvCommon::UI()->PopupLoading->gameObject().activeSelf(); }
};

}  // namespace game::testing
