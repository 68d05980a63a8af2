/*
 * Keeps the player's progress in the key-value store as flat keys, balances and JSON documents,
 * and turns hero pictures into storable text and back. A document change parses the whole stored
 * text, alters one member and writes everything back, so a copy held across another write would
 * undo that write. Writers end in commit(), which a living OneCommit holds back to join several
 * writes into one. awake() registers the single instance and runs defaultKey(), which fills in
 * missing keys before play; coin and hint changes also inform the interface and level tracking
 * when those exist.
 */
#include "game/persistence/SaveGame.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "engine/math/Rounding.h"
#include "engine/platform/Base64.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

constexpr std::string_view kDataSave = "DataSave";
constexpr std::string_view kVersionDate = "VersionDate";
// Snapshots are written at 256 px; a stored one beyond this is refused, so a few dozen
// stored texts cannot hold hundreds of megabytes of pixels.
constexpr int kMaxSnapshotSide = 512;

// The stored key is the enum member's name, so renaming a member cuts players off from the value
// saved under the old name.
std::string keyName(StaticVar::keySaveGame key) {
  return std::string(engine::enumName(key));
}

// The members a first start creates, in the order they are added.
const engine::Json& defaultMembers() {
  // Built once, on the first call, and shared afterwards.
  static const engine::Json defaults = [] {
    engine::Json d = engine::Json::object();
    d["Level"] = 0;
    d["EggSave"] = engine::Json::array();
    d["EggTypeUnlockByIndex"] = engine::Json::array({0});
    d["EggTypeUnlockNewByIndex"] = engine::Json{{"EggType", 0}, {"Count", 0}};
    d["CountProcessEggUnlockByIndex"] = 0;
    d["EggRollCountByType"] = 0;
    d["EggGachaCount"] = 0;
    d["EggOpenedCount"] = 0;
    d["PlayTime_Quest_TargetCount"] = 0;
    d["PlayTime_Quest_Claim"] = -1;
    d["DailyRewardDate"] = "00:00:0000 00:00:00";
    d["DailyRewardDayCount"] = 0;
    d["campaign_ad_total_view_"] = 0;
    d["campaign_ad_inter_view"] = 0;
    d["campaign_ad_video_view"] = 0;
    return d;
  }();
  return defaults;
}

// A stored document text as an object: none for a text that does not parse as one
// (parseJson says why), an empty object for no text.
std::optional<engine::Json> parseDocument(std::string_view text, std::string_view what) {
  if (text.empty()) return engine::Json::object();
  auto parsed = engine::parseJson(text, what);
  if (parsed && parsed->is_object()) return parsed;
  if (parsed) engine::console::warning(std::string(what) + " is not a JSON object");
  return std::nullopt;
}

// Adds missing members and leaves present ones alone: a document holding just Level 7 keeps the 7
// and gains the other defaults. A member added to the defaults thus reaches older saves as well.
engine::Json withDefaults(engine::Json document) {
  for (const auto& [name, value] : defaultMembers().items())
    if (!document.contains(name)) document[name] = value;
  return document;
}

// A level whose enum name contains "_ID" is a placeholder for the caller's id: with id "12" it
// becomes the member "12". Several placeholders in one path get the same id.
std::string levelName(NodeDataSave level, std::string_view idReplaceKey) {
  std::string name(engine::enumName(level));
  if (name.find("_ID") != std::string::npos) return std::string(idReplaceKey);
  return name;
}

}  // namespace

engine::KeyValueStore& SaveGame::store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

// While a OneCommit lives the count is above 0, and the write waits in the store for its
// destructor.
void SaveGame::commit() {
  if (commitHolds_ == 0) store().commit();
}

SaveGame::OneCommit::OneCommit() {
  ++commitHolds_.get();
}

// Holds may nest: with two alive the count goes 2, 1, 0, and just the last one to end commits.
SaveGame::OneCommit::~OneCommit() {
  if (--commitHolds_.get() == 0) store().commit();
}

// Flat keys

bool SaveGame::setKey(int value, std::string_view key) {
  // The result is true in every case and says nothing about how the commit went.
  store().setInt(key, value);
  commit();
  return true;
}

bool SaveGame::setKey(std::string_view value, std::string_view key) {
  store().setString(key, value);
  commit();
  return true;
}

int SaveGame::getKey(std::string_view key, int defaultValue) {
  return store().getInt(key, defaultValue);
}

std::string SaveGame::getKey(std::string_view key, std::string_view defaultValue) {
  return store().getString(key, defaultValue);
}

bool SaveGame::checkKey(std::string_view key) {
  return store().has(key);
}

void SaveGame::deleteKey(std::string_view key) {
  store().deleteKey(key);
  commit();
}

void SaveGame::save() {
  // Under an open hold this commits nothing yet; the outermost OneCommit does it when it ends.
  commit();
}

// Save document

engine::Json SaveGame::getDataSave() {
  // An unreadable text reads as an empty object here, and the next storeDocument() would replace
  // it. defaultKey() therefore has to run first, as it puts such a text aside.
  return parseDocument(store().getString(kDataSave), "the save document")
      .value_or(engine::Json::object());
}

void SaveGame::setDataSave(std::string_view dataSave) {
  store().setString(kDataSave, dataSave);
  commit();
}

void SaveGame::storeDocument(const engine::Json& document) {
  setDataSave(engine::dump(document));
}

int SaveGame::setValueNode(std::string_view keyWord, int value, bool isOverride) {
  engine::Json document = getDataSave();
  std::string key(keyWord);
  int current = engine::asInt(engine::member(document, key));
  // With 5 stored and a value of 3, overriding gives 3 and adding gives 8. The sum stops at the
  // end of the int range instead of wrapping.
  document[key] = isOverride ? value : engine::saturatingAdd(current, value);
  storeDocument(document);
  return engine::asInt(document[key]);
}

float SaveGame::setValueNode(std::string_view keyWord, float value, bool isOverride) {
  engine::Json document = getDataSave();
  std::string key(keyWord);
  float current = engine::asFloat(engine::member(document, key));
  document[key] = isOverride ? value : current + value;
  storeDocument(document);
  return engine::asFloat(document[key]);
}

std::string SaveGame::setValueNode(std::string_view keyWord, std::string_view value,
                                   bool isOverride) {
  engine::Json document = getDataSave();
  std::string key(keyWord);
  // Without override the text is appended: "ab" and "c" give "abc".
  std::string text = isOverride
                         ? std::string(value)
                         : engine::asString(engine::member(document, key)) + std::string(value);
  document[key] = text;
  storeDocument(document);
  return text;
}

// The unnamed flag has no effect: a JSON value replaces the member outright.
engine::Json SaveGame::setValueNode(std::string_view keyWord, const engine::Json& value, bool) {
  engine::Json document = getDataSave();
  document[std::string(keyWord)] = value;
  storeDocument(document);
  return value;
}

// The second argument just selects the overload by its type. Its value is not used as a default,
// here or in the overloads below.
int SaveGame::getValueNode(std::string_view keyWord, int) {
  return engine::asInt(engine::member(getDataSave(), keyWord));
}

float SaveGame::getValueNode(std::string_view keyWord, float) {
  return engine::asFloat(engine::member(getDataSave(), keyWord));
}

std::string SaveGame::getValueNode(std::string_view keyWord, std::string_view) {
  return engine::asString(engine::member(getDataSave(), keyWord));
}

std::optional<engine::Json> SaveGame::getValueNode(std::string_view keyWord, const engine::Json&) {
  engine::Json document = getDataSave();
  // Returned as a copy, since the node lives inside the local document.
  if (const engine::Json* node = engine::member(document, keyWord)) return *node;
  return std::nullopt;
}

bool SaveGame::hasValueNode(std::string_view keyWord) {
  return engine::member(getDataSave(), keyWord) != nullptr;
}

// Gives the completed document as text and writes nothing to the store.
std::string SaveGame::setDefaultSaveGame() {
  return engine::dump(withDefaults(getDataSave()));
}

// Coins and hints

int SaveGame::getBalance(std::string_view key) {
  const int stored = store().getInt(key);
  if (stored >= 0) return stored;
  // Balances are read often, so the warning comes once per key. The stored number is not repaired
  // here; the next successful change writes a new one counted from 0.
  auto& warned = warnedNegative_.get();
  if (std::find(warned.begin(), warned.end(), key) == warned.end()) {
    warned.emplace_back(key);
    engine::console::warning("SaveGame: the stored \"" + std::string(key) + "\" is " +
                             std::to_string(stored) + "; it counts as 0");
  }
  return 0;
}

// Negative amounts spend, others add. From a balance of 50, -80 is refused with nothing written,
// -50 leaves 0 and 20 gives 70.
std::optional<int> SaveGame::changeBalance(std::string_view key, int i) {
  int balance = getBalance(key);
  // 64 bits: the spend of the int32 minimum has no int32 absolute value.
  std::int64_t amount = i < 0 ? -std::int64_t{i} : std::int64_t{i};
  if (i < 0 && balance < amount) return std::nullopt;
  int next = engine::saturatingAdd(balance, std::int64_t{i});
  store().setInt(key, next);
  commit();
  return next;
}

int SaveGame::getCash() {
  return getBalance(keyName(StaticVar::keySaveGame::Cash));
}

bool SaveGame::checkCash(int i) {
  // The sign is ignored, so a caller may pass the change it is about to make: -30 and 30 both ask
  // for 30 coins.
  std::int64_t amount = i < 0 ? -std::int64_t{i} : std::int64_t{i};
  return getCash() >= amount;
}

bool SaveGame::changeCash(int i, std::string_view source, bool isSoundEffect) {
  // The balance moves first; a refused spend returns before the display, analytics, tracking or
  // sound hear of it.
  if (!changeBalance(keyName(StaticVar::keySaveGame::Cash), i)) return false;
  // Converted before negating, because the int minimum has no positive int. A double holds every
  // 32-bit integer exactly.
  double amount = i < 0 ? -static_cast<double>(i) : static_cast<double>(i);
  UIController* ui = UIController::instance->get();
  if (ui) ui->setCash();
  LevelTrackingController* levels = LevelTrackingController::instance->get();
  // A change of 0 takes the income side: tracking receives 0 and the sound is the one for a gain.
  if (i < 0) {
    if (OrvAnalytics* analytics = OrvAnalytics::Instance())
      analytics->SpendVirtualCurrency(static_cast<std::int64_t>(amount), "coin", source);
    if (levels) levels->changeValueLevelTracking("resource_out", amount);
  } else if (levels) {
    levels->changeValueLevelTracking("resource_in", amount);
  }
  if (isSoundEffect && ui)
    ui->onSound(i < 0 ? StaticVar::keySound::Lost_Coin : StaticVar::keySound::Get_Coin, false);
  return true;
}

int SaveGame::getHintCount() {
  return getBalance(keyName(StaticVar::keySaveGame::HintCount));
}

bool SaveGame::checkHintCount(int i) {
  std::int64_t amount = i < 0 ? -std::int64_t{i} : std::int64_t{i};
  return getHintCount() >= amount;
}

bool SaveGame::changeHintCount(int i) {
  // Works like changeCash() but reports to the display and level tracking alone, without currency
  // analytics or sound.
  if (!changeBalance(keyName(StaticVar::keySaveGame::HintCount), i)) return false;
  double amount = i < 0 ? -static_cast<double>(i) : static_cast<double>(i);
  if (UIController* ui = UIController::instance->get()) ui->setHintCount();
  if (LevelTrackingController* levels = LevelTrackingController::instance->get())
    levels->changeValueLevelTracking(i < 0 ? "resource_out_type_2" : "resource_in_type_2", amount);
  return true;
}

// Tutorial

bool SaveGame::checkDoneTutorial() {
  // The presence of the key decides, whatever value it holds.
  return checkKey(keyName(StaticVar::keySaveGame::IsDoneTutorial));
}

// Reads a comma-separated list of step marks. A first mark of "0" gives false; otherwise the first
// later "0" decides, and a list without one gives true. For "1,1,0" the zero is at step 2: above
// tutorialStepReset the answer is true, at or below it the save is reset and the answer is false.
bool SaveGame::checkTutorial() {
  std::string text = store().getString(keyName(StaticVar::keySaveGame::Tutorial));
  std::vector<std::string_view> parts = engine::splitText(text, ',');
  // Makes "1, 0" read the same as "1,0".
  for (auto& part : parts) part = engine::trimText(part);
  if (parts[0] == "0") return false;
  // Marks beyond maxTutorialStep are ignored, and a shorter list ends the loop early.
  int last = std::min<int>(StaticVar::maxTutorialStep, static_cast<int>(parts.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    if (parts[i] != "0") continue;
    if (i > StaticVar::tutorialStepReset) return true;
    // This wipes the whole store, coins included, and so asking the question can change the save.
    reset();
    return false;
  }
  return true;
}

// Hero snapshots

std::string SaveGame::getStringSprite(const engine::Ref<engine::RenderTexture>& rTex) {
  if (!rTex) {
    engine::console::error("SaveGame: no render texture to take a snapshot of");
    return "";
  }
  engine::Ref<engine::Texture2D> texture = toTexture2D(rTex);
  // A texture whose pixels cannot be read is redrawn into one that can be before it is encoded.
  if (texture && !texture->isReadable()) texture = duplicateTexture(texture);
  return getStringSprite(texture);
}

std::string SaveGame::getStringSprite(const engine::Ref<engine::Texture2D>& texture) {
  // Empty text stands for no picture; getSpriteByString() turns it back into no sprite.
  if (!texture) return "";
  return engine::base64Encode(texture->encodeToPNG());
}

engine::Ref<engine::Texture2D> SaveGame::toTexture2D(
    const engine::Ref<engine::RenderTexture>& rTex) {
  if (!rTex) return {};
  int width = rTex->width(), height = rTex->height();
  auto texture = engine::Texture2D::create(width, height, engine::TextureFormat::RGBAFloat);
  if (!texture) return {};
  // readPixels copies from the active render texture, so rTex has to be made active first.
  engine::RenderTexture::setActive(rTex);
  texture->readPixels({0, 0, float(width), float(height)}, 0, 0);
  texture->apply();
  return texture;
}

engine::Ref<engine::Texture2D> SaveGame::duplicateTexture(
    const engine::Ref<engine::Texture2D>& source) {
  if (!source) return {};
  int width = source->width(), height = source->height();
  auto temporary =
      engine::RenderTexture::getTemporary(width, height, 0, engine::RenderTextureFormat::ARGB32,
                                          engine::RenderTextureReadWrite::Linear);
  if (!temporary) return {};
  // Remembered before the copy work so that the caller's target can be put back below.
  auto previous = engine::RenderTexture::active();
  engine::Graphics::blit(source, temporary);
  engine::RenderTexture::setActive(temporary);
  auto readable = engine::Texture2D::create(width, height, engine::TextureFormat::RGBAFloat);
  if (readable) {
    readable->readPixels({0, 0, float(width), float(height)}, 0, 0);
    readable->apply();
  }
  // Restored before the release, so the temporary texture is not the active one when it is given
  // back. Both steps also run when no readable texture could be created.
  engine::RenderTexture::setActive(previous);
  engine::RenderTexture::releaseTemporary(temporary);
  return readable;
}

engine::Ref<engine::Sprite> SaveGame::getSpriteByString(std::string_view dataSprite) {
  if (dataSprite.empty()) return {};
  auto bytes = engine::base64Decode(dataSprite);
  if (!bytes) {
    engine::console::warning("SaveGame: a snapshot text is not Base64; no sprite");
    return {};
  }
  // Stored text is small but may hold a huge picture: held to the snapshot size, 8-bit.
  auto texture = engine::Texture2D::create(2, 2, engine::TextureFormat::RGBA32);
  // The 2 by 2 size is just a start for loadImage to fill. The sprite's rectangle is therefore
  // taken from the texture after loading.
  if (!texture || !texture->loadImage(*bytes, false, kMaxSnapshotSide)) return {};
  return engine::Sprite::create(texture, {0, 0, float(texture->width()), float(texture->height())},
                                {0.5f, 0.5f}, 100.0f);
}

// Life cycle

void SaveGame::defaultKey() {
  auto& kv = store();
  // setKey takes the value first and the key second. With two texts a swapped call still compiles
  // and stores under the wrong name.
  if (!kv.has(kVersionDate)) setKey(StaticVar::versionDate, kVersionDate);
  std::string cash = keyName(StaticVar::keySaveGame::Cash);
  if (!kv.has(cash)) setKey(0, cash);

  // A document stored as a number is as unreadable as one that does not parse.
  const bool isNumber = kv.isInt(kDataSave);
  // A number becomes its text, 42 becoming "42", so that it can be kept aside like any other
  // unreadable document.
  std::string raw = isNumber ? std::to_string(kv.getInt(kDataSave)) : kv.getString(kDataSave);
  auto document = isNumber ? std::nullopt : parseDocument(raw, "the save document");
  if (!document) {
    // Kept aside before the defaults replace it, so the player's data can be recovered;
    // an earlier kept copy stays as it is.
    const std::string aside = kv.keepAside(kDataSave, raw);
    // Comes before the defaults are written below, so that outside a hold the kept copy is
    // committed ahead of the overwrite.
    commit();
    engine::console::error(std::string("SaveGame: the save document ") +
                           (isNumber ? "is a number" : "does not parse") +
                           "; its text is kept under \"" + aside +
                           "\" and the defaults are written");
  }
  // Runs at every start, not just the first, which is how an existing save receives members it
  // lacks.
  setDataSave(engine::dump(withDefaults(document.value_or(engine::Json::object()))));

  for (auto key : {StaticVar::keySaveGame::Sound, StaticVar::keySaveGame::Music,
                   StaticVar::keySaveGame::Vibration})
    if (!kv.has(keyName(key))) setKey(0, keyName(key));
  std::string tutorial = keyName(StaticVar::keySaveGame::Tutorial);
  if (!kv.has(tutorial)) setKey(StaticVar::tutorialKey, tutorial);
  std::string gameplay(engine::enumName(NodeDataSave::DataGameplaySave));
  // An empty object, ready for the nested path methods to add members to.
  if (!kv.has(gameplay)) setKey("{}", gameplay);
  commit();
}

void SaveGame::reset() {
  store().deleteAll();
  commit();
  // Rebuilds the keys at once, so that code running after a reset finds the same ones as after a
  // first start.
  defaultKey();
}

void SaveGame::awake() {
  // A second instance leaves before defaultKey() and does not touch the store.
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<SaveGame>(this);
  defaultKey();
}

// Keyed documents

std::optional<engine::Json> SaveGame::getSaveNode(std::string_view keySave,
                                                  std::string_view keyNode, const engine::Json&) {
  std::string text = store().getString(keySave);
  if (text.empty()) return std::nullopt;
  auto document = engine::parseJson(text, "the document under \"" + std::string(keySave) + "\"");
  // An empty keyNode asks for the whole document, which need not be an object. Text that does not
  // parse gives none, like a missing key.
  if (!document || keyNode.empty()) return document;
  if (const engine::Json* node = engine::member(*document, keyNode)) return *node;
  return std::nullopt;
}

namespace {

// Missing or unreadable text starts as an empty object, so the setters below can add their member
// without a check.
engine::Json keyedDocument(engine::KeyValueStore& kv, std::string_view keySave) {
  return parseDocument(kv.getString(keySave), "the document under \"" + std::string(keySave) + "\"")
      .value_or(engine::Json::object());
}

}  // namespace

void SaveGame::setSaveNode(std::string_view keySave, std::string_view keyNode,
                           const engine::Json& value) {
  engine::Json document = keyedDocument(store(), keySave);
  document[std::string(keyNode)] = value;
  setKey(engine::dump(document), keySave);
}

void SaveGame::setSaveNode(std::string_view keySave, std::string_view keyNode,
                           std::string_view value) {
  // The explicit Json selects the overload above. The text is stored as a JSON string and not
  // parsed: "{}" stays two characters of text.
  setSaveNode(keySave, keyNode, engine::Json(std::string(value)));
}

void SaveGame::setSaveNode(std::string_view keySave, std::string_view keyNode, int value,
                           bool isOverride) {
  engine::Json document = keyedDocument(store(), keySave);
  std::string key(keyNode);
  int current = engine::asInt(engine::member(document, key));
  // With 4 stored and a value of 3, adding gives 7 and overriding gives 3.
  document[key] = isOverride ? value : engine::saturatingAdd(current, value);
  std::string text = engine::dump(document);
  engine::console::info(text);
  setKey(text, keySave);
}

// Nested paths

bool SaveGame::checkValueMultipleNode(NodeDataSave root, std::span<const NodeDataSave> path,
                                      std::string_view idReplaceKey) {
  if (path.empty()) return false;
  std::string text = store().getString(engine::enumName(root));
  if (text.empty()) return false;
  auto document =
      parseDocument(text, "the document under \"" + std::string(engine::enumName(root)) + "\"");
  if (!document) return false;
  // Points into document, which must outlive the walk. Each round steps one level down, and the
  // first missing level ends it.
  const engine::Json* node = &*document;
  for (NodeDataSave level : path) {
    node = engine::member(*node, levelName(level, idReplaceKey));
    if (!node) return false;
  }
  return true;
}

// Walks from the document under root to the parent of the last level, creating missing objects on
// the way, then sets, appends or adds at the last level and stores the whole document again.
void SaveGame::setValueMultipleNode(NodeDataSave root, std::span<const NodeDataSave> path,
                                    std::string_view idReplaceKey, const engine::Json& value,
                                    TypeValue typeValue, bool isOverride) {
  std::string rootKey(engine::enumName(root));
  if (path.empty()) {
    engine::console::warning("setValueMultipleNode: the path under \"" + rootKey + "\" is empty");
    return;
  }
  engine::Json document = keyedDocument(store(), rootKey);
  engine::Json* node = &document;
  // Stops before the last level, which is handled apart because its type depends on typeValue. A
  // path of three levels takes two rounds.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    std::string name = levelName(path[i], idReplaceKey);
    engine::Json* next = engine::member(*node, name);
    if (!next) next = &((*node)[name] = engine::Json::object());
    // A plain value in the way is not replaced. Leaving here also drops the objects created so
    // far, as they exist just in the local copy.
    if (!next->is_object()) {
      engine::console::warning("setValueMultipleNode: \"" + name + "\" under \"" + rootKey +
                               "\" is not an object; nothing is written");
      return;
    }
    node = next;
  }
  std::string last = levelName(path.back(), idReplaceKey);
  engine::Json* target = engine::member(*node, last);
  if (!target) {
    // A new member starts as the neutral value of its type, so appending or adding below works
    // from "" or 0.
    engine::Json empty = typeValue == TypeValue::String ? engine::Json("")
                         : typeValue == TypeValue::Int  ? engine::Json(0)
                                                        : engine::Json::object();
    target = &((*node)[last] = empty);
  }
  switch (typeValue) {
    // isOverride plays no part for JSON; the value replaces what was there.
    case TypeValue::JSON:
      *target = value;
      break;
    case TypeValue::String:
      *target = isOverride ? engine::asString(value)
                           : engine::asString(*target) + engine::asString(value);
      break;
    case TypeValue::Int:
      *target = isOverride ? engine::asInt(value)
                           : engine::saturatingAdd(engine::asInt(*target), engine::asInt(value));
      break;
    // Another type leaves an existing member as it is, while a missing one was created above as an
    // empty object. The document is written in both cases.
    default:
      break;
  }
  setKey(engine::dump(document), rootKey);
}

engine::Json SaveGame::getValueMultipleNode(NodeDataSave root, std::span<const NodeDataSave> path,
                                            std::string_view idReplaceKey, TypeValue typeValue,
                                            const engine::Json& defaultValue) {
  if (path.empty()) return defaultValue;
  // A type outside these three is answered with the default before the store is read.
  if (typeValue != TypeValue::Int && typeValue != TypeValue::String && typeValue != TypeValue::JSON)
    return defaultValue;
  std::string rootKey(engine::enumName(root));
  std::string text = store().getString(rootKey);
  if (text.empty()) return defaultValue;
  auto document = parseDocument(text, "the document under \"" + rootKey + "\"");
  if (!document) return defaultValue;
  const engine::Json* node = &*document;
  for (NodeDataSave level : path) {
    node = engine::member(*node, levelName(level, idReplaceKey));
    if (!node) return defaultValue;
  }
  // Int is converted, while String and JSON return the node as stored, so a number asked for as
  // String comes back as a number.
  if (typeValue == TypeValue::Int) return engine::asInt(*node);
  return *node;
}

}  // namespace game
