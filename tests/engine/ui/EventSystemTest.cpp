/*
 * Checks which object receives a touch and in what order its pointer events arrive. Two
 * table-driven tests settle what lies on top and what blocks it; the others follow a single press
 * through threshold, drag, release and a change of screen size. Handlers append to one log shared
 * by a test's objects, and the whole log is compared, so an extra, missing or misplaced event
 * fails the test. Objects must be built before the pointer input that is meant to reach them.
 */
#include "engine/ui/EventSystem.h"

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;
// Half of the 1080 x 1920 screen. A box at canvas (x, y) is therefore centred on pixel (540 + x,
// 960 + y).
constexpr float kCx = 540, kCy = 960;  // screen centre: canvas position (0, 0)

// Drag handling only: a list that scrolls under its items.
class Dragger : public Component,
                public BeginDragHandler,
                public DragHandler,
                public EndDragHandler {
  ENGINE_TYPE(Dragger, Component)

 public:
  explicit Dragger(EventLog log) : log_(std::move(log)) {}
  void onBeginDrag(PointerEventData&) override { log_->push_back("list:begin"); }
  void onDrag(PointerEventData&) override { log_->push_back("list:drag"); }
  void onEndDrag(PointerEventData&) override { log_->push_back("list:end"); }

 private:
  // A handle to the test's own log, not a log of its own: the test reads what is pushed here, and
  // entries from several components keep their relative order.
  EventLog log_;
};

// Press and click handling only: an item in that list.
class Tapper : public Component,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
  // Has no drag handlers, so a drag that starts on it has to be taken by an object further up the
  // hierarchy.
  ENGINE_TYPE(Tapper, Component)

 public:
  explicit Tapper(EventLog log) : log_(std::move(log)) {}
  void onPointerEnter(PointerEventData&) override { log_->push_back("item:enter"); }
  void onPointerExit(PointerEventData&) override { log_->push_back("item:exit"); }
  void onPointerDown(PointerEventData&) override { log_->push_back("item:down"); }
  void onPointerUp(PointerEventData&) override { log_->push_back("item:up"); }
  void onPointerClick(PointerEventData&) override { log_->push_back("item:click"); }

 private:
  EventLog log_;
};

// One arrangement of the two listeners. The winner is the listener's label in the log, which need
// not be the name of the object that was hit.
struct HitCase {
  const char* name;
  // Builds two overlapping listeners "a" and "b" under the screen centre.
  std::function<void(EventLog)> build;
  const char* winner;
};

TEST(EventSystem, TapGoesToTheTopmostTargetOnly) {
  const HitCase cases[] = {
      {"later sibling over earlier",
       [](EventLog log) {
         auto& c = makeCanvas();
         makeBox("a", c, {0, 0}, {200, 200}).addComponent<Listener>(log, "a");
         makeBox("b", c, {0, 0}, {200, 200}).addComponent<Listener>(log, "b");
       },
       "b"},
      {"a later sibling over the earlier one's children",
       [](EventLog log) {
         auto& c = makeCanvas();
         auto& a = makeBox("a", c, {0, 0}, {400, 400});
         makeBox("b", c, {0, 0}, {200, 200}).addComponent<Listener>(log, "b");
         // Created last but nested in the earlier sibling, so it still lies under b. Hierarchy
         // order decides here, not creation order.
         makeBox("a-child", a, {0, 0}, {100, 100}).addComponent<Listener>(log, "a");
       },
       "b"},
      {"a child without handlers passes the event to its parent",
       [](EventLog log) {
         auto& c = makeCanvas();
         makeBox("b", c, {0, 0}, {400, 400}).addComponent<Listener>(log, "b");
         auto& a = makeBox("a", c, {0, 0}, {300, 300});
         a.addComponent<Listener>(log, "a");
         // Topmost at the centre but without a handler, so the tap climbs to a. It does not fall
         // through to b, which lies behind.
         makeBox("a-child", a, {0, 0}, {100, 100});
       },
       "a"},
      {"higher sorting order over a later canvas",
       [](EventLog log) {
         // The canvas with order 5 is made first, so creation order alone would let b win.
         auto& top = makeCanvas("top", 5);
         makeBox("a", top, {0, 0}, {200, 200}).addComponent<Listener>(log, "a");
         auto& low = makeCanvas("low", 1);
         makeBox("b", low, {0, 0}, {200, 200}).addComponent<Listener>(log, "b");
       },
       "a"},
      {"overlay over a camera canvas of higher order",
       [](EventLog log) {
         auto& eye = SceneObject::create("eye");
         eye.transform().localPosition = {0, 0, -10};
         auto& camera = eye.addComponent<Camera>();
         camera.orthographic = true;
         // Order 10 against the overlay's 0 shows that sorting order is not compared across these
         // two kinds of canvas.
         auto& cam = makeCanvas("camera", 10);
         cam.getComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
         cam.getComponent<Canvas>()->worldCamera = &camera;
         makeBox("a", cam, {0, 0}, {200, 200}).addComponent<Listener>(log, "a");
         auto& overlay = makeCanvas("overlay", 0);
         makeBox("b", overlay, {0, 0}, {200, 200}).addComponent<Listener>(log, "b");
       },
       "b"},
      {"a camera canvas without a camera sorts with the overlays",
       [](EventLog log) {
         auto& cam = makeCanvas("camera", 10);
         // worldCamera stays unset, so the canvas is ranked like an overlay and its order 10 beats
         // 0, even though the overlay is made later.
         cam.getComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
         makeBox("a", cam, {0, 0}, {200, 200}).addComponent<Listener>(log, "a");
         auto& overlay = makeCanvas("overlay", 0);
         makeBox("b", overlay, {0, 0}, {200, 200}).addComponent<Listener>(log, "b");
       },
       "a"},
      {"the deeper camera's canvas over a higher sorting order",
       [](EventLog log) {
         // Both the higher order and the later creation favour b, so a can win by camera depth
         // alone.
         for (auto [label, depth, order] : {std::tuple{"a", 1.0f, 0}, std::tuple{"b", 0.0f, 10}}) {
           auto& eye = SceneObject::create("eye");
           eye.transform().localPosition = {0, 0, -10};
           auto& cam = eye.addComponent<Camera>();
           cam.orthographic = true;
           cam.depth = depth;
           auto& c = makeCanvas("canvas", order);
           c.getComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
           c.getComponent<Canvas>()->worldCamera = &cam;
           makeBox(label, c, {0, 0}, {200, 200}).addComponent<Listener>(log, label);
         }
       },
       "a"},
      {"an inactive target is skipped",
       [](EventLog log) {
         auto& c = makeCanvas();
         makeBox("a", c, {0, 0}, {200, 200}).addComponent<Listener>(log, "a");
         auto& b = makeBox("b", c, {0, 0}, {200, 200});
         b.addComponent<Listener>(log, "b");
         b.setActive(false);
       },
       "a"},
      {"a disabled graphic is skipped",
       [](EventLog log) {
         auto& c = makeCanvas();
         makeBox("a", c, {0, 0}, {200, 200}).addComponent<Listener>(log, "a");
         auto& b = makeBox("b", c, {0, 0}, {200, 200});
         b.addComponent<Listener>(log, "b");
         // The object and its Listener stay active; without an enabled graphic there is nothing
         // for the raycast to hit.
         b.getComponent<Image>()->setEnabled(false);
       },
       "a"},
  };
  for (const HitCase& row : cases) {
    SCOPED_TRACE(row.name);
    // A new World for each row, so canvases and listeners from one case cannot take the tap of the
    // next.
    World w;
    auto log = makeEventLog();
    row.build(log);
    w.tap(kCx, kCy);
    std::string x = row.winner;
    // Both listeners write to this log, so the exact match also proves that the loser received
    // nothing. The exit comes last because lifting the touch leaves no pointer over the target.
    EXPECT_EQ(*log, (Log{x + ":enter", x + ":down", x + ":up", x + ":click", x + ":exit"}));
  }
}

// One way of changing the blocker after it is built. reachesBelow says whether a tap at the centre
// should then get to the box underneath.
struct BlockCase {
  const char* name;
  std::function<void(SceneObject& blocker)> setup;
  bool reachesBelow;
};

TEST(EventSystem, TargetWithoutHandlersBlocksWhatIsBelow) {
  const BlockCase cases[] = {
      {"plain blocker", [](SceneObject&) {}, false},
      {"raycast target off", [](SceneObject& b) { b.getComponent<Image>()->raycastTarget = false; },
       true},
      {"group lets raycasts through",
       [](SceneObject& b) { b.addComponent<CanvasGroup>().blocksRaycasts = false; }, true},
      {"group off above a group that ignores it",
       [](SceneObject& b) {
         b.addComponent<CanvasGroup>().blocksRaycasts = false;
         auto& inner = makeBox("inner", b, {0, 0}, {200, 200});
         // The outer group lets raycasts through, but this group does not inherit that, so the
         // inner box blocks the centre although the blocker around it no longer does.
         inner.addComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       false},
      {"non-interactable group still blocks",
       [](SceneObject& b) { b.addComponent<CanvasGroup>().interactable = false; }, false},
  };
  for (const BlockCase& row : cases) {
    SCOPED_TRACE(row.name);
    World w;
    auto& c = makeCanvas();
    auto& below = makeBox("below", c, {0, 0}, {200, 200});
    auto& counter = below.addComponent<ClickCounter>();
    // Covers the whole screen and is a later sibling, so it lies over the box below. It has no
    // handlers, which shows that blocking does not depend on them.
    auto& blocker = makeBox("blocker", c, {0, 0}, {1080, 1920});
    row.setup(blocker);
    w.tap(kCx, kCy);
    EXPECT_EQ(counter.clicks, row.reachesBelow ? 1 : 0);
    // Asks the raycast directly as well, so a click that is missing for some other reason is not
    // mistaken for blocking.
    EXPECT_EQ(w.engine().service<EventSystem>().raycast({kCx, kCy}) == &below, row.reachesBelow);
  }
}

TEST(EventSystem, DragBeginsAfterThresholdAndReportsDeltasInOrder) {
  World w;
  auto log = makeEventLog();
  auto& c = makeCanvas();
  makeBox("a", c, {0, 0}, {400, 400}).addComponent<Listener>(log, "a");

  w.pointerDown(kCx, kCy);
  w.pointerMove(kCx + 6, kCy);      // 6 px from the press: not yet
  w.frame();                        // still: nothing
  // The offset from the press is (6, 8), which is 10 px long. The delta counts from the previous
  // position instead, hence drag(0,8) and not drag(6,8); the next move gives (3,-4).
  w.pointerMove(kCx + 6, kCy + 8);  // 10 px: begins, with this frame's movement
  w.pointerMove(kCx + 9, kCy + 4);
  w.frame();
  w.pointerUp();
  // The click is still sent after a drag, because the same object handles both press and drag and
  // the release is over it. It falls between up and end.
  EXPECT_EQ(*log, (Log{"a:enter", "a:down", "a:begin", "a:drag(0,8)", "a:drag(3,-4)", "a:up",
                       "a:click", "a:end", "a:exit"}));
}

TEST(EventSystem, DragOwnedByAnAncestorTakesThePointerFromThePressedItem) {
  World w;
  auto log = makeEventLog();
  auto& c = makeCanvas();
  auto& list = makeBox("list", c, {0, 0}, {600, 600});
  list.addComponent<Dragger>(log);
  auto& item = makeBox("item", list, {0, 0}, {200, 200});
  item.addComponent<Tapper>(log);

  w.pointerDown(kCx, kCy);
  // 30 px passes the threshold, and the pointer stays inside the item, which reaches 100 px from
  // the centre. That is why item:exit appears only at the release, while item:up comes as soon as
  // the list begins its drag.
  w.pointerMove(kCx, kCy + 30);
  w.pointerMove(kCx, kCy + 60);
  w.pointerUp();
  // The item loses the press when the list starts dragging: no click on release.
  EXPECT_EQ(*log, (Log{"item:enter", "item:down", "list:begin", "item:up", "list:drag", "list:drag",
                       "list:end", "item:exit"}));
}

TEST(EventSystem, MovingOffATargetExitsItAndReleasingElsewhereIsNoClick) {
  World w;
  auto log = makeEventLog();
  auto& c = makeCanvas();
  auto& a = makeBox("a", c, {0, 0}, {200, 200});
  a.addComponent<Listener>(log, "a");
  auto& b = makeBox("b", c, {0, 300}, {200, 200});
  b.addComponent<ClickCounter>();

  w.pointerDown(kCx, kCy);
  // b covers canvas y 200 to 400, so this one move leaves a and passes the drag threshold. The
  // exit is logged before the drag begins, and a keeps receiving the drag although the pointer is
  // over b.
  w.pointerMove(kCx, kCy + 300);  // over b now
  w.pointerUp();
  EXPECT_EQ(*log,
            (Log{"a:enter", "a:down", "a:exit", "a:begin", "a:drag(0,300)", "a:up", "a:end"}));
  // b saw the release but not the press, so it gets no click either.
  EXPECT_EQ(b.getComponent<ClickCounter>()->clicks, 0);
}

TEST(EventSystem, ScreenCanvasFollowsTheScreenSize) {
  World w;
  auto log = makeEventLog();
  auto& c = makeCanvas();
  // Anchored to the top-right corner of the canvas.
  auto& corner = makeBox("corner", c, {-50, -50}, {100, 100});
  auto& rt = static_cast<RectTransform&>(corner.transform());
  rt.setAnchors({1, 1}, {1, 1});
  rt.setAnchoredPosition({-50, -50});
  corner.addComponent<Listener>(log, "corner");

  w.engine().service<Device>().setScreenSize(720, 1280);
  // On the 720 x 1280 screen the box covers x 620 to 720 and y 1180 to 1280. Laid out for 1080 x
  // 1920 it would start at x 980 and this tap would miss.
  w.tap(700, 1260);
  // Stops the test here if events are missing, before the fourth entry is read.
  ASSERT_EQ(log->size(), 5u);
  EXPECT_EQ(log->at(3), "corner:click");
}

}  // namespace
}  // namespace engine::testing
