/*
 * One call fills empty audio sources by comparing names exactly, so a source whose object matches
 * no clip stays empty.
 */
#include "game/components/SoundSpawn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace game {

void SoundSpawn::declareMethods(engine::MethodTable& t) {
  t.add("spawnSound", &SoundSpawn::spawnSound);
}

void SoundSpawn::spawnSound() {
  engine::Transform* parent = targetParent.get();
  if (!parent) {
    engine::console::error(describe() + ": targetParent is missing; no clips assigned");
    return;
  }
  for (engine::AudioSource* source :
       parent->gameObject().getComponentsInChildren<engine::AudioSource>(false)) {
    // This skip makes repeated calls harmless to earlier assignments; a second call tries just the
    // sources still empty.
    if (source->clip) continue;
    for (const auto& c : audioClips)
      if (c && c->name() == source->gameObject().name()) {
        source->clip = c;
        break;
      }
  }
}

}  // namespace game
