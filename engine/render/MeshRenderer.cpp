#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Rasteriser.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh) return Bounds(transform().position(), Vector3(0.0f));
  return transformBounds(transform().localToWorld(), filter->mesh->bounds());
}

void MeshRenderer::draw(Rasteriser& r) const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh) return;
  const Material* m = sharedMaterial().get();
  r.fillBounds(bounds(), m && m->hasProperty("_Color") ? m->color() : Color::white());
}

}  // namespace engine
