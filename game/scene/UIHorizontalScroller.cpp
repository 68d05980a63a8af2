/*
 * Scrolls a panel so that the element nearest a centre marker glides onto it, while elements
 * shrink with their distance from it. Both scrollers hand their work to the static templates of
 * ScrollerAxis and pass the axis index. For each scroller, awake finds the panel and elements,
 * start sizes the distance arrays and hooks up the buttons, and update fills those arrays, so
 * start has to come first. The two wrapper components build a scroller from a panel's children and
 * drive it by hand.
 */
#include "game/scene/UIHorizontalScroller.h"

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
// Null both for an empty reference and for an object whose transform is not a RectTransform, so
// callers test the result.
RectTransform* rectOf(const Ref<SceneObject>& o) {
  return o ? dynamic_cast<RectTransform*>(&o->transform()) : nullptr;
}
}  // namespace

// The two scrollers differ only in the axis they work on (0: x and width, 1: y and height).
struct ScrollerAxis {
  // The first element's size stands for all of them, so snapping and stepping rely on elements of
  // equal size. The result is 0 when there is no such element, and a step then moves nothing.
  template <class S>
  static float elementSize(const S& s, int axis) {
    RectTransform* first = s._arrayOfElements.empty() ? nullptr : rectOf(s._arrayOfElements[0]);
    if (!first) return 0;
    return axis == 0 ? first->rect().width : first->rect().height;
  }

  // Writes one component only; the panel keeps its position on the other axis.
  template <class S>
  static void setPanel(S& s, int axis, float value) {
    RectTransform* panel = s._scrollingPanel.get();
    if (!panel) return;
    engine::Vector2 p = panel->anchoredPosition();
    p[axis] = value;
    panel->setAnchoredPosition(p);
  }

  // Fills gaps only: a panel or a list that is already set is kept. The panel is settled first
  // because the elements are taken from its children.
  template <class S>
  static void fill(S& s) {
    engine::ScrollRect* view = s.template getComponent<engine::ScrollRect>();
    if (!s._scrollingPanel && view) s._scrollingPanel = view->content;
    if (!s._center)
      engine::console::error(
          "Please define the RectTransform for the Center viewport of the "
          "scrollable area");
    if (s._arrayOfElements.empty() && s._scrollingPanel)
      for (engine::Transform* child : s._scrollingPanel->children())
        s._arrayOfElements.emplace_back(&child->gameObject());
  }

  template <class S>
  static void start(S& s, int axis, float& delta) {
    // update loops up to this count, so elements appended to the list later take no part until
    // start runs again.
    s.elementLength = static_cast<int>(s._arrayOfElements.size());
    if (s.elementLength == 0) return;
    s.distance.assign(s.elementLength, 0.0f);
    s.distReposition.assign(s.elementLength, 0.0f);
    // update divides by the coefficient. Zero would break that division and a negative value could
    // bring the scale's denominator to 0, so scaling is switched off for both.
    s.canScale_ = std::isfinite(s.coefficient) && s.coefficient > 0;
    if (!s.canScale_)
      engine::console::error(s.describe() + ": coefficient " + std::to_string(s.coefficient) +
                             " is not above 0; the elements keep their scale");
    if (s.starElement >= 0 && s.starElement < s.elementLength &&
        s._arrayOfElements[s.starElement]) {
      // Moving the panel by the negated local position brings the element to the panel's anchor
      // point: an element at 300 puts the panel at -300, and delta keeps the 300.
      delta = s._arrayOfElements[s.starElement]->transform().localPosition[axis];
      setPanel(s, axis, -delta);
    } else {
      engine::console::error(s.describe() + ": starElement " + std::to_string(s.starElement) +
                             " is not an element; the panel stays where it is");
    }
    // Each button reports its own index. An element without a button is still scaled and centred;
    // it just cannot be tapped.
    for (int i = 0; i < s.elementLength; ++i) {
      engine::Button* button = s._arrayOfElements[i]
                                   ? s._arrayOfElements[i]->template getComponent<engine::Button>()
                                   : nullptr;
      if (button)
        s.AddListener(button, i);
      else
        engine::console::warning(s.describe() + ": element " + std::to_string(i) +
                                 " has no button to tap");
    }
    // The listeners carry a Ref and test it when the tap comes, rather than holding on to the
    // plain reference s.
    Ref<S> self(&s);
    // Taking the step as a member pointer lets one lambda serve both arrow buttons. An unset
    // object, or one without a Button, is skipped without a message.
    auto bind = [&](const Ref<SceneObject>& o, void (S::*step)()) {
      engine::Button* b = o ? o->template getComponent<engine::Button>() : nullptr;
      if (b)
        b->onClick.add([self, step] {
          if (self) (self.get()->*step)();
        });
    };
    bind(s.ScrollUpButton, &S::ScrollUp);
    bind(s.ScrollDownButton, &S::ScrollDown);
    // Runs after the starElement placement and so overrides it; a negative index keeps that
    // placement. With 5 elements, an index of 9 becomes 4.
    if (s.StartingIndex >= 0) {
      // An index past the list (the count itself included) means the last element.
      if (s.StartingIndex >= s.elementLength) s.StartingIndex = s.elementLength - 1;
      s.SnapToElement(s.StartingIndex);
    }
  }

  // Measures and scales every element first, then pulls the panel towards the nearest one. Does
  // nothing without elements or a centre.
  template <class S>
  static void update(S& s, int axis) {
    if (s.elementLength == 0 || !s._center) return;
    // World positions are used here so that the centre and the elements can be compared even under
    // different parents; the glide at the end works in anchored positions.
    const float centre = s._center->position()[axis];
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < s.elementLength; ++i) {
      SceneObject* e = s._arrayOfElements[i].get();
      // A vanished element keeps its old distance entries and cannot be picked as the nearest.
      if (!e) continue;
      s.distReposition[i] = centre - e->transform().position()[axis];
      s.distance[i] = std::fabs(s.distReposition[i]);
      if (s.canScale_) {
        // The scale is 1 at the centre and falls with distance: with a coefficient of 200, a
        // distance of 200 gives 0.5 and 600 gives 0.25, which a minCoefficient of 0.3 raises to
        // 0.3.
        float scale = 1.0f / (s.distance[i] / s.coefficient + 1.0f);
        if (s.minCoefficient > scale) scale = s.minCoefficient;
        e->transform().localScale = engine::Vector3(scale, scale, 1.0f);
      }
      if (s.distance[i] <= nearest) {  // a tie goes to the later element
        nearest = s.distance[i];
        s.minElementsNum = i;
      }
    }
    // An element anchored at 400 asks for the panel at -400. The request is repeated each frame,
    // as one call covers only part of the way.
    RectTransform* target = rectOf(s._arrayOfElements[s.minElementsNum]);
    if (target) s.ScrollingElements(-target->anchoredPosition()[axis]);
  }

  // Covers a share of the remaining way that grows with the frame time: 20% in a frame of 0.02 s.
  // From 0.1 s on, the clamp makes the panel land exactly on the target instead of passing it.
  template <class S>
  static void glide(S& s, int axis, float position) {
    RectTransform* panel = s._scrollingPanel.get();
    if (!panel) return;
    const float t = engine::clamp01(engine::Engine::current().time().deltaTime() * 10.0f);
    setPanel(s, axis, engine::lerp(panel->anchoredPosition()[axis], position, t));
  }

  // Shifts from wherever the panel is now, with no limit at the ends of the list; the following
  // updates draw it to the nearest element.
  template <class S>
  static void step(S& s, int axis, float by) {
    RectTransform* panel = s._scrollingPanel.get();
    if (panel) setPanel(s, axis, panel->anchoredPosition()[axis] + by);
  }

  // The index is captured by value, so it names the position the element had when start ran.
  template <class S>
  static void listen(S& s, engine::Button* button, int index) {
    if (!button) return;
    Ref<S> self(&s);
    button->onClick.add([self, index] {
      if (self) self->DoSomething(index);
    });
  }
};

// For a scroller made in code: the caller hands over what awake would otherwise look up.
UIHorizontalScroller::UIHorizontalScroller(RectTransform* scrollingPanel,
                                           std::vector<Ref<SceneObject>> arrayOfElements,
                                           RectTransform* center, float coefficient_,
                                           float minCoefficient_, int starElement_)
    : _scrollingPanel(scrollingPanel),
      _arrayOfElements(std::move(arrayOfElements)),
      _center(center),
      coefficient(coefficient_),
      minCoefficient(minCoefficient_),
      starElement(starElement_) {}

void UIHorizontalScroller::declareMethods(engine::MethodTable& t) {
  t.add("ScrollUp", &UIHorizontalScroller::ScrollUp);
  t.add("ScrollDown", &UIHorizontalScroller::ScrollDown);
  t.add("SnapToElement", &UIHorizontalScroller::SnapToElement);
  t.add("DoSomething", &UIHorizontalScroller::DoSomething);
}

void UIHorizontalScroller::awake() {
  ScrollerAxis::fill(*this);
}

void UIHorizontalScroller::start() {
  ScrollerAxis::start(*this, 0, deltaX);
}

void UIHorizontalScroller::update() {
  ScrollerAxis::update(*this, 0);
}

void UIHorizontalScroller::ScrollingElements(float position) {
  ScrollerAxis::glide(*this, 0, position);
}

// Jumps without easing: element 3 at a width of 200 puts the panel at x -600. This fits elements
// laid edge to edge with the first at 0.
void UIHorizontalScroller::SnapToElement(int element) {
  ScrollerAxis::setPanel(*this, 0, -ScrollerAxis::elementSize(*this, 0) * element);
}

// Moves by five sixths of an element, so a width of 240 gives -200. Being more than half an
// element, the step leaves a neighbour nearest to the centre, and update glides the rest of the
// way.
void UIHorizontalScroller::ScrollUp() {
  ScrollerAxis::step(*this, 0, ScrollerAxis::elementSize(*this, 0) / -1.2f);
}

void UIHorizontalScroller::ScrollDown() {
  ScrollerAxis::step(*this, 0, ScrollerAxis::elementSize(*this, 0) / 1.2f);
}

void UIHorizontalScroller::AddListener(engine::Button* button, int index) {
  ScrollerAxis::listen(*this, button, index);
}

void UIHorizontalScroller::DoSomething(int index) {
  if (ButtonClicked) ButtonClicked.invoke(index);
}

UIVerticalScroller::UIVerticalScroller(RectTransform* scrollingPanel,
                                       std::vector<Ref<SceneObject>> arrayOfElements,
                                       RectTransform* center, float coefficient_,
                                       float minCoefficient_, int starElement_)
    : _scrollingPanel(scrollingPanel),
      _arrayOfElements(std::move(arrayOfElements)),
      _center(center),
      coefficient(coefficient_),
      minCoefficient(minCoefficient_),
      starElement(starElement_) {}

void UIVerticalScroller::declareMethods(engine::MethodTable& t) {
  t.add("ScrollUp", &UIVerticalScroller::ScrollUp);
  t.add("ScrollDown", &UIVerticalScroller::ScrollDown);
  t.add("SnapToElement", &UIVerticalScroller::SnapToElement);
  t.add("DoSomething", &UIVerticalScroller::DoSomething);
}

void UIVerticalScroller::awake() {
  ScrollerAxis::fill(*this);
}

void UIVerticalScroller::start() {
  ScrollerAxis::start(*this, 1, deltaY);
}

void UIVerticalScroller::update() {
  ScrollerAxis::update(*this, 1);
}

void UIVerticalScroller::ScrollingElements(float position) {
  ScrollerAxis::glide(*this, 1, position);
}

// The vertical twin measures heights: element 2 at a height of 100 puts the panel at y -200.
void UIVerticalScroller::SnapToElement(int element) {
  ScrollerAxis::setPanel(*this, 1, -ScrollerAxis::elementSize(*this, 1) * element);
}

void UIVerticalScroller::ScrollUp() {
  ScrollerAxis::step(*this, 1, ScrollerAxis::elementSize(*this, 1) / -1.2f);
}

void UIVerticalScroller::ScrollDown() {
  ScrollerAxis::step(*this, 1, ScrollerAxis::elementSize(*this, 1) / 1.2f);
}

void UIVerticalScroller::AddListener(engine::Button* button, int index) {
  ScrollerAxis::listen(*this, button, index);
}

void UIVerticalScroller::DoSomething(int index) {
  if (ButtonClicked) ButtonClicked.invoke(index);
}

void ScrollingHorizontalUI::declareMethods(engine::MethodTable& t) {
  t.add("YearsScrollUp", &ScrollingHorizontalUI::YearsScrollUp);
  t.add("YearsScrollDown", &ScrollingHorizontalUI::YearsScrollDown);
  t.add("setUp", &ScrollingHorizontalUI::setUp);
}

namespace {
// Starts from nothing on each call. The old scroller is dropped before the panel is checked, so a
// missing panel leaves the pointer null and the forwarding methods below do nothing.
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
  // The constructor takes the list by value, so the scroller works on its own copy of
  // yearsButtons.
  w.yearsVerticalScroller =
      std::make_unique<S>(w.yearsScrollingPanel.get(), w.yearsButtons, w.yearsCenter.get(),
                          w.coefficient, w.minCoefficient, w.starElement);
  // The scroller is owned by a unique_ptr rather than added to an object, so its wrapper calls
  // start here and update every frame.
  w.yearsVerticalScroller->start();
}
}  // namespace

// Nothing scrolls until this is called, whereas the vertical wrapper builds itself in awake.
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

// Jumps straight to the element numbered yearsSet; the next update then settles on whichever
// element is nearest the centre.
void ScrollingVerticalUI::SetDate() {
  if (yearsVerticalScroller) yearsVerticalScroller->SnapToElement(yearsSet);
}

}  // namespace game
