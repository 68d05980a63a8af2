/*
 * Places a sprite's quad in the world: one matrix, the transform with the flips folded in, serves
 * both the bounds and the drawing, so the two agree on where the sprite is.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Rasteriser.h"

namespace engine {

namespace {

// Flipping mirrors the sprite about its pivot.
Matrix4x4 placement(const SpriteRenderer& r) {
  // The flip applies before the transform, so local x from -0.2 to 0.8 becomes -0.8 to 0.2.
  return glm::scale(r.transform().localToWorld(),
                    Vector3(r.flipX ? -1.0f : 1.0f, r.flipY ? -1.0f : 1.0f, 1.0f));
}

}  // namespace

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Bounds(transform().position(), Vector3(0.0f));
  return transformBounds(placement(*this), sprite->bounds());
}

void SpriteRenderer::draw(Rasteriser& r) const {
  const Sprite* s = sprite.get();
  if (!s || !s->texture()) return;
  const Bounds local = s->bounds();
  r.drawQuad(placement(*this), {local.min().x, local.min().y}, {local.max().x, local.max().y},
             s->texture()->drawnPixels(), s->rect(), color);
}

}  // namespace engine
