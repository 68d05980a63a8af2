#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object as the filled screen
// rectangle of its projected bounds, in its material's "_Color" (white without one).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  ENGINE_TYPE(MeshRenderer, Renderer)

 public:
  // The mesh bounds carried by the transform; a point at the position without a mesh.
  Bounds bounds() const override;
  void draw(Rasteriser& r) const override;
};

}  // namespace engine
