#pragma once
// AnimatorController: the clip table of an animator. Every clip is a state named after
// it; a clip listed twice is still one state (the first entry answers to the name).
// Shared data: held by std::shared_ptr (never by Ref), alive while held (see Ref.h).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatorController : public Object {
 public:
  explicit AnimatorController(std::string name,
                              std::vector<std::shared_ptr<AnimationClip>> clips = {},
                              std::string defaultState = {})
      : clips(std::move(clips)), defaultState(std::move(defaultState)) {
    setName(std::move(name));
  }
  std::string_view typeName() const override { return "AnimatorController"; }

  std::vector<std::shared_ptr<AnimationClip>> clips;  // in the controller's order
  std::string defaultState;                           // empty: the first clip's state

  // The clip of the state of that name; null when there is none.
  std::shared_ptr<AnimationClip> findClip(std::string_view state) const {
    for (const auto& c : clips)
      if (c && c->name() == state) return c;
    return nullptr;
  }
};

}  // namespace engine
