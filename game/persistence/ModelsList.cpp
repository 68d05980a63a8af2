/*
 * Looks up scene objects and sprites by exact name, skipping empty references, and registers one
 * list per engine. The returned pointers do not own what they point to.
 */
#include "game/persistence/ModelsList.h"

#include "engine/core/SceneObject.h"

namespace game {

engine::SceneObject* ModelsList::getModelByName(
    std::span<const engine::Ref<engine::SceneObject>> models, std::string_view id) {
  for (const auto& model : models)
    if (model && model->name() == id) return model.get();
  return nullptr;
}

engine::Sprite* ModelsList::getElementSpritesByName(
    std::span<const engine::Ref<engine::Sprite>> sprites, std::string_view id) {
  for (const auto& sprite : sprites)
    if (sprite && sprite->name() == id) return sprite.get();
  return nullptr;
}

void ModelsList::awake() {
  // A later list removes its whole scene object; the first stays registered.
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<ModelsList>(this);
}

}  // namespace game
