// The egg templates "Egg_<Theme>": the closed egg at rest, its three shells with their turn
// pivots, and each theme's three touch tools with their hints, buttons, hold areas and drag
// series. Every reference a theme or a tool must have is checked when the egg is built.
#include "game/scenes/EggTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "game/components/AnimScript.h"
#include "game/components/PoolingScript.h"
#include "game/egg/EggScript_Basic.h"
#include "game/egg/EggScript_Dino.h"
#include "game/egg/EggScript_Dragon.h"
#include "game/egg/EggScript_Halloween.h"
#include "game/egg/EggScript_Monster.h"
#include "game/egg/EggScript_Princess.h"
#include "game/egg/EggScript_SuperHero.h"
#include "game/egg/EggScript_Trans.h"
#include "game/egg/tools/CallEventEgg.h"
#include "game/egg/tools/DragActionPoint.h"
#include "game/egg/tools/DragAnimProcess.h"
#include "game/egg/tools/EggDino_HoldOpen.h"
#include "game/egg/tools/EggDragon_HoldOpen_Step_2.h"
#include "game/egg/tools/EggDragon_Step1_Tap.h"
#include "game/egg/tools/EggHalloween_Step1_HoldOpen.h"
#include "game/egg/tools/EggHalloween_Step3_Tap.h"
#include "game/egg/tools/EggHoldOpen.h"
#include "game/egg/tools/EggMonster_Step_1_Tap.h"
#include "game/egg/tools/EggMonster_Step_2.h"
#include "game/egg/tools/EggSuperHero_Step1_Tap.h"
#include "game/egg/tools/EggTrans_Step1_HoldOpen.h"
#include "game/egg/tools/EggTrans_Step2_Tap.h"
#include "game/egg/tools/HammerEggJoystick.h"
#include "game/persistence/EggHeroDataScriptable.h"
#include "game/scenes/Build.h"
#include "game/scenes/Looks.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game {

namespace {

using build::hidden;
using build::node;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::build::child;

// The closed egg and its shells.
constexpr Vector3 kEggSizeUnits{1.0f, 1.3f, 1.0f};  // the closed egg, before sizeStart
// Stages 0 and 1 are full size, stage 2 is 0.9 and stage 3 is 0.8 of it. The same factor darkens
// the inner shells, so changing it alters both their size and their shade.
constexpr float kShellShrinkPerLayer = 0.1f;        // each inner shell this much smaller
// The pick sphere reaches 0.1 beyond the egg's sides (half width 0.5) and stops 0.05 short of its
// tips (half height 0.65).
constexpr float kPickRadiusUnits = 0.6f;
constexpr float kEggMassKg = 1.0f;
constexpr float kEffectUnits = 0.15f;
constexpr float kMarkUnits = 0.12f;
constexpr float kBurstOverShell = 1.03f;  // burst pieces just over the shell they open

// Tap effects of the hammer come from a pool of this template.
constexpr const char* kTapEffectTemplate = "EggEffect_Tap";

// Hammer: 24 shell parts on a sphere of radius 2.5 about the egg's centre, in three rings of
// eight; none on the plane of the centre, so half face the camera (on -z).
constexpr float kHammerSphereRadius = 2.5f;
// 2.5 * 0.22 = 0.55 units, between the second shell's half width of 0.45 and its half height of
// 0.585.
constexpr float kHammerSphereScale = 0.22f;  // the sphere as drawn: about the shell's size
constexpr int kHammerRings = 3, kHammerPartsPerRing = 8;
constexpr float kHammerRingLatitudesDeg[kHammerRings] = {-40.0f, 0.0f, 40.0f};
// 1.3 * 0.22 gives a collider about 0.29 units wide once the holder's scale is applied.
constexpr float kHammerPartUnits = 1.3f;  // in sphere units
constexpr Vector2 kForceSmash{3.0f, 6.0f};
constexpr std::int32_t kTargetRotate = 6, kTargetDoneSmash = 10;
constexpr Vector3 kHammerIdle{1.1f, 0.4f, -0.8f};
constexpr Vector3 kHammerHeadUnits{0.25f, 0.25f, 0.5f};

// Knife: 12 parts on a ring about the vertical axis; the detection box sits where the ring
// faces the camera and the blade's trigger covers it.
constexpr int kKnifeParts = 12;
// Equal to the distance of kKnifeBoxCentre from the axis, so a part of the ring passes through the
// middle of the detection box as the ring turns.
constexpr float kKnifeRingRadius = 0.5f;
constexpr float kKnifePartUnits = 0.16f;
constexpr Vector3 kKnifeBoxCentre{0.0f, 0.0f, -0.5f};
// Half extents: the blade's collider doubles them, and the six border points sit at plus and minus
// these values, so both describe the same box.
constexpr Vector3 kKnifeBoxHalf{0.12f, 0.3f, 0.2f};
constexpr float kKnifeSpeedRotate = 10.0f;

// Drag series: markers 300 px apart vertically on a canvas of one pixel per unit.
constexpr float kDragMarkerGapPx = 300.0f;
// Must stay taller than the gap between the markers: they lie at +150 and -150, inside the area's
// +260 to -260.
constexpr Vector2 kDragAreaPx{460.0f, 520.0f};
constexpr Vector2 kMarkerPx{40.0f, 40.0f};
constexpr Vector2 kHintHandPx{70.0f, 70.0f};
constexpr float kStepClipSeconds = 1.0f;
constexpr float kStepClipFps = 30.0f;

// The egg canvas (under the hub's panels and popups).
constexpr int kEggCanvasOrder = -1;
constexpr Vector2 kHoldAreaPx{560.0f, 680.0f};
constexpr Vector2 kTapButtonPx{170.0f, 170.0f};
constexpr Vector2 kEggButtonPx{520.0f, 640.0f};  // the monster's tap over the egg
constexpr Vector2 kHintPx{900.0f, 100.0f};
constexpr Vector2 kHintPos{0.0f, -520.0f};
constexpr Vector2 kHandPx{90.0f, 90.0f};
constexpr Vector2 kHandPos{120.0f, -150.0f};
constexpr int kHintFontPx = 56;
// Shared by the tap tools: the three-button ones take the first three spots, the four-button one
// takes them all, and the single superhero button takes the last.
constexpr Vector2 kButtonSpots[] = {
    {-300.0f, 120.0f}, {300.0f, 120.0f}, {0.0f, 420.0f}, {0.0f, -340.0f}};

// Alpha 0: gives hold areas, drag steps and the monster's button an image to receive touches
// without anything being seen.
const engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
const engine::Color kHintInk{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kHand{1.0f, 0.85f, 0.7f, 1.0f};
const engine::Color kTapButton{1.0f, 0.8f, 0.2f, 1.0f};
const engine::Color kEffect{1.0f, 1.0f, 0.6f, 1.0f};
const engine::Color kTool{0.55f, 0.45f, 0.4f, 1.0f};
const engine::Color kMark{0.2f, 0.2f, 0.25f, 1.0f};

// What every theme's builder works on.
struct Egg {
  // Lives on the stack of buildEgg for one build. Closures that outlast the build must capture a
  // Ref to a component, not this struct or its raw pointers.
  EggType theme = EggType::None;
  SceneObject* root = nullptr;
  EggScript* script = nullptr;
  // The three arrays are indexed by stage number 0 to 3, where 0 is the closed egg at rest and 1
  // to 3 are the layers opened in turn. Each pivot is built under its stage and each shell under
  // its pivot.
  SceneObject* stage[4] = {};
  SceneObject* pivot[4] = {};
  // An entry is null for a stage built without a shell, which is the monster's stage 2. Code that
  // takes a stage number must test it or not be called for that stage.
  SceneObject* shell[4] = {};
  SceneObject* canvas = nullptr;      // buttons, hold areas, hints
  SceneObject* dragCanvas = nullptr;  // drag series
  SceneObject* loose = nullptr;       // where knocked-off parts go
  // Gathers gaps through the whole build; buildEgg logs them together at the end.
  build::Required required;

  // The theme colour scaled towards black by layer. Scaling also lowers alpha, so the shade is
  // added back to it: for stage 2 an opaque colour has alpha 1 * 0.9 + 0.1 = 1 and stays opaque.
  engine::Color color(int stage) const {
    const float shade = kShellShrinkPerLayer * static_cast<float>(stage > 0 ? stage - 1 : 0);
    return build::themeColor(theme) * (1.0f - shade) + engine::Color(0, 0, 0, shade);
  }
};

// Takes an object by reference. Naming T explicitly, as in refOf<engine::Collider>(blade), yields
// a Ref to the base class, which the fields declared with the base type need.
template <class T>
Ref<T> refOf(T& t) {
  return Ref<T>(&t);
}
// Overload for pointers. For a pointer variable such as e.pivot[1] it is as good a match as the
// template, and a plain function wins over a template, so the result is a Ref to the object and
// not to the pointer.
Ref<SceneObject> refOf(SceneObject* o) {
  return Ref<SceneObject>(o);
}
// A null object gives an empty Ref, which the reference check can then report, instead of a null
// dereference here.
Ref<engine::Transform> transformOf(SceneObject* o) {
  return Ref<engine::Transform>(o ? &o->transform() : nullptr);
}

SceneObject& solid(const char* name, SceneObject& parent, Vector3 at, Vector3 size,
                   const engine::Color& color) {
  auto& o = node(name, parent, at);
  build::box(o, size, build::material(color));
  return o;
}

// Starts hidden, so a tool has to switch it on to show it.
SceneObject& effect(const char* name, SceneObject& parent, Vector3 at = Vector3(0.0f)) {
  return hidden(solid(name, parent, at, Vector3(kEffectUnits), kEffect));
}

// An animator with one clip per state (`seconds` long) and the clip driver over it.
AnimScript& clips(SceneObject& o, const std::string& name, const std::vector<std::string>& states,
                  float seconds = 0.5f, float fps = 60.0f) {
  // Builds the clips, the controller and the driver on one object. It adds a new animator on every
  // call, so call it once per object; callers keep either the whole driver or just its mainAnim.
  std::vector<std::shared_ptr<engine::AnimationClip>> list;
  for (const auto& s : states) {
    auto clip = std::make_shared<engine::AnimationClip>(s, seconds);
    clip->frameRate = fps;
    list.push_back(clip);
  }
  auto& animator = o.addComponent<engine::Animator>();
  // The first name in `states` is passed as the controller's state to begin with, so put the
  // resting state first. The list must not be empty, since front() of an empty vector is
  // undefined. `states` itself is not moved from, so reading it here is fine.
  animator.controller =
      std::make_shared<engine::AnimatorController>(name, std::move(list), states.front());
  auto& driver = o.addComponent<AnimScript>();
  driver.mainAnim = refOf(animator);
  return driver;
}

// The names a drag series looks up: stepClips("Egg_Basic_Step_1", 2) gives
// "Egg_Basic_Step_1_Step_0" and "Egg_Basic_Step_1_Step_1". Numbering starts at 0, and the same
// base name and count must go to dragSeries.
std::vector<std::string> stepClips(const std::string& animName, int steps) {
  std::vector<std::string> names;
  for (int n = 0; n < steps; ++n) names.push_back(animName + "_Step_" + std::to_string(n));
  return names;
}

// Stages 0 and 1 give 0, stage 2 gives 0.1 and stage 3 gives 0.2. The test for stage > 0 keeps
// stage 0 from becoming larger than the egg.
float shellShrink(int stage) {
  return kShellShrinkPerLayer * static_cast<float>(stage > 0 ? stage - 1 : 0);
}
// Stage 3, for example, is 0.8 wide and 1.04 high.
Vector3 shellSize(int stage) {
  return kEggSizeUnits * (1.0f - shellShrink(stage));
}

// The theme's pattern; inner shells are darker, the colour tinting it.
Ref<engine::Material> shellMaterial(const Egg& e, int stage) {
  // The shrink doubles as the darkening. For stage 3 the tint is white * 0.8 with 0.2 added back
  // to alpha, so (0.8, 0.8, 0.8, 1): a darker pattern that is still opaque.
  const float shrink = shellShrink(stage);
  auto mat =
      build::material(engine::Color::white() * (1.0f - shrink) + engine::Color(0, 0, 0, shrink));
  mat->setMainTexture(looks::eggPattern(e.theme));
  return mat;
}

// The shard of the egg surface `shape` (centred in the holder of the parts, which is scaled
// by `holderScale`) that lies nearest part `index` of `parts` (holder positions) as seen
// from the egg's middle, in that part's own units; it has an inner face, so it reads from
// both sides as it flies. The parts' shards put together make the whole egg.
engine::MeshData shard(const engine::MeshData& shape, const std::vector<Vector3>& parts,
                       std::size_t index, float holderScale = 1.0f) {
  // Measured from the egg's centre, so a shard's thickness is a tenth of its distance from there.
  constexpr float kInner = 0.9f;  // the inner face, towards the middle
  // Compares directions, not distances: the largest dot product of unit vectors is the smallest
  // angle. `most` starts below the lowest possible value of -1, so the first part is taken even
  // when it lies opposite. On a tie the lower index wins. No part may sit at the origin, as a zero
  // vector has no direction.
  const auto nearest = [&parts](const Vector3& p) {
    std::size_t best = 0;
    float most = -2.0f;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const float d = glm::dot(glm::normalize(p), glm::normalize(parts[k]));
      if (d > most) most = d, best = k;
    }
    return best;
  };
  engine::MeshData piece;
  const Vector3 at = parts[index];
  // Three indices per triangle. Writing the bound as t + 2 < size also copes with an empty list,
  // where subtracting from the unsigned size would wrap round.
  for (std::size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
    const int a = shape.triangles[t], b = shape.triangles[t + 1], c = shape.triangles[t + 2];
    const Vector3 mid = (shape.vertices[a] + shape.vertices[b] + shape.vertices[c]) / 3.0f;
    // A triangle goes whole to the part nearest its middle. As each part's call uses the same rule
    // and the same tie-break, no triangle is drawn by two parts or left out, and seams run along
    // triangle edges. A middle at the origin has no direction and is skipped.
    if (glm::length(mid) <= 0.0f || nearest(mid) != index) continue;
    // First the outer face, then the inner one. Each adds three vertices of its own, because the
    // same point needs opposite normals on the two faces.
    for (const bool inner : {false, true}) {
      // Read before this face's vertices are added, so it is the index of the first of them.
      const int base = static_cast<int>(piece.vertices.size());
      for (const int v : {a, b, c}) {
        const Vector3 p = shape.vertices[v] * (inner ? kInner : 1.0f);
        // The shape is in the units around the holder. Dividing by the holder's scale takes the
        // point into holder units, and subtracting the part's position makes it relative to the
        // part. This holds while the part itself is neither turned nor scaled.
        piece.vertices.push_back(p / holderScale - at);
        piece.normals.push_back(inner ? -shape.normals[v] : shape.normals[v]);
        piece.uv.push_back(shape.uv[v]);
      }
      // The inner face lists its corners in reverse order, so that it fronts towards the middle of
      // the egg and agrees with its flipped normals.
      for (const int k :
           inner ? std::initializer_list<int>{0, 2, 1} : std::initializer_list<int>{0, 1, 2})
        piece.triangles.push_back(base + k);
    }
  }
  return piece;
}

// Each part of `parts` under `holder` given its shard of the egg of stage `stage`'s size
// times `grow`, with the stage's pattern.
void shards(Egg& e, const std::vector<SceneObject*>& parts, int stage, float grow = 1.0f) {
  // Only the width and height reach the egg shape, so depth follows the width.
  const Vector3 size = shellSize(stage) * grow;
  const engine::MeshData shape = engine::shapes::egg(size.x, size.y, 32, 20);
  std::vector<Vector3> at;
  // Positions are read from the transforms, so every part must be in place before this is called:
  // where a shard ends depends on all of its neighbours.
  for (const SceneObject* p : parts) at.push_back(p->transform().localPosition);
  // Taken from the first part's parent and only along x, so the parts must share one holder and
  // that holder must be scaled evenly. For the hammer's parts it is 0.22.
  const float holderScale = parts.empty() ? 1.0f : parts[0]->transform().parent()->localScale.x;
  auto mat = shellMaterial(e, stage);
  for (std::size_t k = 0; k < parts.size(); ++k)
    looks::shape(*parts[k], shard(shape, at, k, holderScale), mat, "Shard_" + std::to_string(k));
}

// A stage of the egg: its pivot and the shell drawn under it.
void buildStage(Egg& e, int i, bool withShell = true) {
  static const char* const names[] = {"EggStep_0", "EggStep_1", "EggStep_2", "EggStep_3"};
  static const char* const pivots[] = {"Pivot_0", "EggStep_1_Rotate", "EggStep_2_Rotate",
                                       "EggStep_3_Rotate"};
  // Stage, pivot and shell are nested in that order: moving or hiding the stage takes everything
  // along, turning the pivot turns the shell and whatever tools hang on it, and the clips go on
  // the shell alone.
  e.stage[i] = &node(names[i], *e.root);
  e.pivot[i] = &node(pivots[i], *e.stage[i]);
  // The stage and pivot exist either way, so a theme can hang its own parts on the pivot. The
  // shell entry stays null.
  if (!withShell) return;
  e.shell[i] = &node("Shell", *e.pivot[i]);
  const Vector3 size = shellSize(i);
  looks::shape(*e.shell[i], engine::shapes::egg(size.x, size.y), shellMaterial(e, i), "Egg");
}

// The canvas of buttons, hold areas and hints: drawn through the level's user-interface
// camera when the egg is built in a level, so the hub's panels and popups lie over it.
SceneObject& eggCanvas(SceneObject& parent, const char* name = "EggCanvas") {
  // Stays empty when no level controller exists, and the canvas is then built without a camera.
  Ref<engine::Camera> camera;
  if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get())
    camera = shell->cameraUI;
  auto& canvas = build::screenCanvas(name, kEggCanvasOrder, camera);
  // screenCanvas takes no parent, so the canvas is put under the egg afterwards and lives and goes
  // with it.
  canvas.transform().setParent(&parent.transform(), false);
  return canvas;
}

// The drag canvas: one screen pixel per unit, so the markers' distance is the drag's.
SceneObject& dragCanvas(Egg& e) {
  // Built by hand and not with build::screenCanvas, which adds a scaler: a scaler would stretch
  // the units and the 300 between the markers would no longer be 300 screen pixels.
  auto& o = SceneObject::createWith<engine::RectTransform>("DragCanvas", e.root);
  o.addComponent<engine::Canvas>().sortingOrder = kEggCanvasOrder;
  return o;
}

SceneObject& uiNode(const char* name, SceneObject& parent, Vector2 size, Vector2 at = {}) {
  auto& o = child(name, parent, size);
  engine::build::at(o, at);
  return o;
}

// A hint text, hidden.
SceneObject& hintText(SceneObject& canvas, const char* name, const char* text) {
  // Every hint text sits at the same spot, so two shown together would overlap.
  auto& o = uiNode(name, canvas, kHintPx, kHintPos);
  engine::build::label(o, text, kHintFontPx, engine::TextAnchor::MiddleCenter, kHintInk);
  return hidden(o);
}

// A hand hint, hidden; it takes no touches.
SceneObject& handHint(SceneObject& canvas, const char* name, Vector2 at = kHandPos) {
  // build::icon makes a picture that is no raycast target, so a finger put on the hand still
  // reaches the area or button beneath it.
  auto& o = uiNode(name, canvas, kHandPx, at);
  build::icon(o, "Hand");
  return hidden(o);
}

// An on-screen button, hidden, whose click runs `action`.
SceneObject& tapButton(Egg& e, const char* name, Vector2 at, std::function<void()> action,
                       Vector2 size = kTapButtonPx, const engine::Color& color = kTapButton) {
  // Always placed on the egg's main canvas, so e.canvas must be set first. The action is kept
  // after the build ends and must hold only what outlives it.
  auto& o = uiNode(name, *e.canvas, size, at);
  engine::build::button(o, color, std::move(action));
  return hidden(o);
}

// The hold area over the egg, hidden until its opener arms.
engine::EventTrigger& holdArea(Egg& e, const char* name) {
  // Returns the trigger, not the object. The trigger sits on the same object as the clear image,
  // which gives it an area to be touched.
  auto& o = uiNode(name, *e.canvas, kHoldAreaPx);
  engine::build::image(o, kClear);
  hidden(o);
  return o.addComponent<engine::EventTrigger>();
}

// A tool's own object under the egg's root; it stays active while its areas come and go.
SceneObject& toolNode(Egg& e, const char* name) {
  return node(name, *e.root);
}

// A drag series: one child per step, each a drag point whose markers lie 300 px apart
// vertically over its drag area, scrubbing `driver`'s clips `animName`_Step_<n>.
DragAnimProcess& dragSeries(Egg& e, const char* name, AnimScript& driver, std::string animName,
                            int steps) {
  // The series is hidden as a whole and each step is hidden again inside it, so a step appears
  // only when both are switched on. The caller still has to add to eventDone, which needSeries
  // checks.
  auto& o = uiNode(name, *e.dragCanvas, {0.0f, 0.0f});
  engine::build::stretch(o);
  hidden(o);
  auto& series = o.addComponent<DragAnimProcess>();
  series.animScriptCurrent = refOf(driver);
  // Must be the base name given to stepClips for this driver, and `steps` must be the same count,
  // or a step would have no clip of its own to move through.
  series.animName = std::move(animName);
  series.keySoundDrag = StaticVar::keySound::Egg_Basic_1;
  series.keySoundDone = StaticVar::keySound::Egg_Basic_2;
  // The closures below keep copies of the Refs, since the local references are gone once this
  // function returns. They test the series before each use.
  Ref<DragAnimProcess> seriesRef = refOf(series);
  for (int n = 0; n < steps; ++n) {
    auto& step = uiNode(("Step_" + std::to_string(n)).c_str(), o, kDragAreaPx);
    engine::build::image(step, kClear);
    auto& trigger = step.addComponent<engine::EventTrigger>();
    auto& point = step.addComponent<DragActionPoint>();
    point.eventTrigger = refOf(trigger);
    // Captures by reference, which is fine because it is called only within this turn of the loop.
    auto marker = [&](const char* markerName, float y) -> engine::Transform& {
      auto& m = uiNode(markerName, step, kMarkerPx, {0.0f, y});
      // The markers lie inside the drag area; as raycast targets they would take a touch that
      // starts on one of them away from the step.
      engine::build::image(m, kHand).raycastTarget = false;
      return m.transform();
    };
    // The drag runs from y = +150 to y = -150, the full 300 pixels.
    point.startPointTransform = &marker("StartPoint", kDragMarkerGapPx / 2);
    point.endPointTransform = &marker("EndPoint", -kDragMarkerGapPx / 2);
    auto& hand = uiNode("HintHand", step, kHintHandPx);
    build::icon(hand, "Hand");
    point.hintHandTransform = &hidden(hand).transform();
    Ref<DragActionPoint> pointRef = refOf(point);
    // The point reports itself to the series: one event while it is dragged, the other when its
    // drag is complete. So the series learns which step is meant from the pointer and needs no
    // index.
    point.actionEvent.add([seriesRef, pointRef] {
      if (seriesRef) seriesRef->setProcess(pointRef.get());
    });
    point.doneActionEvent.add([seriesRef, pointRef] {
      if (seriesRef) seriesRef->setProcessEnd(pointRef.get());
    });
    hidden(step);
  }
  return series;
}

// The hammer over the shell parts under `pivot`; its completion ends `layerEnd`.
HammerEggJoystick& hammer(Egg& e, SceneObject& pivot, int stage, const char* layerEnd) {
  // The tool hangs on the root and not on the pivot, so the hammer keeps its place while the pivot
  // turns the parts beneath it. The centre point and the parts go on the pivot.
  auto& tool = toolNode(e, "Hammer");
  auto& hammer = tool.addComponent<HammerEggJoystick>();
  auto& centre = node("CenterEggPoint", pivot);
  hammer.centerEggPoint = &centre.transform();
  hammer.hammerIdlePoint = &node("HammerIdlePoint", tool, kHammerIdle).transform();
  auto& head = solid("HammerHead", tool, kHammerIdle, kHammerHeadUnits, kTool);
  hammer.hammerObject = &hidden(head).transform();
  hammer.hammerAnimScript = refOf(clips(head, "Hammer", {"Idle", "Smash"}, 0.2f));
  // A bit mask, not a layer number: layer 9 becomes 1 << 9 = 512. The egg's root is on that layer
  // too, so the parts also carry kPartTag to tell them apart.
  hammer.layerMaskHammer = 1u << build::kEggLayer;
  hammer.forceSmash = kForceSmash;
  hammer.targetRotate = kTargetRotate;
  hammer.targetDoneSmash = kTargetDoneSmash;
  hammer.keySoundTap = StaticVar::keySound::Egg_Basic_3;
  hammer.keySoundForce = StaticVar::keySound::Egg_Basic_4;
  auto& pool = tool.addComponent<PoolingScript>();
  // The pool refers to the effect by its template name, which defineEggTemplates registers from
  // the same constant.
  pool.objectToPool = {kTapEffectTemplate};
  hammer.effectTap = refOf(pool);
  auto& sphere = node("Parts", pivot);
  // Set before the shards are cut, because shards() reads this scale to bring the egg's surface
  // into the holder's units.
  sphere.transform().localScale = Vector3(kHammerSphereScale);
  std::vector<SceneObject*> parts;
  for (int ring = 0; ring < kHammerRings; ++ring) {
    const float lat = glm::radians(kHammerRingLatitudesDeg[ring]);
    for (int i = 0; i < kHammerPartsPerRing; ++i) {
      // The half step keeps every part off the z = 0 plane: longitudes run 22.5, 67.5 and so on to
      // 337.5 degrees. Numbers 2 to 5 of a ring have negative z and face the camera, 12 of the 24
      // in total.
      const float lon = glm::radians((static_cast<float>(i) + 0.5f) * 360.0f /
                                     static_cast<float>(kHammerPartsPerRing));
      // Latitude and longitude to a point on the sphere, longitude 0 being +z. In the middle ring,
      // part 0 is at about (0.96, 0, 2.31).
      const Vector3 at =
          Vector3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)) *
          kHammerSphereRadius;
      // Numbered through all rings: part 3 of ring 2 is 2 * 8 + 3, so "Part_19".
      auto& part =
          node(("Part_" + std::to_string(ring * kHammerPartsPerRing + i)).c_str(), sphere, at);
      part.tag = HammerEggJoystick::kPartTag;
      part.layer = build::kEggLayer;
      parts.push_back(&part);
      part.addComponent<engine::BoxCollider>().size = Vector3(kHammerPartUnits);
      auto& body = part.addComponent<engine::Rigidbody>();
      // Kinematic, so gravity and collisions do not move the part while it is still attached to
      // the shell.
      body.isKinematic = true;
      hammer.eggPartRigidbodies.push_back(refOf(body));
    }
  }
  // The parts are the stage's shell: its whole egg is not drawn under them.
  shards(e, parts, stage);
  // Only the renderer is switched off. The shell object stays active, so anything that refers to
  // it keeps working.
  if (e.shell[stage])
    if (auto* whole = e.shell[stage]->getComponent<engine::MeshRenderer>())
      whole->setEnabled(false);
  // The theme's method is given by name, so the compiler does not notice a misspelt one. The name
  // must match the method of the theme that ends this layer.
  hammer.eventDone.add(*e.script, layerEnd);
  return hammer;
}

template <class Tool>
void holdFeedback(Egg& e, Tool& tool, int stage) {
  // A template because the hold tools are different classes that share these field names. The
  // stage number goes into the object names, so an egg with two hold layers, such as the Halloween
  // one, gets distinct hints.
  tool.textHint =
      refOf(hintText(*e.canvas, ("TextHintHold_" + std::to_string(stage)).c_str(), "Hold!"));
  tool.handHintHold = refOf(handHint(*e.canvas, ("HandHintHold_" + std::to_string(stage)).c_str()));
  tool.eggSoundHold = StaticVar::keySound::Egg_Basic_5;
  tool.eggSoundOpen = StaticVar::keySound::Egg_Basic_6;
}

// The generic hold opener over stage `stage`, ending `layerEnd`.
EggHoldOpen& holdOpen(Egg& e, int stage, const char* layerEnd) {
  // Needs a shell at this stage, since the animator and the scaled transform are both taken from
  // it. The shell must not have been given clips already.
  auto& tool = toolNode(e, "HoldOpen").addComponent<EggHoldOpen>();
  tool.eventTrigger = refOf(holdArea(e, "HoldArea"));
  tool.animatorEgg = clips(*e.shell[stage], "Hold", {"Idle", "Hold", "Open"}).mainAnim;
  tool.scaleTransform = &e.shell[stage]->transform();
  tool.effectHold = refOf(effect("EffectHold", *e.pivot[stage]));
  tool.effectOpen = refOf(effect("EffectOpen", *e.pivot[stage]));
  holdFeedback(e, tool, stage);
  tool.doneActionEvent.add(*e.script, layerEnd);
  return tool;
}

// Run the need functions after everything is wired: they look at the fields as they are at that
// moment, and a field filled later would be reported as a gap.
void needHold(Egg& e, const EggHoldOpen& t) {
  const auto& o = t.gameObject();
  e.required.need(t.animatorEgg, o, "animatorEgg");
  e.required.need(t.eventTrigger, o, "eventTrigger");
  e.required.need(t.textHint, o, "textHint");
  e.required.need(t.handHintHold, o, "handHintHold");
  e.required.need(t.scaleTransform, o, "scaleTransform");
  if (!t.doneActionEvent.isSet()) e.required.gap(o, "doneActionEvent");
}

void needHammer(Egg& e, const HammerEggJoystick& h) {
  const auto& o = h.gameObject();
  // The three transforms share one label, so a message says that one of them is missing but not
  // which.
  for (const auto* field : {&h.hammerObject, &h.hammerIdlePoint, &h.centerEggPoint})
    e.required.need(*field, o, "hammer transforms");
  e.required.need(h.effectTap, o, "effectTap");
  // An empty list counts as a gap as well as any unset entry in it.
  e.required.needAll(h.eggPartRigidbodies, o, "eggPartRigidbodies");
  if (!h.eventDone.isSet()) e.required.gap(o, "eventDone");
}

void needSeries(Egg& e, const DragAnimProcess& s) {
  const auto& o = s.gameObject();
  e.required.need(s.animScriptCurrent, o, "animScriptCurrent");
  if (!s.eventDone.isSet()) e.required.gap(o, "eventDone");
  if (s.transform().childCount() == 0) e.required.gap(o, "steps");
  // Every child of the series is taken to be a step, so nothing else may be put directly under it.
  for (const engine::Transform* step : s.transform().children()) {
    const auto* p = step->gameObject().getComponent<DragActionPoint>();
    // Without a drag point there is nothing further to look at, so the gap is noted and the
    // remaining fields of this child are skipped.
    if (!p) {
      e.required.gap(step->gameObject(), "DragActionPoint");
      continue;
    }
    e.required.need(p->eventTrigger, step->gameObject(), "eventTrigger");
    e.required.need(p->startPointTransform, step->gameObject(), "startPointTransform");
    e.required.need(p->endPointTransform, step->gameObject(), "endPointTransform");
    e.required.need(p->hintHandTransform, step->gameObject(), "hintHandTransform");
  }
}

template <class T>
void needAll(Egg& e, const SceneObject& holder, std::initializer_list<const Ref<T>*> refs,
             std::string_view field) {
  // For single fields listed by address, unlike Required::needAll, which takes a vector. Each
  // unset one is a gap under the same label.
  for (const auto* r : refs) e.required.need(*r, holder, field);
}

// The smash hints the hammer themes show at their hammer layer, on a canvas of their own
// under `holder`, the object the theme hides as the hammer is done, so they go with it.
template <class Theme>
void smashHints(Theme& t, SceneObject& holder) {
  // Not placed on e.canvas, which hangs on the root and would keep the hints alive after `holder`
  // is hidden.
  auto& canvas = eggCanvas(holder, "SmashHintCanvas");
  t.textHintTapSmash = refOf(hintText(canvas, "TextHintTapSmash", "Tap to smash!"));
  t.handHintSmash = refOf(handHint(canvas, "HandHintSmash"));
}

// --- the eight themes --------------------------------------------------------------------

void buildBasic(Egg& e) {
  // The cast is unchecked. It is valid because kThemes pairs this builder with the class that was
  // added to the egg; the other builders rely on the same pairing.
  auto& t = static_cast<EggScript_Basic&>(*e.script);
  // One driver serves both clips on the first shell, and the drag series moves through them under
  // the same base name.
  auto& driver = clips(*e.shell[1], "Egg_Basic_Step_1", stepClips("Egg_Basic_Step_1", 2),
                       kStepClipSeconds, kStepClipFps);
  t.dragProcessEgg_Step_1 =
      refOf(dragSeries(e, "DragProcess_Step_1", driver, "Egg_Basic_Step_1", 2));
  t.dragProcessEgg_Step_1->eventDone.add(t, "doneActionStep_1");
  // The object that the theme switches is the series itself, so showing it brings up the drag
  // layer.
  t.canvasTrigger = refOf(&t.dragProcessEgg_Step_1->gameObject());
  t.hammerEggJoystick = refOf(hammer(e, *e.pivot[2], 2, "doneActionStep_2"));
  smashHints(t, *e.stage[2]);
  t.eggHoldOpen = refOf(holdOpen(e, 3, "doneActionStep_3"));
  needSeries(e, *t.dragProcessEgg_Step_1);
  needHammer(e, *t.hammerEggJoystick);
  needHold(e, *t.eggHoldOpen);
  e.required.need(t.canvasTrigger, *e.root, "canvasTrigger");
}

void buildDino(Egg& e) {
  auto& t = static_cast<EggScript_Dino&>(*e.script);
  // Three clips for the drag steps and one more for the opening, which the drag series does not
  // count: it is told 3 steps.
  std::vector<std::string> states = stepClips("Egg_Dino_Step_1", 3);
  states.push_back("Egg_Dino_Step_1_Open");
  auto& driver = clips(*e.shell[1], "Egg_Dino_Step_1", states, kStepClipSeconds, kStepClipFps);
  t.step_1_AnimScript = refOf(driver);
  t.dragProcessEgg_Step_1 =
      refOf(dragSeries(e, "DragProcess_Step_1", driver, "Egg_Dino_Step_1", 3));
  t.dragProcessEgg_Step_1->eventDone.add(t, "eggStep_1_Open");
  t.canvasTrigger = refOf(&t.dragProcessEgg_Step_1->gameObject());
  t.effectOpen_Step_1 = refOf(effect("EffectOpen_Step_1", *e.pivot[1]));
  // The hammer's sphere sits in a node that grows as the second layer starts.
  auto& grow = node("ScaleStep_2", *e.stage[2]);
  // Puts a node between stage and pivot, giving stage, ScaleStep_2, pivot. The growth is applied
  // to that node, so it does not interfere with the pivot's turning, and the shell and hammer
  // parts under the pivot grow along.
  e.pivot[2]->transform().setParent(&grow.transform(), false);
  t.scaleTransformStep_2 = &grow.transform();
  t.hammerEggJoystick = refOf(hammer(e, *e.pivot[2], 2, "doneActionStep_2"));
  smashHints(t, *e.stage[2]);
  auto& hold = toolNode(e, "HoldOpen").addComponent<EggDino_HoldOpen>();
  hold.eventTrigger = refOf(holdArea(e, "HoldArea"));
  // This tool is a class of its own, so it is wired here and not through holdOpen; it also has the
  // burst pieces to carry.
  hold.animatorEgg = clips(*e.shell[3], "Hold", {"Idle", "Hold", "Open"}).mainAnim;
  hold.scaleTransform = &e.shell[3]->transform();
  hold.effectOpen = refOf(effect("EffectOpen", *e.pivot[3]));
  hold.forceSmash = kForceSmash;
  std::vector<SceneObject*> bursts;
  // Four points at 45, 135, 225 and 315 degrees about the vertical axis, the first at about (0.30,
  // 0, 0.30). They all have y = 0, so the nearest one depends only on the side of the egg, and
  // each shard is a quarter from top to bottom.
  for (int i = 0; i < 4; ++i) {
    const float a = glm::radians(90.0f * static_cast<float>(i) + 45.0f);
    bursts.push_back(&node(("Burst_" + std::to_string(i)).c_str(), *e.pivot[3],
                           Vector3(std::sin(a), 0.0f, std::cos(a)) * 0.42f));
    hold.partEggs.push_back(refOf(bursts.back()));
  }
  // Cut once all four points exist, and 3% larger than the third shell so that the pieces cover it
  // and do not coincide with its surface.
  shards(e, bursts, 3, kBurstOverShell);
  holdFeedback(e, hold, 3);
  hold.doneActionEvent.add(t, "doneActionStep_3");
  t.eggHoldOpen = refOf(hold);
  needSeries(e, *t.dragProcessEgg_Step_1);
  needHammer(e, *t.hammerEggJoystick);
  needAll<SceneObject>(e, *e.root, {&t.canvasTrigger, &t.effectOpen_Step_1}, "dino objects");
  e.required.needAll(hold.partEggs, hold.gameObject(), "partEggs");
}

void buildDragon(Egg& e) {
  auto& t = static_cast<EggScript_Dragon&>(*e.script);
  // Layer 1: three buttons that mark the shell and turn it.
  auto& tap = toolNode(e, "Tap_Step_1").addComponent<EggDragon_Step1_Tap>();
  // The tool calls back into the theme through this, besides the events used by other tools.
  tap.eggScript_Dragon = refOf(t);
  tap.animEgg = clips(*e.shell[1], "Dragon_Step_1", {"Idle", "Break"}).mainAnim;
  tap.rotateTransform = &e.pivot[1]->transform();
  tap.eggSoundTap = StaticVar::keySound::Egg_Dragon_1;
  tap.eggSoundOpen = StaticVar::keySound::Egg_Dragon_2;
  tap.textTap = refOf(hintText(*e.canvas, "TextTap", "Tap!"));
  tap.handHintTap =
      refOf(handHint(*e.canvas, "HandHintTap", kButtonSpots[0] + Vector2(60.0f, -60.0f)));
  Ref<EggDragon_Step1_Tap> tapRef = refOf(tap);
  // Arrays of addresses of the numbered fields, so one loop can fill them: index 0 stands for
  // button, mark and effect 1.
  Ref<SceneObject>* buttons[] = {&tap.buttonStep_1, &tap.buttonStep_2, &tap.buttonStep_3};
  Ref<SceneObject>* marks[] = {&tap.objectTap_1_Done, &tap.objectTap_2_Done, &tap.objectTap_3_Done};
  Ref<SceneObject>* effects[] = {&tap.effectTap_1, &tap.effectTap_2, &tap.effectTap_3};
  // Each turn makes a button, a mark and an effect. The marks are at heights -0.3, 0 and 0.3 and
  // at z = -0.52, just outside the shell's half width of 0.5 on the camera's side, and turn with
  // the pivot.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    *buttons[i] = refOf(&tapButton(e, ("ButtonStep_" + n).c_str(), kButtonSpots[i], [tapRef, i] {
      // The closure holds a Ref copy and its own copy of i, and does nothing once the tool is
      // gone.
      if (!tapRef) return;
      if (i == 0) tapRef->tapStep_1();
      if (i == 1) tapRef->tapStep_2();
      if (i == 2) tapRef->tapStep_3();
    }));
    *marks[i] = refOf(&hidden(solid(("Mark_" + n).c_str(), *e.pivot[1],
                                    {0.0f, 0.3f * static_cast<float>(i - 1), -0.52f},
                                    Vector3(kMarkUnits), kMark)));
    *effects[i] = refOf(&effect(("EffectTap_" + n).c_str(), *e.pivot[1], {0.0f, 0.0f, -0.6f}));
  }
  // Under the root and not the first pivot, so it neither turns with the shell nor depends on the
  // first stage being shown.
  tap.effectBreak = refOf(&effect("EffectBreak", *e.root));
  tap.partDisableWhileDone.push_back(refOf(e.shell[1]));
  t.eggDragon_Step1 = tapRef;
  // Layer 2: the fire hold darkens the second shell.
  auto& fire = toolNode(e, "FireHold").addComponent<EggDragon_HoldOpen_Step_2>();
  fire.eggScript_Dragon = refOf(t);
  fire.eventTrigger = refOf(holdArea(e, "HoldArea_Fire"));
  fire.scaleTransform = &e.shell[2]->transform();
  fire.effectFire = refOf(&hidden(solid("EffectFire", *e.pivot[2], {0.0f, -0.75f, -0.2f},
                                        {0.8f, 0.3f, 0.8f}, {1.0f, 0.45f, 0.1f, 1.0f})));
  // The tool and its effect are one and the same object here, so hiding either hides both.
  fire.toolFire = fire.effectFire;
  // The shell that darkens draws with a material of its own.
  auto& renderer = *e.shell[2]->getComponent<engine::MeshRenderer>();
  // Replaces the patterned material from buildStage with the plain layer colour. It has to be
  // separate because darkening a shared one would darken whatever else draws with it.
  renderer.setSharedMaterial(build::material(e.color(2)));
  fire.meshRendererDark = refOf(renderer);
  holdFeedback(e, fire, 2);
  t.eggHoldOpen = refOf(fire);
  // Layer 3: the hammer on the third shell's parts; they turn with its pivot.
  t.hammerEggJoystick = refOf(hammer(e, *e.pivot[3], 3, "doneActionStep_3"));
  // The dragon's hammer works on stage 3, so the field named for step 2 points to the third pivot.
  // buildEgg fills this field only when it is empty and so leaves this choice in place.
  t.eggStep_2_Rotate = refOf(e.pivot[3]);
  t.eggCenterIdle = refOf(&hidden(solid("EggCenterIdle", *e.stage[3], {}, Vector3(0.3f), kMark)));
  // The holder starts hidden, so the hints need it shown as well as themselves before they can be
  // seen.
  smashHints(t, *t.eggCenterIdle);
  t.eggCenterOpen = refOf(&hidden(effect("EggCenterOpen", *e.stage[3])));
  t.keySoundEgg_3_Open = StaticVar::keySound::Egg_Dragon_3;
  needHammer(e, *t.hammerEggJoystick);
  needAll<SceneObject>(
      e, tap.gameObject(),
      {&tap.textTap, &tap.handHintTap, &tap.buttonStep_1, &tap.buttonStep_2, &tap.buttonStep_3,
       &tap.objectTap_1_Done, &tap.objectTap_2_Done, &tap.objectTap_3_Done, &tap.effectTap_1,
       &tap.effectTap_2, &tap.effectTap_3, &tap.effectBreak},
      "tap objects");
  needAll<SceneObject>(e, fire.gameObject(), {&fire.textHint, &fire.handHintHold, &fire.effectFire},
                       "fire objects");
  e.required.need(fire.meshRendererDark, fire.gameObject(), "meshRendererDark");
  needAll<SceneObject>(e, *e.root, {&t.eggCenterIdle, &t.eggCenterOpen}, "egg centre");
}

void buildHalloween(Egg& e) {
  auto& t = static_cast<EggScript_Halloween&>(*e.script);
  // Layer 1: the wand hold drops the first shell.
  auto& wand = toolNode(e, "WandHold").addComponent<EggHalloween_Step1_HoldOpen>();
  wand.eggScript_Halloween = refOf(t);
  wand.eventTrigger = refOf(holdArea(e, "HoldArea_Wand"));
  wand.animatorEgg = clips(*e.shell[1], "Halloween_Step_1", {"Idle", "Hold", "Open"}).mainAnim;
  // Hangs on the root, so the wand stays up when the first shell drops away.
  auto& stick =
      hidden(solid("WandStick", *e.root, {0.7f, 0.6f, -0.6f}, {0.08f, 0.7f, 0.08f}, kTool));
  wand.wandStickObject = refOf(&stick);
  // The object and its animator are kept in separate fields: one to show or hide the wand, the
  // other to play its clips.
  wand.wandStick = clips(stick, "Wand", {"Idle", "Hold"}).mainAnim;
  // A child of the wand: it moves with it and cannot be seen while the wand is hidden.
  wand.wandStickEffectHold = refOf(&effect("WandEffectHold", stick, {0.0f, 0.4f, 0.0f}));
  wand.effectOpen = refOf(&effect("EffectOpen", *e.pivot[1]));
  holdFeedback(e, wand, 1);
  wand.doneActionEvent.add(t, "doneActionStep_1");
  t.eggHalloween_Step1_HoldOpen = refOf(wand);
  // Layer 2: a hold on the second shell.
  t.eggHoldOpen = refOf(holdOpen(e, 2, "doneActionStep_2"));
  // Layer 3: three buttons; the last bursts the third shell.
  auto& tap = toolNode(e, "Tap_Step_3").addComponent<EggHalloween_Step3_Tap>();
  // Marks and buttons are numbered from 1 in the field names and from 0 in the loop below, as in
  // the dragon's first layer.
  tap.eggScript_Halloween = refOf(t);
  tap.eggSoundTap = StaticVar::keySound::Egg_Hlw_6;
  tap.eggSoundOpen = StaticVar::keySound::Egg_Basic_6;
  tap.textTap = refOf(hintText(*e.canvas, "TextTap", "Tap!"));
  Ref<EggHalloween_Step3_Tap> tapRef = refOf(tap);
  Ref<SceneObject>* buttons[] = {&tap.buttonStep_1, &tap.buttonStep_2, &tap.buttonStep_3};
  Ref<SceneObject>* marks[] = {&tap.objectTap_1, &tap.objectTap_2, &tap.objectTap_3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    *buttons[i] = refOf(&tapButton(e, ("ButtonStep_" + n).c_str(), kButtonSpots[i], [tapRef, i] {
      if (!tapRef) return;
      if (i == 0) tapRef->tapStep_1();
      if (i == 1) tapRef->tapStep_2();
      if (i == 2) tapRef->tapStep_3();
    }));
    *marks[i] = refOf(&hidden(solid(("Mark_" + n).c_str(), *e.pivot[3],
                                    {0.25f * static_cast<float>(i - 1), 0.2f, -0.46f},
                                    Vector3(kMarkUnits), kMark)));
  }
  tap.effectOpen = refOf(&effect("EffectOpen_Step_3", *e.pivot[3]));
  std::vector<SceneObject*> bursts;
  // Four quarter pieces as for the dino egg, at a radius of 0.4, which is the third shell's half
  // width.
  for (int i = 0; i < 4; ++i) {
    const float a = glm::radians(90.0f * static_cast<float>(i) + 45.0f);
    bursts.push_back(&node(("Burst_" + std::to_string(i)).c_str(), *e.pivot[3],
                           Vector3(std::sin(a), 0.0f, std::cos(a)) * 0.4f));
    tap.partBreak.push_back(refOf(bursts.back()));
  }
  shards(e, bursts, 3, kBurstOverShell);
  t.eggHalloween_Step3_Tap = tapRef;
  needAll<SceneObject>(e, wand.gameObject(),
                       {&wand.textHint, &wand.handHintHold, &wand.wandStickObject,
                        &wand.wandStickEffectHold, &wand.effectOpen},
                       "wand objects");
  e.required.need(wand.wandStick, wand.gameObject(), "wandStick");
  e.required.need(wand.animatorEgg, wand.gameObject(), "animatorEgg");
  e.required.need(wand.eventTrigger, wand.gameObject(), "eventTrigger");
  needHold(e, *t.eggHoldOpen);
  needAll<SceneObject>(e, tap.gameObject(),
                       {&tap.textTap, &tap.buttonStep_1, &tap.buttonStep_2, &tap.buttonStep_3,
                        &tap.objectTap_1, &tap.objectTap_2, &tap.objectTap_3, &tap.effectOpen},
                       "tap objects");
  e.required.needAll(tap.partBreak, tap.gameObject(), "partBreak");
}

void buildMonster(Egg& e) {
  auto& t = static_cast<EggScript_Monster&>(*e.script);
  // Layer 1: the bat, by taps on the button over the egg.
  auto& bat = toolNode(e, "Bat").addComponent<EggMonster_Step_1_Tap>();
  // These clips have the default length of 0.5 seconds, which is what puts the event at 0.25
  // half-way. A different length here needs a different event time.
  auto& eggAnim = clips(*e.shell[1], "Monster_Step_1", {"Idle", "Hit", "Stun", "Vomit"});
  // The hit clip smiles half-way through.
  eggAnim.mainAnim->controller->findClip("Hit")->events.push_back({0.25f, "SmileSound", {}});
  // Put on the same object as the animator whose clip carries the "SmileSound" event.
  e.shell[1]->addComponent<CallEventEgg>();
  bat.eggAnim = refOf(eggAnim);
  // Under the first stage and visible from the start, so it is shown and hidden together with that
  // layer.
  auto& stick =
      solid("BaseBallStick", *e.stage[1], {0.75f, 0.2f, -0.5f}, {0.1f, 0.8f, 0.1f}, kTool);
  bat.baseBallStickAnim = refOf(clips(stick, "Bat", {"Idle", "Action"}, 0.2f));
  bat.effectTap = refOf(&effect("EffectTap", *e.pivot[1], {0.3f, 0.3f, -0.6f}));
  bat.effectStun = refOf(&effect("EffectStun", *e.pivot[1], {0.0f, 0.8f, 0.0f}));
  bat.effectOpen = refOf(&effect("EffectOpen", *e.root));
  bat.keySoundTap = StaticVar::keySound::Egg_Monster_2;
  bat.keySoundHit = StaticVar::keySound::Egg_Monster_3;
  bat.keySoundStun = StaticVar::keySound::Egg_Monster_4;
  bat.keySoundVomit = StaticVar::keySound::Egg_Monster_5;
  t.eggMonster_Step_1_Tap = refOf(bat);
  Ref<EggMonster_Step_1_Tap> batRef = refOf(bat);
  // An invisible button of 520 by 640, so that a tap anywhere over the egg counts as a hit.
  t.buttonTap = refOf(&tapButton(
      e, "ButtonTap", {0.0f, 0.0f},
      [batRef] {
        if (batRef) batRef->tapEgg();
      },
      kEggButtonPx, kClear));
  t.textHintTap = refOf(hintText(*e.canvas, "TextHintTap", "Tap fast!"));
  t.handHintTap = refOf(handHint(*e.canvas, "HandHintTap"));
  // Layer 2: 12 parts on a ring about the vertical axis, and the knife over the box.
  auto& knifeTool = node("Knife", *e.root, kKnifeBoxCentre);
  auto& knife = knifeTool.addComponent<EggMonster_Step_2>();
  auto& blade = knifeTool.addComponent<engine::BoxCollider>();
  // A trigger reports overlaps without pushing the parts. It starts disabled, so parts that turn
  // through the box are not touched until the knife switches it on.
  blade.isTrigger = true;
  blade.size = kKnifeBoxHalf * 2.0f;
  blade.setEnabled(false);
  knife.colliderKnife = refOf<engine::Collider>(blade);
  knife.eggScript_Monster = refOf(t);
  // The pivot is both what is turned and the centre it turns about.
  knife.rotateTransform = &e.pivot[2]->transform();
  knife.centerPos = &e.pivot[2]->transform();
  // Parts cut off go to a node under the root, so they no longer follow the turning pivot.
  // buildEgg creates this node before it calls the theme's builder.
  knife.draftPos = &e.loose->transform();
  knife.speedRotate = kKnifeSpeedRotate;
  knife.keySoundCutDown = StaticVar::keySound::Egg_Monster_1;
  auto& knifeLook = hidden(solid("KnifeObject", knifeTool, {0.0f, 0.55f, 0.0f}, {0.05f, 0.5f, 0.3f},
                                 {0.85f, 0.85f, 0.9f, 1.0f}));
  knife.knifeObject = refOf(&knifeLook);
  knife.knifeAnim = clips(knifeLook, "Knife", {"Idle", "CutDown"}, 0.4f).mainAnim;
  knife.effectKnife = refOf(&effect("EffectKnife", knifeTool));
  knife.canvasHint = refOf(hintText(*e.canvas, "CanvasHint", "Swipe sideways!"));
  // Pairs each field with its place on a face of the detection box, relative to the knife's node.
  // For example the left x border is at -0.12 and the right one at 0.12.
  const std::pair<Ref<engine::Transform>*, Vector3> borders[] = {
      {&knife.borderDetect_X_Left, {-kKnifeBoxHalf.x, 0, 0}},
      {&knife.borderDetect_X_Right, {kKnifeBoxHalf.x, 0, 0}},
      {&knife.borderDetect_Y_Left, {0, -kKnifeBoxHalf.y, 0}},
      {&knife.borderDetect_Y_Right, {0, kKnifeBoxHalf.y, 0}},
      {&knife.borderDetect_Z_Left, {0, 0, -kKnifeBoxHalf.z}},
      {&knife.borderDetect_Z_Right, {0, 0, kKnifeBoxHalf.z}}};
  for (const auto& [field, at] : borders) *field = &node("Border", knifeTool, at).transform();
  std::vector<SceneObject*> parts;
  for (int i = 0; i < kKnifeParts; ++i) {
    // Twelve parts 30 degrees apart. The added 180 degrees puts Part_0 at (0, 0, -0.5), exactly
    // the centre of the detection box; Part_3 is at (-0.5, 0, 0).
    const float a = glm::radians(360.0f * static_cast<float>(i) / kKnifeParts + 180.0f);
    auto& part = node(("Part_" + std::to_string(i)).c_str(), *e.pivot[2],
                      Vector3(std::sin(a), 0.0f, std::cos(a)) * kKnifeRingRadius);
    part.tag = EggMonster_Step_2::kPartTag;
    part.layer = build::kEggLayer;
    parts.push_back(&part);
    // Nearly the height of the shell but narrow, so neighbouring colliders, about 0.26 apart, do
    // not overlap.
    part.addComponent<engine::BoxCollider>().size = {kKnifePartUnits, 0.9f, kKnifePartUnits};
    auto& body = part.addComponent<engine::Rigidbody>();
    body.isKinematic = true;
    knife.eggPartRigidbodies.push_back(refOf(body));
  }
  // With all parts at y = 0 each shard is an upright slice of about 30 degrees. They stand in for
  // the whole shell, which buildEgg does not build for this stage.
  shards(e, parts, 2);
  // A smaller egg inside the ring, 0.7 by 0.9 against 0.9 by 1.17, so that something is seen where
  // slices have been cut away. It turns with the pivot and has the third shell's shade.
  auto& core = node("Core", *e.pivot[2]);
  looks::shape(core, engine::shapes::egg(0.7f, 0.9f), shellMaterial(e, 3), "Egg");
  t.eggMonster_Step_2 = refOf(knife);
  // Layer 3: drag steps on the third shell.
  auto& driver = clips(*e.shell[3], "Egg_Monster_Step_3", stepClips("Egg_Monster_Step_3", 3),
                       kStepClipSeconds, kStepClipFps);
  t.step_3_AnimScript = refOf(driver);
  t.dragProcessEgg_Step_3 =
      refOf(dragSeries(e, "DragProcess_Step_3", driver, "Egg_Monster_Step_3", 3));
  t.dragProcessEgg_Step_3->eventDone.add(t, "doneActionStep_3");
  t.canvasTrigger = refOf(&t.dragProcessEgg_Step_3->gameObject());
  needAll<SceneObject>(e, bat.gameObject(), {&bat.effectTap, &bat.effectOpen, &bat.effectStun},
                       "bat effects");
  // The bat hides both hints without asking: the monster egg needs them.
  needAll<SceneObject>(e, *e.root, {&t.buttonTap, &t.textHintTap, &t.handHintTap, &t.canvasTrigger},
                       "monster objects");
  // The knife needs its six borders as well as the pivot and the node for loose parts; a gap in
  // any of them shows under the one label.
  needAll<engine::Transform>(
      e, knife.gameObject(),
      {&knife.rotateTransform, &knife.centerPos, &knife.draftPos, &knife.borderDetect_X_Left,
       &knife.borderDetect_X_Right, &knife.borderDetect_Y_Left, &knife.borderDetect_Y_Right,
       &knife.borderDetect_Z_Left, &knife.borderDetect_Z_Right},
      "knife transforms");
  needAll<SceneObject>(e, knife.gameObject(),
                       {&knife.knifeObject, &knife.effectKnife, &knife.canvasHint},
                       "knife objects");
  e.required.need(knife.knifeAnim, knife.gameObject(), "knifeAnim");
  e.required.need(knife.colliderKnife, knife.gameObject(), "colliderKnife");
  e.required.needAll(knife.eggPartRigidbodies, knife.gameObject(), "eggPartRigidbodies");
  needSeries(e, *t.dragProcessEgg_Step_3);
}

// A princess layer on shell `n`: its clips with an "Open" state, scrubbed by a drag series
// whose end calls doneActionStep_<n>, and the layer's opening effect.
void princessLayer(Egg& e, EggScript_Princess& t, int n, Ref<engine::Animator>& animator,
                   Ref<DragAnimProcess>& series, Ref<SceneObject>& canvasTrigger,
                   Ref<SceneObject>& effectOpen) {
  // For n = 2 the base name is "Egg_Princess_Step_2", the clips are that name with "_Step_0" and
  // "_Step_1" plus "Open", and the end method is "doneActionStep_2". So n has to be a layer with a
  // shell and a method of that name.
  const std::string step = "_Step_" + std::to_string(n);
  const std::string clip = "Egg_Princess" + step;
  auto states = stepClips(clip, 2);
  // Added last, so the first drag clip remains the state to begin with, and the series, told 2
  // steps, does not include it.
  states.push_back("Open");
  auto& driver = clips(*e.shell[n], clip, states, kStepClipSeconds, kStepClipFps);
  // The last four parameters are references to the theme's own fields, filled here, so each call
  // must pass the fields of its own layer.
  animator = driver.mainAnim;
  series = refOf(dragSeries(e, ("DragProcess" + step).c_str(), driver, clip, 2));
  series->eventDone.add(t, "doneActionStep_" + std::to_string(n));
  canvasTrigger = refOf(&series->gameObject());
  effectOpen = refOf(&effect(("EffectOpen" + step).c_str(), *e.pivot[n]));
}

void buildPrincess(Egg& e) {
  auto& t = static_cast<EggScript_Princess&>(*e.script);
  princessLayer(e, t, 1, t.eggStep_1_Animator, t.dragProcessEgg_Step_1, t.canvasTrigger_Step_1,
                t.effectOpen_Step_1);
  princessLayer(e, t, 2, t.eggStep_2_Animator, t.dragProcessEgg_Step_2, t.canvasTrigger_Step_2,
                t.effectOpen_Step_2);
  auto& pool = toolNode(e, "EffectAttach").addComponent<PoolingScript>();
  pool.objectToPool = {kTapEffectTemplate};
  t.effectAttach = refOf(pool);
  t.toolStep_2 = refOf(
      &hidden(solid("ToolStep_2", *e.root, {0.65f, 0.5f, -0.6f}, {0.08f, 0.6f, 0.08f}, kTool)));
  t.eggHoldOpen = refOf(holdOpen(e, 3, "doneActionStep_3"));
  // A plate that is visible from the start. Its top is at -0.75 + 0.075 = -0.675, just below the
  // egg's lowest point at -0.65.
  t.underObject =
      refOf(&solid("UnderObject", *e.root, {0.0f, -0.75f, 0.0f}, {1.2f, 0.15f, 1.2f}, e.color(1)));
  needSeries(e, *t.dragProcessEgg_Step_1);
  needSeries(e, *t.dragProcessEgg_Step_2);
  needHold(e, *t.eggHoldOpen);
  needAll<SceneObject>(e, *e.root,
                       {&t.canvasTrigger_Step_1, &t.canvasTrigger_Step_2, &t.effectOpen_Step_1,
                        &t.effectOpen_Step_2, &t.toolStep_2, &t.underObject},
                       "princess objects");
}

void buildSuperHero(Egg& e) {
  auto& t = static_cast<EggScript_SuperHero&>(*e.script);
  auto& tap = toolNode(e, "Tap_Step_1").addComponent<EggSuperHero_Step1_Tap>();
  tap.eggScript_SuperHero = refOf(t);
  tap.animEgg = clips(*e.shell[1], "SuperHero_Step_1", {"Idle", "Open"}).mainAnim;
  tap.rotateTransform = &e.pivot[1]->transform();
  tap.eggSoundTap = StaticVar::keySound::Egg_Hero_1;
  tap.eggSoundOpen = StaticVar::keySound::Egg_Basic_6;
  tap.textTap = refOf(hintText(*e.canvas, "TextTap", "Tap!"));
  Ref<EggSuperHero_Step1_Tap> tapRef = refOf(tap);
  // One button for the whole layer, so the tool itself has to keep track of how far the tapping
  // has come.
  tap.buttonStep = refOf(&tapButton(e, "ButtonStep", kButtonSpots[3], [tapRef] {
    if (tapRef) tapRef->tapStep();
  }));
  tap.effectOpen = refOf(&effect("EffectOpen_Step_1", *e.pivot[1]));
  t.eggSuperHero_Step1_Tap = tapRef;
  auto& grow = node("ScaleStep_2", *e.stage[2]);
  // The same extra node as in the dino egg: the layer grows on it while the pivot below stays free
  // to turn.
  e.pivot[2]->transform().setParent(&grow.transform(), false);
  t.scalePosEggStep_2 = &grow.transform();
  t.hammerEggJoystick = refOf(hammer(e, *e.pivot[2], 2, "doneActionStep_2"));
  smashHints(t, *e.stage[2]);
  t.eggHoldOpen = refOf(holdOpen(e, 3, "doneActionStep_3"));
  needAll<SceneObject>(e, tap.gameObject(), {&tap.textTap, &tap.buttonStep, &tap.effectOpen},
                       "tap objects");
  e.required.need(tap.animEgg, tap.gameObject(), "animEgg");
  needHammer(e, *t.hammerEggJoystick);
  needHold(e, *t.eggHoldOpen);
}

void buildTrans(Egg& e) {
  auto& t = static_cast<EggScript_Trans&>(*e.script);
  // Wired by hand because this tool reports to its theme both through a direct reference and
  // through the done event.
  auto& drop = toolNode(e, "DropHold").addComponent<EggTrans_Step1_HoldOpen>();
  drop.eggScript_Trans = refOf(t);
  drop.eventTrigger = refOf(holdArea(e, "HoldArea_Drop"));
  drop.animatorEgg = clips(*e.shell[1], "Trans_Step_1", {"Idle", "Hold", "Open"}).mainAnim;
  drop.effectOpen = refOf(&effect("EffectOpen_Step_1", *e.pivot[1]));
  holdFeedback(e, drop, 1);
  drop.doneActionEvent.add(t, "doneActionStep_1");
  t.eggTrans_Step1_HoldOpen = refOf(drop);
  auto& tap = toolNode(e, "Tap_Step_2").addComponent<EggTrans_Step2_Tap>();
  tap.eggScript_Trans = refOf(t);
  // The resting state comes first, then five step clips, though the buttons below start at step 2.
  tap.animEgg =
      clips(*e.shell[2], "Trans_Step_2", {"Idle", "Step_1", "Step_2", "Step_3", "Step_4", "Step_5"})
          .mainAnim;
  tap.rotateTransform = &e.pivot[2]->transform();
  tap.eggSoundTap = StaticVar::keySound::Egg_Trans_7;
  tap.eggSoundOpen = StaticVar::keySound::Egg_Basic_6;
  tap.textTap = refOf(hintText(*e.canvas, "TextTap", "Tap!"));
  tap.effectOpen = refOf(&effect("EffectOpen_Step_2", *e.pivot[2]));
  Ref<EggTrans_Step2_Tap> tapRef = refOf(tap);
  Ref<SceneObject>* buttons[] = {&tap.buttonStep_2, &tap.buttonStep_3, &tap.buttonStep_4,
                                 &tap.buttonStep_5};
  // Fields, names and methods here are two ahead of the index: i = 0 is ButtonStep_2 and
  // tapStep_2, i = 3 is ButtonStep_5 and tapStep_5. All four button spots are in use.
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 2);
    *buttons[i] = refOf(&tapButton(e, ("ButtonStep_" + n).c_str(), kButtonSpots[i], [tapRef, i] {
      if (!tapRef) return;
      if (i == 0) tapRef->tapStep_2();
      if (i == 1) tapRef->tapStep_3();
      if (i == 2) tapRef->tapStep_4();
      if (i == 3) tapRef->tapStep_5();
    }));
  }
  t.eggTrans_Step2_Tap = tapRef;
  t.eggHoldOpen = refOf(holdOpen(e, 3, "doneActionStep_3"));
  needAll<SceneObject>(e, drop.gameObject(), {&drop.textHint, &drop.handHintHold, &drop.effectOpen},
                       "drop objects");
  e.required.need(drop.animatorEgg, drop.gameObject(), "animatorEgg");
  e.required.need(drop.eventTrigger, drop.gameObject(), "eventTrigger");
  needAll<SceneObject>(e, tap.gameObject(),
                       {&tap.textTap, &tap.effectOpen, &tap.buttonStep_2, &tap.buttonStep_3,
                        &tap.buttonStep_4, &tap.buttonStep_5},
                       "tap objects");
  needHold(e, *t.eggHoldOpen);
}

// One row per theme: its class and its builder.
struct Theme {
  // Class and builder must belong together, since the builder casts the egg's script to that class
  // without a check.
  EggType type;
  EggScript& (*addScript)(SceneObject&);
  void (*build)(Egg&);
};

// Gives every theme class the same function type, so that it can be stored in the table; the new
// component is returned as its base class.
template <class T>
EggScript& add(SceneObject& o) {
  return o.addComponent<T>();
}

// Adding a theme means adding a row: defineEggTemplates makes one template from each. The table
// has static lifetime, which the template functions depend on.
constexpr Theme kThemes[] = {
    {EggType::Dragon, &add<EggScript_Dragon>, &buildDragon},
    {EggType::SuperHero, &add<EggScript_SuperHero>, &buildSuperHero},
    {EggType::Dinosaurs, &add<EggScript_Dino>, &buildDino},
    {EggType::Princess, &add<EggScript_Princess>, &buildPrincess},
    {EggType::Trans, &add<EggScript_Trans>, &buildTrans},
    {EggType::Zoos, &add<EggScript_Basic>, &buildBasic},
    {EggType::Halloween, &add<EggScript_Halloween>, &buildHalloween},
    {EggType::Monster, &add<EggScript_Monster>, &buildMonster},
};

SceneObject& buildEgg(SceneObject* parent, const Theme& theme) {
  Egg e;
  e.theme = theme.type;
  const std::string themeName(engine::enumName(theme.type));
  // The object is given the same name as its template, for example "Egg_Dragon".
  e.root = &SceneObject::create("Egg_" + themeName, parent);
  e.root->layer = build::kEggLayer;
  EggScript& egg = theme.addScript(*e.root);
  e.script = &egg;
  egg.eggType = theme.type;
  // The data is found by the theme's name, for example "eggs/EggHeroData_Dragon". If it does not
  // load, the check below notes it.
  egg.eggHeroDataScriptable =
      engine::Engine::current().service<engine::Resources>().dataAsset<EggHeroDataScriptable>(
          "eggs/EggHeroData_" + themeName);
  auto& body = e.root->addComponent<engine::Rigidbody>();
  body.mass = kEggMassKg;
  auto& pick = e.root->addComponent<engine::SphereCollider>();
  pick.radius = kPickRadiusUnits;
  // The physics body and the pick collider are stored in the base script, so every theme has them
  // without its builder taking part.
  egg.eggRigidbody = refOf(body);
  egg.rootCollider = refOf<engine::Collider>(pick);

  // The monster's second shell is its ring of knife parts.
  for (int i = 0; i < 4; ++i) buildStage(e, i, !(theme.type == EggType::Monster && i == 2));
  // The loose node and both canvases are made before the theme's builder runs, because the
  // builders use them straight away.
  e.loose = &node("Loose", *e.root);
  e.canvas = &eggCanvas(*e.root);
  e.dragCanvas = &dragCanvas(e);
  // Runs before the common fields are filled, so a builder has to reach stages and pivots through
  // the Egg struct and not through the script's fields.
  theme.build(e);
  egg.eggStep_0 = transformOf(e.stage[0]);
  egg.eggStep_1 = transformOf(e.stage[1]);
  egg.eggStep_2 = transformOf(e.stage[2]);
  egg.eggStep_3 = transformOf(e.stage[3]);
  egg.eggStep_1_Rotate = refOf(e.pivot[1]);
  // Keeps a pivot that the theme has already chosen, as the dragon does; assigning it without the
  // test would undo that choice.
  if (!egg.eggStep_2_Rotate) egg.eggStep_2_Rotate = refOf(e.pivot[2]);
  egg.eggStep_3_Rotate = refOf(e.pivot[3]);

  if (!egg.eggHeroDataScriptable) e.required.gap(*e.root, "eggHeroDataScriptable");
  // The four stages are reported under one label, and so are the three pivots below.
  for (const auto* stage : {&egg.eggStep_0, &egg.eggStep_1, &egg.eggStep_2, &egg.eggStep_3})
    e.required.need(*stage, *e.root, "eggStep");
  for (const auto* pivot : {&egg.eggStep_1_Rotate, &egg.eggStep_2_Rotate, &egg.eggStep_3_Rotate})
    e.required.need(*pivot, *e.root, "eggStep_Rotate");
  // Logs the gaps and nothing more: its answer is not used, so an egg with gaps is still returned.
  e.required.check();
  return *e.root;
}

SceneObject& tapEffect(SceneObject* parent) {
  // Visible as soon as it is made, unlike the effects built into an egg, because a pool hands it
  // out when it is to be seen.
  auto& o = SceneObject::create(kTapEffectTemplate, parent);
  build::box(o, Vector3(kEffectUnits), build::material(kEffect));
  return o;
}

}  // namespace

void defineEggTemplates(engine::Templates& templates) {
  // The loop variable is a reference to a row of kThemes, so the captured reference still points
  // to valid data when the template is built long after this function has returned.
  for (const Theme& theme : kThemes)
    templates.define(
        "Egg_" + std::string(engine::enumName(theme.type)),
        [&theme](SceneObject* parent) -> SceneObject& { return buildEgg(parent, theme); });
  templates.define(kTapEffectTemplate, &tapEffect);
}

}  // namespace game
