#pragma once
// The save store: every persisted value of the game goes through it. Flat keys live in
// the engine's key-value store; the save document is one JSON object stored as compact
// text under "DataSave". There is no cache: each read parses the stored text afresh and
// each write stores and commits at once, unless a OneCommit holds it: then the writes
// made while it lives commit together when it ends, so a kill keeps all of them or none.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/json/Json.h"
#include "game/persistence/StaticKeyEnum.h"

namespace engine {
class KeyValueStore;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace engine

namespace game {

class SaveGame : public engine::Component {
  ENGINE_TYPE(SaveGame, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<SaveGame>> instance;

  // While one lives, this engine's save writes stay pending; the last to end commits.
  class OneCommit {
   public:
    OneCommit();
    ~OneCommit();
    OneCommit(const OneCommit&) = delete;
    OneCommit& operator=(const OneCommit&) = delete;
  };

  // Flat keys (value first, key second; writes commit)
  bool setKey(int value, std::string_view key);               // true
  bool setKey(std::string_view value, std::string_view key);  // true
  int getKey(std::string_view key, int defaultValue);         // default when absent
  std::string getKey(std::string_view key, std::string_view defaultValue);
  bool checkKey(std::string_view key);  // present, whatever its value
  void deleteKey(std::string_view key);
  void save();  // commit only

  // Save document. A text that does not parse as an object reads as an empty object.
  engine::Json getDataSave();
  void setDataSave(std::string_view dataSave);  // stores the text as it is
  // Adds to the member (created as 0 / 0.0 / "") or, with isOverride, replaces it;
  // the text form appends. Answers the member after the write.
  int setValueNode(std::string_view keyWord, int value, bool isOverride);
  float setValueNode(std::string_view keyWord, float value, bool isOverride);
  std::string setValueNode(std::string_view keyWord, std::string_view value, bool isOverride);
  std::string setValueNode(std::string_view keyWord, const std::string& value, bool isOverride) {
    return setValueNode(keyWord, std::string_view(value), isOverride);
  }
  std::string setValueNode(std::string_view keyWord, const char* value, bool isOverride) {
    return setValueNode(keyWord, std::string_view(value), isOverride);
  }
  // Always replaces (or adds) the member, whatever isOverride says.
  engine::Json setValueNode(std::string_view keyWord, const engine::Json& value, bool isOverride);
  // The second argument is never used: a missing member gives 0, 0, "" or none.
  int getValueNode(std::string_view keyWord, int value);
  float getValueNode(std::string_view keyWord, float value);
  std::string getValueNode(std::string_view keyWord, std::string_view value);
  std::string getValueNode(std::string_view keyWord, const std::string& value) {
    return getValueNode(keyWord, std::string_view(value));
  }
  std::string getValueNode(std::string_view keyWord, const char* value) {
    return getValueNode(keyWord, std::string_view(value));
  }
  std::optional<engine::Json> getValueNode(std::string_view keyWord, const engine::Json& value);
  bool hasValueNode(std::string_view keyWord);
  std::string setDefaultSaveGame();  // the document text with missing defaults appended

  // Coins and hints. A spend beyond the balance changes nothing and answers false; a
  // gain stops at the int32 maximum; a negative stored balance counts as 0. Labels, sound,
  // analytics and level counters follow.
  int getCash();
  // The balance stored under the key; below 0 it counts as 0, with one warning per key
  // and run, and the stored value stays until the next change.
  static int getBalance(std::string_view key);
  bool checkCash(int i);  // Cash >= |i|
  bool changeCash(int i, std::string_view source, bool isSoundEffect);
  int getHintCount();
  bool checkHintCount(int i);  // HintCount >= |i|
  bool changeHintCount(int i);

  // Tutorial
  bool checkDoneTutorial();  // IsDoneTutorial present
  // True when the tutorial is past its reset step; an unfinished early step wipes the store.
  bool checkTutorial();

  // Hero snapshots: PNG images as standard Base64 text
  std::string getStringSprite(const engine::Ref<engine::RenderTexture>& rTex);  // "" without one
  std::string getStringSprite(const engine::Ref<engine::Texture2D>& texture);
  // The render texture's pixels in a new float RGBA texture; the render texture stays active.
  engine::Ref<engine::Texture2D> toTexture2D(const engine::Ref<engine::RenderTexture>& rTex);
  // A readable copy through a temporary render texture; the active one is restored.
  engine::Ref<engine::Texture2D> duplicateTexture(const engine::Ref<engine::Texture2D>& source);
  // A sprite over the whole image (8-bit RGBA), pivot at the centre, 100 pixels per unit;
  // none for a text that is empty, not Base64, not a PNG or larger than 512 px a side
  // (snapshots are written at 256).
  engine::Ref<engine::Sprite> getSpriteByString(std::string_view dataSprite);

  // Life cycle
  void defaultKey();  // writes the defaults of a first start; DataSave is always rewritten
  void reset();       // deletes every key of the store, then defaultKey

  // Keyed documents: a JSON object kept as text under any flat key
  std::optional<engine::Json> getSaveNode(std::string_view keySave, std::string_view keyNode,
                                          const engine::Json& defaultValue);  // default unused
  void setSaveNode(std::string_view keySave, std::string_view keyNode, const engine::Json& value);
  void setSaveNode(std::string_view keySave, std::string_view keyNode, std::string_view value);
  void setSaveNode(std::string_view keySave, std::string_view keyNode, const std::string& value) {
    setSaveNode(keySave, keyNode, std::string_view(value));
  }
  void setSaveNode(std::string_view keySave, std::string_view keyNode, const char* value) {
    setSaveNode(keySave, keyNode, std::string_view(value));
  }
  // Replaces with isOverride, else adds; the document is also written to the console.
  void setSaveNode(std::string_view keySave, std::string_view keyNode, int value, bool isOverride);

  // Nested paths under a root flat key; a level whose name contains "_ID" is named by
  // idReplaceKey instead. Only Int, String and JSON values are handled.
  bool checkValueMultipleNode(NodeDataSave root, std::span<const NodeDataSave> path,
                              std::string_view idReplaceKey);
  void setValueMultipleNode(NodeDataSave root, std::span<const NodeDataSave> path,
                            std::string_view idReplaceKey, const engine::Json& value,
                            TypeValue typeValue, bool isOverride);
  engine::Json getValueMultipleNode(NodeDataSave root, std::span<const NodeDataSave> path,
                                    std::string_view idReplaceKey, TypeValue typeValue,
                                    const engine::Json& defaultValue);

  // Hooks
  void awake() override;

 private:
  static engine::KeyValueStore& store();
  static void commit();  // now, or when the last OneCommit ends
  static inline engine::PerEngine<int> commitHolds_;
  void storeDocument(const engine::Json& document);
  std::optional<int> changeBalance(std::string_view key, int i);  // the new balance, or refused
  static inline engine::PerEngine<std::vector<std::string>> warnedNegative_;
};

}  // namespace game
