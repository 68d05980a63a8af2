#pragma once
// The kit's common core: one persistent object "OrvCommon" that loads the common
// settings once, polls connectivity once per accumulated second of game time and
// carries the kit's overlay canvas.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "game/kit/core/CommonSettings.h"
#include "game/kit/core/ConnectionResult.h"

namespace game {

class OrvCommonCanvas;

class OrvCommon : public engine::Component {
  ENGINE_TYPE(OrvCommon, engine::Component)

 public:
  CommonSettings commonSettings;
  ConnectionResult connectionResult = ConnectionResult::Working;
  float lastTimeCheckInternetConnection = 0;  // game time of the last probe start
  float _tickOne = 0;                         // game time since the last check step

  static inline engine::PerEngine<engine::Ref<OrvCommon>> instance;
  static inline engine::PerEngine<engine::Ref<OrvCommonCanvas>> ui;
  static inline engine::PerEngine<bool> initialized{false};
  static inline engine::PerEngine<engine::Ref<engine::SceneObject>> go;

  // The core, made on first use with its canvas; kept across scene loads.
  static OrvCommon& Instance();
  // The overlay canvas (the loading overlay and the toast); null when it could not be made.
  static OrvCommonCanvas* UI();
  // Loads the settings and copies the switches; runs once, later calls return at once.
  void Initialize();
  // True when the connectivity check is off or the last result is Working.
  bool IsInternetAvailability() const;
  void ForceCheckInternetConnection();  // one check step now
  void CreateInstance() {}
  // "[TeskCommon] msg", while DisableAllDebugLog is off.
  static void LogDebug(std::string_view msg);
  // The process line of OrvDebugLog, while DisableAllDebugLog is off.
  static void LogDebugGameProces(std::string_view logname, std::string_view msg);

  void update() override;

 private:
  void checkStep();
  void HandleConnectionResult(ConnectionResult result);
};

}  // namespace game
