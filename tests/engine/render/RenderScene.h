#pragma once
// Small scenes for the render tests: cameras, sprites and boxes in a line.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace engine::testing {

// An orthographic camera at (0, 0, -10) looking along +z into a square target: it shows
// x and y in [-halfSize, halfSize].
inline Camera& orthoCamera(const Ref<RenderTexture>& target, float halfSize,
                           Color clear = Color::clear()) {
  auto& o = SceneObject::create("camera");
  o.transform().localPosition = {0, 0, -10};
  auto& cam = o.addComponent<Camera>();
  cam.orthographic = true;
  cam.orthographicSize = halfSize;
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = clear;
  cam.targetTexture = target;
  return cam;
}

// A readable RGBA32 texture from its pixels, rows from the bottom.
inline Ref<Texture2D> textureOf(int width, int height, const std::vector<Color>& pixels) {
  auto t = Texture2D::create(width, height);
  t->setPixels(pixels);
  t->apply();
  return t;
}

inline SpriteRenderer& spriteAt(const Vector3& position, const Ref<Sprite>& sprite,
                                std::string name = "sprite") {
  auto& o = SceneObject::create(std::move(name));
  o.transform().localPosition = position;
  auto& r = o.addComponent<SpriteRenderer>();
  r.sprite = sprite;
  return r;
}

// A box mesh of `size` whose material colour is `color`.
inline MeshRenderer& boxAt(const Vector3& position, const Vector3& size, const Color& color) {
  auto& o = SceneObject::create("box");
  o.transform().localPosition = position;
  auto mesh = Mesh::create("box");
  mesh->setBounds(Bounds(Vector3(0.0f), size));
  o.addComponent<MeshFilter>().mesh = mesh;
  auto& r = o.addComponent<MeshRenderer>();
  auto m = Material::create(Shader::find("Standard"));
  m->setColor(color);
  r.setSharedMaterial(m);
  return r;
}

inline Color pixelOf(const Ref<RenderTexture>& t, int x, int y) {
  return t->drawnPixels().get(x, y);
}

}  // namespace engine::testing
