/*
 * Builds the whole collection scene in code and hands its parts to one DragPartController.
 * buildCollection looks up the catalogues, registers the object templates, creates the root and
 * controller, then runs the builders, which share a Ctx and store references to what they make in
 * the controller's fields. World pieces come first (camera points, ground, machine, tray,
 * assembly, shelves, drag controllers) and the interface canvas last; checkRequired then goes over
 * the filled fields. Most pieces start hidden or inactive, and button presses reach the controller
 * through guarded references. The constants at the top hold the layout and depend on one another,
 * so moving one area usually means moving its camera view, walls and markers too.
 */
#include "game/scenes/GameplayCollection.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/paint/DecalPainter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Shadow.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/HitPointSticker.h"
#include "game/collection/Joystick_DragPart.h"
#include "game/collection/Joystick_EggChoose.h"
#include "game/collection/Joystick_Sticker.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/components/MoneyPosScript.h"
#include "game/scenes/Build.h"
#include "game/scenes/EggTemplates.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/Looks.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game {

namespace {

using build::node;
using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Places of the play areas, in world units. The assembly stands at the origin (the part
// drag clamps ground points to |x| <= 5, z <= 0), the egg tray to its right, the shelves
// to its left.
constexpr Vector3 kHeroPos{0.0f, 0.0f, 0.6f};
// Shared by the point where the egg opens, the point where its parts appear and the target of the
// opening camera, so the three move together.
constexpr Vector3 kOpenEggPos{0.0f, 0.8f, 0.6f};
constexpr Vector3 kMergeAreaPos{0.0f, 0.0f, 0.0f};
constexpr Vector3 kMergeAreaSize{3.0f, 0.6f, 1.6f};
// The approach area encloses the merge area: it covers x from -2.5 to 2.5 and z from -1.6 to 1.0,
// against x from -1.5 to 1.5 and z from -0.8 to 0.8. A part brought to the hero therefore enters
// this one first; keep that nesting when resizing either.
constexpr Vector3 kApproachAreaPos{0.0f, 0.0f, -0.3f};
constexpr Vector3 kApproachAreaSize{5.0f, 0.6f, 2.6f};
constexpr Vector3 kGroundSize{200.0f, 0.1f, 200.0f};
constexpr Vector3 kChoosePos{20.0f, 0.5f, 0.0f};
// Over the middle of the tray, high enough that a unit of scatter leaves a restored egg
// above its floor and inside its walls.
constexpr Vector3 kEggSpawnParentPos{20.0f, 1.5f, -3.0f};
constexpr Vector3 kUnchoosePos{20.0f, 1.0f, -3.0f};
constexpr Vector3 kTrayCorner0{17.6f, 0.0f, -1.5f};  // lowest x, highest z
constexpr Vector3 kTrayCorner1{22.4f, 0.0f, -4.5f};  // highest x, lowest z
constexpr float kBorderDragZ = 0.3f;
constexpr Vector3 kGachaPos{20.0f, 0.0f, 4.0f};
// Relative to the machine: in the world this is (20, 1, 2), already inside the tray, whose back
// wall has its inner face at z 2.7.
constexpr Vector3 kGachaMouthLocal{0.0f, 1.0f, -2.0f};
constexpr Vector3 kGachaGlassLocal{0.0f, 2.5f, 0.0f};
constexpr float kGachaGlassHalfUnits = 1.0f;
constexpr Vector3 kShelvesPos{-30.0f, 0.0f, 10.0f};
constexpr int kShelfSlotsInRow = 4;
constexpr float kShelfPivotUnits = 1.2f;  // half a spacing: the two rows of a level meet evenly
constexpr float kShelfSlotSpacingUnits = 2.4f;
constexpr float kShelfLevelSpacingUnits = 2.6f;
constexpr int kSnapshotSidePx = 256;
// The whole width of the shelves in view on a tall screen, with a margin.
constexpr float kShelfViewDistanceUnits = 41.0f;
// The view aims under the shelves' middle: they stand between the home view's buttons and
// Play.
constexpr float kShelfViewDropUnits = 1.0f;
// With the drop taken off, the view aims 7.5 - 1.0 = 6.5 units over the shelves' base.
constexpr float kShelfMiddleUnits = 7.5f;  // over the shelves' base

// The camera points: where a camera stands and the point it looks at.
struct View {
  Vector3 from, lookAt;
};
constexpr View kGachaView{{20.0f, 3.0f, -3.0f}, {20.0f, 2.0f, 4.0f}};
constexpr View kEggView{{20.0f, 9.0f, -14.0f}, {20.0f, 0.0f, -1.5f}};
constexpr Vector3 kOpenEggViewFrom{0.0f, 2.5f, -4.0f};  // towards kOpenEggPos
constexpr View kMergeView{{0.0f, 6.0f, -9.5f}, {0.0f, 0.0f, -1.0f}};
constexpr View kStickerView{{0.0f, 1.9f, -4.6f}, {0.0f, 0.7f, 0.6f}};
constexpr View kDoneStickerView{{0.0f, 1.8f, -5.0f}, {0.0f, 1.0f, 0.6f}};
// Local to the focus node: the point keeps this offset from it wherever the node is moved.
constexpr Vector3 kFocusHeroPoint{0.0f, 0.0f, -6.0f};  // from the focus position
constexpr View kSnapshotView{{0.0f, 1.0f, -4.5f}, {0.0f, 0.6f, 0.6f}};
constexpr float kSnapshotFovDeg = 45.0f;

// The world's look: the ground and the sun, the machine's dome, the tray and its ring, the
// assembly's pad, backdrop and fade, the shelves' wood.
constexpr Vector3 kGroundPos{0.0f, -0.05f, 0.0f};  // its top at y = 0
const Color kGroundColor{0.62f, 0.82f, 0.5f, 1.0f};
constexpr Vector3 kSunDirection{0.35f, -0.75f, 0.55f};  // over the viewer's left shoulder
constexpr float kSunIntensity = 0.75f;
const Color kDomeGlass{0.75f, 0.9f, 1.0f, 0.28f};
constexpr Vector3 kShowEggLocal{0.0f, 1.0f, -1.3f};  // the machine's egg on show
constexpr float kGachaClipSeconds = 0.3f;            // its "Close" and "Open" clips
// The floor's top is at 0.02 + 0.05 = 0.07, clear of the ground's top at y = 0, so the two
// surfaces don't fight for the same depth.
constexpr Vector3 kTrayFloorPos{20.0f, 0.02f, -1.4f}, kTrayFloorSize{8.2f, 0.1f, 8.4f};
const Color kTrayColor{0.98f, 0.85f, 0.55f, 1.0f};
// Puts the ring's base at 0.5 - 0.45 = 0.05. The ring is 0.04 high, so its top at 0.09 shows just
// above the tray floor's top at 0.07; a larger drop would sink it into the floor.
constexpr float kRingUnderEggUnits = 0.45f;
const Color kRingColor{1.0f, 0.92f, 0.35f, 0.9f};
const Color kMergePadColor{0.3f, 1.0f, 0.4f, 0.35f};
constexpr Vector3 kMergeBackdropPos{10.0f, 5.0f, 25.0f}, kMergeBackdropSize{90.0f, 40.0f, 0.1f};
const Color kMergeBackdropColor{0.55f, 0.8f, 0.95f, 1.0f};
// The overlay stands between the merge camera and the hero. That camera's line of sight passes z =
// -4 at a height of about 2.1, near the overlay's middle at 1.8, so a change to kMergeView needs a
// check here.
constexpr View kMergeFadeView{{0.0f, 1.8f, -4.0f}, {0.0f, 1.8f, 0.0f}};
constexpr float kMergeFadeScale = 12.0f;
const Color kShelfWood{0.72f, 0.5f, 0.32f, 1.0f};
constexpr Vector2 kStickerDragPx{100.0f, 100.0f};
// The 100 pixel picture becomes 100 * 0.004 = 0.4 world units across.
constexpr float kStickerDragScale = 0.004f;  // world units a pixel

// The egg tray's walls keep dispensed eggs where the choice camera sees them, at every
// screen shape (a tall screen keeps the camera's horizontal view).
constexpr Vector3 kTrayWallSizes[] = {
    {6.2f, 1.5f, 0.2f}, {0.2f, 1.5f, 8.2f}, {0.2f, 1.5f, 8.2f}, {6.2f, 1.5f, 0.2f}};
// Paired by index with kTrayWallSizes, in the order front, left, right, back. The front wall must
// stay at index 0, because buildTray draws that one as the low lip.
constexpr Vector3 kTrayWallPositions[] = {
    {20.0f, 0.75f, -5.2f}, {17.0f, 0.75f, -1.2f}, {23.0f, 0.75f, -1.2f}, {20.0f, 0.75f, 2.8f}};
// Affects the drawing alone: the front wall's collider keeps its full height of 1.5, so eggs are
// still held where no wall is seen.
constexpr float kTrayLipUnits = 0.3f;  // the drawn height of the front wall

// The stickers' radii at this scale: a radius of 1 is a picture 0.5 units across on a head
// 0.9 across.
constexpr float kStickerDecalScale = 0.25f;

// Tuning of the drags.
constexpr float kPartSpeedMove = 50.0f;
constexpr Vector2 kGachaForce{0.5f, 1.5f};

// Interface layout on the 1080 x 1920 reference screen, from the centre.
constexpr int kCanvasSortingOrder = -1;  // under the shell's panels and popups
constexpr Vector2 kBigButton{400.0f, 150.0f};
// Edges kept clear at every screen shape. The home view's native ad strip stays up through a
// pass, above the banner (its top 390 over the screen's bottom): the pass's buttons and the
// sticker panel stand above it. The top bar is 170 high: the progress dots and the prompts
// hang under it.
constexpr float kAboveNativeAd = 420.0f;  // bottom edge of the lowest controls
// The sticker panel's bottom at 420 plus its height of 260 ends at 680, which leaves a gap of 20.
constexpr float kAboveStickers = 700.0f;  // over the sticker panel (260 high)
constexpr float kUnderTopBar = 200.0f;    // top edge of the progress dots
// The progress row starts at 200 and is 80 high, so it ends at 280 and the prompts follow 40
// lower.
constexpr float kUnderProgress = 320.0f;  // top edge of the prompts and captions
const Color kPromptRim{0.1f, 0.12f, 0.2f, 1.0f};
// Play reaches 200 to the right of the middle and the hand is 100 wide, so its left edge at 220
// leaves a gap of 20.
constexpr float kHintX = 270.0f;    // beside Play, pointing at it
// Both are placed by their bottom edges, so the lift is half the difference of the heights: (150 -
// 100) / 2 = 25.
constexpr float kHintLift = 25.0f;  // its middle level with Play's
constexpr Vector2 kSmallButton{220.0f, 120.0f};
constexpr int kProgressDots = 5;
constexpr int kStickerSlots = 4;
constexpr float kStickerSlotPx = 200.0f;
constexpr int kTextDoneMerges = 3;
// Each string serves both as the caption's text and as the name of its object. The array length is
// tied to kTextDoneMerges, so a longer list needs that count raised.
const char* const kPraise[kTextDoneMerges] = {"Great!", "Awesome!", "Perfect!"};

const Color kButtonColor{0.1f, 0.38f, 0.78f, 1.0f};
const Color kPanelColor{0.1f, 0.1f, 0.18f, 0.92f};
// Used beyond the progress dots: kDotNext greys the inactive reroll button, kDotCurrent tints the
// offer's badge and the unlock effect, and kDotDone marks an unlocked sticker. A new shade here
// changes those as well.
const Color kDotNext{0.6f, 0.6f, 0.6f, 1.0f}, kDotCurrent{1.0f, 0.85f, 0.2f, 1.0f},
    kDotDone{0.3f, 0.85f, 0.35f, 1.0f};
constexpr Vector2 kCloseSize{120.0f, 120.0f};  // the "X" of the offers
// Home and choice: the hint hand, the choice prompt, the epic chance and the progress dots.
constexpr Vector2 kHintSize{100.0f, 100.0f};
constexpr Vector2 kPromptSize{900.0f, 100.0f};
constexpr int kPromptFontPx = 48;
constexpr Vector2 kPromptRimOffset{2.0f, -2.0f};
constexpr Vector2 kEpicRatePos{330.0f, 420.0f};
constexpr Vector2 kEpicRateSize{220.0f, 90.0f};
constexpr int kEpicRateFontPx = 40;
// Measured to the buttons' middles. Sell spans -470 to -250 and More spans 290 to 510, both clear
// of Play's 200 on either side and inside the screen's half width of 540.
constexpr float kSellX = -360.0f, kMoreX = 400.0f;  // beside Play
constexpr Vector2 kProgressSize{700.0f, 80.0f};
constexpr float kDotStepPx = 120.0f;
constexpr Vector2 kDotSize{60.0f, 60.0f};
// The new egg offer: three eggs in a row over its buttons.
constexpr Vector2 kOfferSize{960.0f, 1200.0f};
constexpr int kOfferEggs = 3;
// The eggs stand at -300, 0 and 300. At 260 wide they leave gaps of 40 and fill 860 of the panel's
// 960.
constexpr float kOfferEggStepPx = 300.0f, kOfferEggY = 150.0f;
constexpr Vector2 kOfferEggSize{260.0f, 320.0f};
constexpr Vector2 kOfferIconSize{200.0f, 200.0f};
constexpr Vector2 kOfferCoverSize{240.0f, 300.0f};
const Color kOfferCover{0.9f, 0.75f, 0.3f, 1.0f};
constexpr float kOfferRevealAlpha = 0.5f;
constexpr Vector2 kOfferBadgePos{90.0f, 130.0f}, kOfferBadgeSize{60.0f, 60.0f};
// Two buttons 400 wide at -220 and 220 leave 40 between them and end at 420, inside the panel's
// half width of 480.
constexpr float kOfferButtonsY = -350.0f, kOfferButtonPairX = 220.0f;
constexpr Vector2 kOfferClosePos{400.0f, 520.0f};
// The epic hero offer and the unlock progress: a picture over one button.
constexpr Vector2 kPopupSize{900.0f, 1000.0f};
constexpr Vector2 kPopupPicturePos{0.0f, 120.0f};
constexpr Vector2 kEpicIconSize{400.0f, 400.0f};
constexpr Vector2 kEpicWatchPos{0.0f, -300.0f};
constexpr Vector2 kEpicClosePos{380.0f, 430.0f};
constexpr Vector2 kUnlockIconSize{320.0f, 320.0f};
constexpr float kUnlockIconBackAlpha = 0.3f;
constexpr Vector2 kUnlockFxSize{420.0f, 420.0f};
constexpr float kUnlockFxAlpha = 0.4f;
constexpr Vector2 kUnlockPercentPos{0.0f, -140.0f}, kUnlockPercentSize{400.0f, 100.0f};
constexpr int kUnlockPercentFontPx = 64;
constexpr Vector2 kUnlockOkPos{0.0f, -360.0f};
// The end of a pass: the backdrop, the praise, the duplicate note and the after-done choice.
const Color kOpeningBackdrop{0.05f, 0.05f, 0.1f, 0.5f};
constexpr Vector2 kPraiseSize{900.0f, 140.0f};
constexpr int kPraiseFontPx = 72;
constexpr Vector2 kDuplicatePos{0.0f, 300.0f}, kDuplicateSize{300.0f, 120.0f};
constexpr int kDuplicateFontPx = 60;
constexpr Vector2 kAfterDoneTitleSize{600.0f, 200.0f};
constexpr int kAfterDoneTitles = 3;
constexpr float kAfterDoneButtonX = 250.0f;  // either side of the middle
// The sticker panel: a row of slots, each a picture under a lock.
constexpr Vector2 kStickerPanelSize{1000.0f, 260.0f};
// Four slots stand at -360, -120, 120 and 360. At 200 wide they reach 460 on either side of a
// panel 500 wide to each side.
constexpr float kStickerSlotStepPx = 240.0f;
constexpr float kStickerSlotAlpha = 0.25f;
constexpr Vector2 kStickerPictureSize{160.0f, 160.0f};
constexpr float kStickerLockAlpha = 0.6f;
constexpr Vector2 kPadlockSize{110.0f, 110.0f};
constexpr Vector2 kUnlockedPos{70.0f, 70.0f}, kUnlockedSize{40.0f, 40.0f};
constexpr float kDoneStickerX = 380.0f;

// Fixes the index of each picture in the controller's iconEggs, so reordering it moves every icon.
// It is also the list from which the decorative egg templates are defined: the machine asks for
// these eight themes by name, and a theme dropped here would leave its request without a template.
constexpr EggType kIconOrder[] = {EggType::SuperHero, EggType::Dinosaurs, EggType::Princess,
                                  EggType::Trans,     EggType::Zoos,      EggType::Halloween,
                                  EggType::Dragon,    EggType::Monster};

// Turns a layer number into the single-bit mask that the ray and camera filters take: layer 3
// gives 8. The layer must lie from 0 to 31, since a shift by the full width or more is undefined.
std::uint32_t maskOf(int layer) {
  return 1u << layer;
}

Ref<engine::Transform> refOf(SceneObject& o) {
  return Ref<engine::Transform>(o.transform());
}

engine::Ref<engine::Sprite> sprite(const std::string& path) {
  return engine::Sprite::load(path);
}

// The clips get no animated curves, just a name, a length and a mode that plays them once. They
// give the machine's animator the two states and their timing; the names are the keys by which a
// state is found, so they must match what the machine's script plays.
std::shared_ptr<engine::AnimatorController> gachaController() {
  std::vector<std::shared_ptr<engine::AnimationClip>> clips;
  for (const char* state : {"Close", "Open"}) {
    auto clip = std::make_shared<engine::AnimationClip>(state, kGachaClipSeconds);
    clip->wrapMode = engine::WrapMode::Once;
    clips.push_back(clip);
  }
  return std::make_shared<engine::AnimatorController>("GachaMachine", std::move(clips), "Close");
}

// A white pixel, for the fade overlay's sprite.
engine::Ref<engine::Sprite> whiteSprite() {
  // One white texel is enough because the renderer's colour supplies the tint and the opacity. The
  // rectangle covers that texel and the pivot is in its middle, so the overlay scales evenly about
  // its own position.
  auto texture = engine::Texture2D::create(1, 1);
  texture->setPixel(0, 0, Color::white());
  texture->apply();
  return engine::Sprite::create(texture, {0.0f, 0.0f, 1.0f, 1.0f}, {0.5f, 0.5f}, 1.0f);
}

// The machine: a round base with a coin slot and a handle, a collar under the dome.
engine::MeshData gachaBody() {
  using namespace engine::shapes;
  // Merges the parts into one mesh so that the machine needs a single material. The last four
  // numbers of each append choose the region of the picture the part is painted from: the base
  // uses the left half, while the collar, the shaft and the handle use areas of the right half.
  // The colours of those halves come from gachaPaint.
  engine::MeshData m;
  // Builds a placement that rotates first and translates second. A part thus turns about its own
  // middle before it is moved; the other order would swing it around the machine's origin.
  const auto at = [](const Vector3& p, const Vector3& euler = Vector3(0.0f)) {
    return glm::translate(engine::Matrix4x4(1.0f), p) * glm::mat4_cast(engine::euler(euler));
  };
  m.append(cylinder(1.3f, 1.6f, 32), at({0.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 0.5f, 1.0f});
  // The height follows from the parts being centred on their own origins: half the base (0.8) plus
  // half the collar (0.15) gives 0.95, so the collar rests on the base's top.
  m.append(cylinder(1.15f, 0.3f, 32), at({0.0f, 0.95f, 0.0f}), {0.5f, 0.5f, 0.5f, 0.5f});
  // The quarter turn about x lays the upright cylinder along z, so the shaft sticks out of the
  // machine's front towards the viewer.
  m.append(cylinder(0.12f, 0.5f, 12), at({0.55f, 0.2f, -1.45f}, {90.0f, 0.0f, 0.0f}),
           {0.5f, 0.0f, 0.25f, 0.5f});
  m.append(box({0.9f, 0.18f, 0.18f}), at({0.55f, 0.2f, -1.7f}), {0.75f, 0.0f, 0.25f, 0.5f});
  return m;
}

// Red below, gold above: the picture halves the body's parts fall in.
engine::Ref<engine::Material> gachaPaint() {
  // The first colour fills the whole picture and the next call paints over its right half. The
  // split at 0.5 has to agree with the regions used in gachaBody.
  looks::Canvas picture(4, 4, {0.88f, 0.25f, 0.3f, 1.0f});
  picture.fill({0.5f, 0.0f, 0.5f, 1.0f}, {1.0f, 0.8f, 0.25f, 1.0f});
  auto m = build::material(Color::white());
  m->setMainTexture(picture.texture());
  return m;
}

SceneObject& buildDecorativeEgg(SceneObject* parent, EggType theme) {
  auto& egg = SceneObject::create("GachaEgg_" + std::string(engine::enumName(theme)), parent);
  auto mat = build::material(Color::white());
  mat->setMainTexture(looks::eggPattern(theme));
  looks::shape(egg, engine::shapes::egg(0.3f, 0.38f, 16, 10), mat, "GachaEgg");
  egg.addComponent<engine::SphereCollider>().radius = 0.18f;
  egg.addComponent<engine::Rigidbody>();
  return egg;
}

// Both renderers start without a sprite: a slot is an empty frame until its pictures are assigned.
// The two child names are part of what users of the template can rely on.
SceneObject& buildShelfSlot(SceneObject* parent) {
  auto& slot = SceneObject::create("ShelvesSlot", parent);
  node("Silhouette", slot).addComponent<engine::SpriteRenderer>();
  node("Done", slot).addComponent<engine::SpriteRenderer>();
  return slot;
}

// A child rect of `size` at `anchoredPosition` from its parent's centre.
SceneObject& place(const char* name, SceneObject& parent, Vector2 anchoredPosition, Vector2 size) {
  return engine::build::at(engine::build::child(name, parent, size), anchoredPosition);
}

// Anchors a rect to the screen's bottom (top) edge: `x` from the middle, `edge` from it.
SceneObject& onBottom(SceneObject& o, float x, float edge) {
  // Replaces the position the rect was created with, which is why callers pass an empty position
  // to place or playButton first.
  engine::build::anchor(o, {0.5f, 0.0f}, {x, edge});
  return o;
}
SceneObject& onTop(SceneObject& o, float x, float edge) {
  // The distance is negated because y grows upwards. Callers give a positive distance into the
  // screen for both edges.
  engine::build::anchor(o, {0.5f, 1.0f}, {x, -edge});
  return o;
}

// Everything the builders share while they fill the controller.
struct Ctx {
  // Ctx lives on the stack of buildCollection and holds plain references. Callbacks that outlive
  // the build must not capture it; they copy a Ref to the controller instead.
  SceneObject& root;
  Ref<engine::Camera> camera;
  DragPartController& play;
  // Gathers gaps during the build; checkRequired adds to it and runs the final check.
  build::Required required;
  Ref<engine::Transform> heroParent;  // the shell's, when it has one
  Ref<engine::Camera> uiCamera;       // the shell's; none: an overlay canvas
};

// Creates the fixed places the camera can move to. They are empty nodes that carry a position and
// a direction, not cameras, so the one touch camera can be sent to any of them.
void buildCameraPoints(Ctx& c) {
  auto& list = node("CamPosList", c.root);
  auto& p = c.play;
  p.camPosListTransform = refOf(list);
  auto view = [&list](const char* name, const View& v) {
    return refOf(build::viewpoint(name, list, v.from, v.lookAt));
  };
  p.camGachaMachinePos = view("CamGacha", kGachaView);
  p.camEggPos = view("CamEgg", kEggView);
  p.camOpenEggPos = view("CamOpenEgg", {kOpenEggViewFrom, kOpenEggPos});
  p.camMergePos = view("CamMerge", kMergeView);
  p.camStickerPos = view("CamSticker", kStickerView);
  p.camDoneStickerPos = view("CamDoneSticker", kDoneStickerView);
  // Works out to (-30, 6.5, 10). The camera stands 41 units in front at z = -31 at the same
  // height, so it looks at the shelves level and they aren't foreshortened.
  const Vector3 shelfCentre =
      kShelvesPos + Vector3(0.0f, kShelfMiddleUnits - kShelfViewDropUnits, 0.0f);
  p.camViewShelves = refOf(
      build::viewpoint("CamShelves", list,
                       shelfCentre + Vector3(0.0f, 0.0f, -kShelfViewDistanceUnits), shelfCentre));
  // The point is a child of the focus node, so placing and turning the node also carries the spot
  // 6 units in front of the hero where the camera should be.
  auto& focus = node("CamFocusHeroPos", list);
  p.camFocusHeroPos = refOf(focus);
  p.camFocusHeroPoint = refOf(node("CamFocusHeroPoint", focus, kFocusHeroPoint));
}

void buildGround(Ctx& c) {
  auto& ground = node("Ground", c.root, kGroundPos);
  // The part and egg drags look for the ground by this layer. On another layer their rays would
  // pass through and the dragged object would have no point to follow.
  ground.layer = build::kGroundLayer;
  ground.addComponent<engine::BoxCollider>().size = kGroundSize;
  looks::shape(ground, engine::shapes::box(kGroundSize), build::material(kGroundColor), "Ground");
  auto& sun = node("Sun", c.root);
  // A directional light has no meaningful position; the rotation alone turns its forward axis
  // along the sun's direction.
  sun.transform().setRotation(engine::lookRotation(kSunDirection));
  sun.addComponent<engine::Light>().intensity = kSunIntensity;
}

// Assembles the machine: body, script, animator, the glass with its colliders, the egg on show and
// the template names for the tumbling eggs. The script gets its references here, so a renamed or
// dropped child has to be followed up in these assignments.
void buildGachaMachine(Ctx& c) {
  auto& machine = node("GachaMachine", c.root, kGachaPos);
  looks::shape(machine, gachaBody(), gachaPaint(), "GachaMachine");
  auto& gacha = machine.addComponent<GachaMachineScript>();
  auto& animator = machine.addComponent<engine::Animator>();
  animator.controller = gachaController();
  gacha.gachaMachineAnim = Ref<engine::Animator>(animator);
  gacha.force = kGachaForce;
  gacha.eggSpawnPos = refOf(node("EggSpawnPos", machine, kGachaMouthLocal));
  // A bare hidden node without a button component: it fills the script's field, and nothing can be
  // pressed on it.
  gacha.buttonBuyEgg = Ref<SceneObject>(build::hidden(node("ButtonBuyEgg", machine)));
  auto& glass = node("EggIdle", machine, kGachaGlassLocal);
  // The glass: five walls and a lid hold the tumbling eggs.
  const float h = kGachaGlassHalfUnits;
  // One offset for each face of a cube, centred on the glass node. Each has exactly one coordinate
  // other than zero, and the loop below relies on that to find the wall's thin side.
  const Vector3 walls[] = {{0, -h, 0}, {0, h, 0}, {-h, 0, 0}, {h, 0, 0}, {0, 0, -h}, {0, 0, h}};
  for (const Vector3& at : walls) {
    auto& wall = node("Glass", glass, at);
    // The axis on which the wall is offset becomes the thin one: (-1, 0, 0) gives a size of (0.1,
    // 2, 2). The walls are centred on the faces, so 1.9 units stay free inside. Comparing floats
    // with zero is exact here because the zeros are literals.
    const Vector3 size = at.x != 0   ? Vector3(0.1f, 2 * h, 2 * h)
                         : at.y != 0 ? Vector3(2 * h, 0.1f, 2 * h)
                                     : Vector3(2 * h, 2 * h, 0.1f);
    wall.addComponent<engine::BoxCollider>().size = size;
  }
  // The dome the eggs tumble in: clear glass over them.
  looks::shape(glass, engine::shapes::sphere(1.25f * h, 28, 14), build::material(kDomeGlass),
               "GachaDome");
  gacha.eggIdle = Ref<SceneObject>(glass);
  auto& decoration = node("EggGacha", machine, kShowEggLocal);
  {
    auto mat = build::material(Color::white());
    mat->setMainTexture(looks::eggPattern(EggType::Princess));
    looks::shape(decoration, engine::shapes::egg(0.45f, 0.58f), mat, "EggGacha");
  }
  gacha.eggGacha = Ref<SceneObject>(decoration);
  // Yields a template by name, not an object. The name must be spelled as in
  // defineCollectionTemplates, which builds it from the same prefix and enum name.
  auto decorative = [](EggType t) {
    return engine::Template{"GachaEgg_" + std::string(engine::enumName(t))};
  };
  gacha.eggSuperHero = decorative(EggType::SuperHero);
  gacha.eggDinosaurs = decorative(EggType::Dinosaurs);
  gacha.eggPrincess = decorative(EggType::Princess);
  gacha.eggTrans = decorative(EggType::Trans);
  gacha.eggZoos = decorative(EggType::Zoos);
  gacha.eggHalloween = decorative(EggType::Halloween);
  gacha.eggDragon = decorative(EggType::Dragon);
  gacha.eggMonster = decorative(EggType::Monster);
  // The scene's unlock order: the remote "order_egg" replaces it.
  gacha.unlockOrderEggType = {EggType::Zoos,      EggType::Dinosaurs, EggType::Princess,
                              EggType::SuperHero, EggType::Trans,     EggType::Dragon,
                              EggType::Halloween, EggType::Monster};
  c.play.gachaMachineScript = Ref<GachaMachineScript>(gacha);
  c.play.gachaMachineTransform = refOf(machine);
  // The machine starts inactive with all its children, so neither its dome nor its colliders are
  // in play until it is switched on through the controller's reference.
  machine.setActive(false);
}

// Builds the tray twice from one set of numbers: as colliders that hold the eggs and as a mesh
// that is seen. Around it go the markers for choosing an egg, which hang from the root so that
// they don't vanish with the tray.
void buildTray(Ctx& c) {
  auto& p = c.play;
  auto& tray = node("BoxChooseEgg", c.root);
  for (std::size_t i = 0; i < std::size(kTrayWallSizes); ++i)
    node("Wall", tray, kTrayWallPositions[i]).addComponent<engine::BoxCollider>().size =
        kTrayWallSizes[i];
  {
    // The tray drawn where its walls stand, with a floor; the front wall (towards the
    // choice camera) drawn as a low lip, so the eggs behind it show.
    engine::MeshData walls;
    // Each wall takes one fifth of the picture's width, starting at 0, 0.2, 0.4 and 0.6, and the
    // floor takes the last fifth. A fifth wall would run into the floor's strip.
    for (std::size_t i = 0; i < std::size(kTrayWallSizes); ++i) {
      Vector3 size = kTrayWallSizes[i], at = kTrayWallPositions[i];
      // Shortens the copy, not the constant, so the collider is unaffected. Height and middle
      // change together: 0.3 high with its middle at 0.15 keeps the lip standing on y = 0.
      if (i == 0) size.y = kTrayLipUnits, at.y = kTrayLipUnits / 2.0f;
      walls.append(engine::shapes::box(size), glm::translate(engine::Matrix4x4(1.0f), at),
                   {static_cast<float>(i) / 5.0f, 0.0f, 0.2f, 1.0f});
    }
    walls.append(engine::shapes::box(kTrayFloorSize),
                 glm::translate(engine::Matrix4x4(1.0f), kTrayFloorPos), {0.8f, 0.0f, 0.2f, 1.0f});
    looks::shape(tray, walls, build::material(kTrayColor), "Tray");
  }
  p.boxChooseEgg = Ref<SceneObject>(tray);
  // A child of the root, not of the tray: eggs placed under it stay active when the tray is
  // switched off.
  auto& eggs = node("EggSpawnParent", c.root, kEggSpawnParentPos);
  p.eggSpawnParent = refOf(eggs);
  // The order counts: first the corner with the lowest x and highest z, then the opposite one. The
  // tray node itself stays at the root's origin, so these local places are also the intended world
  // places.
  p.eggUnchoosePoints = {refOf(node("TrayCorner0", tray, kTrayCorner0)),
                         refOf(node("TrayCorner1", tray, kTrayCorner1))};
  auto& choose = node("EggChoosePos", c.root, kChoosePos);
  p.eggChoosePos = refOf(choose);
  auto& circle =
      node("CircleEggChoose", c.root, kChoosePos - Vector3(0.0f, kRingUnderEggUnits, 0.0f));
  looks::shape(
      circle,
      engine::shapes::lathe(
          {{0.78f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.04f}, {0.78f, 0.04f}, {0.78f, 0.0f}}, 48, false),
      build::material(kRingColor), "Ring");
  p.circleEggChoose = Ref<SceneObject>(build::hidden(circle));
  p.eggUnchoosePoint = refOf(node("EggUnchoosePoint", c.root, kUnchoosePos));
  tray.setActive(false);
}

// Sets up the middle of the play area: where the egg opens, where the parts appear and are held,
// where they merge, and the backdrop and overlay shown behind and in front of the hero.
void buildOpeningAndAssembly(Ctx& c) {
  auto& p = c.play;
  p.eggOpenPoint = refOf(node("EggOpenPoint", c.root, kOpenEggPos));
  // The same place as the opening point, so the parts come out of the egg where it stood.
  p.spawnPartPoint = refOf(node("SpawnPartPoint", c.root, kOpenEggPos));
  // The hero stands in the level shell's holding place, which the end of a pass clears.
  p.characterParentTransform =
      c.heroParent ? c.heroParent : refOf(node("CharacterPos", c.root, kHeroPos));
  p.partListDragTransform = refOf(node("PartListDrag", c.root));
  auto& merge =
      build::area("PartMergePos", c.root, kMergeAreaPos, kMergeAreaSize, build::kMergeLayer);
  {
    engine::MeshData pad;  // an oval pad under the hero
    // A cylinder of radius 0.5 is one unit across, so scaling by the area's size makes the oval
    // 3.0 by 1.6 and it matches the merge area it marks.
    pad.append(engine::shapes::cylinder(0.5f, 0.02f, 40),
               glm::scale(engine::Matrix4x4(1.0f), {kMergeAreaSize.x, 1.0f, kMergeAreaSize.z}));
    looks::shape(merge, pad, build::material(kMergePadColor), "MergePad");
  }
  // Hiding the area takes both its drawn pad and its collider out of play until the controller
  // shows it.
  p.partMergePos = refOf(build::hidden(merge));
  // The approach area stays up whatever the merge marker does.
  build::area("ApproachArea", c.root, kApproachAreaPos, kApproachAreaSize, build::kApproachLayer);
  auto& backdrop = node("BG_MergeHero", c.root, kMergeBackdropPos);
  build::box(backdrop, kMergeBackdropSize, build::material(kMergeBackdropColor));
  p.bg_MergeHero = Ref<SceneObject>(build::hidden(backdrop));
  auto& fade =
      build::viewpoint("BG_MergeHeroFade", c.root, kMergeFadeView.from, kMergeFadeView.lookAt);
  fade.transform().localScale = Vector3(kMergeFadeScale);
  auto& fadeSprite = fade.addComponent<engine::SpriteRenderer>();
  fadeSprite.sprite = whiteSprite();
  // Starts fully transparent: activating the overlay shows nothing by itself, and its alpha has to
  // be raised to fade the scene.
  fadeSprite.color = Color::white().withAlpha(0.0f);
  p.bg_MergeHeroFade = Ref<SceneObject>(build::hidden(fade));
}

// Sets up a second camera that photographs the hero into a texture. It sits on a hidden object, so
// it costs no rendering until that object is activated.
void buildSnapshotCamera(Ctx& c) {
  auto& shot = build::viewpoint("CameraShotHero", c.root, kSnapshotView.from, kSnapshotView.lookAt);
  auto& camera = shot.addComponent<engine::Camera>();
  camera.fieldOfView = kSnapshotFovDeg;
  // Limits the picture to the layer the parts are on, which keeps the ground, the pad and the
  // backdrop out of it. Anything meant to appear in the snapshot must be on this layer.
  camera.cullingMask = static_cast<int>(maskOf(build::kPartLayer));
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  // Alpha is zero as well, so the texture stays transparent around the hero and can be laid over
  // other pictures.
  camera.backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
  camera.targetTexture = engine::RenderTexture::create(kSnapshotSidePx, kSnapshotSidePx);
  c.play.cameraShotHero = Ref<SceneObject>(build::hidden(shot));
  // The camera and the controller share one texture: what the camera renders is what the
  // controller's field shows.
  c.play.renderTextureShotHero = camera.targetTexture;
}

// Fills in the shelves script, draws the wood and then has the script spawn its slots. The drawn
// wood takes its measures from the same spacing constants as the slots, so both change together.
void buildShelves(Ctx& c) {
  auto& holder = node("Shelves", c.root, kShelvesPos);
  auto& shelves = holder.addComponent<ShelvesSlotScript>();
  shelves.slotShelvesModel = engine::Template{"ShelvesSlot"};
  shelves.shelvesSlotTransform = refOf(holder);
  shelves.dragPartController = Ref<DragPartController>(c.play);
  shelves.slotInRow = kShelfSlotsInRow;
  shelves.pivotLeft = -kShelfPivotUnits;
  shelves.pivotRight = kShelfPivotUnits;
  shelves.horizontalSpacing = kShelfSlotSpacingUnits;
  shelves.verticalSpacing = kShelfLevelSpacingUnits;
  {
    // A board under each level, an upright at each end.
    engine::MeshData wood;
    // Counts the drawn boards and isn't derived from the number of slots. A catalogue that needs
    // more levels needs this raised as well.
    constexpr int kLevels = 6;
    // 1.2 + 2.4 * 4 = 10.8, so the boards are 21.6 wide. The uprights are 0.3 thick and centred at
    // 10.95, which puts their inner faces flush with the boards' ends.
    const float half = kShelfPivotUnits + kShelfSlotSpacingUnits * kShelfSlotsInRow;
    // Boards lie one level spacing apart, 1.1 below the level's own height: level 2 has its board
    // at 5.2 - 1.1 = 4.1. Six boards and two uprights share the picture as eight equal strips,
    // which is where kLevels + 2 comes from.
    for (int level = 0; level < kLevels; ++level)
      wood.append(
          engine::shapes::box({2.0f * half, 0.18f, 1.6f}),
          glm::translate(engine::Matrix4x4(1.0f),
                         {0.0f, kShelfLevelSpacingUnits * static_cast<float>(level) - 1.1f, 0.3f}),
          {static_cast<float>(level) / (kLevels + 2), 0.0f, 1.0f / (kLevels + 2), 1.0f});
    // 2.6 * 6 = 15.6. With the shift of -1.2 the uprights run from -1.2 to 14.4, past the top
    // board at 11.9.
    const float tall = kShelfLevelSpacingUnits * kLevels;
    for (int side = 0; side < 2; ++side)
      wood.append(
          engine::shapes::box({0.3f, tall, 1.6f}),
          glm::translate(engine::Matrix4x4(1.0f),
                         {side ? half + 0.15f : -half - 0.15f, tall * 0.5f - 1.2f, 0.3f}),
          {static_cast<float>(kLevels + side) / (kLevels + 2), 0.0f, 1.0f / (kLevels + 2), 1.0f});
    looks::shape(holder, wood, build::material(kShelfWood), "Shelves");
  }
  c.play.shelvesSlotScript = Ref<ShelvesSlotScript>(shelves);
  // Has to stay after the field assignments above, and needs the "ShelvesSlot" template and the
  // controller's catalogue, which buildCollection provides before any builder runs.
  shelves.spawnShelvesSlot();  // one slot per hero template, laid out in rows
}

// The sticker being dragged: a small world-space picture in front of the camera.
void buildStickerDrag(Ctx& c) {
  auto& holder = build::hidden(node("StickerDragPos", c.root));
  // Created with a RectTransform from the start, because a canvas and an image are sized by a rect
  // and not by a plain transform.
  auto& picture = SceneObject::createWith<engine::RectTransform>("StickerDragIcon", &holder);
  auto& canvas = picture.addComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::WorldSpace;
  canvas.worldCamera = c.camera;
  engine::build::rect(picture).setSizeDelta(kStickerDragPx);
  picture.transform().localScale = Vector3(kStickerDragScale);
  auto& icon = engine::build::image(picture, Color::white());
  // The picture travels under the finger; if it took raycasts it would block the controls beneath
  // it during the drag.
  icon.raycastTarget = false;
  c.play.stickerDragPos = refOf(holder);
  c.play.stickerDragIcon = Ref<engine::Image>(icon);
  c.play.stickerDragPointHit = refOf(node("StickerDragPointHit", holder));
}

// Creates the three drag controllers on one object and gives them the same touch camera. Each
// finds its targets by layer mask, so the layers set on the parts, eggs, areas and ground
// elsewhere have to agree with the masks here.
void buildDragControllers(Ctx& c) {
  auto& o = node("DragControllers", c.root);
  auto& parts = o.addComponent<Joystick_DragPart>();
  parts.cameraTouch = c.camera;
  parts.speedMove = kPartSpeedMove;
  parts.layerMaskDrag = maskOf(build::kPartLayer);
  // The wider approach area and the merge area have separate layers, so that a ray can test for
  // nearness and for the merge itself independently.
  parts.layerMaskInsideArea = maskOf(build::kApproachLayer);
  parts.layerMaskAreaMerge = maskOf(build::kMergeLayer);
  parts.layerMaskGround = maskOf(build::kGroundLayer);
  auto& eggs = o.addComponent<Joystick_EggChoose>();
  eggs.cameraTouch = c.camera;
  eggs.layerMaskDrag = maskOf(build::kEggLayer);
  eggs.layerMaskGround = maskOf(build::kGroundLayer);
  eggs.borderDragEgg_Z = refOf(node("BorderDragEgg_Z", c.root, {20.0f, 0.0f, kBorderDragZ}));
  auto& paint = node("StickerPaint", o);
  // One painter serves both the hit tracker and the sticker joystick. Giving them separate
  // painters would split the preview from the sticker that gets placed.
  auto& painter = paint.addComponent<engine::DecalPainter>();
  painter.scale = kStickerDecalScale;
  auto& hit = paint.addComponent<HitPointSticker>();
  hit.decalPainter = Ref<engine::DecalPainter>(painter);
  hit.layers = maskOf(build::kPartLayer);
  hit.preview = true;
  // Uses the same camera as the joystick, so the point hit on the hero agrees with the finger's
  // place on the screen.
  hit.cameraHit = c.camera;
  auto& stickers = o.addComponent<Joystick_Sticker>();
  stickers.cameraTouch = c.camera;
  stickers.hitPointSticker = Ref<HitPointSticker>(hit);
  stickers.decalPainter = Ref<engine::DecalPainter>(painter);
  c.play.joystick_DragPart = Ref<Joystick_DragPart>(parts);
  c.play.joystick_EggChoose = Ref<Joystick_EggChoose>(eggs);
  c.play.joystick_Sticker = Ref<Joystick_Sticker>(stickers);
}

// A button that runs one operation of the play controller.
template <class F>
SceneObject& playButton(Ctx& c, const char* name, SceneObject& parent, Vector2 at, Vector2 size,
                        const char* text, F operation) {
  auto& o = place(name, parent, at, size);
  // The callback keeps a Ref by value, since it outlives both this call and the Ctx. A press after
  // the controller is gone finds null and does nothing.
  Ref<DragPartController> play(c.play);
  engine::build::button(
      o, kButtonColor,
      [play, operation] {
        if (DragPartController* p = play.get()) operation(*p);
      },
      text);
  return o;
}

Ref<engine::Text> textOf(SceneObject& button) {
  // Relies on the caption being the button's first child, so nothing may be inserted before it.
  // The button must have been built with a caption: the child is dereferenced without a check.
  return Ref<engine::Text>(button.transform().child(0)->gameObject().getComponent<engine::Text>());
}

// A box of `size` in the middle of `parent`, in the panel colour, that starts hidden: the
// collection's offers and its unlock progress, with no shade behind them.
SceneObject& hiddenBox(const char* name, SceneObject& parent, Vector2 size) {
  auto& o = place(name, parent, {0.0f, 0.0f}, size);
  engine::build::image(o, kPanelColor);
  return build::hidden(o);
}

// Builds the controls of the home view and of the egg choice. Each is hidden by itself, as they
// share the bottom row (Play and Choose have the same place) and the controller shows those that
// fit the current step.
void buildHomeAndChoice(Ctx& c, SceneObject& ui) {
  auto& p = c.play;
  p.buttonGoGachaBox =
      Ref<SceneObject>(build::hidden(onBottom(playButton(c, "ButtonGoGachaBox", ui, {}, kBigButton,
                                                         "Play", [](auto& d) { d.goGachaBox(); }),
                                              0, kAboveNativeAd)));
  auto& hint =
      onBottom(place("HintHandFirstGacha", ui, {}, kHintSize), kHintX, kAboveNativeAd + kHintLift);
  auto& hand = engine::build::image(hint, Color::white());
  hand.sprite = engine::Sprite::load("sprites/ui/Hand");
  hand.raycastTarget = false;
  p.hintHandFirstGacha = Ref<SceneObject>(build::hidden(hint));
  p.buttonChooseEgg =
      Ref<SceneObject>(build::hidden(onBottom(playButton(c, "ButtonChooseEgg", ui, {}, kBigButton,
                                                         "Choose", [](auto& d) { d.chooseEgg(); }),
                                              0, kAboveNativeAd)));
  auto& prompt = onTop(place("TextChooseEgg", ui, {}, kPromptSize), 0, kUnderProgress);
  engine::build::label(prompt, "Drag an egg into the circle", kPromptFontPx);
  // Rimmed in dark: it stands over the sky, the grass and the machine's glass.
  auto& rim = prompt.addComponent<engine::Outline>();
  rim.effectColor = kPromptRim;
  rim.effectDistance = kPromptRimOffset;
  p.textChooseEgg = Ref<SceneObject>(build::hidden(prompt));
  auto& rate = place("EggRateEpicPos", ui, kEpicRatePos, kEpicRateSize);
  engine::build::image(rate, kPanelColor).raycastTarget = false;
  // Empty at the start; the reference is kept so that the chance can be written in at run time.
  p.eggRateEpicText = Ref<engine::Text>(
      engine::build::label(engine::build::child("Text", rate, kEpicRateSize), "", kEpicRateFontPx));
  p.eggRateEpicPos = Ref<SceneObject>(build::hidden(rate));
  p.sellEggPos = Ref<SceneObject>(build::hidden(onBottom(
      playButton(c, "SellEggPos", ui, {}, kSmallButton, "Sell", [](auto& d) { d.sellEgg(); }),
      kSellX, kAboveNativeAd)));
  p.buttonGetNewEggIngame = Ref<SceneObject>(
      build::hidden(onBottom(playButton(c, "ButtonGetNewEggIngame", ui, {}, kSmallButton, "More",
                                        [](auto& d) { d.openGetNewEgg(); }),
                             kMoreX, kAboveNativeAd)));
  auto& progress = onTop(place("ProcessPos", ui, {}, kProgressSize), 0, kUnderTopBar);
  for (int i = 0; i < kProgressDots; ++i) {
    // Centres the row: with five dots the middle index is 2, so dot 0 lands at -240, dot 2 at 0
    // and dot 4 at 240.
    const Vector2 at{kDotStepPx * (static_cast<float>(i) - (kProgressDots - 1) / 2.0f), 0.0f};
    // Stacks three dots, one for each state, at every step and files them in three lists. The same
    // index in each list therefore means the same step, and changing a step's state is a matter of
    // which of its three dots is active.
    for (auto [list, color] :
         {std::pair{&p.dotNexts, kDotNext}, std::pair{&p.dotCurrents, kDotCurrent},
          std::pair{&p.dotDone, kDotDone}}) {
      auto& dot = place("Dot", progress, at, kDotSize);
      engine::build::image(dot, color).raycastTarget = false;
      list->emplace_back(dot);
    }
  }
  p.processPos = Ref<SceneObject>(build::hidden(progress));
}

// Builds the panel that offers three eggs. Get and the close button are visible whenever the panel
// is; Reroll, its grey twin and Claim are hidden one by one, as they belong to the stage after the
// eggs are revealed.
void buildGetNewEgg(Ctx& c, SceneObject& ui) {
  auto& p = c.play;
  auto& offer = hiddenBox("GetNewEggPanel", ui, kOfferSize);
  for (int i = 0; i < kOfferEggs; ++i) {
    const Vector2 at{kOfferEggStepPx * (static_cast<float>(i) - (kOfferEggs - 1) / 2.0f),
                     kOfferEggY};
    // The children are created in the order Unused, Icon, Cover, Reveal, Badge, which gives them
    // the indices 0 to 4 and also decides what is drawn over what. The controller gets just the
    // element's transform and has to reach the parts through it, so keep the names and the order.
    auto& e = place("EggElement", offer, at, kOfferEggSize);
    node("Unused", e);
    engine::build::image(place("Icon", e, {0, 0}, kOfferIconSize), Color::white()).raycastTarget =
        false;
    engine::build::image(place("Cover", e, {0, 0}, kOfferCoverSize), kOfferCover).raycastTarget =
        false;
    engine::build::image(build::hidden(place("Reveal", e, {0, 0}, kOfferEggSize)),
                         Color::white().withAlpha(kOfferRevealAlpha))
        .raycastTarget = false;
    engine::build::image(build::hidden(place("Badge", e, kOfferBadgePos, kOfferBadgeSize)),
                         kDotCurrent)
        .raycastTarget = false;
    p.eggElements.push_back(refOf(e));
  }
  auto& buy = playButton(c, "ButtonGetNewEgg", offer, {0, kOfferButtonsY}, kBigButton, "Get",
                         [](auto& d) { d.buyNewEgg(); });
  const Vector2 left{-kOfferButtonPairX, kOfferButtonsY}, right{kOfferButtonPairX, kOfferButtonsY};
  auto& reroll = playButton(c, "ButtonRerollNewEgg", offer, left, kBigButton, "Reroll",
                            [](auto& d) { d.rerollNewEgg(); });
  // Shares the place of the real reroll button and has an empty operation, so a press does
  // nothing. Exactly one of the two should be shown at a time.
  auto& gray =
      playButton(c, "ButtonRerollNewEggGray", offer, left, kBigButton, "Reroll", [](auto&) {});
  gray.getComponent<engine::Image>()->color = kDotNext;
  auto& claim = playButton(c, "ButtonClaimNewEgg", offer, right, kBigButton, "Claim",
                           [](auto& d) { d.claimNewEgg(); });
  auto& close = playButton(c, "ButtonCloseGetNewEgg", offer, kOfferClosePos, kCloseSize, "X",
                           [](auto& d) { d.closeGetNewEgg(); });
  p.getNewEggPanel = Ref<SceneObject>(offer);
  p.buttonGetNewEgg = Ref<SceneObject>(buy);
  p.buttonRerollNewEgg = Ref<SceneObject>(build::hidden(reroll));
  p.buttonRerollNewEggGray = Ref<SceneObject>(build::hidden(gray));
  p.buttonClaimNewEgg = Ref<SceneObject>(build::hidden(claim));
  p.buttonCloseGetNewEgg = Ref<SceneObject>(close);
  // These captions are kept because they are rewritten with the current cost; the words given to
  // the buttons are placeholders until then.
  p.costGetNewEggText = textOf(buy);
  p.costRerollNewEggText = textOf(reroll);
  p.costRerollNewEggGrayText = textOf(gray);
}

// The two buttons aren't stored in the controller: they show and hide with the panel, and their
// callbacks are their one link to it. The picture is left without a sprite until an offer is made.
void buildEpicOffer(Ctx& c, SceneObject& ui) {
  auto& p = c.play;
  auto& offer = hiddenBox("EpicHeroOfferPanel", ui, kPopupSize);
  auto& icon =
      engine::build::image(place("Icon", offer, kPopupPicturePos, kEpicIconSize), Color::white());
  icon.raycastTarget = false;
  playButton(c, "ButtonRewardEpic", offer, kEpicWatchPos, kBigButton, "Watch",
             [](auto& d) { d.rewardEpicHeroOffer(); });
  playButton(c, "ButtonCloseEpic", offer, kEpicClosePos, kCloseSize, "X",
             [](auto& d) { d.cancleEpicHeroOffer(); });
  p.epicHeroOfferPanel = Ref<SceneObject>(offer);
  p.epicHeroOfferIcon = Ref<engine::Image>(icon);
}

// Builds what appears around the end of a pass: the opening backdrop, the praise, the duplicate
// note and the choice between removing and shelving the hero.
void buildFinishPanels(Ctx& c, SceneObject& ui) {
  auto& p = c.play;
  auto& backdrop = place("BG_OpenEgg", ui, {0, 0}, {});
  // Stretching makes the rect follow its parent, so the empty size passed above doesn't matter.
  // The backdrop ignores raycasts, so touches still reach what lies behind it.
  engine::build::stretch(backdrop);
  engine::build::image(backdrop, kOpeningBackdrop).raycastTarget = false;
  p.bg_OpenEgg = Ref<SceneObject>(build::hidden(backdrop));
  auto& praise = onTop(place("TextDoneMergePos", ui, {}, kPraiseSize), 0, kUnderProgress);
  // The captions lie on top of one another in the same box and are active inside the hidden
  // parent, so one has to be picked and the others switched off before the parent is shown.
  for (const char* text : kPraise) {
    auto& caption = engine::build::child(text, praise, kPraiseSize);
    engine::build::label(caption, text, kPraiseFontPx);
    p.textDoneMerges.emplace_back(caption);
  }
  p.textDoneMergePos = Ref<SceneObject>(build::hidden(praise));
  auto& duplicate = place("DuplicateHeroPos", ui, kDuplicatePos, kDuplicateSize);
  p.duplicateHeroText = Ref<engine::Text>(engine::build::label(
      engine::build::child("Text", duplicate, kDuplicateSize), "", kDuplicateFontPx));
  p.duplicateHeroPos = Ref<SceneObject>(build::hidden(duplicate));
  auto& after = place("AfterDoneStickerPanel", ui, {0, 0}, {});
  engine::build::stretch(after);
  auto& picture = engine::build::image(
      onTop(place("TextImageAfterDone", after, {}, kAfterDoneTitleSize), 0, kUnderProgress),
      Color::white());
  picture.raycastTarget = false;
  p.textImageAfterDone = Ref<engine::Image>(picture);
  // The picture files count from 1 while the list counts from 0: AfterDone_1 is at index 0.
  for (int i = 1; i <= kAfterDoneTitles; ++i)
    p.listTextImageAfterDone.push_back(sprite("sprites/afterdone/AfterDone_" + std::to_string(i)));
  // Hidden twice over, by its own flag and by the panel's: showing the panel alone doesn't bring
  // the button up. The same goes for the shelve button.
  p.buttonRemoveAfterDone = Ref<SceneObject>(
      build::hidden(onBottom(playButton(c, "ButtonRemoveAfterDone", after, {}, kBigButton, "Remove",
                                        [](auto& d) { d.removeHeroDone(); }),
                             -kAfterDoneButtonX, kAboveNativeAd)));
  p.buttonShelvesAfterDone = Ref<SceneObject>(
      build::hidden(onBottom(playButton(c, "ButtonShelvesAfterDone", after, {}, kBigButton,
                                        "Shelve", [](auto& d) { d.moveHeroDoneShelves(true); }),
                             kAfterDoneButtonX, kAboveNativeAd)));
  p.afterDoneStickerPanel = Ref<SceneObject>(build::hidden(after));
}

// Builds the row of sticker slots. The slots are children of the list, and the controller is told
// which one was used by its transform, so the slot's place in the list is what identifies it.
void buildStickerPanel(Ctx& c, SceneObject& ui) {
  auto& p = c.play;
  auto& stage = onBottom(place("StickerIconPanel", ui, {}, kStickerPanelSize), 0, kAboveNativeAd);
  engine::build::image(stage, kPanelColor).raycastTarget = false;
  auto& list = place("StickerIconList", stage, {0, 0}, kStickerPanelSize);
  Ref<DragPartController> play(p);
  const auto lockSprite = engine::Sprite::load("sprites/ui/Lock");
  for (int i = 0; i < kStickerSlots; ++i) {
    const Vector2 at{kStickerSlotStepPx * (static_cast<float>(i) - (kStickerSlots - 1) / 2.0f),
                     0.0f};
    auto& slot = place("StickerSlot", list, at, {kStickerSlotPx, kStickerSlotPx});
    // Left open to raycasts, unlike the pictures inside it, because this image is what lets the
    // slot receive the press.
    engine::build::image(slot, Color::white().withAlpha(kStickerSlotAlpha));
    Ref<engine::Transform> slotRef = refOf(slot);
    // A press on the slot chooses its sticker; the same press starts its drag.
    slot.addComponent<engine::EventTrigger>().add(engine::EventTriggerType::PointerDown,
                                                  [play, slotRef](engine::PointerEventData&) {
                                                    if (play && slotRef)
                                                      play->chooseSticker(slotRef.get());
                                                  });
    // Holds what is shown in the slot, in the order Picture, Lock, Unlocked. The slot itself
    // carries the trigger, so the content can be changed or hidden without losing it.
    auto& content = engine::build::child("Content", slot, {kStickerSlotPx, kStickerSlotPx});
    engine::build::image(engine::build::child("Picture", content, kStickerPictureSize),
                         Color::white())
        .raycastTarget = false;
    auto& lock = place("Lock", content, {0, 0}, {kStickerSlotPx, kStickerSlotPx});
    // Covers the full slot in front of the picture, so a locked sticker offers its unlocking. The
    // callback tests both references because either object may be gone when the press arrives.
    engine::build::button(lock, Color::black().withAlpha(kStickerLockAlpha), [play, slotRef] {
      if (play && slotRef) play->rewardUnlockSticker(slotRef.get());
    });
    auto& padlock =
        engine::build::image(place("Padlock", lock, {0, 0}, kPadlockSize), Color::white());
    padlock.sprite = lockSprite;
    padlock.raycastTarget = false;
    engine::build::image(place("Unlocked", content, kUnlockedPos, kUnlockedSize), kDotDone)
        .raycastTarget = false;
  }
  p.stickerIconPanel = refOf(build::hidden(stage));
  p.stickerIconList = refOf(list);
  // Placed at kAboveStickers, because at the height of the other buttons it would lie over the
  // sticker panel.
  p.buttonDoneSticker = Ref<SceneObject>(
      build::hidden(onBottom(playButton(c, "ButtonDoneSticker", ui, {}, kSmallButton, "Done",
                                        [](auto& d) { d.skipSticker(); }),
                             kDoneStickerX, kAboveStickers)));
}

// Shows how far the next egg is unlocked. Two icons of the same size lie exactly on one another:
// the faint one behind shows the whole shape, and the one in front is uncovered as the progress
// grows.
void buildUnlockPanel(Ctx& c, SceneObject& ui) {
  auto& p = c.play;
  auto& popup = hiddenBox("EggUnlockProcessPanel", ui, kPopupSize);
  auto& back = engine::build::image(place("IconBack", popup, kPopupPicturePos, kUnlockIconSize),
                                    Color::white().withAlpha(kUnlockIconBackAlpha));
  back.raycastTarget = false;
  auto& icon =
      engine::build::image(place("Icon", popup, kPopupPicturePos, kUnlockIconSize), Color::white());
  icon.raycastTarget = false;
  // A filled image draws just a share of itself. With the vertical method a fill amount of 0.5
  // shows half the icon's height, so progress needs one number and no change of size.
  icon.type = engine::Image::Type::Filled;
  icon.fillMethod = engine::Image::FillMethod::Vertical;
  auto& fx = place("FxUnlockEgg", popup, kPopupPicturePos, kUnlockFxSize);
  engine::build::image(fx, kDotCurrent.withAlpha(kUnlockFxAlpha)).raycastTarget = false;
  auto& percent = place("ProcessText", popup, kUnlockPercentPos, kUnlockPercentSize);
  p.processUnlockEggText =
      Ref<engine::Text>(engine::build::label(percent, "0%", kUnlockPercentFontPx));
  p.buttonCloseUnlockEgg = Ref<SceneObject>(
      build::hidden(playButton(c, "ButtonCloseUnlockEgg", popup, kUnlockOkPos, kBigButton, "OK",
                               [](auto& d) { d.closeProcessEgg(); })));
  p.eggUnlockProcessPanel = Ref<SceneObject>(popup);
  p.iconEggProcessUnlock = Ref<engine::Image>(icon);
  p.iconEggProcessUnlockBack = Ref<engine::Image>(back);
  p.fxUnlockEgg = Ref<SceneObject>(build::hidden(fx));
  // Appends in kIconOrder, so an icon's index in iconEggs is its theme's index there and not the
  // enum's value.
  for (EggType theme : kIconOrder)
    p.iconEggs.push_back(sprite("sprites/eggs/Icon_" + std::string(engine::enumName(theme))));
}

void buildCanvas(Ctx& c) {
  auto& ui = build::screenCanvas("CollectionCanvas", kCanvasSortingOrder, c.uiCamera);
  // False keeps the canvas's local values instead of recomputing them to hold its world place.
  // Under the root the interface is also removed together with the rest of the collection.
  ui.transform().setParent(&c.root.transform(), false);
  // Laid out as the shell's canvas is: the camera fit's match applies to both.
  auto& binder = ui.addComponent<AddCameraCanvas>();
  binder.isCameraUI = true;
  binder.canvas = ui.getComponent<engine::Canvas>();
  binder.canvasScaler = ui.getComponent<engine::CanvasScaler>();
  // The order of these calls is the drawing order, since later siblings are drawn over earlier
  // ones. The opening backdrop therefore lies under the controls, and the offers and the unlock
  // popup come out on top.
  buildFinishPanels(c, ui);
  buildHomeAndChoice(c, ui);
  buildStickerPanel(c, ui);
  buildGetNewEgg(c, ui);
  buildEpicOffer(c, ui);
  buildUnlockPanel(c, ui);
}

// Goes over the references the builders should have filled, after all of them have run. A new
// field that the controller can't work without needs a line here as well as its assignment in a
// builder.
void checkRequired(Ctx& c) {
  auto& p = c.play;
  auto& o = p.gameObject();
  auto& r = c.required;
// Passes the field and its spelled-out name together, so the name in a report can't drift from the
// field tested. It is undefined again after the list to keep the short name out of later code.
#define NEED(field) r.need(p.field, o, #field)
  NEED(joystick_DragPart);
  NEED(joystick_Sticker);
  NEED(joystick_EggChoose);
  NEED(partListDragTransform);
  NEED(characterParentTransform);
  NEED(gachaMachineTransform);
  NEED(camPosListTransform);
  NEED(camGachaMachinePos);
  NEED(camEggPos);
  NEED(camOpenEggPos);
  NEED(camMergePos);
  NEED(camStickerPos);
  NEED(camDoneStickerPos);
  NEED(camViewShelves);
  NEED(camFocusHeroPos);
  NEED(camFocusHeroPoint);
  NEED(buttonGoGachaBox);
  NEED(gachaMachineScript);
  NEED(boxChooseEgg);
  NEED(circleEggChoose);
  NEED(eggSpawnParent);
  NEED(eggChoosePos);
  NEED(eggUnchoosePoint);
  NEED(eggRateEpicPos);
  NEED(eggRateEpicText);
  NEED(buttonChooseEgg);
  NEED(textChooseEgg);
  NEED(getNewEggPanel);
  NEED(buttonGetNewEggIngame);
  NEED(buttonGetNewEgg);
  NEED(buttonRerollNewEgg);
  NEED(buttonRerollNewEggGray);
  NEED(buttonClaimNewEgg);
  NEED(costGetNewEggText);
  NEED(costRerollNewEggText);
  NEED(costRerollNewEggGrayText);
  NEED(buttonCloseGetNewEgg);
  NEED(epicHeroOfferPanel);
  NEED(epicHeroOfferIcon);
  NEED(eggOpenPoint);
  NEED(spawnPartPoint);
  NEED(bg_OpenEgg);
  NEED(partMergePos);
  NEED(bg_MergeHero);
  NEED(bg_MergeHeroFade);
  NEED(textDoneMergePos);
  NEED(duplicateHeroPos);
  NEED(duplicateHeroText);
  NEED(stickerIconPanel);
  NEED(stickerIconList);
  NEED(stickerDragPos);
  NEED(stickerDragPointHit);
  NEED(stickerDragIcon);
  NEED(buttonDoneSticker);
  NEED(afterDoneStickerPanel);
  NEED(buttonRemoveAfterDone);
  NEED(buttonShelvesAfterDone);
  NEED(textImageAfterDone);
  NEED(cameraShotHero);
  NEED(renderTextureShotHero);
  NEED(shelvesSlotScript);
  NEED(eggUnlockProcessPanel);
  NEED(buttonCloseUnlockEgg);
  NEED(processUnlockEggText);
  NEED(iconEggProcessUnlock);
  NEED(iconEggProcessUnlockBack);
  NEED(fxUnlockEgg);
  NEED(processPos);
  NEED(sellEggPos);
#undef NEED
  // Lists are tested through needAll, which takes the whole container, while the macro above
  // handles single references.
  r.needAll(p.eggUnchoosePoints, o, "eggUnchoosePoints");
  r.needAll(p.eggElements, o, "eggElements");
  r.needAll(p.textDoneMerges, o, "textDoneMerges");
  r.needAll(p.listTextImageAfterDone, o, "listTextImageAfterDone");
  r.needAll(p.iconEggs, o, "iconEggs");
  r.needAll(p.dotNexts, o, "dotNexts");
  r.needAll(p.dotCurrents, o, "dotCurrents");
  r.needAll(p.dotDone, o, "dotDone");
  // The catalogues are plain pointers and not Refs, so they are tested here and entered as gaps by
  // hand.
  if (!p.characterModelData) r.gap(o, "characterModelData");
  if (!p.eggModelDatas) r.gap(o, "eggModelDatas");
  // Comes after every entry, so that one run covers all the gaps, including the camera test made
  // in buildCollection.
  r.check();
}

}  // namespace

void defineCollectionTemplates(engine::Templates& templates) {
  // The loop variable is captured by value: the function runs long after the loop has ended, and a
  // reference would dangle.
  for (EggType theme : kIconOrder)
    templates.define(
        "GachaEgg_" + std::string(engine::enumName(theme)),
        [theme](SceneObject* parent) -> SceneObject& { return buildDecorativeEgg(parent, theme); });
  // Defined last on purpose of order: buildCollection takes the presence of this name as the sign
  // that the full set is registered.
  templates.define("ShelvesSlot",
                   [](SceneObject* parent) -> SceneObject& { return buildShelfSlot(parent); });
}

// Entry point: returns the controller, which is owned by its scene object, or null when a
// catalogue can't be found. The shell has to exist already, as its cameras and its place for the
// hero are used.
DragPartController* buildCollection(CoreGameplay_Controller& shell) {
  auto& resources = engine::Engine::current().service<engine::Resources>();
  auto* characters = resources.dataAsset<CharacterModelData>("CharacterModelData");
  auto* eggs = resources.dataAsset<EggModelData>("EggModelData");
  // Tested before anything is created, so a null result leaves no half-built objects in the scene.
  if (!characters || !eggs) {
    engine::console::warning("Collection: no hero or egg catalogue; the collection is not built");
    return nullptr;
  }
  auto& templates = engine::Engine::current().templates();
  // The templates belong to the engine and outlast one collection, so a second build finds them
  // and skips the definitions. One name stands for the three sets because it is the last to be
  // defined; keep it so when adding templates.
  if (!templates.has("ShelvesSlot")) {
    defineHeroTemplates(templates);
    defineEggTemplates(templates);
    defineCollectionTemplates(templates);
  }
  auto& root = SceneObject::create("Collection");
  auto& holder = node("DragPartController", root);
  auto& play = holder.addComponent<DragPartController>();
  // The catalogues are set before the builders run, because buildShelves already spawns slots that
  // go by the hero templates.
  play.characterModelData = characters;
  play.eggModelDatas = eggs;
  // Filled by position, so the values must follow the order of the members in Ctx; the empty
  // braces stand for the requirement list.
  Ctx c{root, shell.cameraIngame, play, {}, shell.characterPos, shell.cameraUI};
  c.required.need(shell.cameraIngame, shell.gameObject(), "cameraIngame (the touch camera)");
  buildCameraPoints(c);
  buildGround(c);
  buildGachaMachine(c);
  buildTray(c);
  buildOpeningAndAssembly(c);
  buildSnapshotCamera(c);
  buildShelves(c);
  buildStickerDrag(c);
  buildDragControllers(c);
  buildCanvas(c);
  // Must follow all the builders: run earlier, it would report fields that are simply not filled
  // yet.
  checkRequired(c);
  return &play;
}

}  // namespace game
