#pragma once
// Base of everything a Ref can point at: scene objects, components and assets.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; `target` is cleared when the
// object is really destroyed, so Refs read empty from then on.
struct ControlBlock {
  Object* target = nullptr;
  // Set for an asset whose owner sweeps unreferenced ones: counts the Refs let go of it.
  std::uint64_t* releases = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual std::string_view typeName() const { return "Object"; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // True once Destroy was asked for; the object lives on until the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  const std::shared_ptr<detail::ControlBlock>& controlBlock() const { return control_; }

 protected:
  friend class SceneManager;
  std::string name_;
  bool destroyRequested_ = false;

 private:
  std::shared_ptr<detail::ControlBlock> control_;
};

}  // namespace engine
