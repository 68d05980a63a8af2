#include "game/kit/core/FirebaseSettings.h"

namespace game {

FirebaseSettings FirebaseSettings::fromJson(const engine::Json& json) {
  using engine::asBool;
  using engine::asInt;
  using engine::asString;
  using engine::member;
  FirebaseSettings s;
  s.debugMode = asBool(member(json, "debugMode"), s.debugMode);
  s.enableFirebase = asBool(member(json, "enableFirebase"), s.enableFirebase);
  s.enableRemoteConfig = asBool(member(json, "enableRemoteConfig"), s.enableRemoteConfig);
  s.enableAnalytics = asBool(member(json, "enableAnalytics"), s.enableAnalytics);
  s.enableFCM = asBool(member(json, "enableFCM"), s.enableFCM);
  s.enableAppsFlyer = asBool(member(json, "enableAppsFlyer"), s.enableAppsFlyer);
  s.enableAppsFlyerPaidEvent =
      asBool(member(json, "enableAppsFlyerPaidEvent"), s.enableAppsFlyerPaidEvent);
  s.enableAppsFlyerAllEvent =
      asBool(member(json, "enableAppsFlyerAllEvent"), s.enableAppsFlyerAllEvent);
  s.enableAdjust = asBool(member(json, "enableAdjust"), s.enableAdjust);
  s.adjustCSV = asString(member(json, "adjustCSV"), s.adjustCSV);
  s.versionForceUpdate = asInt(member(json, "versionForceUpdate"), s.versionForceUpdate);
  s.firstLevelShowRate = asInt(member(json, "firstLevelShowRate"), s.firstLevelShowRate);
  s.numberLevelBetweenShowRate =
      asInt(member(json, "numberLevelBetweenShowRate"), s.numberLevelBetweenShowRate);
  s.enableTutorial = asBool(member(json, "enableTutorial"), s.enableTutorial);
  s.notificationPermissionsAndroid =
      asBool(member(json, "notificationPermissionsAndroid"), s.notificationPermissionsAndroid);
  if (const auto* list = member(json, "CustomRemoteConfigs"); list && list->is_array())
    for (const auto& entry : *list)
      s.CustomRemoteConfigs.push_back(
          std::make_shared<CustomRemoteConfig>(CustomRemoteConfig::fromJson(entry)));
  if (const auto* list = member(json, "CustomAdjustEvents"); list && list->is_array())
    for (const auto& entry : *list)
      s.CustomAdjustEvents.push_back(CustomAdjustEvent::fromJson(entry));
  s.adjustAppToken = asString(member(json, "adjustAppToken"), s.adjustAppToken);
  s.adjustEnvironment = asString(member(json, "adjustEnvironment"), s.adjustEnvironment);
  return s;
}

}  // namespace game
