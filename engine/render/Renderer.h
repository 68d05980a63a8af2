#pragma once
// Renderer: base of the components a camera draws (objects on its culling mask,
// active and enabled), in the order Rasteriser.h gives.
//
// Materials: sharedMaterial is the one the renderer draws with. material() gives the
// renderer its own copy, made on first access from the shared one (or from the
// default material when there is none), cached, and released with the renderer;
// from then on sharedMaterial reads that copy. setMaterial(m) makes m the renderer's
// own without copying (it is not released with the renderer).
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Rasteriser;
class RenderSystem;

class Renderer : public Component {
  ENGINE_TYPE(Renderer, Component)

 public:
  Renderer();
  ~Renderer() override;

  int sortingOrder = 0;

  virtual Bounds bounds() const = 0;  // world box
  Ref<Material> sharedMaterial() const { return material_; }
  void setSharedMaterial(const Ref<Material>& m);  // drops the renderer's own copy
  Ref<Material> material();                        // the renderer's own copy (made once)
  void setMaterial(const Ref<Material>& m);

  // Drawing (the rasteriser calls it). Opaque ones draw first and hide what is behind them.
  virtual void draw(Rasteriser& r) const = 0;
  virtual bool opaque() const { return false; }

 protected:
  virtual std::string_view defaultShaderName() const { return "Standard"; }

 private:
  void dropCopy();
  RenderSystem* system_;
  Ref<Material> material_;
  bool own_ = false;       // material() returns material_ as it is
  bool madeCopy_ = false;  // material_ is a copy made here: released with the renderer
};

}  // namespace engine
