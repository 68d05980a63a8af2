/*
 * Copies a JSON object member by member onto a default-constructed settings struct. The key texts
 * are the contract with the data asset, so renaming a field here must not change its key.
 */
#include "game/kit/core/CommonSettings.h"

#include "engine/json/Json.h"

namespace game {

CommonSettings CommonSettings::fromJson(const engine::Json& json) {
  using engine::read;
  CommonSettings s;
  read(json, "GameID", s.GameID);
  read(json, "BuildInforUrl", s.BuildInforUrl);
  // Plain data at this point: a true value does not alter the three switches read below.
  read(json, "EnableProductBuild", s.EnableProductBuild);
  read(json, "DisableAllDebugMode", s.DisableAllDebugMode);
  read(json, "DisableAllDebugLog", s.DisableAllDebugLog);
  read(json, "DisableInGameDebug", s.DisableInGameDebug);
  read(json, "PolicyLink", s.PolicyLink);
  read(json, "TermOfService", s.TermOfService);
  read(json, "PackageNameIOS", s.PackageNameIOS);
  read(json, "CustomNameBuild", s.CustomNameBuild);
  read(json, "CustomPathBuild", s.CustomPathBuild);
  read(json, "EnableCheckNetworkReachability", s.EnableCheckNetworkReachability);
  read(json, "EnableCheckInternetConnection", s.EnableCheckInternetConnection);
  read(json, "IntervalCheckConnection", s.IntervalCheckConnection);
  return s;
}

}  // namespace game
