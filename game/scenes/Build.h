#pragma once
// Building words for 3D hierarchies of the game's scenes and templates (the UI words are
// engine/ui/Build.h), and the check of the references a builder must set.
#include <string>
#include <string_view>
#include <vector>

#include <functional>
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/egg/EggType.h"

namespace game::build {

// Layers the game's objects are put on.
inline constexpr int kPartLayer = 8;       // hero parts: picked, painted and snapshotted
inline constexpr int kEggLayer = 9;        // eggs: picked and dragged
inline constexpr int kGroundLayer = 10;    // the ground parts and eggs are dragged over
inline constexpr int kApproachLayer = 11;  // near the hero: the green highlight shows
inline constexpr int kMergeLayer = 12;     // over the hero: a carried part snaps
inline constexpr int kUILayer = 5;         // screen canvases and all they hold
// What cameras draw: the UI camera only the UI layer, the world cameras all the rest.
inline constexpr int kUIMask = 1 << kUILayer;
inline constexpr int kWorldMask = ~kUIMask;

// The colour each theme's eggs and heroes are drawn in; white for None.
engine::Color themeColor(EggType theme);

// A child placed at a local position.
engine::SceneObject& node(const char* name, engine::SceneObject& parent,
                          engine::Vector3 localPosition = engine::Vector3(0.0f));
// The screen the user interfaces are laid out for.
inline constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};

// A camera object drawing the world (every layer but the UI); `main` tags it "MainCamera".
engine::Camera& camera(const char* name, engine::SceneObject* parent, bool orthographic,
                       float depth, bool main);
// The orthographic UI camera: over what the cameras before it drew, only the UI layer.
engine::Camera& uiCamera(const char* name, engine::SceneObject* parent, float depth);
// Puts every screen canvas of the loaded scenes, with all it holds, on the UI layer; a
// builder calls it once its canvases are filled. World-space canvases keep their layer.
void screenCanvasesOnUiLayer();
void onLayer(engine::SceneObject& o, int layer);  // the object and everything under it
// A screen canvas over kReferenceResolution with its scaler (match height at first; the
// camera fits set it). With a camera it is drawn in front of that camera.
engine::SceneObject& screenCanvas(const char* name, int sortingOrder,
                                  const engine::Ref<engine::Camera>& camera = {});

// A loading panel stretched over `parent`: a tip, then the bar (child 1) with its fill
// image (child 0, filled from the left, empty) and its percent text (child 1, "0%").
engine::SceneObject& loadingPanel(engine::SceneObject& parent);

// A material of the standard shader in that colour.
engine::Ref<engine::Material> material(const engine::Color& color);
// A box-shaped mesh of `size` on the object, drawn with `m`.
engine::MeshRenderer& box(engine::SceneObject& o, const engine::Vector3& size,
                          const engine::Ref<engine::Material>& m);
// A child placed at a local position, turned to look at a world point.
engine::SceneObject& viewpoint(const char* name, engine::SceneObject& parent,
                               engine::Vector3 localPosition, engine::Vector3 lookAtWorld);
// A trigger box of `size` on a layer: an area the casts look for.
engine::SceneObject& area(const char* name, engine::SceneObject& parent, engine::Vector3 position,
                          engine::Vector3 size, int layer);

engine::SceneObject& hidden(engine::SceneObject& o);  // starts hidden; returns it

// A popup: a dimmed panel stretched over `parent`, hidden, with a light box of `boxSize`
// ("Box") in its middle. Answers the box; popupOf(box) is the panel.
engine::SceneObject& popup(const char* name, engine::SceneObject& parent, engine::Vector2 boxSize);
engine::SceneObject& popupOf(engine::SceneObject& box);
// A square "CloseButton" in the top right corner of a popup's box, for the caller to bind.
engine::SceneObject& closeCorner(engine::SceneObject& box);

// The interface picture sprites/ui/<name> on the object, untinted, its shape kept; not a
// raycast target.
engine::Image& icon(engine::SceneObject& o, const char* name);
// That picture at the left end of a button of fixed size, its caption moved right of it.
void leadingIcon(engine::SceneObject& button, const char* name);

// "Root/Child/Grandchild": how the check names an object.
std::string pathOf(const engine::SceneObject& o);

// The references a builder must set. Each gap is one console error naming the field and
// the path of the object that holds it.
class Required {
 public:
  template <class T>
  void need(const engine::Ref<T>& ref, const engine::SceneObject& holder, std::string_view field) {
    if (!ref) gap(holder, field);
  }
  template <class T>
  void needAll(const std::vector<engine::Ref<T>>& refs, const engine::SceneObject& holder,
               std::string_view field) {
    if (refs.empty()) gap(holder, field);
    for (const auto& r : refs) need(r, holder, field);
  }
  void gap(const engine::SceneObject& holder, std::string_view field);
  bool check() const;  // logs each gap; true when there is none

 private:
  std::vector<std::string> gaps_;
};

}  // namespace game::build
