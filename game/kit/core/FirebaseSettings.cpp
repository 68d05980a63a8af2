/*
 * Copies the services settings from JSON onto a default-constructed struct, key by key, without
 * checking or combining the values.
 */
#include "game/kit/core/FirebaseSettings.h"

#include "engine/json/Json.h"

namespace game {

FirebaseSettings FirebaseSettings::fromJson(const engine::Json& json) {
  using engine::read;
  FirebaseSettings s;
  read(json, "debugMode", s.debugMode);
  read(json, "enableFirebase", s.enableFirebase);
  read(json, "enableRemoteConfig", s.enableRemoteConfig);
  read(json, "enableAnalytics", s.enableAnalytics);
  read(json, "enableFCM", s.enableFCM);
  read(json, "enableAppsFlyer", s.enableAppsFlyer);
  read(json, "enableAppsFlyerPaidEvent", s.enableAppsFlyerPaidEvent);
  read(json, "enableAppsFlyerAllEvent", s.enableAppsFlyerAllEvent);
  read(json, "enableAdjust", s.enableAdjust);
  read(json, "adjustCSV", s.adjustCSV);
  read(json, "versionForceUpdate", s.versionForceUpdate);
  read(json, "firstLevelShowRate", s.firstLevelShowRate);
  read(json, "numberLevelBetweenShowRate", s.numberLevelBetweenShowRate);
  read(json, "enableTutorial", s.enableTutorial);
  read(json, "notificationPermissionsAndroid", s.notificationPermissionsAndroid);
  // The list's entries are shared pointers, so whoever copies the list sees later changes to an
  // entry's value; the token entries below are held by value.
  read(json, "CustomRemoteConfigs", s.CustomRemoteConfigs);
  read(json, "CustomAdjustEvents", s.CustomAdjustEvents);
  read(json, "adjustAppToken", s.adjustAppToken);
  // Kept as free text: OrvAdjust::StartSdk takes exactly "production" as production and everything
  // else as sandbox.
  read(json, "adjustEnvironment", s.adjustEnvironment);
  return s;
}

}  // namespace game
