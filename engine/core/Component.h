#pragma once
// Component: the base of every behaviour on a scene object.
//
// Life cycle (see FrameLoop.h for when each step runs):
//   awake        once, when the object is first active in hierarchy (even if disabled)
//   onEnable     right after awake when enabled, and at every later activation / enable
//   start        once, at the start step of a frame, before the first update, while enabled
//   update, fixedUpdate (per physics step), lateUpdate   while started, enabled and active
//   onDisable    on deactivation, on setEnabled(false), and before onDestroy
//   onDestroy    once, at the end of the frame Destroy was asked in, only if awake ran
// Sequences stop on disable, deactivation and destroy; calls scheduled by name
// survive deactivation and die with the component.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct InvokeEntry;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  std::string_view typeName() const override { return "Component"; }
  static const MethodTable& methodTable();
  virtual const MethodTable& methods() const { return methodTable(); }

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;
  // "<object name> (<TypeName>)", as log lines name a component.
  std::string describe() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  template <class T>
  T* getComponent() const;

  // Sequences: the new one runs at once up to its first wait; this component owns it.
  SequenceHandle startSequence(Sequence sequence);
  void stopSequence(const SequenceHandle& handle);  // no-op when it has ended
  void stopAllSequences();
  std::size_t runningSequences() const { return sequences_.size(); }

  // Calls by name: `callMethod` runs one now (false and an error line when unknown, or
  // when the operation takes an argument and `arg` is none or of another type);
  // `invoke` schedules one after `delay` game seconds (0: the next frame).
  bool callMethod(std::string_view name, const MethodArg& arg = {});
  void invoke(std::string_view name, float delay);
  void invokeRepeating(std::string_view name, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(std::string_view name);
  bool isInvoking() const;
  bool isInvoking(std::string_view name) const;

  // Hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationFocus(bool) {}
  virtual void onApplicationQuit() {}
  virtual void onGUI() {}
  virtual void onTriggerEnter(Collider&) {}

  // The per-frame hooks a class overrides: a component is walked only for those.
  enum Hook : std::uint8_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kGui = 8,
    kEveryHook = 15,
  };
  template <class T>
  static constexpr std::uint8_t hooksOf();

 protected:
  bool updates_ = true;  // false for transforms: never in the update lists
  std::uint8_t hooks_ = kEveryHook;  // set from the class when added; none for transforms

 private:
  friend class SceneObject;
  friend class SceneManager;
  friend class SequenceRun;
  friend class Scheduler;

  void finishSequence(SequenceRun* run);

  SceneObject* object_ = nullptr;
  std::uint64_t order_ = 0;  // update order: when it was added
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // between onEnable and onDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;  // onDestroy ran (or the engine is tearing down)
  std::vector<std::shared_ptr<SequenceRun>> sequences_;
  std::vector<std::shared_ptr<InvokeEntry>> invokes_;
};

// A hook counts as overridden unless its name, looked up in T, is the base's own
// (an inaccessible or overloaded declaration counts as an override).
#define ENGINE_HOOK_OVERRIDDEN(T, name)                                                  \
  [] {                                                                                 \
    if constexpr (requires { &T::name; })                                              \
      return !std::is_same_v<decltype(&T::name), decltype(&::engine::Component::name)>; \
    else                                                                               \
      return true;                                                                     \
  }()

template <class T>
constexpr std::uint8_t Component::hooksOf() {
  return static_cast<std::uint8_t>((ENGINE_HOOK_OVERRIDDEN(T, fixedUpdate) ? kFixedUpdate : 0) |
                                   (ENGINE_HOOK_OVERRIDDEN(T, update) ? kUpdate : 0) |
                                   (ENGINE_HOOK_OVERRIDDEN(T, lateUpdate) ? kLateUpdate : 0) |
                                   (ENGINE_HOOK_OVERRIDDEN(T, onGUI) ? kGui : 0));
}
#undef ENGINE_HOOK_OVERRIDDEN

}  // namespace engine

#include "engine/core/SceneObject.h"
