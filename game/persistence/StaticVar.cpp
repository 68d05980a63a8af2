/*
 * Turns amounts and durations into display text, parses and sums lists, switches child objects on
 * and off, and reaches the device, resources and store. The functions keep no state of their own
 * between calls. Those that need a service fetch it from the current engine at each call, so an
 * engine must be current by then. Weighted and plain random picks are handed to
 * NumberListController, while random ids draw from the engine's generator directly. Unreadable
 * input mostly ends in a fallback value or an empty result, in some cases with a console line.
 */
#include "game/persistence/StaticVar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "engine/json/Json.h"
#include "engine/math/NumberText.h"
#include "engine/math/Rounding.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/NumberListController.h"

namespace game {

namespace {

// "yyyy/MM/dd HH:mm" as comparable fields.
std::optional<std::tuple<int, int, int, int, int>> parseDateMinute(std::string_view text) {
  // Exactly one space, two slashes and one colon are expected; any other shape gives none. The
  // fields are not checked against the calendar, only for being integers.
  auto halves = engine::splitText(text, ' ');
  if (halves.size() != 2) return std::nullopt;
  auto date = engine::splitText(halves[0], '/');
  auto time = engine::splitText(halves[1], ':');
  if (date.size() != 3 || time.size() != 2) return std::nullopt;
  auto y = engine::parseInt32(date[0]), mo = engine::parseInt32(date[1]),
       d = engine::parseInt32(date[2]), h = engine::parseInt32(time[0]),
       mi = engine::parseInt32(time[1]);
  if (!y || !mo || !d || !h || !mi) return std::nullopt;
  // A tuple compares from left to right, so the year decides first and the minute last.
  return std::tuple{*y, *mo, *d, *h, *mi};
}

engine::Engine& engineNow() {
  return engine::Engine::current();
}

}  // namespace

// Builds 62 comma-separated zeros: the first stands alone and the loop adds 61 more, which avoids
// a trailing comma.
const std::string StaticVar::tutorialKey = [] {
  std::string key = "0";
  for (int i = 1; i < 62; ++i) key += ",0";
  return key;
}();

// Number texts

std::string StaticVar::convertCashIntToString(int i) {
  // Negative amounts also leave here, in full and without a suffix.
  if (i < 1000) return std::to_string(i);
  if (i < 1000000) {
    std::string text = std::to_string(i / 1000);
    // Keeps one decimal, cut off rather than rounded, and leaves out a zero: 1250 gives "1.2K",
    // 1999 gives "1.9K" and 1050 gives "1K".
    if (i % 1000 >= 100) text += "." + std::to_string(i % 1000 / 100);
    return text + "K";
  }
  if (i <= 999999999) {
    std::string text = std::to_string(i / 1000000);
    if (i % 1000000 >= 100000) text += "." + std::to_string(i % 1000000 / 100000);
    return text + "M";
  }
  return "0";
}

// Unlike the cash form, this one shows amounts up to 9999 in full and has no decimals: 12900 gives
// "12K".
std::string StaticVar::convertGoldIntToString(int i) {
  if (i < 10000) return std::to_string(i);
  if (i < 1000000) return std::to_string(i / 1000) + "K";
  if (i > 999999999) return "0";
  return std::to_string(i / 1000000) + "M";
}

std::string StaticVar::convertGoldIntToString(std::string_view k) {
  auto value = engine::parseInt32(k);
  if (!value) {
    engine::console::warning("convertGoldIntToString: \"" + std::string(k) +
                             "\" is not an integer; shown as 0");
    return convertGoldIntToString(0);
  }
  return convertGoldIntToString(*value);
}

// Pads a single digit to two places, so 7 gives "07"; longer texts, including "-5", pass
// unchanged.
std::string StaticVar::convertTimeLength(int i) {
  std::string text = std::to_string(i);
  return text.size() == 1 ? "0" + text : text;
}

// Time texts

std::string StaticVar::getTimeStringShortReverse(int second, int countLengthMax) {
  // Builds from the seconds upwards and puts each larger unit in front, so a small countLengthMax
  // keeps the smallest units. 90061 seconds gives "01m:01s" for 2 and "1d:01h:01m:01s" for 4.
  if (countLengthMax <= 0) return "";
  int s = std::max(second, 0);
  int days = s / 86400;
  std::string text = convertTimeLength(s % 60) + "s";
  int units = 1;
  if (units < countLengthMax) {
    text = convertTimeLength(s / 60 % 60) + "m:" + text;
    ++units;
  }
  if (units < countLengthMax) {
    text = convertTimeLength(s / 3600 % 24) + "h:" + text;
    ++units;
  }
  // Days appear only when there are any, so a limit of 4 can still give three units.
  if (units < countLengthMax && days > 0) text = std::to_string(days) + "d:" + text;
  return text;
}

// The counterpart that keeps the largest units: 90061 seconds with a limit of 2 gives "1d:01h".
// Below one day the list starts at the hours, even when they are zero, so 59 seconds with a limit
// of 2 gives "00h:00m".
std::string StaticVar::getTimeStringShort(int second, int countLengthMax) {
  int s = std::max(second, 0);
  std::vector<std::string> units;
  if (s >= 86400) units.push_back(std::to_string(s / 86400) + "d");
  units.push_back(convertTimeLength(s / 3600 % 24) + "h");
  units.push_back(convertTimeLength(s / 60 % 60) + "m");
  units.push_back(convertTimeLength(s % 60) + "s");
  std::string text;
  // Bounded by both the limit and the units present; a limit of zero or less gives an empty text.
  for (int i = 0; i < countLengthMax && i < static_cast<int>(units.size()); ++i) {
    if (i > 0) text += ":";
    text += units[i];
  }
  return text;
}

std::string StaticVar::getTimeString(int second) {
  int s = std::max(second, 0);
  // Hours wrap at 24 because full days are put in front below; 90061 seconds gives
  // "1d:01h:01m:01s".
  std::string text = convertTimeLength(s / 3600 % 24) + "h:" + convertTimeLength(s / 60 % 60) +
                     "m:" + convertTimeLength(s % 60) + "s";
  if (s >= 86400) text = std::to_string(s / 86400) + "d:" + text;
  return text;
}

// True only when the first date is strictly later. Equal dates and an unreadable text on either
// side both give false, so false does not prove that the first date is earlier.
bool StaticVar::compareDateTime(std::string_view firstDate, std::string_view secondDate) {
  auto first = parseDateMinute(firstDate);
  auto second = parseDateMinute(secondDate);
  return first && second && *first > *second;
}

// Text checks

bool StaticVar::IsInt(std::string_view s) {
  return engine::parseInt32(s).has_value();
}

bool StaticVar::IsLong(std::string_view s) {
  return engine::parseInt64(s).has_value();
}

bool StaticVar::IsFloat(std::string_view s) {
  return engine::parseFloat(s).has_value();
}

bool StaticVar::IsDouble(std::string_view s) {
  return engine::parseDouble(s).has_value();
}

// Lists

int StaticVar::totalArrayValue(std::span<const int> values) {
  // Summed in 64 bits so that intermediate totals do not overflow; only the final result is
  // limited to the int32 range.
  std::int64_t total = 0;
  for (int v : values) total += v;
  return engine::saturateToInt32(total);
}

int StaticVar::totalArrayValue(const engine::Json& node) {
  if (!node.is_array() && !node.is_object()) return 0;
  std::int64_t total = 0;
  // Iterating an object visits its member values, so an object is summed like an array and its
  // keys play no part.
  for (const auto& element : node) total += engine::asInt(element);
  return engine::saturateToInt32(total);
}

std::string StaticVar::setArrayString(std::span<const int> values) {
  // Every value brings its own separator, the last one included: 1 and 2 give "{ 1 , 2 ,  }".
  std::string text = "{ ";
  for (int v : values) text += std::to_string(v) + " , ";
  return text + " }";
}

std::vector<int> StaticVar::splitCoinValue(int value, int splitValue, int splitMaxCount) {
  if (value == 0) return {};
  // 64 bits: value / -1 of the int32 minimum does not fit.
  std::int64_t share = splitMaxCount == 0 ? 0 : std::int64_t{value} / splitMaxCount;
  // The larger of the wanted piece and the even share wins. For a value of 103, splitValue 10 and
  // splitMaxCount 5, the share is 20, so the pieces are 20 each.
  std::int64_t piece = std::max<std::int64_t>(splitValue, share);
  // No piece, or less than one piece: the whole amount in one go.
  if (piece <= 0 || value < piece) return {value};
  // Here the piece is positive and no larger than value, so it fits an int and the list has at
  // least one entry, which back() relies on.
  std::vector<int> pieces(static_cast<std::size_t>(value / piece), static_cast<int>(piece));
  // The remainder goes into the last piece so that the sum stays exactly value: 103 in pieces of
  // 20 gives 20, 20, 20, 20, 23.
  pieces.back() += static_cast<int>(value % piece);
  return pieces;
}

std::vector<int> StaticVar::getListByString(std::string_view s, std::string_view stringSplit) {
  std::vector<int> out;
  if (s.empty()) return out;
  // Parts that are not integers are dropped without a placeholder, so positions can shift: "1,x,3"
  // split at "," gives 1 and 3.
  for (auto part : engine::splitText(s, stringSplit))
    if (auto v = engine::parseInt32(part)) out.push_back(*v);
  return out;
}

// Random picks

int StaticVar::getRandom(int count) {
  return NumberListController::getNumberRandom(count);
}

int StaticVar::randomNumber(std::span<const int> probabilityArray) {
  return randomNumber(probabilityArray, totalArrayValue(probabilityArray));
}

int StaticVar::randomNumber(std::span<const int> probabilityArray, int k) {
  return NumberListController::getRandomNumber(probabilityArray, k);
}

// Appends twenty random characters directly to the name, with no separator; the result is not
// compared with ids handed out earlier.
std::string StaticVar::randomId(std::string_view name) {
  std::string id(name);
  auto& random = engineNow().random();
  for (int i = 0; i < 20; ++i) id += static_cast<char>('0' + random.range(0, 10));
  return id;
}

// Children

engine::Transform* StaticVar::setActiveChildTransform(engine::Transform& parent, int index) {
  // A copy: activation callbacks may re-parent children.
  std::vector<engine::Ref<engine::Transform>> children(parent.children().begin(),
                                                       parent.children().end());
  for (int i = 0; i < static_cast<int>(children.size()); ++i)
    if (auto* child = children[i].get()) child->gameObject().setActive(i == index);
  // An index outside the list is allowed: by now every child has been switched off, and the answer
  // is null.
  return index >= 0 && index < static_cast<int>(children.size()) ? children[index].get() : nullptr;
}

engine::Transform* StaticVar::setActiveChildTransform(
    std::span<const engine::Ref<engine::SceneObject>> objects, int index) {
  // Empty entries are skipped but still count as positions, so index refers to the list as passed
  // in.
  for (int i = 0; i < static_cast<int>(objects.size()); ++i)
    if (auto* object = objects[i].get()) object->setActive(i == index);
  if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
  auto* chosen = objects[index].get();
  return chosen ? &chosen->transform() : nullptr;
}

engine::Transform* StaticVar::setActiveChildTransform(engine::Transform& t_Parent,
                                                      std::string_view nameChild) {
  // Copied for the same reason as in the overload by index: setActive can run code that changes
  // the parent's children.
  std::vector<engine::Ref<engine::Transform>> children(t_Parent.children().begin(),
                                                       t_Parent.children().end());
  engine::Transform* last = nullptr;
  for (auto& ref : children) {
    auto* child = ref.get();
    if (!child) continue;
    bool match = child->gameObject().name() == nameChild;
    child->gameObject().setActive(match);
    // Children sharing the name are all activated, and the last of them is returned.
    if (match) last = child;
  }
  return last;
}

// Searches direct children only and returns the first match, active or not.
engine::Transform* StaticVar::getTransformByName(std::string_view nameTransform,
                                                 engine::Transform& parent) {
  for (auto* child : parent.children())
    if (child->gameObject().name() == nameTransform) return child;
  return nullptr;
}

// Tests the child's own flag, so a child hidden merely by an inactive parent does not count as
// free. The child is returned still inactive; until the caller activates it, another call can
// return the same one.
engine::Transform* StaticVar::getTransformFree(engine::Transform& parent) {
  for (auto* child : parent.children())
    if (!child->gameObject().activeSelf()) return child;
  return nullptr;
}

void StaticVar::fitImage(engine::Image& image, engine::Vector2 sizeFit) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&image.transform());
  if (!rect) {
    engine::console::error("fitImage: " + image.describe() + " has no rect transform");
    return;
  }
  // Must come before sizeDelta is read, because the native size supplies the aspect ratio used
  // below.
  image.setNativeSize();
  engine::Vector2 size = rect->sizeDelta();
  if (size.x <= 0 || size.y <= 0) return;  // no picture to keep the aspect of
  // Tries the full width first and falls back to the full height when that is too tall. In a 100 x
  // 100 box, a 200 x 100 picture becomes 100 x 50 and a 100 x 200 one becomes 50 x 100. Smaller
  // pictures are enlarged too.
  float height = sizeFit.x * size.y / size.x;
  rect->setSizeDelta(height <= sizeFit.y ? engine::Vector2(sizeFit.x, height)
                                         : engine::Vector2(sizeFit.y * size.x / size.y, sizeFit.y));
}

// 2D geometry

engine::Vector2 StaticVar::Rotate(engine::Vector2 v, float degrees) {
  // Positive degrees turn from the x axis towards the y axis: (1, 0) by 90 gives about (0, 1).
  float radians = degrees * engine::kDeg2Rad;
  float sin = std::sin(radians), cos = std::cos(radians);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// Measures the direction from vec1 to vec2 against the positive y axis, not the angle between the
// two vectors. A target to the right gives 90, to the left -90 and straight below 180. The sign is
// therefore opposite to the one Rotate uses.
float StaticVar::AngleBetweenVector2(engine::Vector2 vec1, engine::Vector2 vec2) {
  engine::Vector2 direction = vec2 - vec1;
  // Points that nearly coincide have no usable direction; leaving here also avoids dividing by
  // zero.
  if (engine::magnitude(direction) < 0.00001f) return 0;
  // Rounding can push the quotient slightly past 1, where acos would give NaN.
  float cosine = engine::clamp(direction.y / engine::magnitude(direction), -1.0f, 1.0f);
  float degrees = std::acos(cosine) * engine::kRad2Deg;
  return vec1.x > vec2.x ? -degrees : degrees;
}

// Platform

bool StaticVar::IsTestMode() {
  // The match is case-sensitive and may lie anywhere in the identifier.
  return engineNow().service<engine::Device>().applicationIdentifier().find("test") !=
         std::string::npos;
}

StaticVar::PlatformType StaticVar::GetPlatform() {
  switch (engineNow().service<engine::Device>().platform()) {
    case engine::PlatformKind::IPhonePlayer:
      return PlatformType::IOS;
    case engine::PlatformKind::Editor:
      return PlatformType::Editor;
    case engine::PlatformKind::Android:
      break;
  }
  // Shared by the Android case and any value the switch does not list.
  return PlatformType::Android;
}

void StaticVar::openAppByPackageName(std::string_view packageName) {
  if (!engineNow().service<engine::Device>().launchApp(packageName))
    engine::console::warning("openAppByPackageName: \"" + std::string(packageName) +
                             "\" has no launch intent");
}

void StaticVar::openSetting_WIRELESS_SETTINGS() {
  if (!engineNow().service<engine::Device>().openSettings("android.settings.WIRELESS_SETTINGS"))
    engine::console::warning("openSetting_WIRELESS_SETTINGS: the settings could not be opened");
}

// Resources and store

std::optional<std::string> StaticVar::loadText(std::string_view path) {
  return engineNow().service<engine::Resources>().loadText(path);
}

std::optional<engine::Json> StaticVar::loadTextData(std::string_view path) {
  auto text = loadText(path);
  if (!text) return std::nullopt;
  return engine::parseJson(*text, "text resource \"" + std::string(path) + "\"");
}

// Translates the number into a keySaveGame member name and reads that flat key straight from the
// store, so no SaveGame component is needed.
std::optional<engine::Json> StaticVar::getSave(int key) {
  std::string_view name = enumInfo(keySaveGame{}).name(key);
  if (name.empty()) {
    engine::console::warning("getSave: " + std::to_string(key) + " names no save key");
    return std::nullopt;
  }
  std::string text = engineNow().service<engine::KeyValueStore>().getString(name);
  // Empty text counts as no save and never reaches the parser.
  if (text.empty()) return std::nullopt;
  return engine::parseJson(text, "save key \"" + std::string(name) + "\"");
}

}  // namespace game
