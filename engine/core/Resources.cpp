/*
 * Turns caller paths into files below the assets folder and reads them as text or as shared data
 * records. A path is first cleaned as text, then resolved on disk and compared with the root, so
 * both ".." parts and symlinks are covered. Data assets go through the same reading route, then
 * through the JSON parser and the record's own factory. Their outcome, failure included, is kept
 * in assets_ under the cleaned path.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDataFolder = "data/";

bool isDrive(std::string_view part) {
  return part.size() == 2 && part[1] == ':' && std::isalpha(static_cast<unsigned char>(part[0]));
}

// True when `inner` is `root` or below it (both canonical, no trailing separator).
bool isWithin(const fs::path& inner, const fs::path& root) {
  // Compares whole path parts, so "/assets2/x" is not taken to be within "/assets" as a plain text
  // prefix would be.
  auto i = inner.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++i)
    if (i == inner.end() || *i != *r) return false;
  return true;
}

}  // namespace

std::optional<std::string> normaliseResourcePath(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.front() == '/') return std::nullopt;
  // These views point into p, which must stay unchanged until out is built.
  std::vector<std::string_view> parts;
  std::string_view rest = p;
  bool first = true;
  while (!rest.empty()) {
    auto slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (first && isDrive(part)) return std::nullopt;
    first = false;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Nothing left to step out of: "a/../b" gives "b", but "a/../../b" is refused here.
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  if (parts.empty()) return std::nullopt;
  std::string out;
  for (auto part : parts) {
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

Resources::Resources(Engine& engine) : engine_(engine) {}

std::optional<fs::path> Resources::resolve(std::string_view path) {
  auto relative = normaliseResourcePath(path);
  if (!relative) {
    engine_.console().error("Resources: refused the path \"" + std::string(path) +
                            "\": it must stay inside the assets folder");
    return std::nullopt;
  }
  std::error_code ec;
  fs::path root = fs::weakly_canonical(engine_.options().assetsDir, ec);
  if (ec) root = fs::path(engine_.options().assetsDir).lexically_normal();
  // A trailing separator adds an empty last part to the path, which isWithin would fail to match
  // against a file's name.
  if (!root.has_filename()) root = root.parent_path();
  fs::path full = fs::weakly_canonical(root / *relative, ec);
  // A path that cannot be resolved (a loop, a file used as a folder) is not readable
  // either; it is left to fail when opened.
  if (ec) return root / *relative;
  if (!isWithin(full, root)) {
    engine_.console().error("Resources: refused the path \"" + std::string(path) +
                            "\": it leads outside the assets folder");
    return std::nullopt;
  }
  return full;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
  return readText(path, IfAbsent::Warn);
}

std::optional<std::string> Resources::readText(std::string_view path, IfAbsent ifAbsent) {
  auto full = resolve(path);
  if (!full) return std::nullopt;
  std::error_code ec;
  // The error_code overload keeps a file system failure from throwing; a folder also counts as
  // absent here.
  if (!fs::is_regular_file(*full, ec)) {
    if (ifAbsent == IfAbsent::Warn)
      engine_.console().warning("Resources: no file \"" + std::string(path) +
                                "\" in the assets folder");
    return std::nullopt;
  }
  std::ifstream in(*full, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad() || !in.is_open()) {
    engine_.console().error("Resources: cannot read \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  return text;
}

void* Resources::dataAsset(std::string_view name, std::type_index type, const Make& make,
                           IfAbsent ifAbsent) {
  std::string path = std::string(kDataFolder) + std::string(name) + ".json";
  // The cleaned path is the key, so "a/./b" and "a/b" share one record. A name that cannot be
  // cleaned keeps its raw path as key, and resolve refuses it later.
  std::string key = normaliseResourcePath(path).value_or(path);
  if (auto it = assets_.find(key); it != assets_.end()) {
    if (it->second.type == type) return it->second.record.get();
    engine_.console().error("Resources: data asset \"" + std::string(name) +
                            "\" was first loaded as another record type");
    return nullptr;
  }

  // The slot goes in before loading, so a failure is remembered as a null record and later
  // requests of the same type return null without another line, even if the first one was Quiet.
  // The reference stays valid if make loads other assets, since a rehash does not move map
  // elements.
  Slot& slot = assets_.emplace(key, Slot{type, nullptr}).first->second;
  // The name "../x" cleans to "x.json", which is inside the assets folder but not under data/.
  if (key.compare(0, kDataFolder.size(), kDataFolder) != 0) {
    engine_.console().error("Resources: refused the data asset name \"" + std::string(name) +
                            "\": it must stay inside the data folder");
    return nullptr;
  }
  auto text = readText(key, ifAbsent);
  if (!text) return nullptr;
  auto json = parseJson(*text, "data asset \"" + std::string(name) + "\"");
  if (!json) return nullptr;
  try {
    // If make throws, the record stays null and that is what later requests get.
    slot.record = make(*json);
  } catch (const std::exception& e) {
    engine_.console().error("Resources: data asset \"" + std::string(name) +
                            "\" does not fit its record: " + e.what());
  }
  return slot.record.get();
}

}  // namespace engine
