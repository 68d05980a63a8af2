// A stored save document of any text: reads never crash, and the defaults always
// leave a document that parses.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "game/persistence/SaveGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One engine for the run (no data folder: the store stays in memory); the save
  // store keeps nothing of its own between calls.
  static engine::Engine e;
  static game::SaveGame& save =
      engine::SceneObject::create("SaveGame").addComponent<game::SaveGame>();
  auto& store = e.service<engine::KeyValueStore>();
  store.deleteAll();
  store.setString("DataSave", std::string(reinterpret_cast<const char*>(data), size));
  (void)save.getValueNode("level", 0);
  (void)save.getValueNode("coin", 0.0f);
  (void)save.getValueNode("name", std::string_view("x"));
  (void)save.getValueNode("list", engine::Json::array());
  save.defaultKey();
  if (!engine::parseJson(store.getString("DataSave"), "fuzz")) __builtin_trap();
  return 0;
}
