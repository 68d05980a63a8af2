#pragma once
// SpriteRenderer: draws its sprite in the z = 0 plane of its transform, tinted by
// colour (nearest sampling, alpha blending), optionally mirrored.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  ENGINE_TYPE(SpriteRenderer, Renderer)

 public:
  Ref<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  Bounds bounds() const override;  // the sprite's quad in world space (a point without one)
  void draw(Rasteriser& r) const override;

 protected:
  std::string_view defaultShaderName() const override { return "Sprites/Default"; }
};

}  // namespace engine
