#pragma once
// Small helpers the shell's components share.
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

// Shows or hides the object (a component's object); nothing for an unset or gone one.
template <class T>
void setShown(T* target, bool on) {
  if (!target) return;
  if constexpr (std::is_base_of_v<engine::SceneObject, T>)
    target->setActive(on);
  else
    target->gameObject().setActive(on);
}
template <class T>
void setShown(const engine::Ref<T>& target, bool on) {
  setShown(target.get(), on);
}

}  // namespace game
