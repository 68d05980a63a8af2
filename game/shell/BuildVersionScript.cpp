/*
 * Composes the version text from the component's fields and the UTC date, and shows it if a label
 * is set.
 */
#include "game/shell/BuildVersionScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/platform/Clock.h"

namespace game {

void BuildVersionScript::declareMethods(engine::MethodTable& t) {
  t.add("generateVersion", &BuildVersionScript::generateVersion);
}

std::string BuildVersionScript::getTimeOffline() {
  std::string date;
  const bool ok = engine::guarded(this, [&] {
    date = engine::Engine::current().service<engine::Clock>().utcNow().format("dd.MM.yyyy");
  });
  // An error inside the guard and an empty date end in the same fallback.
  if (!ok || date.empty()) {
    dateString = kFallbackDate;
    return dateString;
  }
  return date;
}

void BuildVersionScript::generateVersion() {
  dateString = getTimeOffline();
  // For example, "egg", "1.2" and index 7 with the fallback date give "Ver:
  // egg_1.2_01.01.1970_build7".
  VersionId = "Ver: " + gameId + "_" + versionId + "_" + dateString + "_build" +
              std::to_string(versionIndex);
  if (textVersion) textVersion->text = VersionId;
}

}  // namespace game
