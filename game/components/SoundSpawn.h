#pragma once
// Gives the audio sources under a parent the clips that bear their objects' names.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class SoundSpawn : public engine::Component {
  ENGINE_TYPE_METHODS(SoundSpawn, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Transform> targetParent;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;

  // Operations
  // Every clip-less source on targetParent and its active descendants gets the first clip
  // named like its object; the others keep what they have.
  void spawnSound();
};

}  // namespace game
