#pragma once
// The scene's list of model helpers; no part of the game reads it.
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/render/Sprite.h"
#include "game/persistence/DailyBonusDataScriptable.h"

namespace game {

class ModelsList : public engine::Component {
  ENGINE_TYPE(ModelsList, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<ModelsList>> instance;

  // Fields
  DailyBonusDataScriptable* dailyBonusData = nullptr;  // a data asset

  // The first element named `id`, or none.
  engine::SceneObject* getModelByName(std::span<const engine::Ref<engine::SceneObject>> models,
                                      std::string_view id);

  engine::Sprite* getElementSpritesByName(std::span<const engine::Ref<engine::Sprite>> sprites,
                                          std::string_view id);

  // Hooks
  void awake() override;
};

}  // namespace game
