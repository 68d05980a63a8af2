// Labels a player must read stand out from what is drawn behind them, measured on the
// screens as the shipped scenes draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/scenes/Scenes.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Color;

float luminance(const Color& c) {
  auto lin = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float contrast(const Color& a, const Color& b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color over(const Color& ink, const Color& back) {
  return back * (1.0f - ink.a) + ink * ink.a;
}

struct Reading {
  std::string name;
  float ratio;
};

// Each shown label on the screen: the contrast of its ink against the colour most of its
// rectangle shows, or against its outline or shadow when that is more. Labels
// hidden under something opaque (their ink shows nowhere in their rectangle) are left out.
std::vector<Reading> readings() {
  auto& engine = engine::Engine::current();
  const engine::PixelBuffer& shot = engine.service<engine::RenderSystem>().renderScreen();
  std::vector<Reading> out;
  for (auto* t : engine.scenes().findObjectsOfType<engine::Text>()) {
    if (!t->gameObject().activeInHierarchy() || !t->enabled() || t->text.empty() ||
        t->color.a <= 0.0f)
      continue;
    const auto corners = static_cast<engine::RectTransform&>(t->transform()).worldCorners();
    const engine::Canvas* canvas = t->canvas();
    const engine::Camera* camera = canvas ? canvas->rootCanvas().worldCamera.get() : nullptr;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& c : corners) {
      const engine::Vector3 p = camera ? camera->worldToScreenPoint(c) : c;
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const int ix0 = std::clamp(static_cast<int>(x0), 0, shot.width());
    const int ix1 = std::clamp(static_cast<int>(x1), 0, shot.width());
    const int iy0 = std::clamp(static_cast<int>(y0), 0, shot.height());
    const int iy1 = std::clamp(static_cast<int>(y1), 0, shot.height());
    if (ix1 <= ix0 || iy1 <= iy0) continue;
    std::map<std::uint32_t, int> counts;
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) {
        const auto p = shot.get8(x, y);
        ++counts[(static_cast<std::uint32_t>(p.r) << 16) | (p.g << 8) | p.b];
      }
    const auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
    const Color back{((most >> 16) & 255) / 255.0f, ((most >> 8) & 255) / 255.0f,
                     (most & 255) / 255.0f, 1.0f};
    const Color ink = over(t->color, back);
    int inked = 0;
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) {
        const Color p = shot.get(x, y);
        if (std::fabs(p.r - ink.r) + std::fabs(p.g - ink.g) + std::fabs(p.b - ink.b) < 0.06f) ++inked;
      }
    // Covered, or dimmed under a popup's backdrop: its ink shows nowhere.
    if (inked * 50 < (ix1 - ix0) * (iy1 - iy0)) continue;
    float ratio = contrast(ink, back);
    for (auto* effect : t->gameObject().getComponents<engine::Shadow>())
      if (effect->enabled())  // the ink against the outline that rims every glyph
        ratio = std::max(ratio, contrast(ink, over(effect->effectColor, back)));
    out.push_back({t->gameObject().name() + " \"" + t->text + "\"", ratio});
  }
  return out;
}

struct View {
  const char* name;
  const char* scene;
  double seconds;
  engine::KeyCode key;  // Escape: none
};

class Legibility : public ::testing::TestWithParam<View> {};

TEST_P(Legibility, EveryShownLabelHasAContrastOfAtLeastFourAndAHalfToOne) {
  const View& v = GetParam();
  engine::testing::World w;
  registerScenes(w.engine().scenes());
  w.engine().service<engine::Device>().setScreenSize(540, 960);
  w.engine().scenes().loadSceneNow(v.scene);
  w.advance(v.seconds);
  if (v.key != engine::KeyCode::Escape) {
    w.key(v.key);
    w.advance(2.5);
  }
  const auto seen = readings();
  EXPECT_FALSE(seen.empty());
  for (const auto& r : seen) EXPECT_GE(r.ratio, 4.5f) << v.name << ": " << r.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, Legibility,
                         ::testing::Values(View{"boot", "LoadingScene", 2.0,
                                                engine::KeyCode::Escape},
                                           View{"home", "Gameplay", 1.0, engine::KeyCode::Escape},
                                           View{"win", "Gameplay", 1.0, engine::KeyCode::W}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
