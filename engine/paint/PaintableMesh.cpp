#include "engine/paint/PaintableMesh.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

bool finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void PaintableMesh::activate() {
  if (activated_) return;
  auto* renderer = getComponent<MeshRenderer>();
  auto* filter = getComponent<MeshFilter>();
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
  const Vector3 nearest = glm::clamp(point, b.min(), b.max());
  return glm::length(point - nearest) <= radius;
}

std::optional<StampPlacement> PaintableMesh::place(const PaintStamp& s) const {
  if (!mesh_) return std::nullopt;
  const Matrix4x4 toWorld = transform().localToWorld();
  const Matrix4x4 toLocal = glm::inverse(toWorld);
  const Vector3 local = multiplyPoint(toLocal, s.position);
  const Vector3 dir = multiplyVector(toLocal, rotate(s.rotation, vec3::forward));
  if (!finite(local) || !finite(dir)) return std::nullopt;

  const Vector3 along = glm::abs(dir);
  int axis = 2;
  if (along.y > along[axis]) axis = 1;
  if (along.x > along[axis]) axis = 0;
  const int u = axis == 0 ? 2 : 0;
  const int v = axis == 1 ? 2 : 1;

  const Bounds& b = mesh_->bounds();
  const Vector3 size = b.size(), lo = b.min();
  Vector3 sideU(0.0f), sideV(0.0f);
  sideU[u] = size[u];
  sideV[v] = size[v];
  const float lengthU = glm::length(multiplyVector(toWorld, sideU));
  const float lengthV = glm::length(multiplyVector(toWorld, sideV));
  if (!(size[u] > kTiny) || !(size[v] > kTiny) || !(lengthU > kTiny) || !(lengthV > kTiny))
    return std::nullopt;

  StampPlacement p;
  p.center = {(local[u] - lo[u]) / size[u], (local[v] - lo[v]) / size[v]};
  p.halfSize = {s.radius / lengthU, s.radius / lengthV};
  return p;
}

}  // namespace engine
