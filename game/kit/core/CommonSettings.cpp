#include "game/kit/core/CommonSettings.h"

namespace game {

CommonSettings CommonSettings::fromJson(const engine::Json& json) {
  using engine::asBool;
  using engine::asInt;
  using engine::asString;
  using engine::member;
  CommonSettings s;
  s.GameID = asString(member(json, "GameID"), s.GameID);
  s.BuildInforUrl = asString(member(json, "BuildInforUrl"), s.BuildInforUrl);
  s.EnableProductBuild = asBool(member(json, "EnableProductBuild"), s.EnableProductBuild);
  s.DisableAllDebugMode = asBool(member(json, "DisableAllDebugMode"), s.DisableAllDebugMode);
  s.DisableAllDebugLog = asBool(member(json, "DisableAllDebugLog"), s.DisableAllDebugLog);
  s.DisableInGameDebug = asBool(member(json, "DisableInGameDebug"), s.DisableInGameDebug);
  s.PolicyLink = asString(member(json, "PolicyLink"), s.PolicyLink);
  s.TermOfService = asString(member(json, "TermOfService"), s.TermOfService);
  s.PackageNameIOS = asString(member(json, "PackageNameIOS"), s.PackageNameIOS);
  s.CustomNameBuild = asString(member(json, "CustomNameBuild"), s.CustomNameBuild);
  s.CustomPathBuild = asString(member(json, "CustomPathBuild"), s.CustomPathBuild);
  s.EnableCheckNetworkReachability =
      asBool(member(json, "EnableCheckNetworkReachability"), s.EnableCheckNetworkReachability);
  s.EnableCheckInternetConnection =
      asBool(member(json, "EnableCheckInternetConnection"), s.EnableCheckInternetConnection);
  s.IntervalCheckConnection =
      asInt(member(json, "IntervalCheckConnection"), s.IntervalCheckConnection);
  return s;
}

}  // namespace game
