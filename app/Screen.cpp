/*
 * Reduces the engine's live scene to a flat list of what shows on the screen, each entry with its
 * names, its rectangle and the point to touch. Screen::look gathers the interface components in
 * one walk, drops those that are faded, off the screen or, for buttons and pictures, covered, and
 * then projects the meshes through the screen cameras. The finders search that list alone, so they
 * answer for the moment of the look. They return pointers into seen, which hold only while that
 * Screen lives and its list is unchanged. Where several entries match, the first wins, in the
 * order buttons, triggers, labels, pictures, meshes.
 */
#include "app/Screen.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

constexpr float kMinShownPx = 8.0f;  // less of a thing on the screen is not to be touched

// A dynamic_cast with the answer kept per dynamic type: a look tests every component of
// the scene, and most of them against several types.
template <class T, class B>
T* as(B* b) {
  // One map for each pair of T and B, kept for the life of the program. It is filled without a
  // lock, so looks belong on one thread.
  static std::unordered_map<const std::type_info*, bool> known;
  // Has to come before typeid, which throws when given a dereferenced null pointer.
  if (!b) return nullptr;
  const std::type_info* type = &typeid(*b);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(b) != nullptr).first;
  // The stored answer is yes or no, not a pointer, so a known type costs one lookup and a
  // static_cast. A "no" is kept too, which spares the failed casts.
  return it->second ? static_cast<T*>(b) : nullptr;
}

template <class T>
T* componentOf(const engine::SceneObject& o) {
  for (const auto& c : o.components())
    if (T* t = as<T>(c.get())) return t;
  return nullptr;
}

// Faded to nothing by the canvas groups above it.
bool faded(const engine::SceneObject& o) {
  // The alphas multiply, starting with the object's own group: two groups at 0.2 give 0.04, which
  // is under the limit, though neither is by itself. A group that ignores its parents ends the
  // walk after its own alpha is counted.
  float alpha = 1.0f;
  for (const engine::SceneObject* at = &o; at; at = at->parent()) {
    if (auto* group = componentOf<engine::CanvasGroup>(*at); group && group->enabled()) {
      alpha *= group->alpha;
      if (group->ignoreParentGroups) break;
    }
  }
  return alpha < 0.05f;
}

// Camera projections built once per look.
class Views {
 public:
  // The reference points into a vector that may move its elements when another camera is added, so
  // use it before the next call.
  const engine::CameraView& of(const engine::Camera& c) {
    for (const auto& [camera, view] : views_)
      if (camera == &c) return view;
    views_.emplace_back(&c, c.view());
    return views_.back().second;
  }

 private:
  std::vector<std::pair<const engine::Camera*, engine::CameraView>> views_;
};

// Gives the upright box around the four corners, so a rotated element gets a rectangle larger than
// itself.
Rect rectOf(const engine::RectTransform& rt, Views& views) {
  const auto corners = rt.worldCorners();
  // The nearest canvas going up decides how corners are read. On an overlay canvas, or when there
  // is no camera, they are taken as screen pixels already; otherwise they are projected through
  // the root canvas's camera.
  const engine::Canvas* canvas = nullptr;
  for (const engine::SceneObject* at = &rt.gameObject(); at && !canvas; at = at->parent())
    canvas = componentOf<engine::Canvas>(*at);
  const engine::Camera* camera =
      canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay
          ? canvas->rootCanvas().worldCamera.get()
          : nullptr;
  // Starts inside out, so the first corner sets all four limits.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& c : corners) {
    const Vector3 p = camera ? views.of(*camera).worldToScreen(c) : c;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return Rect::minMax(x0, y0, x1, y1);
}

std::string textUnder(const engine::SceneObject& o) {
  auto* t = o.getComponentInChildren<engine::Text>();
  return t ? t->text : std::string();
}

// The object counts as within itself. A null o gives false, so a raycast that hits nothing fails
// the test in pressable.
bool within(const engine::SceneObject* o, const engine::SceneObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// The walk starts at the object itself, so something made directly from a template is its own
// owner. Empty when no template is found up to the top.
std::string ownerOf(const engine::SceneObject& o) {
  for (const engine::SceneObject* at = &o; at; at = at->parent())
    if (!at->templateName().empty()) return at->templateName();
  return {};
}

// Builds from the object upwards, putting each parent in front: C under B under A gives "A/B/C".
std::string pathOf(const engine::SceneObject& o) {
  std::string path = o.name();
  for (const engine::SceneObject* at = o.parent(); at; at = at->parent())
    path = at->name() + "/" + path;
  return path;
}

Seen seenOf(Seen::Kind kind, const engine::SceneObject& o, std::string text, Rect rect,
            Vector2 centre) {
  Seen e;
  e.kind = kind;
  e.name = o.name();
  e.text = std::move(text);
  e.owner = ownerOf(o);
  e.path = pathOf(o);
  e.rect = rect;
  e.centre = centre;
  // The const_cast is there because Ref is made from a non-const object; nothing is changed
  // through it here.
  e.object = engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject&>(o));
  return e;
}

// Something of the user interface is drawn at the point: a clear touch area (a drag
// area, the hit area of a tap) takes the touch but hides nothing beneath it.
bool drawnOver(const engine::EventSystem& events, Vector2 at) {
  // Goes through every graphic hit, not just the topmost: with a clear tap area lying on a visible
  // panel, the panel still counts as drawn.
  for (const engine::Graphic* g : events.raycastAll(at))
    if (g->color.a >= 0.05f && !faded(g->gameObject())) return true;
  return false;
}

// A string shorter than the prefix never matches, and an empty prefix matches everything.
bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

Screen Screen::look(engine::Engine& engine) {
  Screen s;
  auto& device = engine.service<engine::Device>();
  // The size is needed before anything is gathered, since onScreen compares with it.
  s.width = device.screenWidth();
  s.height = device.screenHeight();
  auto& events = engine.service<engine::EventSystem>();
  Views views;
  auto& scenes = engine.scenes();

  // Buttons, and the pictures that react to a press (a sticker slot).
  auto pressable = [&](const engine::SceneObject& o) {
    if (!o.activeInHierarchy() || faded(o)) return;
    auto* rt = as<engine::RectTransform>(&o.transform());
    if (!rt) return;
    const auto at = rt->screenPoint();
    if (!at || !s.onScreen(*at)) return;
    // The hit may be a child, such as the button's own label, so belonging to the object is
    // enough.
    if (!within(events.raycast(*at), o)) return;  // covered by something drawn on top
    s.seen.push_back(seenOf(Seen::Kind::Button, o, textUnder(o), rectOf(*rt, views), *at));
  };
  // The enabled components of the active objects, sorted in one walk.
  std::vector<engine::Button*> buttons;
  std::vector<engine::EventTrigger*> triggers;
  std::vector<engine::Text*> texts;
  std::vector<engine::Image*> images;
  for (engine::Component* c : scenes.findObjectsOfType<engine::Component>()) {
    // A component goes into the first list that fits, so it is never in two of them.
    if (auto* b = as<engine::Button>(c))
      buttons.push_back(b);
    else if (auto* t = as<engine::EventTrigger>(c))
      triggers.push_back(t);
    else if (auto* text = as<engine::Text>(c))
      texts.push_back(text);
    else if (auto* image = as<engine::Image>(c))
      images.push_back(image);
  }
  for (engine::Button* b : buttons)
    if (b->isInteractable()) pressable(b->gameObject());
  // An object with both a Button and an EventTrigger can be listed twice; the finders for a single
  // entry then return the one from the Button.
  for (engine::EventTrigger* t : triggers) pressable(t->gameObject());
  for (engine::Text* t : texts) {
    const engine::SceneObject& o = t->gameObject();
    if (!t->enabled() || !o.activeInHierarchy() || t->text.empty() || faded(o)) continue;
    auto* rt = as<engine::RectTransform>(&o.transform());
    if (!rt) continue;
    const Rect r = rectOf(*rt, views);
    if (!s.onScreen(r.center())) continue;
    // A label takes the name of the object it sits on when it is a plain "Text" child.
    const engine::SceneObject* named = &o;
    // For a "Text" object under "Play" the entry is named "Play", so it can be looked up by the
    // parent's name. Its path, owner and object stay those of the text itself.
    if (o.name() == "Text" && o.parent()) named = o.parent();
    Seen e = seenOf(Seen::Kind::Label, o, t->text, r, r.center());
    e.name = named->name();
    s.seen.push_back(std::move(e));
  }
  // Pictures that take no touch (a hint's hand), when nothing drawn over them takes it.
  for (engine::Image* image : images) {
    const engine::SceneObject& o = image->gameObject();
    // An image that takes touches is left out here; if it can be pressed, it comes in through its
    // button or trigger.
    if (image->raycastTarget || !image->enabled() || !o.activeInHierarchy()) continue;
    if (image->color.a < 0.05f || faded(o)) continue;
    auto* rt = as<engine::RectTransform>(&o.transform());
    if (!rt) continue;
    const Rect r = rectOf(*rt, views);
    if (!s.onScreen(r.center())) continue;
    // The picture cannot be hit itself. No hit means nothing lies over it, and a hit on one of its
    // ancestors is accepted, as that is the panel it belongs to.
    const engine::SceneObject* hit = events.raycast(r.center());
    if (hit && !within(&o, *hit)) continue;  // a panel over it takes the touch
    s.seen.push_back(seenOf(Seen::Kind::Picture, o, {}, r, r.center()));
  }
  auto& render = engine.service<engine::RenderSystem>();
  struct ScreenCamera {
    int mask;
    engine::CameraView view;  // once per look: a projection is costly to build
  };
  std::vector<ScreenCamera> screenCameras;
  // A camera with a target texture draws into that texture and not onto the screen.
  for (engine::Camera* c : render.camerasInDrawingOrder())
    if (!c->targetTexture) screenCameras.push_back({c->cullingMask, c->view()});
  for (engine::Renderer* r : render.renderers()) {
    if (!as<engine::MeshRenderer>(r)) continue;  // sprites are pictures, not things
    const engine::SceneObject& o = r->gameObject();
    if (!r->enabled() || !o.activeInHierarchy()) continue;
    const engine::Bounds b = r->bounds();
    // The first camera, in drawing order, that shows it on the screen.
    for (const ScreenCamera& camera : screenCameras) {
      // The mask has one bit per layer: an object on layer 5 needs bit 32 set.
      if (!(camera.mask & (1 << o.layer))) continue;
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      bool inFront = true;
      // The three low bits of i choose the sign on each axis, which covers all eight corners of
      // the box: i = 5 is +x, -y, +z.
      for (int i = 0; i < 8; ++i) {
        const Vector3 corner = b.center + Vector3((i & 1) ? b.extents.x : -b.extents.x,
                                                  (i & 2) ? b.extents.y : -b.extents.y,
                                                  (i & 4) ? b.extents.z : -b.extents.z);
        const Vector3 p = camera.view.worldToScreen(corner);
        // Points behind the camera do not project to a usable place, so a single such corner rules
        // the box out for this camera.
        if (p.z <= 0) inFront = false;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      // Where it shows: the part of its rectangle on the screen, touched at its middle.
      const Rect shown = Rect::minMax(std::max(x0, 0.0f), std::max(y0, 0.0f),
                                      std::min(x1, static_cast<float>(s.width)),
                                      std::min(y1, static_cast<float>(s.height)));
      // A box from x = -100 to 60 shows 60 pixels and is touched at x = 30; one that ends at x = 5
      // shows too little. The continue lets a later camera try, while the break below gives up on
      // the object altogether.
      if (!inFront || shown.width < kMinShownPx || shown.height < kMinShownPx) continue;
      if (drawnOver(events, shown.center())) break;  // under a panel drawn over the world
      s.seen.push_back(seenOf(Seen::Kind::Thing, o, {}, shown, shown.center()));
      // One entry per renderer, even when several cameras draw it.
      break;
    }
  }
  return s;
}

const Seen* Screen::button(std::string_view name) const {
  for (const Seen& e : seen)
    if (e.kind == Seen::Kind::Button && e.name == name) return &e;
  return nullptr;
}

// The whole text has to match here, whereas labelWithText accepts a part of it.
const Seen* Screen::buttonWithText(std::string_view text) const {
  for (const Seen& e : seen)
    if (e.kind == Seen::Kind::Button && e.text == text) return &e;
  return nullptr;
}

const Seen* Screen::label(std::string_view name) const {
  for (const Seen& e : seen)
    if (e.kind == Seen::Kind::Label && e.name == name) return &e;
  return nullptr;
}

const Seen* Screen::picture(std::string_view name) const {
  for (const Seen& e : seen)
    if (e.kind == Seen::Kind::Picture && e.name == name) return &e;
  return nullptr;
}

const Seen* Screen::labelWithText(std::string_view text) const {
  for (const Seen& e : seen)
    if (e.kind == Seen::Kind::Label && e.text.find(text) != std::string::npos) return &e;
  return nullptr;
}

// The owner's template counts as well as the name, so a prefix can bring in all the drawn parts of
// one instance, whatever they are called.
std::vector<const Seen*> Screen::things(std::string_view prefix) const {
  std::vector<const Seen*> out;
  for (const Seen& e : seen)
    if (e.kind == Seen::Kind::Thing && (startsWith(e.name, prefix) || startsWith(e.owner, prefix)))
      out.push_back(&e);
  return out;
}

// The first in the order of the look, which is not necessarily the nearest or the largest.
const Seen* Screen::thing(std::string_view prefix) const {
  auto all = things(prefix);
  return all.empty() ? nullptr : all.front();
}

// Plain substring search, so slashes mark where a name begins or ends: "/Lock" finds "Box/Lock"
// and "Box/Lock2" but not a top object named "Lock".
std::vector<const Seen*> Screen::under(std::string_view part, Seen::Kind kind) const {
  std::vector<const Seen*> out;
  for (const Seen& e : seen)
    if (e.kind == kind && e.path.find(part) != std::string::npos) out.push_back(&e);
  return out;
}

// The far edges are outside: at a width of 1080, x = 1079.5 is on the screen and x = 1080 is not.
bool Screen::onScreen(Vector2 p) const {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(width) &&
         p.y < static_cast<float>(height);
}

// The limit on labels is tested before one is added, so the list may run past 200 characters by
// its last label. Buttons are all named, without a limit.
std::string Screen::describe() const {
  std::string buttons, labels;
  for (const Seen& e : seen) {
    if (e.kind == Seen::Kind::Button)
      buttons +=
          (buttons.empty() ? "" : ", ") + e.name + (e.text.empty() ? "" : " \"" + e.text + "\"");
    else if (e.kind == Seen::Kind::Label && labels.size() < 200)
      labels += (labels.empty() ? "" : ", ") + std::string("\"") + e.text + "\"";
  }
  return "buttons [" + buttons + "], labels [" + labels + "]";
}

}  // namespace app
