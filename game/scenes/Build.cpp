#include "game/scenes/Build.h"

#include "engine/core/Console.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"

namespace game::build {

engine::SceneObject& node(const char* name, engine::SceneObject& parent,
                          engine::Vector3 localPosition) {
  auto& o = engine::SceneObject::create(name, &parent);
  o.transform().localPosition = localPosition;
  return o;
}

engine::Color themeColor(EggType theme) {
  switch (theme) {
    case EggType::SuperHero:
      return {0.86f, 0.2f, 0.2f, 1.0f};
    case EggType::Dinosaurs:
      return {0.31f, 0.67f, 0.24f, 1.0f};
    case EggType::Princess:
      return {0.94f, 0.51f, 0.78f, 1.0f};
    case EggType::Trans:
      return {0.24f, 0.47f, 0.86f, 1.0f};
    case EggType::Zoos:
      return {0.9f, 0.71f, 0.24f, 1.0f};
    case EggType::Halloween:
      return {0.94f, 0.47f, 0.08f, 1.0f};
    case EggType::Dragon:
      return {0.59f, 0.16f, 0.16f, 1.0f};
    case EggType::Monster:
      return {0.51f, 0.27f, 0.75f, 1.0f};
    default:
      return engine::Color::white();
  }
}

engine::Ref<engine::Material> material(const engine::Color& color) {
  auto m = engine::Material::create(engine::Shader::find("Standard"));
  if (m) m->setColor(color);
  return m;
}

engine::MeshRenderer& box(engine::SceneObject& o, const engine::Vector3& size,
                          const engine::Ref<engine::Material>& m) {
  auto mesh = engine::Mesh::create(o.name());
  mesh->setBounds(engine::Bounds(engine::Vector3(0.0f), size));
  o.addComponent<engine::MeshFilter>().mesh = mesh;
  auto& renderer = o.addComponent<engine::MeshRenderer>();
  renderer.setSharedMaterial(m);
  return renderer;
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
