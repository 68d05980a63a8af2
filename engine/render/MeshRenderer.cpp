#include "engine/render/MeshRenderer.h"

#include <glm/mat3x3.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Rasteriser.h"

namespace engine {

namespace {

// The face of `box` across `axis` on its min (side 0) or max (side 1) end, as the local
// z = 0 plane of the returned matrix, whose x and y run along the face's texture axes.
Matrix4x4 facePlane(const Bounds& box, int axis, int side) {
  const int u = axis == 0 ? 2 : 0;
  const int v = axis == 1 ? 2 : 1;
  Matrix4x4 m(0.0f);
  m[0][u] = 1;
  m[1][v] = 1;
  m[2][axis] = 1;
  m[3][axis] = side ? box.max()[axis] : box.min()[axis];
  m[3][3] = 1;
  return m;
}

}  // namespace

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh) return Bounds(transform().position(), Vector3(0.0f));
  return transformBounds(transform().localToWorld(), filter->mesh->bounds());
}

void MeshRenderer::draw(Rasteriser& r) const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh) return;
  const Material* m = sharedMaterial().get();
  const Color tint = m && m->hasProperty("_Color") ? m->color() : Color::white();
  const Texture* texture = m ? m->mainTexture().get() : nullptr;
  if (!texture || texture->drawnPixels().width() < 1 || texture->drawnPixels().height() < 1) {
    r.fillBounds(bounds(), tint);
    return;
  }
  const PixelBuffer& pixels = texture->drawnPixels();
  const Rect whole{0, 0, static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
  const Bounds& box = filter->mesh->bounds();
  const Matrix4x4 toCamera = r.view().worldToCamera * transform().localToWorld();
  const glm::mat3 normalToCamera = glm::transpose(glm::inverse(glm::mat3(toCamera)));
  const Matrix4x4 toWorld = transform().localToWorld();
  for (int axis = 0; axis < 3; ++axis) {
    const int u = axis == 0 ? 2 : 0;
    const int v = axis == 1 ? 2 : 1;
    for (int side = 0; side < 2; ++side) {
      // Turned to the camera: its outward normal points back along the view ray.
      Vector3 outward(0.0f);
      outward[axis] = side ? 1.0f : -1.0f;
      Vector3 centre = box.center;
      centre[axis] = side ? box.max()[axis] : box.min()[axis];
      const Vector3 n = normalToCamera * outward;
      const Vector3 towards =
          r.view().orthographic ? Vector3(0, 0, 1) : multiplyPoint(toCamera, centre);
      if (!(glm::dot(n, towards) < 0.0f)) continue;
      r.drawQuad(toWorld * facePlane(box, axis, side), {box.min()[u], box.min()[v]},
                 {box.max()[u], box.max()[v]}, pixels, whole, tint);
    }
  }
}

}  // namespace engine
