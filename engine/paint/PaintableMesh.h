#pragma once
// PaintableMesh: makes the mesh on its object a paint target. While it is activated,
// painters reach it when its world bounds come within their radius of the hit point, and
// then paint the activated PaintableTextures on the same object.
//
// Activation (on enable, or activate()) takes the object's MeshRenderer, the mesh of its
// MeshFilter and its collider as they are then; deactivate() and activate() again rebuild
// on the current ones. The transform is read at each request, so paint follows the object.
//
// Placement: the mesh's triangles (a mesh without triangles: the box of its bounds, laid
// out as shapes::box), placed by the transform, whose world box comes within the stamp's
// reach of the hit point, with their texture coordinates (PaintStamp.h projects the stamp
// onto them). None when no triangle comes that near.
#include <optional>

#include "engine/core/Component.h"
#include "engine/paint/PaintStamp.h"
#include "engine/render/Bounds.h"

namespace engine {

class Collider;
class Mesh;
class MeshRenderer;

class PaintableMesh : public Component {
  ENGINE_TYPE(PaintableMesh, Component)

 public:
  // Paint state.
  void activate();    // takes the current renderer, mesh and collider; none: one error line
  void deactivate();  // no longer a paint target
  bool activated() const { return activated_; }

  // What activation took.
  Ref<MeshRenderer> meshRenderer() const { return renderer_; }
  Ref<Mesh> mesh() const { return mesh_; }
  Ref<Collider> collider() const { return collider_; }  // none when the object has none

  // Painters.
  Bounds worldBounds() const;                                      // the mesh bounds, placed now
  bool reaches(const Vector3& point, float radius) const;          // bounds within radius of it
  std::optional<StampPlacement> place(const PaintStamp& s) const;  // none: cannot map it

  // Hooks.
  void onEnable() override { activate(); }
  void onDisable() override { deactivate(); }

 private:
  bool activated_ = false;
  Ref<MeshRenderer> renderer_;
  Ref<Mesh> mesh_;
  Ref<Collider> collider_;
};

}  // namespace engine
