/*
 * Keeps a row or column of elements scrolling under a centre marker. start places the panel and
 * connects the taps; update then scales the elements by distance, picks the nearest and pulls the
 * panel towards it. The scroll and snap methods set the panel's place on the axis at once, and the
 * next update begins settling it on whichever element is then nearest. The wrapper components
 * build a scroller over their panel's children and pass their calls on to it. Until start has set
 * the element count, update does nothing.
 */
#include "game/components/UIHorizontalScroller.h"

#include <cmath>
#include <limits>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "engine/ui/ScrollRect.h"

namespace game {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;

namespace {
// Null for an unset reference and also for an object whose transform is not a RectTransform, so
// callers test one result for both.
RectTransform* rectOf(const Ref<SceneObject>& o) {
  return o ? dynamic_cast<RectTransform*>(&o->transform()) : nullptr;
}
}  // namespace

CenterMagnifierScroller::CenterMagnifierScroller(int axis, RectTransform* scrollingPanel,
                                                 std::vector<Ref<SceneObject>> arrayOfElements,
                                                 RectTransform* center, float coefficient_,
                                                 float minCoefficient_, int starElement_)
    : _scrollingPanel(scrollingPanel),
      _arrayOfElements(std::move(arrayOfElements)),
      _center(center),
      coefficient(coefficient_),
      minCoefficient(minCoefficient_),
      starElement(starElement_),
      axis_(axis) {}

void CenterMagnifierScroller::declareMethods(engine::MethodTable& t) {
  t.add("ScrollUp", &CenterMagnifierScroller::ScrollUp);
  t.add("ScrollDown", &CenterMagnifierScroller::ScrollDown);
  t.add("SnapToElement", &CenterMagnifierScroller::SnapToElement);
  t.add("DoSomething", &CenterMagnifierScroller::DoSomething);
}

// Element 0 stands for the whole list, so snaps and scroll steps fit elements of equal size. With
// no elements, or no RectTransform on the first, the size is 0: scroll steps move nothing and a
// snap goes to 0.
float CenterMagnifierScroller::elementSize() const {
  RectTransform* first = _arrayOfElements.empty() ? nullptr : rectOf(_arrayOfElements[0]);
  if (!first) return 0;
  return axis_ == 0 ? first->rect().width : first->rect().height;
}

float CenterMagnifierScroller::panelAt() const {
  return _scrollingPanel ? _scrollingPanel->anchoredPosition()[axis_] : 0.0f;
}

void CenterMagnifierScroller::setPanel(float value) {
  RectTransform* panel = _scrollingPanel.get();
  if (!panel) return;
  // The whole position is read and one component replaced, so the panel keeps its place on the
  // other axis.
  engine::Vector2 p = panel->anchoredPosition();
  p[axis_] = value;
  panel->setAnchoredPosition(p);
}

void CenterMagnifierScroller::awake() {
  engine::ScrollRect* view = getComponent<engine::ScrollRect>();
  if (!_scrollingPanel && view) _scrollingPanel = view->content;
  if (!_center)
    engine::console::error(
        "Please define the RectTransform for the Center viewport of the scrollable area");
  // Comes after the panel is filled in, because the children are taken from it. A list that
  // already has entries is kept.
  if (_arrayOfElements.empty() && _scrollingPanel)
    for (engine::Transform* child : _scrollingPanel->children())
      _arrayOfElements.emplace_back(&child->gameObject());
}

void CenterMagnifierScroller::start() {
  elementLength = static_cast<int>(_arrayOfElements.size());
  if (elementLength == 0) return;
  // update walks both lists and the elements up to elementLength, so all three must keep the
  // length set here.
  distance.assign(elementLength, 0.0f);
  distReposition.assign(elementLength, 0.0f);
  // A coefficient of 0 would divide by zero in update, and a negative one would bring the divisor
  // to 0 at a distance equal to its size.
  canScale_ = std::isfinite(coefficient) && coefficient > 0;
  if (!canScale_)
    engine::console::error(describe() + ": coefficient " + std::to_string(coefficient) +
                           " is not above 0; the elements keep their scale");
  if (starElement >= 0 && starElement < elementLength && _arrayOfElements[starElement]) {
    startOffset() = _arrayOfElements[starElement]->transform().localPosition[axis_];
    // The panel moves opposite to the element: one at local position 300 is centred by a panel at
    // -300.
    setPanel(-startOffset());
  } else {
    engine::console::error(describe() + ": starElement " + std::to_string(starElement) +
                           " is not an element; the panel stays where it is");
  }
  for (int i = 0; i < elementLength; ++i) {
    engine::Button* button =
        _arrayOfElements[i] ? _arrayOfElements[i]->getComponent<engine::Button>() : nullptr;
    if (button)
      AddListener(button, i);
    else
      engine::console::warning(describe() + ": element " + std::to_string(i) +
                               " has no button to tap");
  }
  Ref<CenterMagnifierScroller> self(this);
  auto bind = [&](const Ref<SceneObject>& o, void (CenterMagnifierScroller::*step)()) {
    engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick.add([self, step] {
        if (self) (self.get()->*step)();
      });
  };
  bind(ScrollUpButton, &CenterMagnifierScroller::ScrollUp);
  bind(ScrollDownButton, &CenterMagnifierScroller::ScrollDown);
  // Comes after the starElement placement, so a StartingIndex of 0 or more overrides it.
  if (StartingIndex >= 0) {
    // The count itself snaps one element past the last; a greater index means the last.
    if (StartingIndex > elementLength) StartingIndex = elementLength - 1;
    SnapToElement(StartingIndex);
  }
}

void CenterMagnifierScroller::update() {
  if (elementLength == 0 || !_center) return;
  const float centre = _center->position()[axis_];
  float nearest = std::numeric_limits<float>::infinity();
  for (int i = 0; i < elementLength; ++i) {
    SceneObject* e = _arrayOfElements[i].get();
    if (!e) continue;
    distReposition[i] = centre - e->transform().position()[axis_];
    distance[i] = std::fabs(distReposition[i]);
    if (canScale_) {
      // With a coefficient of 100, an element 25 away gets 1 / 1.25 = 0.8. One 100 away gets 0.5,
      // which a minCoefficient of 0.7 raises to 0.7.
      float scale = 1.0f / (distance[i] / coefficient + 1.0f);
      if (minCoefficient > scale) scale = minCoefficient;
      e->transform().localScale = engine::Vector3(scale, scale, 1.0f);
    }
    if (distance[i] <= nearest) {  // a tie goes to the later element
      nearest = distance[i];
      minElementsNum = i;
    }
  }
  // If every entry is unset, minElementsNum keeps its earlier value, rectOf returns null and the
  // panel stays put.
  if (RectTransform* target = rectOf(_arrayOfElements[minElementsNum]))
    ScrollingElements(-target->anchoredPosition()[axis_]);
}

// Covers a share of the remaining gap, so the glide slows as it closes: a frame of 0.02 s covers a
// fifth. The clamp makes frames of 0.1 s or longer land on the target instead of passing it.
void CenterMagnifierScroller::ScrollingElements(float position) {
  const float t = engine::clamp01(engine::Engine::current().time().deltaTime() * 10.0f);
  setPanel(engine::lerp(panelAt(), position, t));
}

// For elements 200 long, element 3 puts the panel at -600. The index is not checked against the
// list.
void CenterMagnifierScroller::SnapToElement(int element) {
  setPanel(-elementSize() * element);
}

// For elements 120 long the panel moves by -100. That is more than half an element, so with
// elements side by side the neighbour becomes the nearest and update glides on to it.
void CenterMagnifierScroller::ScrollUp() {
  setPanel(panelAt() + elementSize() / -1.2f);
}

void CenterMagnifierScroller::ScrollDown() {
  setPanel(panelAt() + elementSize() / 1.2f);
}

void CenterMagnifierScroller::AddListener(engine::Button* button, int index) {
  if (!button) return;
  Ref<CenterMagnifierScroller> self(this);
  // The index is captured by value, so each button reports its own element.
  button->onClick.add([self, index] {
    if (self) self->DoSomething(index);
  });
}

void CenterMagnifierScroller::DoSomething(int index) {
  if (ButtonClicked) ButtonClicked.invoke(index);
}

void ScrollingHorizontalUI::declareMethods(engine::MethodTable& t) {
  t.add("YearsScrollUp", &ScrollingHorizontalUI::YearsScrollUp);
  t.add("YearsScrollDown", &ScrollingHorizontalUI::YearsScrollDown);
  t.add("setUp", &ScrollingHorizontalUI::setUp);
}

namespace {
// Serves both wrappers, which must therefore keep the same field names. The old scroller is
// dropped before the panel check, so a missing panel leaves the pointer null and the wrappers'
// calls do nothing.
template <class W, class S>
void build(W& w) {
  w.yearsButtons.clear();
  w.yearsVerticalScroller.reset();
  if (!w.yearsScrollingPanel) {
    engine::console::error(w.describe() + ": yearsScrollingPanel is missing; nothing scrolls");
    return;
  }
  for (engine::Transform* child : w.yearsScrollingPanel->children())
    w.yearsButtons.emplace_back(&child->gameObject());
  // The scroller receives a copy of yearsButtons; later changes to the wrapper's list do not reach
  // it.
  w.yearsVerticalScroller =
      std::make_unique<S>(w.yearsScrollingPanel.get(), w.yearsButtons, w.yearsCenter.get(),
                          w.coefficient, w.minCoefficient, w.starElement);
  // Called directly, without awake, since the constructor has already supplied the panel and
  // elements.
  w.yearsVerticalScroller->start();
}
}  // namespace

void ScrollingHorizontalUI::setUp() {
  build<ScrollingHorizontalUI, UIHorizontalScroller>(*this);
}

void ScrollingHorizontalUI::update() {
  if (yearsVerticalScroller) yearsVerticalScroller->update();
}

void ScrollingHorizontalUI::YearsScrollUp() {
  if (yearsVerticalScroller) yearsVerticalScroller->ScrollUp();
}

void ScrollingHorizontalUI::YearsScrollDown() {
  if (yearsVerticalScroller) yearsVerticalScroller->ScrollDown();
}

void ScrollingVerticalUI::declareMethods(engine::MethodTable& t) {
  t.add("YearsScrollUp", &ScrollingVerticalUI::YearsScrollUp);
  t.add("YearsScrollDown", &ScrollingVerticalUI::YearsScrollDown);
  t.add("SetDate", &ScrollingVerticalUI::SetDate);
}

void ScrollingVerticalUI::awake() {
  build<ScrollingVerticalUI, UIVerticalScroller>(*this);
}

void ScrollingVerticalUI::update() {
  if (yearsVerticalScroller) yearsVerticalScroller->update();
}

void ScrollingVerticalUI::YearsScrollUp() {
  if (yearsVerticalScroller) yearsVerticalScroller->ScrollUp();
}

void ScrollingVerticalUI::YearsScrollDown() {
  if (yearsVerticalScroller) yearsVerticalScroller->ScrollDown();
}

// The jump is immediate; the next update then glides from there to the nearest element.
void ScrollingVerticalUI::SetDate() {
  if (yearsVerticalScroller) yearsVerticalScroller->SnapToElement(yearsSet);
}

}  // namespace game
