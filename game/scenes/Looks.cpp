/*
 * Puts meshes and materials on objects and paints textures texel by texel. A Canvas starts as one
 * colour, fill() and lay() write into its pixel array, and texture() turns that array into a new
 * Texture2D, so painting has to come first. The egg patterns take the same route with a formula
 * for each theme, and eggPattern() keeps the results for later calls.
 */
#include "game/scenes/Looks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/PerEngine.h"
#include "engine/render/MeshFilter.h"
#include "game/scenes/Build.h"

namespace game::looks {

using engine::Color;

engine::MeshRenderer& shape(engine::SceneObject& o, const engine::MeshData& mesh,
                            const engine::Ref<engine::Material>& m, const std::string& name) {
  o.addComponent<engine::MeshFilter>().mesh = mesh.toMesh(name);
  auto& renderer = o.addComponent<engine::MeshRenderer>();
  renderer.setSharedMaterial(m);
  return renderer;
}

// The width is widened to size_t before the multiplication, so the product is not computed in int.
Canvas::Canvas(int w, int h, const Color& c)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, c) {}

namespace {

// Texels [x0, x1) x [y0, y1) under a rectangle of texture space.
void texels(const Canvas& t, const engine::Rect& uv, int& x0, int& x1, int& y0, int& y1) {
  // Rounds an edge to the nearest texel boundary and keeps it inside the image: with 128 texels,
  // 0.25 gives 32 and 1.2 gives 128. Rectangles that share an edge value meet without a gap or an
  // overlap.
  const auto at = [](float v, int n) {
    return std::clamp(static_cast<int>(std::lround(v * static_cast<float>(n))), 0, n);
  };
  x0 = at(uv.xMin(), t.width), x1 = at(uv.xMax(), t.width);
  y0 = at(uv.yMin(), t.height), y1 = at(uv.yMax(), t.height);
}

}  // namespace

void Canvas::fill(const engine::Rect& uv, const Color& c) {
  int x0, x1, y0, y1;
  texels(*this, uv, x0, x1, y0, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) pixels[static_cast<std::size_t>(y) * width + x] = c;
}

void Canvas::lay(const engine::Rect& uv, const engine::Texture& picture) {
  const engine::PixelBuffer& p = picture.drawnPixels();
  // An empty picture would turn the upper index limits below into -1.
  if (p.width() < 1 || p.height() < 1) return;
  int x0, x1, y0, y1;
  texels(*this, uv, x0, x1, y0, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Nearest-texel scaling without filtering: a picture 64 wide over 128 texels reads column
      // 100 * 64 / 128 = 50. The range is already clamped, so a rectangle that reaches past the
      // canvas squeezes the whole picture into the part inside.
      const int px = std::min((x - x0) * p.width() / std::max(1, x1 - x0), p.width() - 1);
      const int py = std::min((y - y0) * p.height() / std::max(1, y1 - y0), p.height() - 1);
      const Color s = p.get(px, py);
      if (s.a <= 0.0f) continue;
      Color& d = pixels[static_cast<std::size_t>(y) * width + x];
      // Straight-alpha blending with an opaque result: white at alpha 0.25 over black gives 0.25
      // grey. Texels skipped above keep the canvas's own alpha.
      d = {s.r * s.a + d.r * (1 - s.a), s.g * s.a + d.g * (1 - s.a), s.b * s.a + d.b * (1 - s.a),
           1.0f};
    }
}

engine::Ref<engine::Texture2D> Canvas::texture() const {
  auto t = engine::Texture2D::create(width, height);
  t->setPixels(pixels);
  t->apply();
  return t;
}

Color shade(const Color& c, float k) {
  // Moves each channel the fraction |k| of the way to white or black: 0.2 becomes 0.6 at k = 0.5
  // and 0.1 at k = -0.5. Zero changes nothing.
  const Color towards = k > 0 ? Color::white() : Color::black();
  const float f = std::fabs(k);
  return {c.r + (towards.r - c.r) * f, c.g + (towards.g - c.g) * f, c.b + (towards.b - c.b) * f,
          c.a};
}

namespace {

engine::Ref<engine::Texture2D> drawEggPattern(EggType theme) {
  constexpr int kSide = 128;
  const Color base = build::themeColor(theme);
  const Color light = shade(base, 0.55f), dark = shade(base, -0.45f);
  Canvas t(kSide, kSide, base);
  const float pi = std::numbers::pi_v<float>;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Sampled at texel centres, so u and v stay strictly between 0 and 1.
      const float u = (static_cast<float>(x) + 0.5f) / kSide;  // round the egg
      const float v = (static_cast<float>(y) + 0.5f) / kSide;  // bottom to top
      bool mark = false, second = false;
      switch (theme) {
        case EggType::SuperHero:  // a band of stars
          // Eight marks round the egg, each reaching 0.3 of a cell from its centre at v = 0.5 and
          // narrowing to 0.1 at the band's edge.
          mark = std::fabs(v - 0.5f) < 0.1f &&
                 std::fabs(std::fmod(u * 8.0f, 1.0f) - 0.5f) < 0.3f - 2.0f * std::fabs(v - 0.5f);
          second = std::fabs(v - 0.5f) < 0.12f && !mark;
          break;
        case EggType::Dinosaurs:  // spots
        case EggType::Zoos: {
          // Every other row is shifted by half a cell. Six whole columns fit round the egg, so the
          // spots meet at the seam.
          const float a = std::fmod(u * 6.0f + (std::fmod(v * 5.0f, 2.0f) < 1 ? 0.5f : 0.0f), 1.0f);
          const float b = std::fmod(v * 5.0f, 1.0f);
          mark = (a - 0.5f) * (a - 0.5f) + (b - 0.5f) * (b - 0.5f) < 0.06f;
          break;
        }
        case EggType::Princess:  // hearts of stripes: soft bands
          mark = std::fmod(v * 6.0f, 1.0f) < 0.3f;
          break;
        case EggType::Trans:  // two straight bands
          mark = std::fabs(v - 0.42f) < 0.05f || std::fabs(v - 0.58f) < 0.05f;
          break;
        case EggType::Halloween:  // a zigzag
          // The inner term swings between 0 and 1 five times round the egg, moving the line's
          // centre between v = 0.5 and 0.56.
          mark = std::fabs(v - 0.5f - 0.06f * std::fabs(std::fmod(u * 10.0f, 2.0f) - 1.0f)) < 0.05f;
          second = true;
          break;
        case EggType::Dragon:  // scales
          mark = std::fabs(std::sin(u * 16.0f * pi) * 0.04f - std::fmod(v, 0.1f) + 0.05f) < 0.012f;
          second = true;
          break;
        case EggType::Monster:  // big dots
          mark = std::fmod(u * 4.0f, 1.0f) < 0.45f && std::fmod(v * 3.0f, 1.0f) < 0.4f;
          break;
        default:
          break;
      }
      Color& px = t.pixels[static_cast<std::size_t>(y) * kSide + x];
      // With a mark, second picks dark over light. Without one it matters to SuperHero alone,
      // whose stars sit on a dark band.
      if (mark)
        px = second ? dark : light;
      else if (second && theme == EggType::SuperHero)
        px = dark;
    }
  return t.texture();
}

}  // namespace

engine::Ref<engine::Texture2D> eggPattern(EggType theme) {
  static engine::PerEngine<std::map<EggType, engine::Ref<engine::Texture2D>>> made;
  // A theme's first lookup inserts an empty Ref, which is the sign that its pattern still has to
  // be drawn.
  auto& pattern = made.get()[theme];
  if (!pattern) pattern = drawEggPattern(theme);
  return pattern;
}

}  // namespace game::looks
