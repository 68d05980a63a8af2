/*
 * Records rendering commands as a list of entries and executes none of them here. Each public
 * method appends one entry through `add`, which tags it with its kind, and then fills the fields
 * that kind uses. Entries share one struct for all kinds, so a reader must check the kind before
 * trusting a field; the order of calls is the order of the list.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Renderer.h"

namespace engine {

// Callers finish filling the returned entry before they add another, so the reference need not
// outlast a later append.
RenderCommand& CommandBuffer::add(RenderCommandKind kind) {
  commands_.emplace_back();
  commands_.back().kind = kind;
  return commands_.back();
}

// Stores the request only; the name is what ties it to a later `releaseTemporaryRT`, and no
// pairing is checked.
void CommandBuffer::getTemporaryRT(std::string name, int width, int height, int depthBuffer,
                                   FilterMode filter, RenderTextureFormat format) {
  auto& c = add(RenderCommandKind::GetTemporaryRT);
  c.name = std::move(name);
  c.width = width;
  c.height = height;
  c.depthBuffer = depthBuffer;
  c.filter = filter;
  c.format = format;
}

void CommandBuffer::releaseTemporaryRT(std::string name) {
  add(RenderCommandKind::ReleaseTemporaryRT).name = std::move(name);
}

// Leaves `depthTarget` at its default, unlike the overload with a depth argument.
void CommandBuffer::setRenderTarget(RenderTargetIdentifier color) {
  add(RenderCommandKind::SetRenderTarget).target = std::move(color);
}

void CommandBuffer::setRenderTarget(RenderTargetIdentifier color, RenderTargetIdentifier depth) {
  auto& c = add(RenderCommandKind::SetRenderTarget);
  c.target = std::move(color);
  c.depthTarget = std::move(depth);
}

// The colour is stored even when `clearColor` is false, so the flag decides whether it matters.
void CommandBuffer::clearRenderTarget(bool clearDepth, bool clearColor, const Color& background) {
  auto& c = add(RenderCommandKind::ClearRenderTarget);
  c.clearDepth = clearDepth;
  c.clearColor = clearColor;
  c.color = background;
}

void CommandBuffer::setGlobalFloat(std::string name, float value) {
  auto& c = add(RenderCommandKind::SetGlobalFloat);
  c.name = std::move(name);
  c.value = value;
}

void CommandBuffer::setGlobalVector(std::string name, const Vector4& value) {
  auto& c = add(RenderCommandKind::SetGlobalVector);
  c.name = std::move(name);
  c.vector = value;
}

// Goes into `color`, whereas `setGlobalVector` fills `vector`.
void CommandBuffer::setGlobalColor(std::string name, const Color& value) {
  auto& c = add(RenderCommandKind::SetGlobalColor);
  c.name = std::move(name);
  c.color = value;
}

void CommandBuffer::drawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material,
                                 int submeshIndex, int shaderPass) {
  auto& c = add(RenderCommandKind::DrawRenderer);
  c.renderer = renderer;
  c.material = material;
  c.submeshIndex = submeshIndex;
  c.shaderPass = shaderPass;
}

// The destination lands in `target`, the field `setRenderTarget` also uses, and the pass in
// `shaderPass`, as for `drawRenderer`.
void CommandBuffer::blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
                         const Ref<Material>& material, int pass) {
  auto& c = add(RenderCommandKind::Blit);
  c.source = std::move(source);
  c.target = std::move(destination);
  c.material = material;
  c.shaderPass = pass;
}

}  // namespace engine
