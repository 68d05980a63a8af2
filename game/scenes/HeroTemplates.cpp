/*
 * Registers one template per hero of the catalogue and builds the complete hero object when a
 * template is called. The ending of a part's name drives most of the work: it picks the part's
 * place, collider size, mesh and main colour, while the theme and the hero's rank within it pick
 * the shades, suit and face. Data flows from the catalogue through buildHero, which makes the look
 * of each part and hands it to buildPart, which hangs the draggable part, its copies and its
 * attach point on the hero. Meshes are cached and shared for each suffix and theme, but pictures
 * are painted anew for every drawn hero. Gaps found on the way are collected in one Required per
 * hero and checked once at the end.
 */
#include "game/scenes/HeroTemplates.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/collection/HeroScript.h"
#include "game/collection/PartDragScript.h"
#include "game/scenes/Build.h"
#include "game/scenes/Looks.h"

namespace game {

namespace {

using build::node;
using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The hero catalogue as the data asset holds it.
struct HeroPartModel {
  PartId partId = PartId::None;
  // // The ending, such as "_ArmLeft", selects shape, place and colour through placeOf. The whole
  // name also names the part's node, its ghost and green copies and its material.
  std::string name;
  static HeroPartModel fromJson(const engine::Json& json) {
    HeroPartModel m;
    engine::read(json, "partId", m.partId, "HeroModelData");
    engine::read(json, "name", m.name);
    return m;
  }
};

// // The order of bodyParts matters: it sets each part's place in the waiting row and its index in
// the hero's target and material lists.
struct HeroModel {
  // // Serves as template id, object name and the stem of the icon path, so changing it in the
  // data means renaming "sprites/heroes/<heroId>_Icon" as well.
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
// // The sizes are collider boxes and the positions are their centres in hero space. The main
// pieces touch: the head spans y 0.8 to 1.7, the body -0.4 to 0.8 and the legs -0.9 to -0.4, so
// moving or resizing one opens a gap or an overlap with its neighbour.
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

// // Spreads the parts evenly around the row's centre. Six parts get a spacing of min(1.3, 4.0 /
// 5) = 0.8 and stand at x = -2.0 to 2.0; three get the full 1.3 and stand at -1.3, 0 and 1.3.
// count must be at least 1, because count - 1 is unsigned and would wrap; buildHero calls this
// only from inside its loop over the parts.
Vector3 restingPlace(std::size_t index, std::size_t count) {
  const float offset = static_cast<float>(index) - 0.5f * static_cast<float>(count - 1);
  // // A lone part has offset 0 and takes the plain spacing, which avoids dividing by zero.
  const float spacing = count > 1 ? std::min(kPartRowSpacingUnits,
                                             kPartRowMaxSpanUnits / static_cast<float>(count - 1))
                                  : kPartRowSpacingUnits;
  return kPartRowCentre + Vector3(offset * spacing, 0.0f, 0.0f);
}

constexpr Color kSilhouetteNormal{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color kSilhouetteEpic{0.45f, 0.3f, 0.65f, 1.0f};
constexpr Color kGhostColor{1.0f, 1.0f, 1.0f, 0.3f};
constexpr Color kGreenColor{0.2f, 1.0f, 0.3f, 0.5f};
constexpr int kPaintSidePx = 128;      // each part's paint texture
constexpr int kHeadPaintSidePx = 256;  // the head's, which carries the face
constexpr int kFaceCount = 6;          // sprites/faces/Face_<n>

// One hero's colours: its skin (head, arms, tail), its suit (body, legs) and the trim of
// its theme's extra parts. Each of a theme's six heroes takes its own shade and suit.
struct Scheme {
  Color skin, suit, trim;
  int face;
};
// // Both tables hold six entries to match the "% 6" in schemeOf. Shortening one would read past
// its end, and extra entries would not be reached until the modulus changes too.
constexpr float kSkinShade[] = {0.0f, 0.35f, -0.3f, 0.6f, -0.5f, 0.18f};
constexpr Color kSuits[] = {{1.0f, 0.95f, 0.8f, 1.0f},  {1.0f, 0.82f, 0.2f, 1.0f},
                            {0.2f, 0.75f, 0.75f, 1.0f}, {0.95f, 0.5f, 0.7f, 1.0f},
                            {0.2f, 0.25f, 0.5f, 1.0f},  {0.55f, 0.85f, 0.3f, 1.0f}};

// // Themes without a case of their own, Zoos among them, share the brown at the end.
Color trimOf(EggType theme) {
  switch (theme) {
    case EggType::SuperHero:
      return {1.0f, 0.82f, 0.15f, 1.0f};
    case EggType::Princess:
      return {0.98f, 0.82f, 0.16f, 1.0f};
    case EggType::Halloween:
      return {0.23f, 0.16f, 0.29f, 1.0f};
    case EggType::Dragon:
      return {0.98f, 0.78f, 0.24f, 1.0f};
    case EggType::Monster:
      return {0.47f, 0.94f, 0.63f, 1.0f};
    case EggType::Dinosaurs:
      return {0.8f, 0.9f, 0.3f, 1.0f};
    case EggType::Trans:
      return {0.75f, 0.8f, 0.9f, 1.0f};
    default:
      return {0.55f, 0.35f, 0.16f, 1.0f};
  }
}

// // index is the hero's rank within its theme. Rank 7 wraps to 1 and so takes shade 0.35 and face
// 1; with a theme whose enum value is 2, its suit is entry (7 + 2) % 6 = 3. Adding the theme value
// shifts the suit order between themes, while six consecutive ranks of one theme still get six
// different suits.
Scheme schemeOf(EggType theme, std::size_t index) {
  const Color base = build::themeColor(theme);
  Scheme s;
  s.skin = looks::shade(base, kSkinShade[index % 6]);
  s.suit = kSuits[(index + static_cast<std::size_t>(theme)) % 6];
  s.trim = trimOf(theme);
  s.face = static_cast<int>(index % kFaceCount);
  return s;
}

// A part's look: its mesh (the main shape in the lower three quarters of the picture,
// the theme's extras in the top quarter) and its picture.
struct PartLook {
  engine::Ref<engine::Mesh> mesh;
  engine::Ref<engine::Texture2D> texture;
  // // Side of the square paint texture in pixels. It is filled in even when there is no picture,
  // since buildPart copies it to the PaintableTexture either way.
  int paintSide = kPaintSidePx;
};

// // Turns the shape about its own centre first and moves it afterwards. With the factors swapped,
// the turn would swing the offset around the part's origin.
engine::Matrix4x4 at(const Vector3& p, const Vector3& eulerDegrees = Vector3(0.0f)) {
  return glm::translate(engine::Matrix4x4(1.0f), p) * glm::mat4_cast(engine::euler(eulerDegrees));
}

// // shapeOf maps the texture coordinates into these two areas and lookOf colours the same two, so
// they must change together. They split the height at 0.25 without overlap, which keeps the trim
// colour off the main shape.
constexpr engine::Rect kMainArea{0.0f, 0.25f, 1.0f, 0.75f};
constexpr engine::Rect kExtraArea{0.0f, 0.0f, 1.0f, 0.25f};

// The theme's extras on the head: ears, spikes, a crown, an antenna, a hat or horns.
engine::MeshData headExtras(EggType theme) {
  using namespace engine::shapes;
  // // Each rectangle passed to append is a share of the extras' own area, not of the whole
  // picture; shapeOf squeezes the result into kExtraArea later. A theme without a case returns an
  // empty mesh, and its part shows just the main shape.
  engine::MeshData m;
  switch (theme) {
    case EggType::Zoos:
      m.append(sphere(0.16f, 12, 6), at({-0.33f, 0.33f, 0.0f}));
      m.append(sphere(0.16f, 12, 6), at({0.33f, 0.33f, 0.0f}), {0.5f, 0, 0.5f, 1});
      break;
    case EggType::Dinosaurs:
      // // Three spikes run down the back of the head: y is 0.42, 0.32 and 0.22, z is 0.1, 0.25
      // and 0.4, and the tilt is 0, 25 and 50 degrees. Each has its own third of the picture.
      for (int i = 0; i < 3; ++i)
        m.append(cone(0.09f, 0.26f, 8),
                 at({0.0f, 0.42f - 0.1f * i, 0.1f + 0.15f * i}, {25.0f * i, 0, 0}),
                 {i / 3.0f, 0, 1 / 3.0f, 1});
      break;
    case EggType::Princess:
      // // The crown's band takes the left half of the picture and its three points a sixth each,
      // starting at 0.5, 0.667 and 0.833.
      m.append(cylinder(0.22f, 0.12f, 16), at({0.0f, 0.46f, 0.0f}), {0, 0, 0.5f, 1});
      for (int i = 0; i < 3; ++i)
        m.append(cone(0.07f, 0.16f, 8), at({-0.13f + 0.13f * i, 0.6f, -0.12f}),
                 {0.5f + i / 6.0f, 0, 1 / 6.0f, 1});
      break;
    case EggType::Trans:
      m.append(cylinder(0.03f, 0.3f, 8), at({0.0f, 0.55f, 0.0f}), {0, 0, 0.5f, 1});
      m.append(sphere(0.07f, 10, 5), at({0.0f, 0.72f, 0.0f}), {0.5f, 0, 0.5f, 1});
      break;
    case EggType::Halloween:
      m.append(cone(0.34f, 0.5f, 16), at({0.0f, 0.62f, 0.0f}, {-10, 0, 0}), {0, 0, 0.5f, 1});
      m.append(cylinder(0.5f, 0.04f, 20), at({0.0f, 0.38f, 0.0f}), {0.5f, 0, 0.5f, 1});
      break;
    case EggType::Dragon:
    case EggType::Monster: {
      // // Both themes wear the same pair of horns, leaning outwards by 25 degrees; the monster's
      // are just thicker.
      const float r = theme == EggType::Monster ? 0.1f : 0.07f;
      m.append(cone(r, 0.3f, 10), at({-0.22f, 0.42f, 0.05f}, {0, 0, 25}), {0, 0, 0.5f, 1});
      m.append(cone(r, 0.3f, 10), at({0.22f, 0.42f, 0.05f}, {0, 0, -25}), {0.5f, 0, 0.5f, 1});
      break;
    }
    default:
      break;
  }
  return m;
}

// The theme's extras on the body: a cape, wings, a skirt or back spikes.
engine::MeshData bodyExtras(EggType theme) {
  using namespace engine::shapes;
  // // These are placed relative to the body's centre, where positive z is the hero's back, so
  // capes, wings and spikes sit at z 0.35 to 0.45, behind the body.
  engine::MeshData m;
  switch (theme) {
    case EggType::SuperHero:
      m.append(box({0.95f, 1.1f, 0.05f}), at({0.0f, -0.05f, 0.45f}, {-6, 0, 0}));
      break;
    case EggType::Dragon:
      m.append(ellipsoid({0.45f, 0.28f, 0.05f}, 12, 6), at({-0.6f, 0.25f, 0.35f}, {0, 30, 20}),
               {0, 0, 0.5f, 1});
      m.append(ellipsoid({0.45f, 0.28f, 0.05f}, 12, 6), at({0.6f, 0.25f, 0.35f}, {0, -30, -20}),
               {0.5f, 0, 0.5f, 1});
      break;
    case EggType::Princess:
      m.append(cone(0.55f, 0.7f, 20), at({0.0f, -0.25f, 0.0f}));
      break;
    case EggType::Dinosaurs:
    case EggType::Monster:
      for (int i = 0; i < 3; ++i)
        m.append(cone(0.1f, 0.25f, 8), at({0.0f, 0.35f - 0.3f * i, 0.38f}, {70, 0, 0}),
                 {i / 3.0f, 0, 1 / 3.0f, 1});
      break;
    default:
      break;
  }
  return m;
}

// A part's shape: the same for every hero of a theme, so made once per engine and shared
// by their prototypes, instances and ghost and green copies.
engine::Ref<engine::Mesh> shapeOf(const std::string& suffix, EggType theme) {
  using namespace engine::shapes;
  static engine::PerEngine<std::map<std::pair<std::string, EggType>, engine::Ref<engine::Mesh>>>
      made;
  // // The lookup inserts an empty entry on first use, and the reference lets the finished mesh be
  // stored in it below. Map entries do not move, so the reference stays valid. Because the mesh is
  // shared, changing it for one hero would change every hero that uses the same suffix and theme.
  auto& shape = made.get()[{suffix, theme}];
  if (shape) return shape;
  engine::MeshData main, extras;
  if (suffix == "_Head") {
    main = sphere(0.45f, 24, 12);
    extras = headExtras(theme);
  } else if (suffix == "_Body") {
    main = capsule(0.42f, 1.2f, 20, 10);
    extras = bodyExtras(theme);
  } else if (suffix == "_ArmLeft" || suffix == "_ArmRight") {
    main = capsule(0.16f, 0.8f, 12, 6);
  } else if (suffix == "_Legs") {
    // // Each leg gets its own half of the main area, so paint on one does not appear on the
    // other. The left leg ends up at u 0 to 0.5 and v 0.25 to 1 once kMainArea is applied.
    main.append(capsule(0.18f, 0.5f, 12, 6), at({-0.22f, 0.0f, 0.0f}), {0, 0, 0.5f, 1});
    main.append(capsule(0.18f, 0.5f, 12, 6), at({0.22f, 0.0f, 0.0f}), {0.5f, 0, 0.5f, 1});
  } else if (suffix == "_Tail") {
    main.append(cone(0.15f, 0.9f, 12), at({0, 0, 0}, {90, 0, 0}));  // the tip points back
  } else {
    // // Parts with an unknown ending become a ball of diameter 0.5, which fits the box of
    // kUnknownPart.
    main = sphere(0.25f, 12, 6);
  }
  engine::MeshData mesh;
  mesh.append(main, engine::Matrix4x4(1.0f), kMainArea);
  mesh.append(extras, engine::Matrix4x4(1.0f), kExtraArea);
  shape = mesh.toMesh(std::string(engine::enumName(theme)) + suffix);
  return shape;
}

// `pictured`: false for a prototype, which is read and never drawn, so carries no picture.
PartLook lookOf(const std::string& suffix, EggType theme, const Scheme& s, bool pictured) {
  PartLook look;
  look.mesh = shapeOf(suffix, theme);
  Color mainColor = s.skin;
  if (suffix == "_Head")
    look.paintSide = kHeadPaintSidePx;
  else if (suffix == "_Body")
    mainColor = s.suit;
  else if (suffix == "_Legs")
    mainColor = looks::shade(s.suit, -0.25f);
  // // The mesh and paintSide are already set here, so a prototype has all but the texture, which
  // stays null.
  if (!pictured) return look;
  looks::Canvas picture(look.paintSide, look.paintSide, mainColor);
  picture.fill(kExtraArea, s.trim);
  // // With these factors the face covers u 0.41 to 0.59 and v 0.475 to 0.73, well inside the main
  // area. If the sprite does not load, the head keeps its plain skin colour.
  if (suffix == "_Head") {
    // The face on the front of the head (u = 0.5 faces the camera), a little below the middle.
    if (auto face = engine::Sprite::load("sprites/faces/Face_" + std::to_string(s.face)))
      picture.lay(
          {0.5f - 0.09f, kMainArea.y + kMainArea.height * 0.3f, 0.18f, kMainArea.height * 0.34f},
          *face->texture());
  }
  look.texture = picture.texture();
  return look;
}

// // Compares the end of the name with each suffix: "Bear_ArmLeft" gives the left arm's entry. No
// suffix in the table is the ending of another, so their order does not matter. The size test must
// come first, since the subtraction in the compare would wrap for names shorter than the suffix.
const PartPlace& placeOf(const std::string& name) {
  for (const auto& p : kPartPlaces) {
    const std::string_view suffix = p.suffix;
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return p;
  }
  return kUnknownPart;
}

// // The clips get just a name, a length and a wrap mode. The start state is given as text, so
// "Idle" has to equal the name that enumName gives HeroAnim::Idle. Each call makes a new
// controller, so heroes do not share one.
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
PartDragScript& buildPart(const HeroPartModel& model, Vector3 resting, const PartLook& look,
                          HeroScript& hero, SceneObject& parts, SceneObject& ghosts,
                          SceneObject& greens, SceneObject& attachPoints,
                          build::Required& required) {
  const PartPlace& place = placeOf(model.name);
  auto& root = node(model.name.c_str(), parts, resting);
  auto& part = root.addComponent<PartDragScript>();
  part.partId = model.partId;
  // // One node per kind of pose, nested in this order, so dragging, scaling, offsetting and
  // rotating each write their own transform without overwriting another. Reordering them changes
  // how the poses combine: an offset under Scale, for example, is scaled too.
  auto& drag = node("Drag", root);
  auto& scale = node("Scale", drag);
  auto& offset = node("Offset", scale);
  auto& rotate = node("Rotate", offset);
  auto& mesh = node("Mesh", rotate);
  // // Just this object gets the part layer and a collider; the ghost and green copies below have
  // neither.
  mesh.layer = build::kPartLayer;
  // The part's colours are its texture, not a tint, so stickers pasted on it keep theirs.
  auto mat = build::material(Color::white());
  mat->setMainTexture(look.texture);
  mat->setName(model.name);
  const auto& shape = look.mesh;
  auto drawn = [&](SceneObject& o,
                   const engine::Ref<engine::Material>& m) -> engine::MeshRenderer& {
    o.addComponent<engine::MeshFilter>().mesh = shape;
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.setSharedMaterial(m);
    return r;
  };
  auto& renderer = drawn(mesh, mat);
  auto& collider = mesh.addComponent<engine::BoxCollider>();
  // // The box comes from the place table and encloses the main shape, not the theme's extras: a
  // crown at y 0.46 is above the head's box, which ends at 0.45.
  collider.size = place.size;
  mesh.addComponent<engine::PaintableMesh>();
  auto& paint = mesh.addComponent<engine::PaintableTexture>();
  paint.width = look.paintSide;
  paint.height = look.paintSide;

  // // Ghost, green copy and attach point all stand at the part's place on the hero, while the
  // part itself starts at its resting place in the row.
  auto& ghost = node(model.name.c_str(), ghosts, place.position);
  drawn(ghost, build::material(kGhostColor));
  auto& green = node(model.name.c_str(), greens, place.position);
  drawn(green, build::material(kGreenColor));
  // // The green copy starts hidden, unlike the ghost, which is left active.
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
  // // Both lists grow together, once per part, so entry i of each belongs to the same body part.
  // Skipping one of the pushes would shift all later pairs.
  hero.bodyPartTargets.emplace_back(part);
  hero.defaultMaterials.push_back(mat);

  required.need(part.partGreen, root, "partGreen");
  required.need(part.partTransparent, root, "partTransparent");
  required.need(part.parentMerge, root, "parentMerge");
  required.need(part.dragTransform, root, "dragTransform");
  required.need(part.rootMeshTransform, root, "rootMeshTransform");
  // // back() is the material pushed above, so this check has to stay after the push.
  required.need(hero.defaultMaterials.back(), root, "material");
  return part;
}

// // The script and the four part lists must exist before the loop, because buildPart hangs nodes
// under the lists and appends to the script's targets and materials.
SceneObject& buildHero(SceneObject* parent, const HeroModel& model, std::size_t index) {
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

  // // One collector for the whole hero: it gathers the gaps of all parts and stickers, and
  // check() runs once after everything is in place.
  build::Required required;
  const Scheme scheme = schemeOf(model.heroTheme, index);
  // // The parent tells the two uses apart: under the prototype holder nothing is drawn, so
  // painting the pictures is skipped; under any other parent, null included, they are made.
  const bool pictured = parent != &engine::Engine::current().scenes().prototypeHolder();
  for (std::size_t i = 0; i < model.bodyParts.size(); ++i) {
    const PartLook look =
        lookOf(placeOf(model.bodyParts[i].name).suffix, model.heroTheme, scheme, pictured);
    buildPart(model.bodyParts[i], restingPlace(i, model.bodyParts.size()), look, hero, parts,
              ghosts, greens, attachPoints, required);
  }
  auto& resources = engine::Engine::current().service<engine::Resources>();
  // // A sticker that cannot be found is noted as a gap and left out, so stickerDatas can be
  // shorter than the list in the data.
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
  // // Without the catalogue no hero template is defined at all.
  if (!list) return;
  for (std::size_t i = 0; i < list->heroModels.size(); ++i) {
    const std::string id = list->heroModels[i].heroId;
    std::size_t inTheme = 0;  // its place among its theme's heroes picks its colours
    // // Counts the earlier heroes of the same theme: for themes A, B, A the ranks are 0, 0 and 1.
    // Reordering the catalogue can therefore change a hero's colours and face.
    for (std::size_t j = 0; j < i; ++j)
      inTheme += list->heroModels[j].heroTheme == list->heroModels[i].heroTheme;
    // // The builder runs after this loop has ended, so the index and rank are captured by value.
    // The list is captured as a pointer and must stay loaded for as long as templates can be
    // built.
    templates.define(id, [list, i, inTheme](SceneObject* parent) -> SceneObject& {
      return buildHero(parent, list->heroModels[i], inTheme);
    });
  }
}

}  // namespace game
