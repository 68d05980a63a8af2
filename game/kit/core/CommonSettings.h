#pragma once
// The kit's common settings, the data asset "CommonSettingsData". Fields the asset
// leaves out keep these defaults; so does a missing asset.
#include <string>

#include "engine/json/JsonFwd.h"

namespace game {

struct CommonSettings {
  std::string GameID;
  std::string BuildInforUrl;
  bool EnableProductBuild = false;  // forces the three disable switches on
  bool DisableAllDebugMode = false;
  bool DisableAllDebugLog = false;
  bool DisableInGameDebug = false;
  std::string PolicyLink;
  std::string TermOfService;
  std::string PackageNameIOS;
  std::string CustomNameBuild;  // build tooling
  std::string CustomPathBuild;  // build tooling
  bool EnableCheckNetworkReachability = true;
  bool EnableCheckInternetConnection = true;
  int IntervalCheckConnection = 30;  // seconds

  static CommonSettings fromJson(const engine::Json& json);
};

}  // namespace game
