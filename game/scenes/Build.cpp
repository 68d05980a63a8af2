/*
 * Builds scene content in code: nodes, cameras, canvases, popups, a loading panel and simple
 * renderers. Most helpers create an object under a given parent, set it up and return the part
 * that the caller goes on to fill. Layers and cameras belong together: uiCamera draws the UI mask
 * alone, so screen canvases have to be moved to the UI layer to show up in it. Required collects
 * the names of unset fields and reports them in one go.
 */
#include "game/scenes/Build.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/Palette.h"

namespace game::build {

engine::SceneObject& node(const char* name, engine::SceneObject& parent,
                          engine::Vector3 localPosition) {
  auto& o = engine::SceneObject::create(name, &parent);
  o.transform().localPosition = localPosition;
  return o;
}

engine::Camera& camera(const char* name, engine::SceneObject* parent, bool orthographic,
                       float depth, bool main) {
  auto& o = engine::SceneObject::create(name, parent);
  if (main) o.tag = "MainCamera";
  auto& c = o.addComponent<engine::Camera>();
  c.orthographic = orthographic;
  c.depth = depth;
  c.cullingMask = kWorldMask;
  return c;
}

engine::Camera& uiCamera(const char* name, engine::SceneObject* parent, float depth) {
  auto& c = camera(name, parent, true, depth, false);
  // Clearing depth alone keeps the colours already drawn, so the UI is laid over the picture of
  // cameras with a lower depth.
  c.clearFlags = engine::CameraClearFlags::Depth;
  // Replaces the world mask that camera() has just set.
  c.cullingMask = kUIMask;
  return c;
}

// Covers the whole subtree as it stands now; children attached later keep their own layer, so call
// this once the tree is complete.
void onLayer(engine::SceneObject& o, int layer) {
  o.layer = layer;
  for (engine::Transform* t : o.transform().children()) onLayer(t->gameObject(), layer);
}

void screenCanvasesOnUiLayer() {
  for (engine::Canvas* c : engine::Engine::current().scenes().findObjectsOfType<engine::Canvas>())
    if (c->isRootCanvas() && c->renderMode != engine::RenderMode::WorldSpace)
      onLayer(c->gameObject(), kUILayer);
}

engine::SceneObject& screenCanvas(const char* name, int sortingOrder,
                                  const engine::Ref<engine::Camera>& camera) {
  auto& root = engine::SceneObject::createWith<engine::RectTransform>(name);
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  // Without a camera the canvas keeps its default render mode.
  if (camera) {
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
  }
  auto& scaler = root.addComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceResolution;
  // A match of 1 scales by height alone: a screen half as high as the reference halves the whole
  // layout, whatever its width.
  scaler.matchWidthOrHeight = 1.0f;
  return root;
}

namespace {

const engine::Color kBarBack{0.1f, 0.2f, 0.35f, 1.0f};
const engine::Color kBarFill{0.36f, 0.86f, 0.42f, 1.0f};
constexpr engine::Vector2 kTipPos{0.0f, -480.0f}, kTipSize{900.0f, 80.0f};
constexpr int kTipFontPx = 48;
constexpr engine::Vector2 kBarPos{0.0f, -600.0f}, kBarSize{800.0f, 64.0f};
constexpr int kPercentFontPx = 44;
// Popups: the close button in the corner of the box.
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f}, kCloseOffset{-20.0f, -20.0f};

}  // namespace

engine::SceneObject& loadingPanel(engine::SceneObject& parent) {
  using engine::build::child;
  using engine::build::image;
  using engine::build::label;
  using engine::build::rect;
  using engine::build::stretch;
  auto& panel = child("LoadingPanel", parent, {0.0f, 0.0f});
  stretch(panel);
  auto& tip = child("Tip", panel, kTipSize);
  rect(tip).setAnchoredPosition(kTipPos);
  label(tip, "Loading...", kTipFontPx);
  auto& bar = child("Bar", panel, kBarSize);
  rect(bar).setAnchoredPosition(kBarPos);
  // Neither bar image takes pointer hits, so the bar does not block what lies behind it.
  image(bar, kBarBack).raycastTarget = false;
  auto& fillObject = child("Fill", bar, {0.0f, 0.0f});
  stretch(fillObject);
  auto& fill = image(fillObject, kBarFill);
  fill.raycastTarget = false;
  // The fill amount crops an image only in Filled mode. The bar starts empty, in step with the
  // "0%" label.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.setFillAmount(0);
  // Created after the fill, so the text is drawn on top of it.
  auto& percent = child("Percent", bar, {0.0f, 0.0f});
  stretch(percent);
  label(percent, "0%", kPercentFontPx);
  return panel;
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
    // Themes without a colour of their own come out white, which leaves a tinted image unchanged.
    default:
      return engine::Color::white();
  }
}

// Returns an empty reference when no material could be created, so the colour is set only after a
// check.
engine::Ref<engine::Material> material(const engine::Color& color) {
  auto m = engine::Material::create(engine::Shader::find("Standard"));
  if (m) m->setColor(color);
  return m;
}

// Gives the mesh bounds centred on the object's origin and adds no vertices. A size of (2, 4, 2)
// reaches 1, 2 and 1 units to each side.
engine::MeshRenderer& box(engine::SceneObject& o, const engine::Vector3& size,
                          const engine::Ref<engine::Material>& m) {
  auto mesh = engine::Mesh::create(o.name());
  mesh->setBounds(engine::Bounds(engine::Vector3(0.0f), size));
  o.addComponent<engine::MeshFilter>().mesh = mesh;
  auto& renderer = o.addComponent<engine::MeshRenderer>();
  renderer.setSharedMaterial(m);
  return renderer;
}

engine::SceneObject& viewpoint(const char* name, engine::SceneObject& parent,
                               engine::Vector3 localPosition, engine::Vector3 lookAtWorld) {
  auto& o = node(name, parent, localPosition);
  // The position is local to the parent but the target is in world space, so the direction is
  // taken from the world position the node has once it is placed. A node at world (0, 0, -10)
  // aimed at the origin looks along (0, 0, 10).
  o.transform().setRotation(engine::lookRotation(lookAtWorld - o.transform().position()));
  return o;
}

engine::SceneObject& area(const char* name, engine::SceneObject& parent, engine::Vector3 position,
                          engine::Vector3 size, int layer) {
  auto& o = node(name, parent, position);
  o.layer = layer;
  auto& box = o.addComponent<engine::BoxCollider>();
  box.size = size;
  // A trigger reports overlaps without blocking movement.
  box.isTrigger = true;
  return o;
}

// Hands the object back so that a creating call can be wrapped in it.
engine::SceneObject& hidden(engine::SceneObject& o) {
  o.setActive(false);
  return o;
}

// Returns the inner box, where content belongs, and not the shaded panel around it. To show or
// hide the whole popup, get the panel through popupOf.
engine::SceneObject& popup(const char* name, engine::SceneObject& parent, engine::Vector2 boxSize) {
  auto& panel = engine::build::panel(name, parent);
  engine::build::image(panel, palette::kShade);
  auto& box = engine::build::child("Box", panel, boxSize);
  engine::build::image(box, palette::kBox);
  return box;
}

// Relies on the box being a direct child of its panel, as popup() builds it.
engine::SceneObject& popupOf(engine::SceneObject& box) {
  return box.transform().parent()->gameObject();
}

engine::SceneObject& closeCorner(engine::SceneObject& box) {
  auto& close = engine::build::child("CloseButton", box, kCloseSize);
  // Anchored to the top right corner; the negative offset pulls the button 20 units inwards on
  // both axes.
  engine::build::anchor(close, {1.0f, 1.0f}, kCloseOffset);
  return close;
}

engine::Image& icon(engine::SceneObject& o, const char* name) {
  auto& image = engine::build::image(o, engine::Color::white());
  image.sprite = engine::Sprite::load(std::string("sprites/ui/") + name);
  image.preserveAspect = true;
  // The picture ignores the pointer, so a tap on it still reaches the button underneath.
  image.raycastTarget = false;
  return image;
}

// Sizes come from the button's height: at 100 the icon is 70 wide with a margin of 15. The height
// is read from sizeDelta, which equals it only while the button is not stretched vertically.
void leadingIcon(engine::SceneObject& button, const char* name) {
  const float height = engine::build::rect(button).sizeDelta().y;
  const float side = height * 0.7f, margin = height * 0.15f;
  auto& picture = engine::build::child("Icon", button, {side, side});
  engine::build::anchor(picture, {0.0f, 0.5f}, {margin, 0.0f});
  icon(picture, name);
  if (engine::Transform* caption = button.transform().find("Text")) {
    auto& text = engine::build::rect(caption->gameObject());
    // For a caption stretched over the button, the width shrinks by 85 in that example and the
    // centre moves right by 42.5. The right edge thus stays in place and the left edge starts
    // where the icon ends.
    text.setSizeDelta({-(side + margin), 0.0f});
    text.setAnchoredPosition({(side + margin) / 2.0f, 0.0f});
  }
}

// Walks up to the root and puts each parent's name in front, giving a path such as
// "Canvas/Box/CloseButton".
std::string pathOf(const engine::SceneObject& o) {
  std::string path = o.name();
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// Only records the gap; nothing is logged until check runs.
void Required::gap(const engine::SceneObject& holder, std::string_view field) {
  gaps_.push_back(pathOf(holder) + ": required " + std::string(field) + " is not set");
}

// Logs every gap instead of stopping at the first, and returns true only when there is none. The
// list is kept, so a second call logs the same lines again.
bool Required::check() const {
  for (const auto& g : gaps_) engine::console::error(g);
  return gaps_.empty();
}

}  // namespace game::build
