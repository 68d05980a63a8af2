#pragma once
// The version label: "Ver: <game>_<version>_<date>_build<index>", composed when a control
// bound to generateVersion asks; until then the label keeps the scene's text.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class BuildVersionScript : public engine::Component {
  ENGINE_TYPE_METHODS(BuildVersionScript, engine::Component)

 public:
  static constexpr const char* kFallbackDate = "01.01.1970";

  // Fields
  std::string gameId;
  std::string versionId;
  int versionIndex = 0;
  std::string dateString;
  std::string VersionId;  // the composed label text
  engine::Ref<engine::Text> textVersion;

  // Operations
  void generateVersion();
  std::string getTimeOffline();  // today in UTC, "dd.MM.yyyy"; the fallback date on error
};

}  // namespace game
