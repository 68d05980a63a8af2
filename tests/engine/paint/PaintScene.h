#pragma once
// Small scenes for the paint tests: 2 x 2 x 2 boxes showing a 32 x 32 texture, painted
// at 96 x 64: the box's faces lie in a 3 x 2 grid of 32 x 32 texels (shapes::box), so one
// world unit on a face is 16 texels and the front face is texels [0, 32) x [0, 32).
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace engine {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace engine::testing {

inline constexpr int kSide = 32;
inline constexpr Color kBase{0, 0, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};

inline Ref<Texture2D> filledTexture(int w, int h, const Color& c) {
  auto t = Texture2D::create(w, h);
  t->setPixels(std::vector<Color>(static_cast<std::size_t>(w) * h, c));
  t->apply();
  return t;
}

// 2 x 2 texels: green at the bottom left, red elsewhere (shows where the picture's corner lands).
inline Ref<Texture2D> decalPicture() {
  auto t = Texture2D::create(2, 2);
  t->setPixels({kGreen, kRed, kRed, kRed});
  t->apply();
  return t;
}

struct Part {
  SceneObject* object;
  MeshFilter* filter;
  MeshRenderer* renderer;
  PaintableMesh* mesh;
  PaintableTexture* paint;
  Ref<Material> shared;
  Ref<Texture2D> original;
};

// A box whose shared material shows a kSide x kSide texture of `base` in "_MainTex", with
// a collider, a paintable mesh and a paintable texture, activated together.
inline Part paintableBox(const std::string& name, const Vector3& position,
                         const Vector3& scale = Vector3(1.0f),
                         const Quaternion& rotation = identityRotation(),
                         const Color& base = kBase) {
  auto& o = SceneObject::create(name);
  o.setActive(false);
  o.transform().localPosition = position;
  o.transform().localScale = scale;
  o.transform().localRotation = rotation;
  Part p{&o, nullptr, nullptr, nullptr, nullptr, {}, {}};
  p.filter = &o.addComponent<MeshFilter>();
  p.filter->mesh = Mesh::create(name);
  p.filter->mesh->setBounds(Bounds(Vector3(0.0f), Vector3(2.0f)));
  p.renderer = &o.addComponent<MeshRenderer>();
  p.shared = Material::create(Shader::find("Standard"));
  p.original = filledTexture(kSide, kSide, base);
  p.shared->setMainTexture(p.original);
  p.renderer->setSharedMaterial(p.shared);
  o.addComponent<BoxCollider>().size = Vector3(2.0f);
  p.mesh = &o.addComponent<PaintableMesh>();
  p.paint = &o.addComponent<PaintableTexture>();
  p.paint->width = 3 * kSide;
  p.paint->height = 2 * kSide;
  o.setActive(true);
  return p;
}

// The texels of the paint that differ from `base`: how many and their bounding box.
struct Changed {
  int count = 0;
  int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
};
inline Changed changedTexels(const PaintableTexture& paint, const Color& base = kBase) {
  Changed c;
  auto t = paint.texture();
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) {
      if (t->getPixel(x, y) == base) continue;
      ++c.count;
      c.x0 = std::min(c.x0, x);
      c.x1 = std::max(c.x1, x);
      c.y0 = std::min(c.y0, y);
      c.y1 = std::max(c.y1, y);
    }
  return c;
}

}  // namespace engine::testing
