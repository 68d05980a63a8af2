#pragma once
// Ref<T>: the weak handle between objects, components and assets. It reads as
// empty once its target is destroyed, and then compares equal to an empty Ref.
//
// What a Ref keeps alive:
//   scene objects, components   nothing: a Ref only observes; destroy() ends them
//   render assets (textures, render textures, sprites, shaders, materials, meshes)
//                               kept while any Ref refers to them; the render module
//                               frees the rest at the end of the frame (RenderSystem.h)
//   shared data: audio clips, animation clips and controllers, skeleton data
//                               no Refs: held by std::shared_ptr, alive while held
//   data assets by name         no Refs: the engine's Resources keeps each record
//                               until the engine ends; callers get a plain pointer
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown by -> and * on an empty Ref; the frame loop and sequences catch it and
// write one error line, so a missing reference never becomes undefined behaviour.
class MissingReferenceError : public std::runtime_error {
 public:
  MissingReferenceError()
      : std::runtime_error("a referenced object is missing (destroyed or never set)") {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    reset(other.get());
  }
  Ref(const Ref& other) : ptr_(other.ptr_), block_(other.block_) {}
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), block_(std::move(other.block_)) {
    other.ptr_ = nullptr;
  }
  Ref& operator=(const Ref& other) {
    if (this != &other) {
      letGo();
      ptr_ = other.ptr_;
      block_ = other.block_;
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      letGo();
      ptr_ = other.ptr_;
      block_ = std::move(other.block_);
      other.ptr_ = nullptr;
    }
    return *this;
  }
  ~Ref() { letGo(); }

  T* get() const { return block_ && block_->target ? ptr_ : nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool valid() const { return get() != nullptr; }
  void reset(T* target = nullptr) {
    letGo();
    ptr_ = target;
    block_ = target ? static_cast<const Object*>(target)->controlBlock() : nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(toObject()) == static_cast<const void*>(o.toObject());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  // The target as an Object (for comparisons across types).
  const Object* toObject() const { return get() ? static_cast<const Object*>(get()) : nullptr; }

 private:
  // Tells the target's owner that a share of it may have been the last.
  void letGo() const {
    if (block_ && block_->releases) ++*block_->releases;
  }
  T* checked() const {
    T* p = get();
    if (!p) throw MissingReferenceError();
    return p;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<detail::ControlBlock> block_;
};

// A Ref of another type to the same target when it is one (dynamic cast).
template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
