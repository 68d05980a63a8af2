#pragma once
// Owns every scene object and runs the life cycle; loads scenes by name.
//
// Loading replaces the current scene at the end of the frame: non-persistent
// objects are destroyed (with their sequences and scheduled calls), then the new
// scene's builder runs. Objects built by a builder or a template wake and enable
// in creation order when the build ends; their starts run at the next start step.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Engine;
class Component;
class SceneObject;

// An asynchronous scene load: progress stops at 0.9 while activation is held.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  std::int64_t requestedFrame_ = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Scenes by name.
  void registerScene(const std::string& name, Builder builder);
  bool hasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  const std::string& activeSceneName() const { return active_; }
  // Switches at the end of this frame (an unknown name logs an error and does nothing).
  void loadScene(const std::string& name);
  // The same, held at 0.9 while `allowSceneActivation` is false; null for an unknown name.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  // Builds the scene beside the current one at the end of this frame; the next
  // switch removes it with the rest.
  void loadSceneAdditive(const std::string& name);
  // Switches now; only between frames (program start-up, tests).
  void loadSceneNow(const std::string& name);
  // The scene new objects belong to (the one being built beside, else the active one).
  const std::string& sceneForNewObjects() const {
    return buildingScene_.empty() ? active_ : buildingScene_;
  }

  // Queries over the objects of every scene, in creation order. Each scans every
  // object, and the type queries every component of each active one.
  // An object or component asked to be destroyed is still found until the end of
  // the frame, when it really goes (as Refs to it read it until then).
  template <class T>
  T* findObjectOfType() const;  // first enabled one on an active object
  template <class T>
  std::vector<T*> findObjectsOfType() const;             // every enabled one on an active object
  SceneObject* findObject(std::string_view name) const;  // first active one by name
  std::size_t objectCount() const;                       // template prototypes left out

  // While a build scope is open, new objects and components get no callbacks;
  // when the outermost closes, they wake and enable in creation order.
  class BuildScope {
   public:
    explicit BuildScope(SceneManager& m);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    SceneManager& m_;
  };
  bool building() const { return buildDepth_ > 0; }

  // Modules that own assets (textures, materials) free them when destroy() is asked
  // for one; the release happens with the other destroys at the end of the frame.
  void addAssetReleaser(std::function<void(const Object*)> release) {
    assetReleasers_.push_back(std::move(release));
  }

  // --- used by the engine's own classes --------------------------------------------

  // Frame loop (Engine, FrameLoop.h); the update hooks walk only the enabled components
  // that override them.
  void runStarts();        // step 4, before updates
  void runUpdates();       // step 4
  void runFixedUpdates();  // step 2, each physics step
  void runLateUpdates();   // step 7
  void runGui();           // step 8
  void endOfFrame();       // step 9: deferred destroys, then a pending scene switch
  // Application notifications: every live component.
  void deliverPause(bool paused);
  void deliverFocus(bool focused);
  void deliverQuit();
  // Engine teardown: destroys everything without starting new work.
  void teardown();
  bool tearingDown() const { return tearingDown_; }

  // SceneObject, Component, Transform and Templates.
  void adopt(std::unique_ptr<SceneObject> object);
  void componentAdded(Component& c);
  void requestDestroy(Object* target);
  void setActive(SceneObject& object, bool on);
  void reparented(SceneObject& object);
  void setEnabled(Component& c, bool on);
  SceneObject& prototypeHolder();  // the hidden, inactive parent of template prototypes

 private:
  bool known(const std::string& name) const;  // else one error line
  void build(const std::string& name);        // runs the scene's builder in a build scope
  // Wakes `c` once, then enables it when it and its object are on.
  void wake(Component& c);
  // Calls `call` on each behaviour that passes `filter`, guarded, in update order.
  template <class Filter, class Call>
  void eachBehaviour(Filter filter, Call call);
  // The same over the enabled components overriding `hook` (started ones only when
  // `startedOnly`), in update order, reading the list as it changes meanwhile.
  template <class Call>
  void eachHooked(std::uint8_t hook, bool startedOnly, Call call);  // one Component::Hook
  void listEnabled(Component& c);
  static bool earlier(const Component* c, std::uint64_t order);  // by update order
  void unlistEnabled(Component& c);
  static bool live(const Component& c);  // woken, not destroyed: application events
  void activateTree(SceneObject& o);
  void deactivateTree(SceneObject& o);
  void refreshHierarchy(SceneObject& o, bool parentActive);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void destroyNow(std::vector<SceneObject*>& objects, std::vector<Component*>& components);
  void flushDestroys();
  void switchScene(const std::string& name);
  void compact();

  Engine& engine_;
  std::map<std::string, Builder> scenes_;
  std::string active_;
  std::string pendingScene_;
  std::vector<std::string> pendingAdditive_;
  std::string buildingScene_;
  std::shared_ptr<SceneLoad> pendingLoad_;
  // Creation order. A destroyed object's slot empties when it really goes (end of its
  // frame); endOfFrame() then drops the empty slots.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> behaviours_;  // update order; a destroyed one leaves at frame end
  // Per hook (fixed update, update, late update, GUI): the enabled components that
  // override it, in update order, and a count of changes to each list.
  static constexpr int kHooks = 4;
  std::vector<Component*> hooked_[kHooks];
  std::uint64_t hookedChanges_[kHooks] = {};
  std::uint64_t nextOrder_ = 1;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Object>> assetQueue_;
  std::vector<std::function<void(const Object*)>> assetReleasers_;
  std::vector<Ref<SceneObject>> built_;
  int buildDepth_ = 0;
  bool dirty_ = false;
  bool tearingDown_ = false;
  SceneObject* prototypes_ = nullptr;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* SceneManager::findObjectOfType() const {
  for (auto& o : objects_) {
    if (!o || !o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneManager::findObjectsOfType() const {
  std::vector<T*> out;
  for (auto& o : objects_) {
    if (!o || !o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) out.push_back(t);
  }
  return out;
}

}  // namespace engine
