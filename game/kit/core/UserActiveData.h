#pragma once
// Per-install activity record, kept as JSON text under "OrvFirebaseUserActive":
// {"UserActiveSession":1,"UserActiveDay":0,"LastActiveDateTime":"2024-03-05T00:00:00+07:00"}
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace game {

struct UserActiveData {
  int UserActiveSession = 0;                                           // launches counted
  int UserActiveDay = 0;                                               // active days counted
  engine::DateTime LastActiveDateTime = engine::DateTime::minValue();  // local date, midnight

  std::string toJson() const;
  // None when the text is not such a record (bad JSON, wrong member types, bad date).
  static std::optional<UserActiveData> fromJson(std::string_view text);
};

}  // namespace game
