/*
 * Checks a scroll view that snaps its content to whole pages. The fixture builds view, content,
 * pages and buttons; tests then drive the component with drag events, page calls or button presses
 * and step frames while it glides. Page n stands at content x = -600 * n. The chosen page changes
 * as soon as it is asked for, whereas the content's position follows over the next frames, so many
 * tests check the two separately.
 */
#include "game/components/ScrollSnapRect.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "support/World.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::testing::World;

// The cast is unchecked, so the object must have been made with createWith<RectTransform>.
RectTransform& rect(SceneObject& o) {
  return static_cast<RectTransform&>(o.transform());
}

// A 600 x 800 scroll view over five pages, the third of them switched off at setup.
struct Pages : ::testing::Test {
  World w;
  SceneObject& view = SceneObject::createWith<RectTransform>("view");
  SceneObject& content = SceneObject::createWith<RectTransform>("content", &view);
  SceneObject& prev = SceneObject::create("prev");
  SceneObject& next = SceneObject::create("next");
  engine::PointerEventData e;

  // Returns a component that has already had its first enable: the build scope holds that back
  // until this method returns, so fields set in `more` are in place when the enable reads them.
  // `more` runs last and can override the scroll settings made here.
  ScrollSnapRect& build(const std::function<void(ScrollSnapRect&, engine::ScrollRect&)>& more = {},
                        int pages = 5, bool layout = true) {
    rect(view).setSizeDelta({600, 800});
    if (layout) content.addComponent<engine::HorizontalLayoutGroup>().spacing = 0;
    // The page at index 2 is inactive, so the default five pages leave four that count, with
    // indices 0 to 3.
    for (int i = 0; i < pages; ++i)
      SceneObject::createWith<RectTransform>("page", &content).setActive(i != 2);
    prev.addComponent<engine::Button>();
    next.addComponent<engine::Button>();
    engine::SceneManager::BuildScope scope(w.engine().scenes());
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content = engine::Ref<RectTransform>(rect(content));
    scroll.vertical = false;
    scroll.inertia = false;
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto& snap = view.addComponent<ScrollSnapRect>();
    snap.prevButton = engine::Ref<SceneObject>(prev);
    snap.nextButton = engine::Ref<SceneObject>(next);
    if (more) more(snap, scroll);
    return snap;
  }
  float x() { return rect(content).anchoredPosition().x; }
  // 120 frames are two seconds, enough for a glide to end on its page.
  void settle() { w.frames(120); }
};

TEST_F(Pages, SetupCountsActivePagesAndStandsOnTheStartPage) {
  // Page 9 does not exist. The index is limited to the last active page, 3, which puts the content
  // at 3 * -600 = -1800.
  auto& snap = build([](ScrollSnapRect& s, engine::ScrollRect&) { s.startingPage = 9; });
  w.frame();
  EXPECT_TRUE(snap.isStart);
  EXPECT_EQ(snap._pageCount, 4);
  // The limit for a swipe equals the view's width of 600, which the page-long row of the next test
  // relies on.
  EXPECT_EQ(snap._fastSwipeThresholdMaxLimit, 600);
  ASSERT_EQ(snap._pagePositions.size(), 4u);
  EXPECT_EQ(snap._pagePositions[3], Vector2(-1800, 0));
  EXPECT_EQ(snap._currentPage, 3);  // clamped
  EXPECT_FLOAT_EQ(x(), -1800);
}

TEST_F(Pages, SwipeDecisions) {
  struct Row {
    const char* name;
    float moved;  // content travel to the left
    int frames;   // how long the finger took
    int page;
  };
  // Each row starts on page 1, at x = -600. Moving by 150 gives -750, still nearest to page 1, so
  // landing on page 2 proves that the swipe turned the page. Over 24 frames (0.4 s) instead of 12
  // (0.2 s) the same travel falls back to page 1. A travel of 600 is no longer a swipe, but at
  // -1200 the nearest page is already 2.
  const Row rows[] = {
      {"fast 150 turns a page", 150, 12, 2}, {"fast 150 back", -150, 12, 0},
      {"slow 150 settles", 150, 24, 1},      {"short 50 settles", 50, 12, 1},
      {"page-long 600 settles", 600, 12, 2}, {"fast 400 turns", 400, 6, 2},
  };
  auto& snap = build();
  w.frame();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    snap.SetPage(1);
    snap.onBeginDrag(e);
    snap.onDrag(e);  // the first move: time and position noted
    // The event data keeps its defaults throughout, so the finger's travel is imitated by moving
    // the content itself; the component measures the swipe from there.
    rect(content).setAnchoredPosition({-600 - r.moved, 0});
    w.frames(r.frames);
    snap.onDrag(e);
    snap.onEndDrag(e);
    EXPECT_EQ(snap._currentPage, r.page);
    // A release starts a glide even where the page stays the same, because the content still has
    // to return to it.
    EXPECT_TRUE(snap._lerp);
    EXPECT_FALSE(snap._dragging);
    settle();
    EXPECT_FLOAT_EQ(x(), -600.0f * r.page);
  }
}

TEST_F(Pages, GlideEndsExactlyOnThePageAndStopsTheView) {
  auto& snap = build();
  w.frame();
  // Gives the view a leftover speed, so that the zero velocity at the end shows that the glide
  // cleared it.
  view.getComponent<engine::ScrollRect>()->setVelocity({50, 0});
  snap.NextScreen();
  w.frame();
  EXPECT_NEAR(x(), -100, 1e-3f);  // a sixth of the way at rate 10, 60 frames per second
  // Closing a sixth of the remaining gap per frame only approaches -600. The glide therefore needs
  // a final jump onto the page, which is also where _lerp is cleared.
  settle();
  EXPECT_FALSE(snap._lerp);
  EXPECT_FLOAT_EQ(x(), -600);
  EXPECT_EQ(view.getComponent<engine::ScrollRect>()->velocity(), Vector2(0, 0));
}

TEST_F(Pages, EndPagesKeepTheirButtonHidden) {
  auto& snap = build([](ScrollSnapRect& s, engine::ScrollRect&) { s.isSetButtonPage = true; });
  w.frame();
  EXPECT_FALSE(prev.activeSelf());
  EXPECT_TRUE(next.activeSelf());
  // Already on page 0, so the request changes neither the page nor the buttons.
  snap.PreviousScreen();
  EXPECT_EQ(snap._currentPage, 0);
  EXPECT_FALSE(prev.activeSelf());
  // Three presses reach page 3 and the other two change nothing. No frame passes between them, so
  // each step has to count from the chosen page and not from where the content stands.
  for (int i = 0; i < 5; ++i) next.getComponent<engine::Button>()->press();
  EXPECT_EQ(snap._currentPage, 3);
  EXPECT_TRUE(prev.activeSelf());
  EXPECT_FALSE(next.activeSelf());
  settle();
  EXPECT_FLOAT_EQ(x(), -1800);
}

TEST_F(Pages, IconsAndPageTextFollowThePage) {
  auto texture = engine::Texture2D::create(4, 4);
  auto on = engine::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  auto off = engine::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  SceneObject& icons = SceneObject::create("icons");
  for (int i = 0; i < 4; ++i) {
    SceneObject& icon = SceneObject::createWith<RectTransform>("icon", &icons);
    // The last icon gets no Image, to trigger the message checked below.
    if (i != 3) icon.addComponent<engine::Image>();
  }
  SceneObject& label = SceneObject::createWith<RectTransform>("label");
  auto& text = label.addComponent<engine::Text>();
  auto& snap = build([&](ScrollSnapRect& s, engine::ScrollRect&) {
    s.selectedPage = on;
    s.unselectedPage = off;
    s.pageSelectionIcons = engine::Ref<engine::Transform>(icons.transform());
    s.pageText = engine::Ref<engine::Text>(text);
    s.startingPage = 1;
  });
  w.frame();
  // Dereferences the icon's Image, so it must not be called with 3.
  auto sprite = [&](int i) { return icons.childObject(i)->getComponent<engine::Image>()->sprite; };
  EXPECT_EQ(w.console().count("Page selection icon at position 3 is missing Image component"), 1);
  EXPECT_EQ(text.text, "2/4");
  EXPECT_EQ(sprite(1), on);
  EXPECT_EQ(sprite(0), off);
  // The page text changes with the request itself, before a frame has passed; the icons are
  // checked once the glide has ended.
  snap.LerpToPage(2);
  EXPECT_EQ(text.text, "3/4");
  settle();
  EXPECT_EQ(sprite(2), on);
  EXPECT_EQ(sprite(1), off);
  snap.LerpToPage(3);  // its icon has no image: nothing to light, nothing breaks
  settle();
  EXPECT_EQ(sprite(2), off);
}

TEST_F(Pages, DirectionAndMissingParts) {
  // build() has switched vertical off and leaves horizontal alone, so switching vertical on again
  // makes the two flags clash. The component reports it once and goes on as horizontal.
  build([](ScrollSnapRect&, engine::ScrollRect& s) { s.vertical = true; });
  w.frame();
  EXPECT_EQ(w.console().count(
                "Confusing setting of horizontal/vertical direction. Default set to horizontal."),
            1);
  EXPECT_TRUE(view.getComponent<ScrollSnapRect>()->_horizontal);
}

TEST_F(Pages, WithoutAScrollViewThereAreNoPages) {
  auto& snap = SceneObject::createWith<RectTransform>("bare").addComponent<ScrollSnapRect>();
  w.frame();
  // With no pages, both requests must return without touching a page list, and they add no further
  // messages.
  snap.NextScreen();
  snap.SetPage(2);
  EXPECT_EQ(snap._pageCount, 0);
  EXPECT_EQ(w.console().count("needs a ScrollRect on its object"), 1);
}

TEST_F(Pages, NoPagesOrNoLayoutGroupIgnoresPageRequests) {
  // The first pass has a layout group but no pages, the second a page but no layout group. Both
  // must end with nothing to snap to; the second also reports the lacking group.
  for (bool layout : {true, false}) {
    SCOPED_TRACE(layout);
    // A world per pass gives each one its own console, so the message count does not carry over.
    World fresh;
    SceneObject& v = SceneObject::createWith<RectTransform>("view");
    SceneObject& c = SceneObject::createWith<RectTransform>("content", &v);
    if (layout) c.addComponent<engine::HorizontalLayoutGroup>();
    if (!layout) SceneObject::createWith<RectTransform>("page", &c);
    auto& scroll = v.addComponent<engine::ScrollRect>();
    scroll.content = engine::Ref<RectTransform>(rect(c));
    auto& snap = v.addComponent<ScrollSnapRect>();
    scroll.vertical = false;
    fresh.frame();
    snap.NextScreen();
    snap.SetPage(3);
    snap.onBeginDrag(e);
    snap.onDrag(e);
    snap.onEndDrag(e);
    EXPECT_EQ(snap.GetNearestPage(), 0);
    EXPECT_FALSE(snap._lerp);
    EXPECT_EQ(rect(c).anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(fresh.console().count("layout group"), layout ? 0 : 1);
  }
}

TEST_F(Pages, ReenablingReturnsToTheStartPageWithoutAGlide) {
  auto& snap = build([](ScrollSnapRect& s, engine::ScrollRect&) {
    s.isSetStartPageEnable = true;
    s.startingPage = 1;
  });
  EXPECT_TRUE(snap.isStart);  // set up from the first enable already
  EXPECT_FLOAT_EQ(x(), -600);
  snap.LerpToPage(3);
  // Five frames leave the glide from page 1 to page 3 unfinished, so the re-enable has a running
  // glide to cancel.
  w.frames(5);
  snap.setEnabled(false);
  snap.setEnabled(true);
  EXPECT_FALSE(snap._lerp);
  EXPECT_FLOAT_EQ(x(), -600);
  EXPECT_EQ(snap._currentPage, 1);
}

}  // namespace
}  // namespace game
