#pragma once
// The engine: one current instance, made by the program or a test. Destroying it
// ends the "process": every object, sequence, scheduled call and module state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/KeyValueStoreOptions.h"

namespace engine {

class SceneManager;
class Scheduler;
class Templates;
class Input;

struct EngineOptions {
  std::string dataDir;    // persistent data (the key-value store lives here)
  std::string assetsDir;  // data assets and resources; defaults to the source tree's assets/
  std::uint64_t seed = 1;
  KeyValueStoreOptions store;  // the journal is always WAL; the sync level is a setting
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();  // aborts when there is none
  static Engine* currentOrNull();

  const EngineOptions& options() const { return options_; }
  Console& console() { return console_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return *scheduler_; }
  Templates& templates() { return *templates_; }
  Input& input() { return *input_; }
  bool inFrame() const { return inFrame_; }

  // Per-engine module state, made on first use (T(Engine&) or T()), destroyed
  // with the engine in reverse order of creation.
  template <class T>
  T& service();
  template <class T>
  T* findService();

  // The value of a game "static" in this engine (see PerEngine.h).
  template <class T>
  T& staticSlot(const void* key, const T& initial);

  // Hooks into the frame loop at a phase (each module has a phase of its own, FrameLoop.h);
  // hooks of one phase run in the order they were added.
  using Hook = std::function<void()>;
  void addHook(Phase phase, Hook hook) {
    hooks_[static_cast<int>(phase)].push_back(std::make_shared<Hook>(std::move(hook)));
  }

  // One frame of `realDt` seconds of real time (see FrameLoop.h for the order).
  void frame(double realDt);

  // Application notifications, delivered to every live component and to these events.
  void pause(bool paused);
  void focus(bool focused);
  void quit();
  Event<bool> onPause;
  Event<bool> onFocus;
  Event<> onQuit;
  bool quitRequested() const { return quitRequested_; }

 private:
  void runHooks(Phase phase);

  EngineOptions options_;
  Console console_;
  Time time_;
  Random random_;
  MainThreadQueue mainThread_;
  std::vector<std::shared_ptr<Hook>> hooks_[static_cast<int>(Phase::Count)];
  double physicsAccumulator_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Templates> templates_;
  std::unique_ptr<Input> input_;

  struct ServiceSlot {
    std::type_index type;
    std::shared_ptr<void> ptr;
  };
  std::vector<ServiceSlot> services_;
  std::unordered_map<const void*, std::shared_ptr<void>> statics_;
  std::unordered_map<std::type_index, void*> serviceIndex_;
  Engine* previous_ = nullptr;
};

template <class T>
T& Engine::service() {
  if (T* found = findService<T>()) return *found;
  std::shared_ptr<T> made;
  if constexpr (std::is_constructible_v<T, Engine&>)
    made = std::make_shared<T>(*this);
  else
    made = std::make_shared<T>();
  T* raw = made.get();
  services_.push_back({std::type_index(typeid(T)), std::move(made)});
  serviceIndex_[std::type_index(typeid(T))] = raw;
  return *raw;
}

template <class T>
T& Engine::staticSlot(const void* key, const T& initial) {
  auto& slot = statics_[key];
  if (!slot) slot = std::make_shared<T>(initial);
  return *static_cast<T*>(slot.get());
}

template <class T>
T* Engine::findService() {
  auto it = serviceIndex_.find(std::type_index(typeid(T)));
  return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
