/*
 * Routes each paint request from a painter to the textures it affects. Meshes find the triangles
 * near the hit point, and the textures on the same object draw or record the stamp. Texture
 * changes are gathered first and uploaded at the end, so a moved preview costs one upload per
 * texture.
 */
#include "engine/paint/PaintSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

namespace {

template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
  // References that have become null are purged here too, so the lists don't gather dead entries.
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void removeFrom(std::vector<Ref<T>>& list, const T& item) {
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

PaintSystem::PaintSystem(Engine& engine) {
  engine.addHook(Phase::PaintPreviews, [this] { dropAllPreviews(); });
}

void PaintSystem::add(PaintableMesh& mesh) {
  addOnce(meshes_, mesh);
}

void PaintSystem::remove(const PaintableMesh& mesh) {
  removeFrom(meshes_, mesh);
}

void PaintSystem::add(PaintableTexture& texture) {
  addOnce(textures_, texture);
}

void PaintSystem::remove(const PaintableTexture& texture) {
  removeFrom(textures_, texture);
}

int PaintSystem::paint(std::uint64_t painter, const PaintStamp& stamp, bool preview) {
  std::vector<PaintableTexture*> touched;
  auto touch = [&](PaintableTexture* t) {
    if (std::find(touched.begin(), touched.end(), t) == touched.end()) touched.push_back(t);
  };
  // Runs before any stamping, or a new preview would be dropped along with the painter's old one.
  for (const auto& t : textures_)
    if (t && t->dropPreviews(painter)) touch(t.get());

  int stamped = 0;
  for (const auto& m : meshes_) {
    // A cheap bounds test that spares distant meshes the per-triangle work in place().
    if (!m || !m->activated() || !m->reaches(stamp.position, stamp.reach())) continue;
    auto placement = m->place(stamp);
    if (!placement) continue;
    for (PaintableTexture* t : m->gameObject().getComponents<PaintableTexture>()) {
      if (!t->activated()) continue;
      t->paint(painter, stamp, *placement, preview);
      touch(t);
      ++stamped;
    }
  }
  for (PaintableTexture* t : touched) t->upload();
  return stamped;
}

void PaintSystem::dropAllPreviews() {
  for (const auto& t : textures_)
    if (t && t->dropAllPreviews()) t->upload();
}

}  // namespace engine
