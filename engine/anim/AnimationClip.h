#pragma once
// AnimationClip: an animation asset (name, length, frame rate, wrap mode, events).
// Clips are shared between the states and animators that use them: a change made to
// one (its wrap mode) holds for every later play of it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {

enum class WrapMode : std::uint8_t {
  Once,          // plays to the end and holds the last frame
  Loop,          // starts over at the end
  PingPong,      // forward to the end, back to the start, and again
  ClampForever,  // holds the last frame, as Once does here
};

// At `time` seconds into the clip, the operation `functionName` is called by name on
// every component of the animator's object that has one, with `argument`.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MethodArg argument;                   // none, or an int, float or string
  std::string stringParameter() const;  // the argument when it is a string, else ""
};

// Shared data, like its controller: held by std::shared_ptr (never by Ref), alive while
// held (see Ref.h).
class AnimationClip : public Object {
 public:
  AnimationClip(std::string name, float length) : length(length) { setName(std::move(name)); }
  std::string_view typeName() const override { return "AnimationClip"; }

  float length = 0;      // seconds
  float frameRate = 60;  // frames per second
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationEvent> events;  // in the clip's order
};

}  // namespace engine
