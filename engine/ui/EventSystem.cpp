/*
 * Turns the state of one pointer into enter, exit, down, up, click and drag calls on scene
 * objects. Canvases and graphics register themselves here; once per frame the hook runs frame(),
 * which raycasts the graphics under the pointer and passes the topmost object to press(),
 * release(), or hover() and drag(). These steps share data_, which handlers receive by reference,
 * so the order in which its fields change decides what a handler sees. Objects are held through
 * Ref between frames and checked for null on use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// Every enabled component of `o` implementing H, taken before any of them runs.
template <class H>
std::vector<std::pair<Component*, H*>> handlersOn(const SceneObject& o) {
  std::vector<std::pair<Component*, H*>> out;
  if (!o.activeInHierarchy()) return out;
  for (auto& c : o.components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->enabled()) out.push_back({c.get(), h});
  return out;
}

template <class H>
bool hasHandler(const SceneObject& o) {
  return !handlersOn<H>(o).empty();
}

// The first object at or above `o` with an enabled H.
template <class H>
SceneObject* handlerAbove(SceneObject* o) {
  for (; o; o = o->parent())
    if (hasHandler<H>(*o)) return o;
  return nullptr;
}

// Delivers to the handlers on this object only; finding the right ancestor is the caller's job
// through handlerAbove. A null object is ignored. The enabled state is tested again before each
// call because an earlier handler may have switched a later one off.
template <class H, class Call>
void send(SceneObject* o, Call call) {
  if (!o) return;
  for (auto& found : handlersOn<H>(*o)) {
    H* h = found.second;
    if (found.first->isActiveAndEnabled()) guarded(found.first, [&] { call(*h); });
  }
}

// Canvas groups between the graphic and the first group that ignores its parents let
// raycasts through, and no disabled canvas below its root canvas hides it.
bool passesFilters(const Graphic& g, const SceneObject& rootCanvasObject) {
  // Stops short of the root canvas, which canvases() has already found enabled.
  for (const SceneObject* o = &g.gameObject(); o && o != &rootCanvasObject; o = o->parent())
    for (Canvas* c : o->getComponents<Canvas>())
      if (!c->enabled()) return false;
  return CanvasGroup::allow(g.gameObject(), &CanvasGroup::blocksRaycasts);
}

// The point lies inside the view of every enabled scroll view whose view holds the
// graphic: what a scroll view cuts away is neither drawn nor hit.
bool insideScrollViews(const Graphic& g, const SceneObject& rootCanvasObject,
                       const ScreenRay& ray) {
  // True when the view is the graphic's object or one of its ancestors. A graphic that sits under
  // the ScrollRect but outside its view, such as a scrollbar beside it, is therefore not cut.
  auto holds = [&](const SceneObject& view) {
    for (const SceneObject* o = &g.gameObject(); o; o = o->parent())
      if (o == &view) return true;
    return false;
  };
  for (const SceneObject* o = &g.gameObject(); o; o = o->parent()) {
    for (ScrollRect* s : o->getComponents<ScrollRect>()) {
      if (!s->isActiveAndEnabled()) continue;
      const RectTransform* view = s->viewRect();
      if (!view || !holds(view->gameObject())) continue;
      std::optional<Vector2> p = view->localPointOnPlane(ray);
      if (!p || !view->rect().contains(*p)) return false;
    }
    if (o == &rootCanvasObject) break;
  }
  return true;
}

// Sibling indices from the root canvas down to the graphic, then its component index
// below every sibling index (an object draws before its children): comparing two of
// them compares their places in hierarchy (draw) order.
std::vector<int> drawPath(const Graphic& g, const SceneObject& rootCanvasObject) {
  std::vector<int> path;
  const auto& comps = g.gameObject().components();
  // The offset makes the component entry negative, below any sibling index. A graphic on child 3
  // as component 1 gets [3, 1 - 2^30], one on that child's first child gets [3, 0, 1 - 2^30], so
  // the parent compares as earlier.
  for (std::size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() == &g) path.push_back(static_cast<int>(i) - (1 << 30));
  for (const SceneObject* o = &g.gameObject(); o && o != &rootCanvasObject; o = o->parent())
    path.push_back(o->transform().siblingIndex());
  // Entries were collected from the graphic upwards; comparison has to start at the root.
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine_.addHook(Phase::CanvasPointerEvents, [this] { frame(); });
}

// Adding a canvas that is already registered changes nothing.
void EventSystem::add(Canvas& c) {
  for (auto& r : canvases_)
    if (r.get() == &c) return;
  canvases_.push_back(Ref<Canvas>(c));
}

// Also drops references whose canvas no longer exists.
void EventSystem::remove(Canvas& c) {
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [&](const Ref<Canvas>& r) { return !r || r.get() == &c; }),
                  canvases_.end());
}

std::vector<Canvas*> EventSystem::canvases() const {
  std::vector<std::pair<CanvasOrder, Canvas*>> sorted;
  for (auto& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) sorted.push_back({c->order(), c});
  // Compares b with a for descending order, so index 0 is the topmost canvas; raycastAll uses that
  // index as its rank.
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return b.first < a.first; });
  std::vector<Canvas*> out;
  out.reserve(sorted.size());
  for (auto& s : sorted) out.push_back(s.second);
  return out;
}

// The graphic remembers its slot so that remove() needs no search.
void EventSystem::add(Graphic& g) {
  g.registryIndex_ = graphics_.size();
  graphics_.push_back(&g);
}

// Fills the gap with the last entry: removing B from [A, B, C, D] leaves [A, D, C]. The list order
// carries no meaning since raycastAll sorts its hits. The identity check makes removing an
// unregistered graphic harmless, even if its index is stale.
void EventSystem::remove(Graphic& g) {
  std::size_t i = g.registryIndex_;
  if (i >= graphics_.size() || graphics_[i] != &g) return;
  graphics_[i] = graphics_.back();
  graphics_[i]->registryIndex_ = i;
  graphics_.pop_back();
}

std::vector<Graphic*> EventSystem::raycastAll(Vector2 screen) const {
  struct Hit {
    Graphic* graphic;
    std::size_t rank;  // of its root canvas, 0 on top
    std::vector<int> path;
  };
  std::vector<Canvas*> order = canvases();
  std::vector<std::optional<ScreenRay>> rays(order.size());
  // Kept apart from the rays because an empty ray is a valid result that must not be computed
  // again for every graphic.
  std::vector<bool> rayMade(order.size(), false);
  std::vector<Hit> hits;
  for (Graphic* g : graphics_) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    RectTransform* rt = g->rectTransform();
    if (!rt) continue;
    // Its root canvas: the outermost enabled one above it.
    std::size_t rank = order.size();
    // Does not stop at the first match: each canvas further up overwrites the rank, which leaves
    // the outermost one.
    for (SceneObject* o = &g->gameObject(); o; o = o->parent())
      for (std::size_t i = 0; i < order.size(); ++i)
        if (&order[i]->gameObject() == o) rank = i;
    // A graphic under no enabled canvas cannot be hit.
    if (rank == order.size()) continue;
    if (!rayMade[rank]) {
      rays[rank] = order[rank]->screenRay(screen);
      rayMade[rank] = true;
    }
    const std::optional<ScreenRay>& ray = rays[rank];
    if (!ray) continue;
    // A graphic turned away from the viewer is not hit.
    if (glm::dot(rt->forward(), ray->direction) <= 0) continue;
    std::optional<Vector2> p = rt->localPointOnPlane(*ray);
    if (!p || !rt->rect().contains(*p)) continue;
    const SceneObject& root = order[rank]->gameObject();
    if (!passesFilters(*g, root) || !insideScrollViews(*g, root, *ray)) continue;
    hits.push_back({g, rank, drawPath(*g, root)});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    // The arguments are swapped, so the path drawn last comes first within a canvas.
    return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
  });
  std::vector<Graphic*> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(h.graphic);
  return out;
}

SceneObject* EventSystem::raycast(Vector2 screen) const {
  std::vector<Graphic*> hits = raycastAll(screen);
  return hits.empty() ? nullptr : &hits.front()->gameObject();
}

void EventSystem::frame() {
  // Canvases take the current screen before the raycast, so that hits are tested against
  // up-to-date layout.
  for (Canvas* c : canvases()) c->applyScreen();
  Input& in = engine_.input();
  bool pressed = in.pointerPressedThisFrame();
  bool released = in.pointerReleasedThisFrame();
  if (!pressed && !released && !in.pointerHeld()) return;
  if (!pressed && !tracking_) return;  // held since before the user interface existed

  Vector2 pos = in.pointerPosition();
  // On a press the stored position belongs to the previous touch, so the difference would be a
  // false jump.
  data_.delta = pressed ? Vector2(0.0f) : pos - data_.position;
  data_.position = pos;
  SceneObject* over = raycast(pos);
  data_.pointerCurrentRaycast = over;

  if (pressed) press(over);
  // A press and release in the same frame run both steps in turn. Movement in the release frame
  // updates the position but sends no drag.
  if (released) {
    release(over);
    return;
  }
  hover(over);
  drag();
}

void EventSystem::press(SceneObject* over) {
  tracking_ = true;
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.pressPosition = data_.position;
  // Enter events go out before pointer-down.
  hover(over);
  SceneObject* down = handlerAbove<PointerDownHandler>(over);
  send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(data_); });
  // Without a down handler the nearest click handler counts as pressed, so an object that handles
  // only clicks can still be clicked.
  data_.pointerPress = down ? down : handlerAbove<PointerClickHandler>(over);
  data_.rawPointerPress = over;
  data_.pointerDrag = handlerAbove<DragHandler>(over);
}

void EventSystem::release(SceneObject* over) {
  tracking_ = false;
  SceneObject* pressedObject = data_.pointerPress.get();
  send<PointerUpHandler>(pressedObject, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
  SceneObject* clickTarget = handlerAbove<PointerClickHandler>(over);
  // Compares handlers, not hit graphics: pressing a button's label and releasing on its icon still
  // clicks the button.
  if (pressedObject && pressedObject == clickTarget && data_.eligibleForClick)
    send<PointerClickHandler>(pressedObject,
                              [&](PointerClickHandler& h) { h.onPointerClick(data_); });
  // Cleared only after the up and click calls, whose handlers can still read the press. End-drag
  // handlers find these fields empty but still see dragging as true.
  data_.eligibleForClick = false;
  data_.pointerPress = nullptr;
  data_.rawPointerPress = nullptr;
  if (data_.dragging)
    send<EndDragHandler>(data_.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(data_); });
  data_.dragging = false;
  data_.pointerDrag = nullptr;
  // A lifted touch is over nothing.
  exitAll();
}

void EventSystem::drag() {
  SceneObject* target = data_.pointerDrag.get();
  if (!target || (data_.delta.x == 0 && data_.delta.y == 0)) return;
  // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and just
  // starts the drag.
  if (!data_.dragging &&
      sqrMagnitude(data_.position - data_.pressPosition) >= dragThreshold * dragThreshold) {
    send<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.onBeginDrag(data_); });
    // Set after the begin-drag calls, so those handlers still see dragging as false.
    data_.dragging = true;
  }
  if (!data_.dragging) return;
  // Happens when, for example, a button inside a scroll view was pressed and the scroll view takes
  // the drag. With the press cleared, the later release sends it neither a second pointer-up nor a
  // click.
  if (SceneObject* pressedObject = data_.pointerPress.get(); pressedObject != target) {
    send<PointerUpHandler>(pressedObject, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
  }
  // Read again rather than using target, since the handlers called above may have destroyed the
  // object.
  send<DragHandler>(data_.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(data_); });
}

// Moves the hovered chain to a new target. Going from a to b under the same panel, [a, panel,
// root] becomes [b, panel, root]: only a gets an exit and only b an enter.
void EventSystem::hover(SceneObject* over) {
  if (data_.pointerEnter.get() == over && over) return;
  if (!over) {
    exitAll();
    return;
  }
  // Objects both under the old and the new target stay entered.
  auto isAncestorOfOver = [&](SceneObject* o) {
    for (SceneObject* p = over; p; p = p->parent())
      if (p == o) return true;
    return false;
  };
  std::vector<Ref<SceneObject>> kept;
  for (auto& r : hovered_) {
    SceneObject* o = r.get();
    if (!o) continue;
    if (isAncestorOfOver(o)) {
      kept.push_back(r);
      continue;
    }
    send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(data_); });
  }
  std::vector<Ref<SceneObject>> entered;
  for (SceneObject* p = over; p; p = p->parent()) {
    bool already = std::any_of(kept.begin(), kept.end(),
                               [&](const Ref<SceneObject>& r) { return r.get() == p; });
    // Everything above a kept object was entered along with it, so the climb can end here.
    if (already) break;
    entered.push_back(Ref<SceneObject>(p));
  }
  // Updated between the two rounds of calls: exit handlers see the old target in pointerEnter,
  // enter handlers the new one.
  data_.pointerEnter = over;
  hovered_ = entered;
  hovered_.insert(hovered_.end(), kept.begin(), kept.end());
  for (auto& r : entered)
    send<PointerEnterHandler>(r.get(), [&](PointerEnterHandler& h) { h.onPointerEnter(data_); });
}

void EventSystem::exitAll() {
  std::vector<Ref<SceneObject>> was;
  // Emptied before the calls, so the exit handlers already see the pointer over nothing and each
  // object is told once.
  was.swap(hovered_);
  data_.pointerEnter = nullptr;
  for (auto& r : was)
    send<PointerExitHandler>(r.get(), [&](PointerExitHandler& h) { h.onPointerExit(data_); });
}

}  // namespace engine
