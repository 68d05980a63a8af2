/*
 * Turns a mesh, its transform and its material into triangles and a Surface for the rasteriser.
 * The tint's alpha decides both opaque() and depth writing, so the two agree.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Shapes.h"

namespace engine {

namespace {

// Without a material or a "_Color" the tint is white, which counts as opaque.
Color tintOf(const Material* m) {
  return m && m->hasProperty("_Color") ? m->color() : Color::white();
}

}  // namespace

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh) return Bounds(transform().position(), Vector3(0.0f));
  return transformBounds(transform().localToWorld(), filter->mesh->bounds());
}

bool MeshRenderer::opaque() const {
  return tintOf(sharedMaterial().get()).a >= 1.0f;
}

void MeshRenderer::draw(Rasteriser& r) const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh) return;
  const Mesh& mesh = *filter->mesh;
  const Material* m = sharedMaterial().get();
  Surface surface;
  surface.tint = tintOf(m);
  surface.writeDepth = surface.tint.a >= 1.0f;
  surface.lit = m && m->shader && m->shader->name() == "Standard";
  const Texture* texture = m ? m->mainTexture().get() : nullptr;
  // The surface only points at the texture's pixels, and an empty texture is left out so that the
  // tint alone applies.
  if (texture && texture->drawnPixels().width() > 0) surface.texture = &texture->drawnPixels();
  if (mesh.triangleCount() > 0) {
    r.drawTriangles(transform().localToWorld(), mesh.vertices(), mesh.normals(), mesh.uv(),
                    mesh.triangles(), surface);
    return;
  }
  // Built on the first such draw and shared by later ones.
  static const MeshData unitBox = shapes::box(Vector3(1.0f));
  const Bounds& b = mesh.bounds();
  // Scale applies first, then the move to the centre, then the transform: with size (2, 4, 2) and
  // centre (0, 1, 0), the point (0.5, 0.5, 0.5) lands at local (1, 3, 1).
  const Matrix4x4 placed =
      glm::scale(glm::translate(transform().localToWorld(), b.center), b.size());
  r.drawTriangles(placed, unitBox.vertices, unitBox.normals, unitBox.uv, unitBox.triangles,
                  surface);
}

}  // namespace engine
