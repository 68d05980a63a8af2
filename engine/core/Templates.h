#pragma once
// Templates: named builders of object hierarchies (an egg, a hero, a popup).
// Instantiating re-runs the builder under the parent, so references inside the
// copy point into the copy. A prototype is built once, inactive, outside every
// scene, and can be read without instantiating.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/json/JsonFwd.h"

namespace engine {

class Engine;
class SceneObject;

// A field that names a template (what a scene editor's prefab slot holds).
struct Template {
  std::string name;
  bool valid() const { return !name.empty(); }
};

// The checked field read of a template slot (see Json.h): a template name, or null for none.
void read(const Json& object, std::string_view key, Template& field, std::string_view what);

class Templates {
 public:
  // Builds the hierarchy's root under `parent` and returns it.
  using Builder = std::function<SceneObject&(SceneObject* parent)>;
  explicit Templates(Engine& engine) : engine_(engine) {}

  void define(const std::string& name, Builder builder);
  bool has(const std::string& name) const { return builders_.count(name) > 0; }
  // A fresh copy named "<name>(Clone)"; null and an error line for an unknown name.
  // An active copy wakes and enables during the call; an inactive one at its first activation.
  SceneObject* instantiate(const std::string& name, SceneObject* parent = nullptr);
  SceneObject* instantiate(const Template& t, SceneObject* parent = nullptr) {
    return instantiate(t.name, parent);
  }
  // The prototype (built on first use); null for an unknown name.
  SceneObject* prototype(const std::string& name);

 private:
  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::map<std::string, Ref<SceneObject>> prototypes_;
};

}  // namespace engine
