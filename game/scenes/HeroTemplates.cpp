#include "game/scenes/HeroTemplates.h"

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/collection/HeroScript.h"
#include "game/collection/PartDragScript.h"
#include "game/scenes/Build.h"

namespace game {

namespace {

using build::node;
using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The hero catalogue as the data asset holds it.
struct HeroPartModel {
  PartId partId = PartId::None;
  std::string name;
  static HeroPartModel fromJson(const engine::Json& json) {
    HeroPartModel m;
    engine::read(json, "partId", m.partId, "HeroModelData");
    engine::read(json, "name", m.name);
    return m;
  }
};

struct HeroModel {
  std::string heroId;
  EggType heroTheme = EggType::None;
  bool isEpicHero = false;
  DragonId dragonId = DragonId::None;
  std::vector<HeroPartModel> bodyParts;
  std::vector<std::string> stickers;
  static HeroModel fromJson(const engine::Json& json) {
    HeroModel m;
    engine::read(json, "heroId", m.heroId);
    engine::read(json, "heroTheme", m.heroTheme, "HeroModelData");
    engine::read(json, "isEpicHero", m.isEpicHero);
    engine::read(json, "dragonId", m.dragonId, "HeroModelData");
    engine::read(json, "bodyParts", m.bodyParts);
    engine::read(json, "stickers", m.stickers);
    return m;
  }
};

struct HeroModelList {
  std::vector<HeroModel> heroModels;
  static HeroModelList fromJson(const engine::Json& json) {
    HeroModelList m;
    engine::read(json, "heroModels", m.heroModels);
    return m;
  }
};

// Animator states and their clip lengths in seconds.
struct ClipSpec {
  HeroAnim state;
  float lengthSeconds;
  bool loop;
};
constexpr ClipSpec kHeroClips[] = {{HeroAnim::Idle, 1.0f, true},
                                   {HeroAnim::Freeze, 0.5f, false},
                                   {HeroAnim::EndMerge, 1.0f, false},
                                   {HeroAnim::DefaultScale, 0.5f, false}};

// Where each kind of part sits on the hero and how big it is, by the end of its name.
struct PartPlace {
  const char* suffix;
  Vector3 position;
  Vector3 size;
};
constexpr PartPlace kPartPlaces[] = {
    {"_Head", {0.0f, 1.25f, 0.0f}, {0.9f, 0.9f, 0.9f}},
    {"_Body", {0.0f, 0.2f, 0.0f}, {1.1f, 1.2f, 0.8f}},
    {"_ArmLeft", {-0.8f, 0.3f, 0.0f}, {0.35f, 0.8f, 0.35f}},
    {"_ArmRight", {0.8f, 0.3f, 0.0f}, {0.35f, 0.8f, 0.35f}},
    {"_Legs", {0.0f, -0.65f, 0.0f}, {0.9f, 0.5f, 0.6f}},
    {"_Tail", {0.0f, -0.2f, 0.6f}, {0.3f, 0.3f, 0.9f}},
};
constexpr PartPlace kUnknownPart = {"", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}};

// Where the loose parts wait during assembly: a row on the ground in front of the hero,
// closer together when there are many, so the whole row stays in a portrait view.
constexpr float kPartRowSpacingUnits = 1.3f;
constexpr float kPartRowMaxSpanUnits = 4.0f;
constexpr Vector3 kPartRowCentre{0.0f, 0.4f, -2.6f};

Vector3 restingPlace(std::size_t index, std::size_t count) {
  const float offset = static_cast<float>(index) - 0.5f * static_cast<float>(count - 1);
  const float spacing = count > 1 ? std::min(kPartRowSpacingUnits,
                                             kPartRowMaxSpanUnits / static_cast<float>(count - 1))
                                  : kPartRowSpacingUnits;
  return kPartRowCentre + Vector3(offset * spacing, 0.0f, 0.0f);
}

// Parts alternate between the theme colour and a lighter shade of it.
constexpr float kLighterShade = 0.35f;  // of the way to white, every other part
constexpr Color kSilhouetteNormal{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color kSilhouetteEpic{0.45f, 0.3f, 0.65f, 1.0f};
constexpr Color kGhostColor{1.0f, 1.0f, 1.0f, 0.3f};
constexpr Color kGreenColor{0.2f, 1.0f, 0.3f, 0.5f};
constexpr int kPaintSidePx = 128;  // each part's paint texture

engine::Ref<engine::Texture2D> colourTexture(const Color& color) {
  auto texture = engine::Texture2D::create(1, 1);
  texture->setPixel(0, 0, color);
  texture->apply();
  return texture;
}

const PartPlace& placeOf(const std::string& name) {
  for (const auto& p : kPartPlaces) {
    const std::string_view suffix = p.suffix;
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return p;
  }
  return kUnknownPart;
}

std::shared_ptr<engine::AnimatorController> heroController() {
  std::vector<std::shared_ptr<engine::AnimationClip>> clips;
  for (const auto& c : kHeroClips) {
    auto clip = std::make_shared<engine::AnimationClip>(std::string(engine::enumName(c.state)),
                                                        c.lengthSeconds);
    clip->wrapMode = c.loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    clips.push_back(clip);
  }
  return std::make_shared<engine::AnimatorController>("Hero", std::move(clips), "Idle");
}

// One draggable part: its own transform, the moving root with the three pose nodes, and
// the mesh object that is picked, painted and drawn. Its ghost and green copies and its
// attach point stand on the hero.
PartDragScript& buildPart(const HeroPartModel& model, Vector3 resting, const Color& color,
                          HeroScript& hero, SceneObject& parts, SceneObject& ghosts,
                          SceneObject& greens, SceneObject& attachPoints,
                          build::Required& required) {
  const PartPlace& place = placeOf(model.name);
  auto& root = node(model.name.c_str(), parts, resting);
  auto& part = root.addComponent<PartDragScript>();
  part.partId = model.partId;
  auto& drag = node("Drag", root);
  auto& scale = node("Scale", drag);
  auto& offset = node("Offset", scale);
  auto& rotate = node("Rotate", offset);
  auto& mesh = node("Mesh", rotate);
  mesh.layer = build::kPartLayer;
  // The part's colour is its texture, not a tint, so stickers pasted on it keep theirs.
  auto mat = build::material(Color::white());
  mat->setMainTexture(colourTexture(color));
  mat->setName(model.name);
  auto& renderer = build::box(mesh, place.size, mat);
  auto& collider = mesh.addComponent<engine::BoxCollider>();
  collider.size = place.size;
  mesh.addComponent<engine::PaintableMesh>();
  auto& paint = mesh.addComponent<engine::PaintableTexture>();
  paint.width = kPaintSidePx;
  paint.height = kPaintSidePx;

  auto& ghost = node(model.name.c_str(), ghosts, place.position);
  build::box(ghost, place.size, build::material(kGhostColor));
  auto& green = node(model.name.c_str(), greens, place.position);
  build::box(green, place.size, build::material(kGreenColor));
  green.setActive(false);
  auto& attach = node((model.name + "_Attach").c_str(), attachPoints, place.position);
  auto& effect = node("Effect", attach);

  part.partGreen = engine::Ref<SceneObject>(green);
  part.partTransparent = engine::Ref<SceneObject>(ghost);
  part.effectMergePos = engine::Ref<SceneObject>(effect);
  part.parentMerge = engine::Ref<engine::Transform>(attach.transform());
  part.dragTransform = engine::Ref<engine::Transform>(drag.transform());
  part.scaleTransform = engine::Ref<engine::Transform>(scale.transform());
  part.offsetPositionTransform = engine::Ref<engine::Transform>(offset.transform());
  part.rotateTransform = engine::Ref<engine::Transform>(rotate.transform());
  part.rootMeshTransform = engine::Ref<engine::Transform>(mesh.transform());
  part.rotateTransform_StartValue = Vector3(0.0f);
  part.rotateTransform_DraggingValue = Vector3(0.0f);
  part.rotateTransform_MeggedValue = Vector3(0.0f);
  part.meshRenderers.emplace_back(renderer);
  part.colliders.emplace_back(collider);
  hero.bodyPartTargets.emplace_back(part);
  hero.defaultMaterials.push_back(mat);

  required.need(part.partGreen, root, "partGreen");
  required.need(part.partTransparent, root, "partTransparent");
  required.need(part.parentMerge, root, "parentMerge");
  required.need(part.dragTransform, root, "dragTransform");
  required.need(part.rootMeshTransform, root, "rootMeshTransform");
  required.need(hero.defaultMaterials.back(), root, "material");
  return part;
}

SceneObject& buildHero(SceneObject* parent, const HeroModel& model) {
  auto& root = SceneObject::create(model.heroId, parent);
  auto& hero = root.addComponent<HeroScript>();
  hero.heroTheme = model.heroTheme;
  hero.dragonId = model.dragonId;
  hero.heroId = model.heroId;
  hero.isEpicHero = model.isEpicHero;
  hero.colorDefault = kSilhouetteNormal;
  hero.colorEpic = kSilhouetteEpic;
  hero.iconDefault = engine::Sprite::load("sprites/heroes/" + model.heroId + "_Icon");
  auto& animator = root.addComponent<engine::Animator>();
  animator.controller = heroController();
  hero.animator = engine::Ref<engine::Animator>(animator);

  auto& ghosts = node("PartList_Transparent", root);
  auto& greens = node("PartList_Green", root);
  auto& parts = node("PartList_Drag", root);
  auto& attachPoints = node("AttachPoints", root);
  hero.partList_Transparent = engine::Ref<engine::Transform>(ghosts.transform());
  hero.partList_Green = engine::Ref<engine::Transform>(greens.transform());
  hero.partList_Drag = engine::Ref<engine::Transform>(parts.transform());

  build::Required required;
  const Color base = build::themeColor(model.heroTheme);
  for (std::size_t i = 0; i < model.bodyParts.size(); ++i) {
    const Color color = i % 2 ? base + (Color::white() - base) * kLighterShade : base;
    buildPart(model.bodyParts[i], restingPlace(i, model.bodyParts.size()),
              Color(color.r, color.g, color.b, 1.0f), hero, parts, ghosts, greens, attachPoints,
              required);
  }
  auto& resources = engine::Engine::current().service<engine::Resources>();
  for (const auto& id : model.stickers)
    if (auto* sticker = resources.dataAsset<StickerData>("stickers/" + id))
      hero.stickerDatas.push_back(sticker);
    else
      required.gap(root, "sticker " + id);

  required.need(hero.iconDefault, root, "iconDefault");
  required.need(hero.animator, root, "animator");
  required.needAll(hero.bodyPartTargets, root, "bodyPartTargets");
  required.check();
  return root;
}

}  // namespace

void defineHeroTemplates(engine::Templates& templates) {
  auto* list = engine::Engine::current().service<engine::Resources>().dataAsset<HeroModelList>(
      "HeroModelData");
  if (!list) return;
  for (std::size_t i = 0; i < list->heroModels.size(); ++i) {
    const std::string id = list->heroModels[i].heroId;
    templates.define(id, [list, i](SceneObject* parent) -> SceneObject& {
      return buildHero(parent, list->heroModels[i]);
    });
  }
}

}  // namespace game
