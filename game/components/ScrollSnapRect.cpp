/*
 * Splits a scroll view into pages by computing one resting position of the content for each, then
 * easing the content to one of them after a drag, a button press or a call. Setup runs once, from
 * start or onEnable, whichever needs it first, and fills the positions the other methods rely on.
 * LerpToPage only sets a goal, and update moves the content towards it frame by frame.
 * _currentPage names the goal as soon as a glide begins, while the selection icons follow the page
 * nearest to the content.
 */
#include "game/components/ScrollSnapRect.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

namespace game {

using engine::Vector2;

void ScrollSnapRect::declareMethods(engine::MethodTable& t) {
  t.add("NextScreen", &ScrollSnapRect::NextScreen);
  t.add("PreviousScreen", &ScrollSnapRect::PreviousScreen);
  t.add("SetPage", &ScrollSnapRect::SetPage);
}

void ScrollSnapRect::start() {
  if (!isStart) setup();
}

void ScrollSnapRect::onEnable() {
  if (!isSetStartPageEnable) return;
  // Enabling comes before the first start, so the pages may not have been measured yet.
  if (!isStart) setup();
  // A glide or leftover momentum from before would otherwise carry the content away from the
  // starting page.
  _lerp = false;
  if (_scrollRectComponent) _scrollRectComponent->stopMovement();
  SetPage(startingPage);
}

void ScrollSnapRect::setup() {
  isStart = true;  // once, even when it cannot work
  _scrollRectComponent = engine::Ref<engine::ScrollRect>(getComponent<engine::ScrollRect>());
  if (!_scrollRectComponent) {
    engine::console::error(describe() + ": needs a ScrollRect on its object; no pages");
    return;
  }
  _scrollRectRect =
      engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
  _container = _scrollRectComponent->content;
  if (!_scrollRectRect || !_container) {
    engine::console::error(describe() +
                           ": the scroll view needs a RectTransform and a content; "
                           "no pages");
    return;
  }
  _pageCount = 0;
  // Inactive pages are not counted, and pages switched on after setup do not change the count.
  for (engine::Transform* page : _container->children())
    if (page->gameObject().activeSelf()) ++_pageCount;
  const bool h = _scrollRectComponent->horizontal, v = _scrollRectComponent->vertical;
  if (h == v)
    engine::console::warning(
        "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  // Vertical is used only when it is the sole direction set; both or neither gives horizontal.
  _horizontal = h || !v;
  _lerp = false;
  SetPagePositions();
  SetPage(startingPage);
  InitPageSelection();
  // The SetPage call above ran before the icons were gathered, so the current one is marked here.
  SetPageSelection(_currentPage);
  engine::Ref<ScrollSnapRect> self(this);
  auto bind = [&](const engine::Ref<engine::SceneObject>& o, int step) {
    engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick.add([self, step] {
        // Reads the current page at the time of the click, so quick clicks advance from the goal
        // and not from where the content happens to be.
        if (self) self->LerpToPage(self->_currentPage + step);
      });
  };
  bind(nextButton, 1);
  bind(prevButton, -1);
}

void ScrollSnapRect::SetPagePositions() {
  _pagePositions.clear();
  if (!_scrollRectRect || !_container) return;
  const engine::Rect r = _scrollRectRect->rect();
  const int size = static_cast<int>(_horizontal ? r.width : r.height);
  _fastSwipeThresholdMaxLimit = size;
  auto* group = _horizontal
                    ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                          _container->gameObject().getComponent<engine::HorizontalLayoutGroup>())
                    : _container->gameObject().getComponent<engine::VerticalLayoutGroup>();
  if (!group) {
    engine::console::error(describe() + ": the content needs a " +
                           (_horizontal ? "horizontal" : "vertical") + " layout group; no pages");
    return;
  }
  const float step = static_cast<float>(size) + group->spacing;
  // With a view 1080 wide and a spacing of 20, the pages rest at x = 0, -1100 and -2200. Vertical
  // pages use positive y, as the content moves up to show the next one.
  for (int i = 0; i < _pageCount; ++i)
    _pagePositions.push_back(_horizontal ? Vector2(-step * i, 0.0f) : Vector2(0.0f, step * i));
}

int ScrollSnapRect::clampPage(int index) const {
  // The two numbers differ when the layout group is missing: pages were counted, but there are no
  // positions to index. With three pages, an index of 5 becomes 2 and -1 becomes 0, so stepping
  // past an end stays there.
  const int pages = std::min(_pageCount, static_cast<int>(_pagePositions.size()));
  if (pages <= 0) return -1;
  return std::clamp(index, 0, pages - 1);
}

Vector2 ScrollSnapRect::contentPosition() const {
  return _container ? _container->anchoredPosition() : Vector2(0.0f);
}

void ScrollSnapRect::writePageText() {
  if (pageText)
    pageText->text = std::to_string(_currentPage + 1) + "/" + std::to_string(_pageCount);
}

void ScrollSnapRect::SetPage(int index) {
  const int i = clampPage(index);
  if (i < 0) return;  // no pages: nothing to show
  SetPageSelection(i);
  _container->setAnchoredPosition(_pagePositions[i]);
  _currentPage = i;
  writePageText();
}

// The buttons and page text change at once for the goal, before the content arrives. The unnamed
// flag has no effect.
void ScrollSnapRect::LerpToPage(int index, bool) {
  const int i = clampPage(index);
  if (i < 0) return;
  setButtomPage(i);
  _lerpTo = _pagePositions[i];
  _lerp = true;
  _currentPage = i;
  writePageText();
}

void ScrollSnapRect::setButtomPage(int index) {
  if (!isSetButtonPage) return;
  // Hides the button that would lead past an end; with a single page both are hidden.
  if (prevButton) prevButton->setActive(index != 0);
  if (nextButton) nextButton->setActive(index != _pageCount - 1);
}

void ScrollSnapRect::InitPageSelection() {
  _showPageSelection = unselectedPage && selectedPage;
  if (!_showPageSelection) return;
  if (!pageSelectionIcons || pageSelectionIcons->childCount() != _pageCount) {
    engine::console::warning(
        "Different count of pages and selection icons - will not show page "
        "selection");
    _showPageSelection = false;
    return;
  }
  // Matches no page, so the next SetPageSelection is not skipped as a repeat.
  _previousPageSelectionIndex = -1;
  _pageSelectionImages.clear();
  for (int i = 0; i < pageSelectionIcons->childCount(); ++i) {
    engine::Image* image = pageSelectionIcons->child(i)->gameObject().getComponent<engine::Image>();
    // A missing image is stored as null too, which keeps each icon at the index of its page.
    _pageSelectionImages.emplace_back(image);
    if (image)
      image->sprite = unselectedPage;
    else
      engine::console::warning("Page selection icon at position " + std::to_string(i) +
                               " is missing Image component");
  }
}

void ScrollSnapRect::SetPageSelection(int index) {
  setButtomPage(index);
  // This return skips the icons alone; the buttons were already refreshed above.
  if (!_showPageSelection || index == _previousPageSelectionIndex) return;
  auto icon = [this](int i) -> engine::Image* {
    return i >= 0 && i < static_cast<int>(_pageSelectionImages.size())
               ? _pageSelectionImages[i].get()
               : nullptr;
  };
  if (engine::Image* previous = icon(_previousPageSelectionIndex))
    previous->sprite = unselectedPage;
  if (engine::Image* current = icon(index)) current->sprite = selectedPage;
  _previousPageSelectionIndex = index;
}

int ScrollSnapRect::GetNearestPage() const {
  const Vector2 at = contentPosition();
  // Remains the answer when there are no positions to compare.
  int nearest = _currentPage;
  float best = 0;
  for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
    const float d = engine::sqrMagnitude(at - _pagePositions[i]);
    if (i == 0 || d < best) {  // a tie keeps the lower index
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

void ScrollSnapRect::update() {
  if (!_lerp || !_container) return;
  // The share of the remaining distance covered this frame: a rate of 10 at 0.02 seconds gives
  // 0.2. The clamp keeps a long frame from overshooting the goal.
  const float t = engine::clamp01(decelerationRate * engine::Engine::current().time().deltaTime());
  _container->setAnchoredPosition(engine::lerp(_container->anchoredPosition(), _lerpTo, t));
  // Compares squared distances, so the content snaps once it is within 0.5 units. Easing by a
  // fraction would otherwise only creep closer.
  if (engine::sqrMagnitude(_container->anchoredPosition() - _lerpTo) < 0.25f) {
    _container->setAnchoredPosition(_lerpTo);
    _lerp = false;
    if (_scrollRectComponent) _scrollRectComponent->stopMovement();
  }
  if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::NextScreen() {
  LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
  LerpToPage(_currentPage - 1);
}

void ScrollSnapRect::onBeginDrag(engine::PointerEventData&) {
  // Cancels the glide so that it does not pull against the player's drag.
  _lerp = false;
  _dragging = false;
}

void ScrollSnapRect::onDrag(engine::PointerEventData&) {
  if (!_dragging) {
    _dragging = true;
    // Time and position are taken at the first drag event, so a press held still beforehand does
    // not count towards the swipe time.
    _timeStamp = static_cast<float>(engine::Engine::current().time().realtimeSinceStartup());
    _startPosition = contentPosition();
  } else if (_showPageSelection) {
    SetPageSelection(GetNearestPage());
  }
}

void ScrollSnapRect::onEndDrag(engine::PointerEventData&) {
  const Vector2 at = contentPosition();
  // Positive means towards the next page on either axis: content going from x = 0 to -200, or from
  // y = 0 to 200, gives 200.
  const float difference = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
  const float held =
      static_cast<float>(engine::Engine::current().time().realtimeSinceStartup()) - _timeStamp;
  const float moved = std::abs(difference);
  // A short, quick swipe turns one page even if the content barely moved. A slow drag, or one of
  // at least the view's size, settles on the nearest page, which may be several pages away.
  if (held < fastSwipeThresholdTime && fastSwipeThresholdDistance < moved &&
      moved < _fastSwipeThresholdMaxLimit)
    LerpToPage(difference > 0 ? _currentPage + 1 : _currentPage - 1);
  else
    LerpToPage(GetNearestPage());
  _dragging = false;
}

}  // namespace game
