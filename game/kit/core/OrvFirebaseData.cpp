/*
 * Reads and writes the kit's small persisted values through the current engine's key-value store.
 * Getter and setter share a name and differ by parameter, and both derive the key from the enum
 * member, so renaming a member loses the value stored under the old name.
 */
#include "game/kit/core/OrvFirebaseData.h"

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace game {

namespace {

engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

int intOr(OrvFirebaseDataKey key, int fallback) {
  return store().getInt(engine::enumName(key), fallback);
}

}  // namespace

bool OrvFirebaseData::requestPermissionAndroid13() {
  // The flag is kept as an integer: an absent key falls back to 0 and reads as not yet asked.
  return intOr(OrvFirebaseDataKey::requestPermissionAndroid13, 0) == 1;
}
void OrvFirebaseData::requestPermissionAndroid13(bool value) {
  store().setInt(engine::enumName(OrvFirebaseDataKey::requestPermissionAndroid13), value ? 1 : 0);
}

int OrvFirebaseData::propertyDay() {
  // The fallback of -1 lets a caller tell an absent value from a stored 0; session and level do
  // the same.
  return intOr(OrvFirebaseDataKey::propertyDay, -1);
}
void OrvFirebaseData::propertyDay(int value) {
  store().setInt(engine::enumName(OrvFirebaseDataKey::propertyDay), value);
}

int OrvFirebaseData::propertySession() {
  return intOr(OrvFirebaseDataKey::propertySession, -1);
}
void OrvFirebaseData::propertySession(int value) {
  store().setInt(engine::enumName(OrvFirebaseDataKey::propertySession), value);
}

int OrvFirebaseData::propertyLevel() {
  return intOr(OrvFirebaseDataKey::propertyLevel, -1);
}
void OrvFirebaseData::propertyLevel(int value) {
  store().setInt(engine::enumName(OrvFirebaseDataKey::propertyLevel), value);
}

std::string OrvFirebaseData::propertyMode() {
  return store().getString(engine::enumName(OrvFirebaseDataKey::propertyMode), "");
}
void OrvFirebaseData::propertyMode(std::string_view value) {
  store().setString(engine::enumName(OrvFirebaseDataKey::propertyMode), value);
}

}  // namespace game
