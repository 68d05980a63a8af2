#pragma once
// MeshRenderer: draws the triangles of the mesh of the MeshFilter on its object (a mesh
// without triangles as the box of its bounds, laid out as shapes::box), in the material's
// "_Color" (white without one) times its main texture "_MainTex", lit by the scene's
// light when the material's shader is "Standard" (Light.h). A "_Color" alpha below 1
// makes it transparent: drawn after the opaque ones, farthest first (Rasteriser.h).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  ENGINE_TYPE(MeshRenderer, Renderer)

 public:
  // The mesh bounds carried by the transform; a point at the position without a mesh.
  Bounds bounds() const override;
  void draw(Rasteriser& r) const override;
  bool opaque() const override;
};

}  // namespace engine
