#pragma once
// AudioClip: a sound asset: a name and a length. Shared data: held by std::shared_ptr
// (never by Ref), alive while a source or a table holds it (see Ref.h).
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, float length) : length(length) { setName(std::move(name)); }
  std::string_view typeName() const override { return "AudioClip"; }

  float length = 0;  // seconds; a clip of no length plays for no time
};

}  // namespace engine
