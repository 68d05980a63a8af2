#pragma once
// Resources and data assets from the assets folder (Engine::options().assetsDir),
// reached as engine.service<Resources>().
//
// A resource path is relative to the assets folder, with '/' or '\' between its parts;
// "." parts are dropped and ".." parts resolved. A path never leaves the folder:
// absolute paths, escapes and symlinks that resolve outside are refused with one
// console error.
//
// A data asset is the JSON file data/<name>.json of the assets folder, read into a
// record type T that provides
//     static T fromJson(const engine::Json& json);
// (fields the file leaves out keep their defaults; use the typed reads of Json.h).
// Each name has one shared, mutable record per engine, made on first use and kept
// until the engine ends (callers hold the plain pointer, never a Ref; see Ref.h).
// An absent or unreadable asset gives nullptr, with one
// console line the first time it is asked for.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/json/JsonFwd.h"

namespace engine {

class Engine;

// "a\b/./c" -> "a/b/c"; none when empty, absolute or escaping the folder.
std::optional<std::string> normaliseResourcePath(std::string_view path);

class Resources {
 public:
  explicit Resources(Engine& engine);

  // Resources by path
  std::optional<std::filesystem::path> resolve(std::string_view path);  // none: refused (console)
  std::optional<std::string> loadText(std::string_view path);  // none: refused, absent, unreadable
  // How an absent file is reported: one warning line, or nothing (where a caller's
  // own fall-back is silent by design). Refused and unreadable files always are.
  enum class IfAbsent { Warn, Quiet };

  // Data assets by name
  template <class T>
  T* dataAsset(std::string_view name,
               IfAbsent ifAbsent = IfAbsent::Warn);  // nullptr: absent or unreadable (once)

 private:
  using Make = std::function<std::shared_ptr<void>(const Json&)>;
  void* dataAsset(std::string_view name, std::type_index type, const Make& make, IfAbsent ifAbsent);
  std::optional<std::string> readText(std::string_view path, IfAbsent ifAbsent);

  struct Slot {
    std::type_index type;
    std::shared_ptr<void> record;  // null after a failed load
  };
  Engine& engine_;
  std::unordered_map<std::string, Slot> assets_;
};

template <class T>
T* Resources::dataAsset(std::string_view name, IfAbsent ifAbsent) {
  return static_cast<T*>(dataAsset(
      name, typeid(T),
      [](const Json& json) -> std::shared_ptr<void> {
        return std::make_shared<T>(T::fromJson(json));
      },
      ifAbsent));
}

}  // namespace engine
