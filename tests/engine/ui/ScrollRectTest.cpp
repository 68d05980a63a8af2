#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Scrollbar.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// A 400 x 400 horizontal view at the screen centre over 1200 units of content that
// starts at the view's left edge.
struct Strip {
  explicit Strip(World&) {
    auto& c = makeCanvas();
    auto& view = makeBox("view", c, {0, 0}, {400, 400});
    auto& contentObject = makeRect("content", view, {0, 0}, {1200, 400});
    content = static_cast<RectTransform*>(&contentObject.transform());
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    content->setPivot({0, 0.5f});
    content->setAnchoredPosition({0, 0});
    scroll = &view.addComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
  }
  float x() const { return content->anchoredPosition().x; }
  RectTransform* content;
  ScrollRect* scroll;
};

TEST(ScrollRect, DragMovesTheContentWithThePointerFromBeginDrag) {
  World w;
  Strip s(w);
  EXPECT_FLOAT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
  w.pointerDown(540, 960);
  w.pointerMove(530, 960);  // begin-drag here: the first 10 pixels do not move it
  EXPECT_FLOAT_EQ(s.x(), 0);
  w.pointerMove(430, 990);  // vertical movement is ignored
  EXPECT_FLOAT_EQ(s.x(), -100);
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(s.scroll->horizontalNormalizedPosition(), 0.125f);
  w.pointerUp();

  s.scroll->stopMovement();
  s.scroll->setHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(s.x(), -800);

  // A linked bar set by someone else moves the content at the next late update.
  auto& bar = makeRect("bar", *s.content->gameObject().parent(), {0, 0}, {10, 10})
                  .addComponent<Scrollbar>();
  s.scroll->horizontalScrollbar = &bar;
  w.frame();
  EXPECT_FLOAT_EQ(bar.value(), 1);
  bar.setValue(0.5f);
  w.frame();
  EXPECT_FLOAT_EQ(s.x(), -400);
}

TEST(ScrollRect, ReleasedContentGlidesToRestAndSpringsBackInside) {
  World w;
  Strip s(w);
  w.pointerDown(540, 960);
  for (int i = 1; i <= 6; ++i) w.pointerMove(540.0f - 20.0f * i, 960);
  float atRelease = s.x();
  w.pointerUp();
  EXPECT_LT(s.scroll->velocity().x, 0);
  w.frames(10);
  EXPECT_LT(s.x(), atRelease);  // still moving left
  w.advance(5);
  EXPECT_EQ(s.scroll->velocity().x, 0);
  float rest = s.x();
  w.frames(5);
  EXPECT_FLOAT_EQ(s.x(), rest);

  // Pulled 100 units past its left edge it follows only part of the way, then springs back.
  s.scroll->setHorizontalNormalizedPosition(0);
  w.pointerDown(540, 960);
  w.pointerMove(550, 960);
  w.pointerMove(650, 960);
  EXPECT_NEAR(s.x(), 48.35f, 0.01f);
  w.pointerUp();
  w.advance(1);
  EXPECT_NEAR(s.x(), 0, 0.05f);
}

}  // namespace
}  // namespace engine::testing
