/*
 * Finds which triangles of an object's mesh a stamp may touch. Activation captures the mesh and
 * registers with PaintSystem, which then calls reaches() as a coarse test and place() for the
 * triangle list. Both work in world space from the current transform. The result is deliberately
 * generous: it may hold triangles that get no paint, since drawStamp() decides texel by texel.
 */
#include "engine/paint/PaintableMesh.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vector_relational.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace engine {

namespace {

bool finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void PaintableMesh::activate() {
  if (activated_) return;
  auto* renderer = getComponent<MeshRenderer>();
  auto* filter = getComponent<MeshFilter>();
  // Checked before any member is set, so a failed activation leaves the component inactive and a
  // later activate() can try again.
  if (!renderer || !filter || !filter->mesh) {
    console::error(describe() +
                   ": no mesh renderer with a mesh on the object; it cannot be painted");
    return;
  }
  renderer_ = Ref<MeshRenderer>(renderer);
  mesh_ = filter->mesh;
  collider_ = Ref<Collider>(getComponent<Collider>());
  activated_ = true;
  Engine::current().service<PaintSystem>().add(*this);
}

void PaintableMesh::deactivate() {
  if (!activated_) return;
  activated_ = false;
  renderer_.reset();
  mesh_.reset();
  collider_.reset();
  // Deactivation may come when there is no current engine or paint system; there is then no list
  // to leave.
  if (Engine* e = Engine::currentOrNull())
    if (auto* system = e->findService<PaintSystem>()) system->remove(*this);
}

Bounds PaintableMesh::worldBounds() const {
  if (!mesh_) return Bounds(transform().position(), Vector3(0.0f));
  return transformBounds(transform().localToWorld(), mesh_->bounds());
}

bool PaintableMesh::reaches(const Vector3& point, float radius) const {
  if (!activated_ || !mesh_) return false;
  const Bounds b = worldBounds();
  // Clamping gives the box point closest to the hit, or the hit itself when it is inside, at
  // distance 0. For a box from 0 to 1 on each axis, the point (1.2, 0.5, 0.5) is 0.2 away.
  const Vector3 nearest = glm::clamp(point, b.min(), b.max());
  return glm::length(point - nearest) <= radius;
}

std::optional<StampPlacement> PaintableMesh::place(const PaintStamp& s) const {
  if (!mesh_) return std::nullopt;
  const Mesh& mesh = *mesh_;
  static const MeshData unitBox = shapes::box(Vector3(1.0f));
  const bool boxed = mesh.triangleCount() == 0;
  Matrix4x4 toWorld = transform().localToWorld();
  if (boxed)
    toWorld = glm::scale(glm::translate(toWorld, mesh.bounds().center), mesh.bounds().size());
  const auto& vertices = boxed ? unitBox.vertices : mesh.vertices();
  const auto& uv = boxed ? unitBox.uv : mesh.uv();
  const auto& triangles = boxed ? unitBox.triangles : mesh.triangles();
  // Comparisons with NaN are false, so the box test below would reject nothing and keep every
  // triangle.
  if (!finite(s.position)) return std::nullopt;

  std::vector<Vector3> world;
  world.reserve(vertices.size());
  for (const auto& v : vertices) world.push_back(multiplyPoint(toWorld, v));
  const int n = static_cast<int>(world.size());
  const float reach = s.reach();
  const Vector3 lo = s.position - Vector3(reach), hi = s.position + Vector3(reach);
  StampPlacement p;
  // Written as t + 2 < size, so an incomplete last triple is ignored and an empty list doesn't
  // underflow.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int i[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
    if (i[0] < 0 || i[1] < 0 || i[2] < 0 || i[0] >= n || i[1] >= n || i[2] >= n) continue;
    StampPlacement::Triangle tri;
    for (int k = 0; k < 3; ++k) {
      tri.world[k] = world[static_cast<std::size_t>(i[k])];
      // A vertex without texture coordinates gets 0, 0; if all three corners lack them, the
      // triangle has no texture area and drawStamp() skips it.
      tri.uv[k] = static_cast<std::size_t>(i[k]) < uv.size() ? uv[static_cast<std::size_t>(i[k])]
                                                              : Vector2(0.0f);
    }
    const Vector3 tlo = glm::min(tri.world[0], glm::min(tri.world[1], tri.world[2]));
    const Vector3 thi = glm::max(tri.world[0], glm::max(tri.world[1], tri.world[2]));
    // Separated on one axis is enough to reject. The hit point's box has half-side reach, so
    // corners of it lie farther away than reach itself.
    if (glm::any(glm::lessThan(thi, lo)) || glm::any(glm::greaterThan(tlo, hi))) continue;
    p.triangles.push_back(tri);
  }
  if (p.triangles.empty()) return std::nullopt;
  return p;
}

}  // namespace engine
