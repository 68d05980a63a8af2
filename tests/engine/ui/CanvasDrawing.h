#pragma once
// Pixels of small screens for the canvas drawing tests: the screen as drawn, and the
// ink on it (what differs from the black it is cleared to).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine::testing {

inline const PixelBuffer& drawScreen() {
  return Engine::current().service<RenderSystem>().renderScreen();
}

inline void setScreen(int width, int height) {
  Engine::current().service<Device>().setScreenSize(width, height);
}

struct Ink {
  double amount = 0;  // pixels, each weighted by its strongest channel (0..1)
  int count = 0;      // pixels with any ink
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // box of the inked pixels, inclusive
  double cx = 0, cy = 0;                             // weighted centre (pixel centres)
  bool none() const { return count == 0; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

inline Ink inkOf(const PixelBuffer& p) {
  Ink ink;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const Color32 c = p.get8(x, y);
      const int strongest = std::max({c.r, c.g, c.b});
      if (strongest == 0) continue;
      const double w = strongest / 255.0;
      ++ink.count;
      ink.amount += w;
      ink.cx += w * (x + 0.5), ink.cy += w * (y + 0.5);
      ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
      ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
    }
  }
  if (ink.amount > 0) ink.cx /= ink.amount, ink.cy /= ink.amount;
  return ink;
}

inline Color32 bytes(int r, int g, int b, int a = 255) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
          static_cast<std::uint8_t>(a)};
}

// A sprite of w x h texels from a function of the texel, 100 pixels per unit.
template <class F>
Ref<Sprite> spriteOf(int w, int h, F texel, Vector4 border = Vector4(0.0f)) {
  auto t = Texture2D::create(w, h);
  std::vector<Color> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(texel(x, y));
  t->setPixels(px);
  t->apply();
  return Sprite::create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                        100.0f, border);
}

}  // namespace engine::testing
