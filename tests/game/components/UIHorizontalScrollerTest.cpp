/*
 * Checks a scroller that scales elements by their distance from a centre marker and glides the
 * panel until the nearest one is in place, in a horizontal and a vertical form. A wrapper
 * component holds the settings, takes the buttons from the panel and creates the scroller in
 * setUp(), so panel and elements must exist first. Each frame the scroller measures distances,
 * sets scales, picks the nearest element and moves the panel part of the way. Step and date calls
 * move the panel at once.
 */
#include "game/components/UIHorizontalScroller.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::testing::World;

// Four 100-unit wide buttons 100 apart on a panel; the centre marker at the origin.
struct Scroller : ::testing::Test {
  World w;
  SceneObject& panel = SceneObject::createWith<RectTransform>("panel");
  SceneObject& centre = SceneObject::createWith<RectTransform>("centre");
  std::vector<int> clicked;

  RectTransform& rect(SceneObject& o) { return static_cast<RectTransform&>(o.transform()); }
  // Creates the elements before the wrapper, which collects them from the panel. The callback runs
  // inside the build scope, so its settings are in place when the wrapper creates its scroller.
  ScrollingHorizontalUI& build(const std::function<void(ScrollingHorizontalUI&)>& setUp = {}) {
    for (int i = 0; i < 4; ++i) {
      SceneObject& e = SceneObject::createWith<RectTransform>("e" + std::to_string(i), &panel);
      rect(e).setAnchoredPosition({100.0f * i, 0});
      e.addComponent<engine::Button>();
    }
    engine::SceneManager::BuildScope scope(w.engine().scenes());
    auto& wrapper = SceneObject::create("years").addComponent<ScrollingHorizontalUI>();
    wrapper.yearsScrollingPanel = engine::Ref<RectTransform>(rect(panel));
    wrapper.yearsCenter = engine::Ref<RectTransform>(rect(centre));
    wrapper.coefficient = 100;
    if (setUp) setUp(wrapper);
    return wrapper;
  }
  // The parameter hides the fixture's world of the same name. The wrapper must have created its
  // scroller, and a reference obtained here ends when setUp() makes a new one.
  UIHorizontalScroller& scroller(ScrollingHorizontalUI& w) { return *w.yearsVerticalScroller; }
  float panelX() { return rect(panel).anchoredPosition().x; }
  float scale(int i) { return panel.childObject(i)->transform().localScale.x; }
};

TEST_F(Scroller, ScaleFallsWithTheDistanceDownToTheMinimum) {
  auto& wrapper = build();
  ASSERT_EQ(wrapper.yearsButtons.size(), 4u);
  EXPECT_EQ(scroller(wrapper).elementLength, 4);
  w.frame();
  EXPECT_FLOAT_EQ(scale(0), 1.0f);
  EXPECT_FLOAT_EQ(scale(1), 0.7f);  // 100 away: 0.5 is below the minimum
  centre.transform().localPosition = {25, 0, 0};
  w.frame();
  // The scale follows 1 / (1 + distance / coefficient): 1 / (1 + 25 / 100) = 0.8. At a distance of
  // 100 this gives 0.5, which is raised to the minimum of 0.7.
  EXPECT_FLOAT_EQ(scale(0), 0.8f);
  EXPECT_FLOAT_EQ(scroller(wrapper).distReposition[0], 25);
  EXPECT_EQ(scroller(wrapper).minElementsNum, 0);
}

TEST_F(Scroller, TieGoesToTheHigherIndex) {
  auto& wrapper = build();
  // Exactly between elements 0 and 1, 50 from each. Choosing element 1 makes panel x = -100 the
  // target, so the first frame moves a sixth of 100.
  centre.transform().localPosition = {50, 0, 0};
  w.frame();
  EXPECT_EQ(scroller(wrapper).minElementsNum, 1);
  EXPECT_NEAR(panelX(), -100.0f / 6, 1e-3f);  // a sixth of the gap at 60 frames per second
}

TEST_F(Scroller, StartingIndexPastTheCountIsClampedToTheLastElement) {
  auto& wrapper = build();
  struct Row {
    int startingIndex;
    float panelX;
  };
  // -1 leaves the panel where it is, and 2 moves it by two spacings to -200. 5 and 9 fall back to
  // the last index, 3, and so to -300.
  for (const Row& r : {Row{-1, 0}, Row{2, -200}, Row{4, -400}, Row{5, -300}, Row{9, -300}}) {
    SCOPED_TRACE(r.startingIndex);
    // The rows share one panel, so the position left by the row before has to be undone.
    rect(panel).setAnchoredPosition({0, 0});
    UIHorizontalScroller s(&rect(panel), wrapper.yearsButtons, &rect(centre), 100);
    s.StartingIndex = r.startingIndex;
    s.start();
    EXPECT_FLOAT_EQ(panelX(), r.panelX);
  }
}

TEST_F(Scroller, StepsMoveFiveSixthsOfAnElementAndTapsReportTheirIndex) {
  auto& wrapper = build();
  scroller(wrapper).ButtonClicked.add([this](int i) { clicked.push_back(i); });
  // The step of 100 / 1.2 = 83.3 leaves element 1 at 16.7 from the marker and element 0 at 83.3,
  // so the glide carries on to element 1 and does not turn back.
  wrapper.YearsScrollUp();
  EXPECT_NEAR(panelX(), -100 / 1.2f, 1e-3f);
  w.frames(120);
  EXPECT_NEAR(panelX(), -100, 1e-2f);  // settles on the nearest element
  EXPECT_TRUE(wrapper.callMethod("YearsScrollDown"));
  EXPECT_NEAR(panelX(), -100 + 100 / 1.2f, 1e-2f);

  panel.childObject(2)->getComponent<engine::Button>()->press();
  EXPECT_EQ(clicked, std::vector<int>{2});

  // The listener was added to the old scroller and is not carried over; code that listens has to
  // add itself again after this call.
  wrapper.setUp();  // a new scroller: the old one's taps end with it
  panel.childObject(3)->getComponent<engine::Button>()->press();
  EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(Scroller, BadCoefficientOrStartElementWritesNoNaN) {
  auto& wrapper = build([](ScrollingHorizontalUI& w) {
    // Dividing by this would give 0 / 0 for an element right on the marker. The scales are left at
    // 1 instead.
    w.coefficient = 0;
    w.starElement = 7;
  });
  // Several frames show that the messages appear once and not on every frame.
  w.frames(3);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(scale(i), 1.0f);
  EXPECT_FALSE(std::isnan(panelX()));
  EXPECT_EQ(w.console().count("coefficient 0"), 1);
  EXPECT_EQ(w.console().count("starElement 7 is not an element"), 1);
  EXPECT_EQ(scroller(wrapper).minElementsNum, 0);
}

TEST(VerticalScroller, WorksOnYAndSnapsToTheSetElement) {
  World w;
  SceneObject& panel = SceneObject::createWith<RectTransform>("panel");
  SceneObject& centre = SceneObject::createWith<RectTransform>("centre");
  auto& panelRect = static_cast<RectTransform&>(panel.transform());
  for (int i = 0; i < 3; ++i) {
    auto& e = static_cast<RectTransform&>(
        SceneObject::createWith<RectTransform>("e", &panel).transform());
    // Width and height differ, so a scroller that used the wrong side for its spacing would give
    // 300 where 50 is expected.
    e.setSizeDelta({300, 50});
    e.setAnchoredPosition({0, 50.0f * i});
  }
  ScrollingVerticalUI* wrapper = nullptr;
  {
    // The inner block closes this scope before the checks, so the wrapper has set itself up by
    // then without a frame having run.
    engine::SceneManager::BuildScope scope(w.engine().scenes());
    wrapper = &SceneObject::create("dates").addComponent<ScrollingVerticalUI>();
    wrapper->yearsScrollingPanel = engine::Ref<RectTransform>(panelRect);
    wrapper->yearsCenter =
        engine::Ref<RectTransform>(static_cast<RectTransform&>(centre.transform()));
    wrapper->coefficient = 50;
    wrapper->starElement = 1;
    wrapper->yearsSet = 2;
  }
  EXPECT_FLOAT_EQ(panelRect.anchoredPosition().y, -50);  // the start element on the centre
  EXPECT_FLOAT_EQ(wrapper->yearsVerticalScroller->deltaY, 50);
  w.frame();
  EXPECT_FLOAT_EQ(panel.childObject(1)->transform().localScale.y, 1);
  EXPECT_FLOAT_EQ(panel.childObject(0)->transform().localScale.y, 0.7f);  // 50 away: 0.5
  // Moves to the element given by yearsSet in one go; no frame passes before the check.
  wrapper->SetDate();
  EXPECT_FLOAT_EQ(panelRect.anchoredPosition().y, -100);  // height 50 x element 2
  EXPECT_FLOAT_EQ(panelRect.anchoredPosition().x, 0);
}

}  // namespace
}  // namespace game
