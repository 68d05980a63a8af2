#pragma once
// The paint module's per-engine state (engine.service<PaintSystem>()): the activated
// paintable meshes and textures, in activation order, and the painters' ids.
//
// A request is applied when it is made: first the painter's previews go (from every
// texture), then the stamp goes onto each activated texture of each activated mesh that
// the stamp reaches. A preview shows until the next request of its painter, and at most
// until the end of the frame (the PaintPreviews hook, after the screen captures, drops every
// preview): the game asks for a preview each frame of a drag, so a drag that leaves the
// surface, or ends without a paste, leaves nothing behind.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/paint/PaintStamp.h"

namespace engine {

class Engine;
class PaintableMesh;
class PaintableTexture;

class PaintSystem {
 public:
  explicit PaintSystem(Engine& engine);
  PaintSystem(const PaintSystem&) = delete;
  PaintSystem& operator=(const PaintSystem&) = delete;

  std::uint64_t newPainterId() { return ++lastPainterId_; }

  // Targets (they register themselves while activated).
  void add(PaintableMesh& mesh);
  void remove(const PaintableMesh& mesh);
  void add(PaintableTexture& texture);
  void remove(const PaintableTexture& texture);

  // One request; returns the number of textures stamped.
  int paint(std::uint64_t painter, const PaintStamp& stamp, bool preview);
  void dropAllPreviews();  // the end-of-frame step

 private:
  std::vector<Ref<PaintableMesh>> meshes_;
  std::vector<Ref<PaintableTexture>> textures_;
  std::uint64_t lastPainterId_ = 0;
};

}  // namespace engine
