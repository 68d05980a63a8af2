/*
 * Reads an event's variant argument without throwing when it holds another type.
 */
#include "engine/anim/AnimationClip.h"

namespace engine {

std::string AnimationEvent::stringParameter() const {
  const std::string* s = std::get_if<std::string>(&argument);
  return s ? *s : std::string();
}

}  // namespace engine
