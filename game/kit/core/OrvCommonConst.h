#pragma once
// The kit's build switches and links, copied from the common settings by
// OrvCommon::Initialize; all false or empty before it runs.
#include <string>

#include "engine/core/PerEngine.h"

namespace game {

struct OrvCommonConst {
  static inline engine::PerEngine<bool> EnableProductBuild{false};
  static inline engine::PerEngine<bool> DisableAllDebugMode{false};
  static inline engine::PerEngine<bool> DisableAllDebugLog{false};  // silences kit debug lines
  static inline engine::PerEngine<bool> DisableInGameDebug{false};
  static inline engine::PerEngine<std::string> PolicyLink;
  static inline engine::PerEngine<std::string> TermOfService;
  static inline engine::PerEngine<std::string> PackageNameIOS;
};

}  // namespace game
