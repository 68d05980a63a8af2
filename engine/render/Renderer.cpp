/*
 * Registers a renderer with the current engine's RenderSystem for its lifetime and tracks whether
 * its material is shared, its own, or a copy it must release.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer() : system_(&Engine::current().service<RenderSystem>()) {
  system_->add(this);
}

Renderer::~Renderer() {
  dropCopy();
  system_->remove(this);
}

void Renderer::dropCopy() {
  if (madeCopy_ && material_) system_->release(material_.get());
  madeCopy_ = false;
  own_ = false;
}

void Renderer::setSharedMaterial(const Ref<Material>& m) {
  if (m == material_) return;
  dropCopy();
  material_ = m;
}

Ref<Material> Renderer::material() {
  // An own material that was released or set to none reads empty, so a new copy is made from the
  // default.
  if (own_ && material_) return material_;
  Ref<Material> from = material_ ? material_ : system_->defaultMaterial(defaultShaderName());
  Ref<Material> copy = Material::create(*from);
  copy->setName(from->name() + " (Instance)");
  material_ = copy;
  own_ = true;
  madeCopy_ = true;
  return copy;
}

void Renderer::setMaterial(const Ref<Material>& m) {
  // Setting the same material again leaves madeCopy_ alone, so a copy made here is still released
  // later.
  if (!(m == material_)) dropCopy();
  material_ = m;
  own_ = true;
}

}  // namespace engine
