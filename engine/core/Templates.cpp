/*
 * Keeps named builders and runs them on demand, for a fresh copy or for one cached prototype per
 * name. Both paths run the builder inside a BuildScope and label the root before that scope
 * closes. The JSON read fills a template slot.
 */
#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Json.h"

namespace engine {

void read(const Json& object, std::string_view key, Template& field, std::string_view what) {
  const Json* node = member(object, key);
  // A missing member keeps the field as it is, while an explicit null clears it.
  if (!node) return;
  if (node->is_string())
    field.name = node->get<std::string>();
  else if (node->is_null())
    field = {};
  else
    warnWrongKind(memberPath(what, key), *node, "a template name");
}

void Templates::define(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
  // The cached prototype came from the replaced builder; dropping it makes the next prototype()
  // call build anew.
  prototypes_.erase(name);
}

SceneObject* Templates::instantiate(const std::string& name, SceneObject* parent) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    console::error("Template '" + name + "' not found");
    return nullptr;
  }
  SceneObject* root = nullptr;
  {
    SceneManager::BuildScope scope(engine_.scenes());
    guarded(nullptr, [&] { root = &it->second(parent); });
    if (root) {
      root->template_ = name;
      root->setName(name + "(Clone)");
    }
  }
  return root;
}

SceneObject* Templates::prototype(const std::string& name) {
  // An entry whose Ref tests false does not count as cached, so the builder runs again.
  if (auto p = prototypes_.find(name); p != prototypes_.end() && p->second) return p->second.get();
  auto it = builders_.find(name);
  if (it == builders_.end()) return nullptr;
  SceneObject* root = nullptr;
  {
    SceneManager::BuildScope scope(engine_.scenes());
    guarded(nullptr, [&] { root = &it->second(&engine_.scenes().prototypeHolder()); });
    if (root) {
      root->template_ = name;
      root->setName(name);
    }
  }
  prototypes_[name] = Ref<SceneObject>(root);
  return root;
}

}  // namespace engine
