#pragma once
// Centre-magnifier scrollers: a row (or column) of elements under a moving panel. Every
// frame each element is scaled by its distance from the centre marker and the panel glides
// so that the nearest element comes to rest on the centre (a tie goes to the higher index).
// A wrapper component builds the scroller when it wakes and drives it; placed on a scroll
// view itself, a scroller fills in what is missing from that view and runs on its own.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

// What the horizontal and vertical scrollers share; they differ in their axis.
class CenterMagnifierScroller : public engine::Component {
  ENGINE_TYPE_METHODS(CenterMagnifierScroller, engine::Component)

 public:
  // Fields
  engine::Ref<engine::RectTransform> _scrollingPanel;  // holds the elements
  std::vector<engine::Ref<engine::SceneObject>> _arrayOfElements;
  engine::Ref<engine::RectTransform> _center;  // the centre marker
  int StartingIndex = -1;                      // snapped to at start; negative: none
  engine::Ref<engine::SceneObject> ScrollUpButton;
  engine::Ref<engine::SceneObject> ScrollDownButton;
  engine::EventList<int> ButtonClicked;  // the index of a tapped element
  std::vector<float> distReposition;     // centre minus element along the axis, world space
  std::vector<float> distance;
  int minElementsNum = 0;  // the element nearest the centre
  int elementLength = 0;
  float coefficient = 0;        // distance drawn at half size; must be above 0
  float minCoefficient = 0.7f;  // smallest scale
  int starElement = 0;          // placed at the centre at start

  // Operations
  void ScrollingElements(float position);  // glides the panel along the axis towards it
  void SnapToElement(int element);         // panel = -(size of element 0) x element, at once
  void ScrollUp();                         // five sixths of an element one way
  void ScrollDown();                       // and the other
  void AddListener(engine::Button* button, int index);  // its click reports index
  void DoSomething(int index);                          // ButtonClicked with index

  // Hooks (a wrapper calls start and update itself)
  void awake() override;  // on a scroll view: fills in the panel and elements
  void start() override;
  void update() override;
  using Component::update;

 protected:
  CenterMagnifierScroller(int axis, engine::RectTransform* scrollingPanel,
                          std::vector<engine::Ref<engine::SceneObject>> arrayOfElements,
                          engine::RectTransform* center, float coefficient, float minCoefficient,
                          int starElement);
  virtual float& startOffset() = 0;  // deltaX or deltaY

 private:
  float elementSize() const;
  float panelAt() const;
  void setPanel(float value);
  int axis_;
  bool canScale_ = true;
};

class UIHorizontalScroller : public CenterMagnifierScroller {
  ENGINE_TYPE(UIHorizontalScroller, CenterMagnifierScroller)

 public:
  UIHorizontalScroller() : UIHorizontalScroller(nullptr, {}, nullptr, 0) {}
  UIHorizontalScroller(engine::RectTransform* scrollingPanel,
                       std::vector<engine::Ref<engine::SceneObject>> arrayOfElements,
                       engine::RectTransform* center, float coefficient,
                       float minCoefficient = 0.7f, int starElement = 0)
      : CenterMagnifierScroller(0, scrollingPanel, std::move(arrayOfElements), center, coefficient,
                                minCoefficient, starElement) {}

  float deltaX = 0;  // local x of the start element at start

 protected:
  float& startOffset() override { return deltaX; }
};

class UIVerticalScroller : public CenterMagnifierScroller {
  ENGINE_TYPE(UIVerticalScroller, CenterMagnifierScroller)

 public:
  UIVerticalScroller() : UIVerticalScroller(nullptr, {}, nullptr, 0) {}
  UIVerticalScroller(engine::RectTransform* scrollingPanel,
                     std::vector<engine::Ref<engine::SceneObject>> arrayOfElements,
                     engine::RectTransform* center, float coefficient, float minCoefficient = 0.7f,
                     int starElement = 0)
      : CenterMagnifierScroller(1, scrollingPanel, std::move(arrayOfElements), center, coefficient,
                                minCoefficient, starElement) {}

  float deltaY = 0;  // local y of the start element at start

 protected:
  float& startOffset() override { return deltaY; }
};

// Owns a horizontal scroller over the children of its panel.
class ScrollingHorizontalUI : public engine::Component {
  ENGINE_TYPE_METHODS(ScrollingHorizontalUI, engine::Component)

 public:
  // Fields
  engine::Ref<engine::RectTransform> yearsScrollingPanel;
  std::vector<engine::Ref<engine::SceneObject>> yearsButtons;  // the panel's children
  engine::Ref<engine::RectTransform> yearsCenter;
  std::unique_ptr<UIHorizontalScroller> yearsVerticalScroller;
  float coefficient = 0;
  float minCoefficient = 0.7f;
  int starElement = 0;
  int yearsSet = 0;

  // Operations
  void YearsScrollUp();
  void YearsScrollDown();
  void setUp();  // the children again and a new scroller, started

  // Hooks
  void awake() override { setUp(); }
  void update() override;
};

// Owns a vertical scroller over the children of its panel.
class ScrollingVerticalUI : public engine::Component {
  ENGINE_TYPE_METHODS(ScrollingVerticalUI, engine::Component)

 public:
  // Fields
  engine::Ref<engine::RectTransform> yearsScrollingPanel;
  std::vector<engine::Ref<engine::SceneObject>> yearsButtons;
  engine::Ref<engine::RectTransform> yearsCenter;
  std::unique_ptr<UIVerticalScroller> yearsVerticalScroller;
  float coefficient = 0;
  float minCoefficient = 0.7f;
  int starElement = 0;
  int yearsSet = 0;  // the element SetDate snaps to

  // Operations
  void YearsScrollUp();
  void YearsScrollDown();
  void SetDate();

  // Hooks
  void awake() override;
  void update() override;
};

}  // namespace game
