#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object as its bounds box.
// With a main texture ("_MainTex") in its material, each face of the box turned to the
// camera shows the whole texture, tinted by "_Color", mapped as PaintableMesh maps paint:
// the faces across x show (z, y), across y (x, z), across z (x, y), each running from the
// bounds' min (texel 0) to max. Without one, the screen rectangle of the projected box is
// filled in "_Color" (white without one).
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
