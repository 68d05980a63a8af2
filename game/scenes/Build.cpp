#include "game/scenes/Build.h"

#include "engine/core/Console.h"
#include "engine/core/Transform.h"

namespace game::build {

engine::SceneObject& node(const char* name, engine::SceneObject& parent,
                          engine::Vector3 localPosition) {
  auto& o = engine::SceneObject::create(name, &parent);
  o.transform().localPosition = localPosition;
  return o;
}

std::string pathOf(const engine::SceneObject& o) {
  std::string path = o.name();
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

void Required::gap(const engine::SceneObject& holder, std::string_view field) {
  gaps_.push_back(pathOf(holder) + ": required " + std::string(field) + " is not set");
}

bool Required::check() const {
  for (const auto& g : gaps_) engine::console::error(g);
  return gaps_.empty();
}

}  // namespace game::build
