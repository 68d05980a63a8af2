#pragma once
// The services settings, the data asset "FirebaseSettingsData". Fields the asset
// leaves out keep these defaults; so does a missing asset (every service off).
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "game/kit/core/CustomAdjustEvent.h"
#include "game/kit/core/CustomRemoteConfig.h"

namespace game {

struct FirebaseSettings {
  bool debugMode = false;
  bool enableFirebase = false;
  bool enableRemoteConfig = false;
  bool enableAnalytics = false;
  bool enableFCM = false;
  bool enableAppsFlyer = false;
  bool enableAppsFlyerPaidEvent = false;
  bool enableAppsFlyerAllEvent = false;
  bool enableAdjust = false;
  std::string adjustCSV;  // resource path of the token table; not read here
  int versionForceUpdate = 0;
  int firstLevelShowRate = 0;
  int numberLevelBetweenShowRate = 0;
  bool enableTutorial = false;
  bool notificationPermissionsAndroid = false;  // in-app default of the remote switch
  // Entries are shared: the remote import writes the remote texts into them.
  std::vector<std::shared_ptr<CustomRemoteConfig>> CustomRemoteConfigs;
  std::vector<CustomAdjustEvent> CustomAdjustEvents;
  // The attribution SDK's start: app token and "sandbox" or "production"; without a
  // token the hub does not start it.
  std::string adjustAppToken;
  std::string adjustEnvironment = "sandbox";

  static FirebaseSettings fromJson(const engine::Json& json);
};

}  // namespace game
