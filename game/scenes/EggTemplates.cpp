#include "game/scenes/EggTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Sprite.h"
#include "game/egg/EggScriptInterim.h"
#include "game/persistence/EggHeroDataScriptable.h"
#include "game/scenes/Build.h"
#include "game/scenes/Looks.h"

namespace game {

namespace {

using build::node;
using engine::SceneObject;
using engine::Vector3;

// The themes that have eggs; each differs only by its theme (colour, icon and heroes follow).
constexpr EggType kEggThemes[] = {EggType::Dragon,    EggType::SuperHero, EggType::Dinosaurs,
                                  EggType::Princess,  EggType::Trans,     EggType::Zoos,
                                  EggType::Halloween, EggType::Monster};

constexpr Vector3 kEggSizeUnits{1.0f, 1.3f, 1.0f};  // the closed egg, before sizeStart
constexpr float kShellShrinkPerLayer = 0.1f;        // each inner shell this much smaller
constexpr float kPickRadiusUnits = 0.6f;
constexpr float kEggMassKg = 1.0f;

// A stage of the egg: its pivot and the shell drawn under it.
SceneObject& buildStage(const char* name, const char* pivotName, SceneObject& root, float shrink,
                        EggType theme, const engine::Ref<engine::Sprite>& /*icon: the menus'*/) {
  auto& stage = node(name, root);
  auto& pivot = node(pivotName, stage);
  auto& shell = node("Shell", pivot);
  // Inner shells are darker: the colour tints the theme's pattern.
  auto mat = build::material(engine::Color::white() * (1.0f - shrink) +
                             engine::Color(0, 0, 0, shrink));
  mat->setMainTexture(looks::eggPattern(theme));
  const Vector3 size = kEggSizeUnits * (1.0f - shrink);
  looks::shape(shell, engine::shapes::egg(size.x, size.y), mat, "Egg");
  return stage;
}

SceneObject& buildEgg(SceneObject* parent, EggType theme) {
  const std::string themeName(engine::enumName(theme));
  auto& root = SceneObject::create("Egg_" + themeName, parent);
  root.layer = build::kEggLayer;
  auto& egg = root.addComponent<EggScriptInterim>();
  egg.eggType = theme;
  egg.eggHeroDataScriptable =
      engine::Engine::current().service<engine::Resources>().dataAsset<EggHeroDataScriptable>(
          "eggs/EggHeroData_" + themeName);
  auto& body = root.addComponent<engine::Rigidbody>();
  body.mass = kEggMassKg;
  auto& pick = root.addComponent<engine::SphereCollider>();
  pick.radius = kPickRadiusUnits;
  egg.eggRigidbody = engine::Ref<engine::Rigidbody>(body);
  egg.rootCollider = engine::Ref<engine::Collider>(pick);

  const auto icon = engine::Sprite::load("sprites/eggs/Icon_" + themeName);
  auto& closed = buildStage("EggStep_0", "Pivot_0", root, 0.0f, theme, icon);
  auto& first = buildStage("EggStep_1", "EggStep_1_Rotate", root, 0.0f, theme, icon);
  auto& second =
      buildStage("EggStep_2", "EggStep_2_Rotate", root, kShellShrinkPerLayer, theme, icon);
  auto& third =
      buildStage("EggStep_3", "EggStep_3_Rotate", root, 2 * kShellShrinkPerLayer, theme, icon);
  egg.eggStep_0 = engine::Ref<engine::Transform>(closed.transform());
  egg.eggStep_1 = engine::Ref<engine::Transform>(first.transform());
  egg.eggStep_2 = engine::Ref<engine::Transform>(second.transform());
  egg.eggStep_3 = engine::Ref<engine::Transform>(third.transform());
  egg.eggStep_1_Rotate = engine::Ref<SceneObject>(first.transform().child(0)->gameObject());
  egg.eggStep_2_Rotate = engine::Ref<SceneObject>(second.transform().child(0)->gameObject());
  egg.eggStep_3_Rotate = engine::Ref<SceneObject>(third.transform().child(0)->gameObject());

  build::Required required;
  if (!egg.eggHeroDataScriptable) required.gap(root, "eggHeroDataScriptable");
  required.need(icon, root, "theme icon");
  for (const auto* stage : {&egg.eggStep_0, &egg.eggStep_1, &egg.eggStep_2, &egg.eggStep_3})
    required.need(*stage, root, "eggStep");
  required.check();
  return root;
}

}  // namespace

void defineEggTemplates(engine::Templates& templates) {
  for (EggType theme : kEggThemes)
    templates.define(
        "Egg_" + std::string(engine::enumName(theme)),
        [theme](SceneObject* parent) -> SceneObject& { return buildEgg(parent, theme); });
}

}  // namespace game
