/*
 * Owns the scene objects and takes their components through awake, enable, start, the frame
 * callbacks and destruction. Components are numbered as they are added; while enabled they sit in
 * one list per hook, sorted by that number, which the frame walks follow. Objects made during a
 * build are collected and woken together when the outermost BuildScope ends. Destroys and most
 * scene loads are only queued when asked for, and endOfFrame carries them out. Flags such as
 * awoken_, enableCalled_ and destroyed_ are set before the matching callback, so a callback that
 * calls back in here does not run it twice.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {
int listOf(std::uint8_t hook) {
  // A hook is a single bit and its list index is that bit's position: 4 gives 2. listEnabled and
  // unlistEnabled rely on the same mapping.
  return std::countr_zero(static_cast<unsigned>(hook));
}
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() {
  // Done here, while the lists and queues still exist, because onDisable and onDestroy callbacks
  // may use them.
  teardown();
}

void SceneManager::registerScene(const std::string& name, Builder builder) {
  scenes_[name] = std::move(builder);
}

bool SceneManager::known(const std::string& name) const {
  if (hasScene(name)) return true;
  console::error("Scene '" + name + "' couldn't be loaded: no scene of that name");
  return false;
}

void SceneManager::build(const std::string& name) {
  // Opened before the builder runs and closed after it, so no component wakes until the builder
  // has ended.
  BuildScope scope(*this);
  guarded(nullptr, [&] { scenes_[name](); });
}

void SceneManager::loadScene(const std::string& name) {
  if (!known(name)) return;
  // Only the name is kept: the last request in a frame wins, and endOfFrame does the switch.
  pendingScene_ = name;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  if (!known(name)) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = name;
  load->requestedFrame_ = engine_.time().frameCount;
  // One load is pending at a time; a later call takes the place of the earlier one.
  pendingLoad_ = load;
  return load;
}

void SceneManager::loadSceneAdditive(const std::string& name) {
  if (!known(name)) return;
  pendingAdditive_.push_back(name);
}

void SceneManager::loadSceneNow(const std::string& name) {
  if (!known(name)) return;
  // The switch happens inside this call, so it must not be made from a callback walk: destroyNow
  // shrinks behaviours_, which eachBehaviour indexes up to a size taken at its start.
  flushDestroys();
  switchScene(name);
  compact();
}

SceneObject* SceneManager::findObject(std::string_view name) const {
  // Slots can be null between destroyNow and compact. An object whose destroy is only queued is
  // still found.
  for (auto& o : objects_)
    if (o && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

std::size_t SceneManager::objectCount() const {
  std::size_t n = 0;
  for (auto& o : objects_)
    if (o && !o->hidden_) ++n;
  return n;
}

SceneManager::BuildScope::BuildScope(SceneManager& m) : m_(m) {
  ++m_.buildDepth_;
}

SceneManager::BuildScope::~BuildScope() {
  // A nested scope wakes nothing; its objects wait for the outermost one.
  if (--m_.buildDepth_ > 0) return;
  // Moved out first, since an awake below may open another build and fill built_ again.
  auto list = std::move(m_.built_);
  m_.built_.clear();
  for (auto& r : list)
    if (r) r->inBuild_ = false;
  for (auto& r : list) {
    SceneObject* o = r.get();
    // Checked object by object, because an earlier awake may have deactivated or destroyed this
    // one. Inactive objects stay asleep until activateTree reaches them.
    if (!o || !o->activeInHierarchy_ || m_.tearingDown_) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) m_.wake(*o->components_[i]);
  }
}

void SceneManager::adopt(std::unique_ptr<SceneObject> object) {
  if (building()) {
    object->inBuild_ = true;
    built_.emplace_back(object.get());
  }
  objects_.push_back(std::move(object));
}

void SceneManager::componentAdded(Component& c) {
  // Numbers only grow, so behaviours_ is in order by construction and the hook lists can be
  // searched by number.
  c.order_ = nextOrder_++;
  if (c.updates_)
    behaviours_.push_back(&c);
  else
    c.hooks_ = 0;
  SceneObject& o = c.gameObject();
  if (tearingDown_) return;
  if (building()) {
    // An object older than this build is listed too. Its components that are already awake and
    // enabled are not called again, because wake and enableComponent check their flags.
    if (!o.inBuild_) {
      o.inBuild_ = true;
      built_.emplace_back(&o);
    }
    return;
  }
  if (o.activeInHierarchy_) wake(c);
}

void SceneManager::wake(Component& c) {
  // Awake runs once in a component's life, and also when the component is disabled but its object
  // is active.
  if (!c.awoken_) {
    c.awoken_ = true;
    guarded(&c, [&] { c.awake(); });
  }
  // Awake may have deactivated the object or disabled the component.
  if (c.object_->activeInHierarchy_ && c.enabled_) enableComponent(c);
}

void SceneManager::enableComponent(Component& c) {
  if (c.enableCalled_ || c.destroyed_) return;
  c.enableCalled_ = true;
  listEnabled(c);
  // startQueued_ keeps a component that is disabled and enabled again before its start from being
  // queued twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
  guarded(&c, [&] { c.onEnable(); });
}

void SceneManager::disableComponent(Component& c) {
  // Keeps the calls paired: no onDisable without an onEnable before it.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  unlistEnabled(c);
  c.stopAllSequences();
  guarded(&c, [&] { c.onDisable(); });
}

bool SceneManager::earlier(const Component* c, std::uint64_t order) {
  return c->order_ < order;
}

void SceneManager::listEnabled(Component& c) {
  for (int h = 0; h < kHooks; ++h) {
    if (!(c.hooks_ & (1 << h))) continue;
    auto& list = hooked_[h];
    // The newest component goes at the end; one enabled again returns to its old place, so 5 lands
    // between 3 and 8.
    if (list.empty() || list.back()->order_ < c.order_)
      list.push_back(&c);
    else
      list.insert(std::lower_bound(list.begin(), list.end(), c.order_, earlier), &c);
    // Tells a walk in progress that its index into this list is stale.
    ++hookedChanges_[h];
  }
}

void SceneManager::unlistEnabled(Component& c) {
  for (int h = 0; h < kHooks; ++h) {
    if (!(c.hooks_ & (1 << h))) continue;
    auto& list = hooked_[h];
    auto it = std::lower_bound(list.begin(), list.end(), c.order_, earlier);
    // lower_bound gives the first component not earlier than c, which need not be c itself.
    if (it != list.end() && *it == &c) {
      list.erase(it);
      ++hookedChanges_[h];
    }
  }
}

void SceneManager::refreshHierarchy(SceneObject& o, bool parentActive) {
  // Flags are set for the whole subtree before any callback runs, so callbacks see the final
  // state.
  o.activeInHierarchy_ = parentActive && o.activeSelf_;
  for (Transform* ch : o.transform_->children_)
    refreshHierarchy(ch->gameObject(), o.activeInHierarchy_);
}

void SceneManager::activateTree(SceneObject& o) {
  // Leaves out children that are switched off themselves, and stops if a callback has just
  // deactivated this object.
  if (!o.activeInHierarchy_) return;
  // Indexes rather than iterators, since an awake may add components or children.
  for (std::size_t i = 0; i < o.components_.size(); ++i) wake(*o.components_[i]);
  for (std::size_t i = 0; i < o.transform_->children_.size(); ++i)
    activateTree(o.transform_->children_[i]->gameObject());
}

void SceneManager::deactivateTree(SceneObject& o) {
  if (o.activeInHierarchy_) return;
  for (std::size_t i = 0; i < o.components_.size(); ++i) disableComponent(*o.components_[i]);
  for (std::size_t i = 0; i < o.transform_->children_.size(); ++i)
    deactivateTree(o.transform_->children_[i]->gameObject());
}

void SceneManager::setActive(SceneObject& o, bool) {
  // The flag is not read: activeSelf_ must already hold the new value, since refreshHierarchy
  // works from it.
  reparented(o);
}

void SceneManager::reparented(SceneObject& o) {
  SceneObject* parent = o.parent();
  // A root object counts as having an active parent, unless it is hidden.
  bool parentActive = parent ? parent->activeInHierarchy_ : !o.hidden_;
  bool was = o.activeInHierarchy_;
  refreshHierarchy(o, parentActive);
  // The children depend on the parent only through this object, so if its state is the same,
  // theirs is too.
  if (was == o.activeInHierarchy_ || tearingDown_) return;
  // In a build, activation waits for the scope's end but deactivation happens at once, as the
  // object may have been awake before the build.
  if (building()) {
    if (!o.inBuild_) {
      o.inBuild_ = true;
      built_.emplace_back(&o);
    }
    if (!o.activeInHierarchy_) deactivateTree(o);
    return;
  }
  if (o.activeInHierarchy_)
    activateTree(o);
  else
    deactivateTree(o);
}

void SceneManager::setEnabled(Component& c, bool on) {
  if (tearingDown_) return;
  if (!on) {
    disableComponent(c);
    return;
  }
  SceneObject& o = c.gameObject();
  // Nothing is lost by returning: wake reads enabled_ when the build ends or the object is
  // activated.
  if (building() || !o.activeInHierarchy_) return;
  wake(c);
}

void SceneManager::requestDestroy(Object* target) {
  if (!target || target->destroyRequested_) return;
  auto* o = dynamic_cast<SceneObject*>(target);
  auto* c = dynamic_cast<Component*>(target);
  if (!o && !c) {
    // Assets are not marked as requested; endOfFrame offers them to the releasers.
    assetQueue_.emplace_back(target);
    return;
  }
  if (c && dynamic_cast<Transform*>(c)) {
    console::error(c->describe() + ": a transform cannot be destroyed; destroy its object instead");
    return;
  }
  target->destroyRequested_ = true;
  destroyQueue_.emplace_back(target);
}

void SceneManager::destroyNow(std::vector<SceneObject*>& objects,
                              std::vector<Component*>& components) {
  // Callbacks first (they may ask for more destroys: those wait for the next pass).
  auto finish = [&](Component& c) {
    disableComponent(c);
    // Needed as well, because disableComponent returns early for a component that is not enabled.
    c.stopAllSequences();
    c.cancelInvoke();
    // A component that never woke gets no onDestroy, but is still marked destroyed below so that
    // it cannot be enabled.
    if (c.awoken_ && !c.destroyed_) {
      c.destroyed_ = true;
      guarded(&c, [&] { c.onDestroy(); });
    }
    c.destroyed_ = true;
  };
  for (SceneObject* o : objects) {
    o->destroyRequested_ = true;
    o->activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o->components_.size(); ++i) finish(*o->components_[i]);
  }
  for (Component* c : components) finish(*c);

  // Collects every address about to be freed, so that the lists holding plain pointers can be
  // purged first.
  std::unordered_set<const void*> dying;
  for (SceneObject* o : objects) {
    dying.insert(o);
    for (auto& c : o->components_) dying.insert(c.get());
  }
  for (Component* c : components) dying.insert(c);
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                   [&](Component* c) { return !c || dying.count(c); }),
                    behaviours_.end());
  for (Component* c : components) {
    auto& list = c->object_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }),
               list.end());
  }
  for (SceneObject* o : objects) {
    SceneObject* parent = o->parent();
    // A surviving parent would otherwise keep a child pointer to freed memory. Where the parent
    // dies too, there is no need.
    if (parent && !dying.count(parent)) o->transform_->detach();
  }
  // Children are deleted before parents; nothing walks the hierarchy meanwhile.
  for (auto& p : objects_)
    if (p && dying.count(p.get())) p.reset();
  // Freed objects leave null slots behind; compact removes them later.
  dirty_ = true;
}

void SceneManager::flushDestroys() {
  // Repeats because onDisable and onDestroy may ask for more destroys, which land in the emptied
  // queue.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    std::unordered_set<const void*> seen;
    for (auto& r : queue) {
      Object* t = r.get();
      if (!t) continue;
      if (auto* o = dynamic_cast<SceneObject*>(t)) {
        std::vector<SceneObject*> stack{o};
        while (!stack.empty()) {
          SceneObject* s = stack.back();
          stack.pop_back();
          // An object can be queued itself and also be reached through its parent; it is handled
          // once.
          if (!seen.insert(s).second) continue;
          objects.push_back(s);
          auto& ch = s->transform_->children_;
          // Pushed in reverse so that they come off in order: with children A and B, A and all
          // below it come before B.
          for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
        }
      } else if (auto* c = dynamic_cast<Component*>(t)) {
        components.push_back(c);
      }
    }
    // A component whose object also goes is handled with the object.
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [&](Component* c) { return seen.count(c->object_) > 0; }),
                     components.end());
    destroyNow(objects, components);
  }
}

void SceneManager::switchScene(const std::string& name) {
  std::vector<SceneObject*> objects;
  // Persistent objects and the hidden prototype holder outlive the switch.
  for (auto& p : objects_)
    if (p && !p->persistent_ && !p->hidden_) objects.push_back(p.get());
  std::vector<Component*> none;
  destroyNow(objects, none);
  // Carries out what the callbacks of the old scene asked for before the new one is built.
  flushDestroys();
  active_ = name;
  build(name);
}

void SceneManager::compact() {
  if (!dirty_) return;
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  dirty_ = false;
}

void SceneManager::runStarts() {
  // Components enabled by a start below go into the fresh queue and start at the next call.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& r : queue) {
    Component* c = r.get();
    if (!c) continue;
    // Cleared even if the start is skipped, so a component disabled meanwhile can be queued again
    // when enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->enableCalled_ || c->destroyed_) continue;
    c->started_ = true;
    guarded(c, [&] { c->start(); });
  }
}

template <class Filter, class Call>
void SceneManager::eachBehaviour(Filter filter, Call call) {
  // Behaviours added meanwhile wait for the next walk.
  for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Component* c = behaviours_[i];
    if (filter(*c)) guarded(c, [&] { call(*c); });
  }
}

template <class Call>
void SceneManager::eachHooked(std::uint8_t hook, bool startedOnly, Call call) {
  const int h = listOf(hook);
  // As eachBehaviour: components added meanwhile wait for the next walk; one enabled
  // meanwhile further on in update order is reached, one disabled is not.
  const auto& list = hooked_[h];
  // The list is sorted, so the first component numbered at or above this was added during the walk
  // and ends it.
  const std::uint64_t limit = nextOrder_;
  std::uint64_t changes = hookedChanges_[h];
  std::uint64_t after = 0;
  for (std::size_t i = 0;;) {
    // Finds the place again by number after a change. With 2, 5, 9 listed, if 5 disables 2 the
    // index 2 would now be past the end and miss 9; searching for 6 gives index 1, which is 9.
    if (hookedChanges_[h] != changes) {
      changes = hookedChanges_[h];
      i = static_cast<std::size_t>(
          std::lower_bound(list.begin(), list.end(), after + 1, earlier) - list.begin());
    }
    if (i >= list.size()) return;
    Component* c = list[i++];
    if (c->order_ >= limit) return;
    after = c->order_;
    if (!startedOnly || c->started_) guarded(c, [&] { call(*c); });
  }
}

bool SceneManager::live(const Component& c) {
  // Disabled components and those on inactive objects pass too, so they also hear of pause, focus
  // and quit.
  return c.awoken_ && !c.destroyed_;
}

void SceneManager::runUpdates() {
  eachHooked(Component::kUpdate, true, [](Component& c) { c.update(); });
}

void SceneManager::runFixedUpdates() {
  eachHooked(Component::kFixedUpdate, true, [](Component& c) { c.fixedUpdate(); });
}

void SceneManager::runLateUpdates() {
  eachHooked(Component::kLateUpdate, true, [](Component& c) { c.lateUpdate(); });
}

void SceneManager::runGui() {
  // Unlike the updates, this reaches enabled components whose start has not run yet.
  eachHooked(Component::kGui, false, [](Component& c) { c.onGUI(); });
}

void SceneManager::deliverPause(bool paused) {
  eachBehaviour(live, [paused](Component& c) { c.onApplicationPause(paused); });
}

void SceneManager::deliverFocus(bool focused) {
  eachBehaviour(live, [focused](Component& c) { c.onApplicationFocus(focused); });
}

void SceneManager::deliverQuit() {
  eachBehaviour(live, [](Component& c) { c.onApplicationQuit(); });
}

void SceneManager::endOfFrame() {
  // Destroys come before the scene changes, so objects already asked to go are not around for the
  // builders.
  flushDestroys();
  auto assets = std::move(assetQueue_);
  assetQueue_.clear();
  // The Ref is read again for each releaser, as an earlier one may have freed the asset.
  for (auto& a : assets)
    for (auto& release : assetReleasers_)
      if (const Object* o = a.get()) release(o);
  if (!pendingScene_.empty()) {
    // Taken out before the switch, so a loadScene made by the new scene's builder is kept for the
    // next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    switchScene(name);
  }
  auto additive = std::move(pendingAdditive_);
  pendingAdditive_.clear();
  for (const auto& name : additive) {
    buildingScene_ = name;
    build(name);
    buildingScene_.clear();
  }
  if (pendingLoad_) {
    auto load = pendingLoad_;
    // A load asked for in frame 10 is ready in frame 11 at the earliest, then stays at 0.9 until
    // allowSceneActivation is set.
    if (engine_.time().frameCount > load->requestedFrame_) load->progress_ = 0.9f;
    if (load->progress_ >= 0.9f && load->allowSceneActivation) {
      // Dropped before the switch, so a load requested by the builder is not wiped out afterwards.
      pendingLoad_.reset();
      switchScene(load->scene_);
      load->progress_ = 1.0f;
      load->done_ = true;
    }
  }
  compact();
}

void SceneManager::teardown() {
  if (tearingDown_) return;
  flushDestroys();
  // Set after the flush; from here on, added or activated components are no longer woken.
  tearingDown_ = true;
  std::vector<SceneObject*> objects;
  for (auto& p : objects_)
    if (p) objects.push_back(p.get());
  std::vector<Component*> none;
  destroyNow(objects, none);
  objects_.clear();
  behaviours_.clear();
  for (auto& list : hooked_) list.clear();
  startQueue_.clear();
  // Destroys asked for by the last callbacks can be dropped, since their targets were collected
  // above or are cleared with objects_.
  destroyQueue_.clear();
  assetQueue_.clear();
  prototypes_ = nullptr;
}

SceneObject& SceneManager::prototypeHolder() {
  if (!prototypes_) {
    SceneObject& h = SceneObject::create("Prototypes");
    // Set before setActive, so reparented treats this root as having an inactive parent.
    h.hidden_ = true;
    h.persistent_ = true;
    h.scene_ = "";
    h.setActive(false);
    prototypes_ = &h;
  }
  return *prototypes_;
}

}  // namespace engine
