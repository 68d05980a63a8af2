#pragma once
// A paged scroll view: its content is a row or column of equal pages. A swipe or the
// previous and next buttons glide to a page; a fast short swipe turns one page. Page icons
// and a page-of-total text follow the page. Page requests are clamped to the pages that were
// active at setup; with none they are ignored.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

class ScrollSnapRect : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
  ENGINE_TYPE_METHODS(ScrollSnapRect, engine::Component)

 public:
  // Fields
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;  // seconds
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  engine::Ref<engine::SceneObject> prevButton;
  engine::Ref<engine::SceneObject> nextButton;
  engine::Ref<engine::Sprite> unselectedPage;
  engine::Ref<engine::Sprite> selectedPage;
  engine::Ref<engine::Transform> pageSelectionIcons;  // one icon child per page
  engine::Ref<engine::Text> pageText;                 // "2/5"
  int _fastSwipeThresholdMaxLimit = 0;                // the page size in whole units
  engine::Ref<engine::ScrollRect> _scrollRectComponent;
  engine::Ref<engine::RectTransform> _scrollRectRect;
  engine::Ref<engine::RectTransform> _container;
  bool _horizontal = false;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;  // a glide runs
  engine::Vector2 _lerpTo{0.0f};
  std::vector<engine::Vector2> _pagePositions;  // where the content stands for each page
  bool _dragging = false;
  float _timeStamp = 0;  // unscaled time of the drag's first move
  engine::Vector2 _startPosition{0.0f};
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = 0;
  std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
  bool isSetStartPageEnable = false;  // every enable returns to startingPage
  bool isStart = false;               // setup has run
  bool isSetButtonPage = false;       // hide previous on the first page and next on the last

  int _CurrentPage() const { return _currentPage; }
  void _CurrentPage(int page) { _currentPage = page; }

  // Operations
  void NextScreen();
  void PreviousScreen();
  void SetPage(int index);                           // at once
  void LerpToPage(int index, bool isDelay = false);  // glides
  int GetNearestPage() const;
  void setButtomPage(int index);
  void SetPagePositions();
  void InitPageSelection();
  void SetPageSelection(int index);

  // Drag handlers
  void onBeginDrag(engine::PointerEventData& e) override;
  void onDrag(engine::PointerEventData& e) override;
  void onEndDrag(engine::PointerEventData& e) override;

  // Hooks
  void start() override;
  void onEnable() override;  // with isSetStartPageEnable: back to startingPage, no glide
  void update() override;    // the glide

 private:
  void setup();
  int clampPage(int index) const;  // -1 when there is no page
  engine::Vector2 contentPosition() const;
  void writePageText();
};

}  // namespace game
