#pragma once
// The kit's persisted keys (each stored under its member name) and their accessors.
// Writes wait for the store's next commit, like every kit write.
#include <string>
#include <string_view>

#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(OrvFirebaseDataKey, requestPermissionAndroid13, propertyDay, propertySession,
           propertyLevel, propertyMode, OrvFirebaseUserActive)

struct OrvFirebaseData {
  static bool requestPermissionAndroid13();  // true only for a stored 1
  static void requestPermissionAndroid13(bool value);
  static int propertyDay();  // -1 when absent
  static void propertyDay(int value);
  static int propertySession();  // -1 when absent
  static void propertySession(int value);
  static int propertyLevel();  // -1 when absent
  static void propertyLevel(int value);
  static std::string propertyMode();  // "" when absent
  static void propertyMode(std::string_view value);
};

}  // namespace game
