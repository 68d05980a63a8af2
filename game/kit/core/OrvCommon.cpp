/*
 * Creates the persistent core object with its overlay canvas, copies the loaded settings into the
 * shared switches, and keeps the latest connectivity result. Instance builds the object but does
 * not load settings; Initialize has to be called for that. From then on update drives checkStep,
 * which reads those switches and passes each outcome to HandleConnectionResult, and
 * IsInternetAvailability answers from the stored result without probing.
 */
#include "game/kit/core/OrvCommon.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/net/Reachability.h"
#include "game/kit/core/ConnectionManager.h"
#include "game/kit/core/OrvCommonCanvas.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/kit/core/OrvDebugLog.h"

namespace game {

OrvCommon& OrvCommon::Instance() {
  if (OrvCommon* c = instance.get().get()) return *c;
  auto& object = engine::SceneObject::create("OrvCommon");
  object.markPersistent();
  go = engine::Ref<engine::SceneObject>(object);
  auto& common = object.addComponent<OrvCommon>();
  // Stored before the canvas is built, so a call to Instance made during that work finds this
  // object and does not create a second one.
  instance = engine::Ref<OrvCommon>(common);

  auto& templates = engine::Engine::current().templates();
  OrvCommonCanvas::DefineTemplate(templates);
  engine::SceneObject* canvas = templates.instantiate(OrvCommonCanvas::kTemplate, &object);
  OrvCommonCanvas* holder = canvas ? canvas->getComponent<OrvCommonCanvas>() : nullptr;
  if (!holder)
    engine::console::error("OrvCommon: the template \"" + std::string(OrvCommonCanvas::kTemplate) +
                           "\" has no OrvCommonCanvas; no loading overlay or toast");
  // May hold null after the error above. Later calls to Instance return early and do not retry the
  // canvas, so callers of UI must handle null.
  ui = engine::Ref<OrvCommonCanvas>(holder);
  return common;
}

OrvCommonCanvas* OrvCommon::UI() {
  if (!instance.get()) Instance();
  return ui.get().get();
}

void OrvCommon::Initialize() {
  if (initialized) return;
  // Written before the settings can silence it.
  OrvDebugLog::LogDebugGameProces("Common", "Initialize Helper");
  // Set before the load, so a missing asset is reported once and the defaults stay in force.
  initialized = true;

  auto& engine = engine::Engine::current();
  // An absent asset is reported by the line below, not twice.
  if (auto* loaded = engine.service<engine::Resources>().dataAsset<CommonSettings>(
          "CommonSettingsData", engine::Resources::IfAbsent::Quiet)) {
    commonSettings = *loaded;
  } else {
    engine::console::error("Not Found Common Setting. Go to TeskPlugins > Setting!");
    commonSettings = CommonSettings{};
  }

  OrvCommonConst::EnableProductBuild = commonSettings.EnableProductBuild;
  // A product build forces all three switches on, whatever the asset says about them individually;
  // otherwise each is copied as it stands.
  if (commonSettings.EnableProductBuild) {
    OrvCommonConst::DisableAllDebugLog = true;
    OrvCommonConst::DisableAllDebugMode = true;
    OrvCommonConst::DisableInGameDebug = true;
  } else {
    OrvCommonConst::DisableAllDebugLog = commonSettings.DisableAllDebugLog;
    OrvCommonConst::DisableAllDebugMode = commonSettings.DisableAllDebugMode;
    OrvCommonConst::DisableInGameDebug = commonSettings.DisableInGameDebug;
  }
  OrvCommonConst::PolicyLink = commonSettings.PolicyLink;
  OrvCommonConst::TermOfService = commonSettings.TermOfService;
  OrvCommonConst::PackageNameIOS = commonSettings.PackageNameIOS;

  OrvCommonConfig::EnableNetworkReachable = commonSettings.EnableCheckNetworkReachability;
  OrvCommonConfig::EnableInternetConnection = commonSettings.EnableCheckInternetConnection;
  OrvCommonConfig::IntervalCheckInternetConnection = commonSettings.IntervalCheckConnection;
  connectionResult = ConnectionResult::Working;
}

bool OrvCommon::IsInternetAvailability() const {
  return !OrvCommonConfig::EnableNetworkReachable || connectionResult == ConnectionResult::Working;
}

// Still subject to the switches and the probe interval, so a call soon after a probe starts no new
// one.
void OrvCommon::ForceCheckInternetConnection() {
  checkStep();
}

void OrvCommon::LogDebug(std::string_view msg) {
  if (!OrvCommonConst::DisableAllDebugLog)
    engine::console::info("[TeskCommon] " + std::string(msg));
}

void OrvCommon::LogDebugGameProces(std::string_view logname, std::string_view msg) {
  if (!OrvCommonConst::DisableAllDebugLog) OrvDebugLog::LogDebugGameProces(logname, msg);
}

// Tests before adding, and drops the excess. With frames of 0.4 s the sum reaches 1.2, the next
// frame runs the step, and counting restarts from 0 plus that frame's 0.4.
void OrvCommon::update() {
  if (_tickOne >= 1) {
    _tickOne = 0;
    checkStep();
  }
  _tickOne += engine::Engine::current().time().deltaTime();
}

void OrvCommon::checkStep() {
  if (!OrvCommonConfig::EnableNetworkReachable) return;
  auto& engine = engine::Engine::current();
  // Without a network the result is set at once and no probe is started.
  if (!engine.service<engine::Reachability>().isReachable()) {
    HandleConnectionResult(ConnectionResult::NetworkCardDisabled);
    return;
  }
  if (!OrvCommonConfig::EnableInternetConnection) return;
  float minimum = OrvCommonConfig::MinIntervalCheckInternetConnection;
  // After a failure the minimum applies, so recovery is noticed sooner; while Working, the
  // configured interval applies but never below the minimum. If the minimum were 5, a setting of
  // 30 would give 30 while Working and 5 otherwise, and a setting of 2 would be raised to 5.
  float interval =
      connectionResult != ConnectionResult::Working
          ? minimum
          : std::max(static_cast<float>(OrvCommonConfig::IntervalCheckInternetConnection.get()),
                     minimum);
  float now = engine.time().time();
  if (now - lastTimeCheckInternetConnection < interval) return;
  ConnectionManager::Instance().CheckConnection(
      [self = engine::Ref<OrvCommon>(this)](ConnectionResult result) {
        if (OrvCommon* common = self.get()) common->HandleConnectionResult(result);
      });
  lastTimeCheckInternetConnection = now;
}

void OrvCommon::HandleConnectionResult(ConnectionResult result) {
  LogDebug("==> Handle Connection Result " + std::string(engine::enumName(result)));
  connectionResult = result;
}

}  // namespace game
