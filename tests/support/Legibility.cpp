/*
 * Judges a rendered screen the way a viewer would: whether labels stand out from what is behind
 * them, whether they overlap, and whether buttons can be reached. Labels are read from the pixels
 * of a fresh render, by finding the background colour in a label's rectangle and comparing the
 * text colour with it. labelReadings gathers the visible labels, and both checks build on it.
 * Labels and buttons under a full-screen popup backdrop are left out, which relies on raycasts
 * listing the topmost graphic first.
 */
#include "support/Legibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine::testing {

namespace {

// Relative luminance as WCAG defines it: channels from 0 to 1 are made linear, then weighted, so
// black gives 0 and white 1.
float luminance(const Color& c) {
  auto lin = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21, equal colours
// give 1.
float contrast(const Color& a, const Color& b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Blends by the ink's alpha: black at alpha 0.5 over white becomes mid grey.
Color over(const Color& ink, const Color& back) {
  return back * (1.0f - ink.a) + ink * ink.a;
}

// True for root itself as well as for anything below it; a null t gives false.
bool within(const Transform* t, const Transform& root) {
  for (; t; t = t->parent())
    if (t == &root) return true;
  return false;
}

// Under a popup: a backdrop over the whole screen lies over the label's middle before
// anything the label belongs to.
bool underAPopup(const Text& t, const Rect& r, const PixelBuffer& shot) {
  for (Graphic* hit : Engine::current().service<EventSystem>().raycastAll(r.center())) {
    // The label itself or a graphic that contains it, such as its button's face, was reached
    // first, so no backdrop lies above it.
    if (within(&t.transform(), hit->transform())) return false;
    const Rect c = screenRect(*hit);
    if (c.width >= shot.width() - 1 && c.height >= shot.height() - 1) return true;
  }
  return false;
}

}  // namespace

// The graphic's transform must be a RectTransform, as the cast is unchecked. Without a canvas
// camera the world corners are taken as screen pixels already.
Rect screenRect(const Graphic& g) {
  const auto corners = static_cast<RectTransform&>(g.transform()).worldCorners();
  const Canvas* canvas = g.canvas();
  const Camera* camera = canvas ? canvas->rootCanvas().worldCamera.get() : nullptr;
  // Inverted bounds, so the first corner replaces all four.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& c : corners) {
    const Vector3 p = camera ? camera->worldToScreenPoint(c) : c;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return Rect::minMax(x0, y0, x1, y1);
}

std::vector<LabelReading> labelReadings() {
  auto& engine = Engine::current();
  const PixelBuffer& shot = engine.service<RenderSystem>().renderScreen();
  std::vector<LabelReading> out;
  for (auto* t : engine.scenes().findObjectsOfType<Text>()) {
    if (!t->gameObject().activeInHierarchy() || !t->enabled() || t->text.empty() ||
        t->color.a <= 0.0f)
      continue;
    const Rect r = screenRect(*t);
    if (underAPopup(*t, r, shot)) continue;
    const float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
    // Clamping keeps the pixel loops inside the shot: a label from x = -20 to 30 is read from 0 to
    // 30. One wholly off screen ends up with no width or height and is skipped.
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
    // The most frequent exact colour counts as the background, on the premise that glyphs cover
    // less of the rectangle than what lies behind them.
    const auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
    const Color back{((most >> 16) & 255) / 255.0f, ((most >> 8) & 255) / 255.0f,
                     (most & 255) / 255.0f, 1.0f};
    // Translucent text is compared as it appears on that background, not by its raw colour.
    const Color ink = over(t->color, back);
    int inked = 0;
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) {
        const Color p = shot.get(x, y);
        // The three channel differences together must stay below 0.06, about 15 steps of 255, so
        // blended glyph edges mostly do not count.
        if (std::fabs(p.r - ink.r) + std::fabs(p.g - ink.g) + std::fabs(p.b - ink.b) < 0.06f)
          ++inked;
      }
    // Covered, or dimmed under a popup's backdrop: its ink shows nowhere.
    if (inked * 50 < (ix1 - ix0) * (iy1 - iy0)) continue;
    float ratio = contrast(ink, back);
    // The best ratio wins, so text close to its background still passes if its shadow colour sets
    // it off.
    for (auto* effect : t->gameObject().getComponents<Shadow>())
      if (effect->enabled())  // the ink against the outline that rims every glyph
        ratio = std::max(ratio, contrast(ink, over(effect->effectColor, back)));
    out.push_back({t->gameObject().name() + " \"" + t->text + "\"", ratio, r});
  }
  return out;
}

void expectLegible(const std::string& view) {
  const auto seen = labelReadings();
  // Without this, a screen with no readable label would pass because the loop has nothing to
  // check.
  EXPECT_FALSE(seen.empty()) << view;
  // 4.5 is the WCAG AA minimum for text of normal size.
  for (const auto& r : seen) EXPECT_GE(r.ratio, 4.5f) << view << ": " << r.name;
}

void expectLaidOut(const std::string& view) {
  auto& engine = Engine::current();
  const PixelBuffer& shot = engine.service<RenderSystem>().renderScreen();
  const auto labels = labelReadings();
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const Rect& a = labels[i].rect;
      const Rect& b = labels[j].rect;
      // Negative when the two are apart on that axis, hence the sign tests before the product: two
      // negatives would multiply to a positive area.
      const float ox = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
      const float oy = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
      const float smaller = std::min(a.width * a.height, b.width * b.height);
      // Up to a tenth of the smaller label may overlap. For 100 by 20 and 50 by 20 the limit is
      // 100 square pixels: 4 by 20 passes, 10 by 20 fails.
      EXPECT_FALSE(ox > 0 && oy > 0 && ox * oy > 0.1f * smaller)
          << view << ": " << labels[i].name << " and " << labels[j].name;
    }
  auto& events = engine.service<EventSystem>();
  for (auto* b : engine.scenes().findObjectsOfType<Button>()) {
    if (!b->gameObject().activeInHierarchy() || !b->enabled() || !b->isInteractable()) continue;
    auto* g = b->getComponent<Graphic>();
    // A button whose graphic takes no raycasts would never appear among the hits, so it is not
    // judged.
    if (!g || !g->raycastTarget || !g->enabled()) continue;
    const Rect r = screenRect(*g);
    if (r.xMax() < 0 || r.yMax() < 0 || r.xMin() > shot.width() || r.yMin() > shot.height())
      continue;
    // Topmost first: what lies over the button, down to it or to a full-screen backdrop.
    std::string cover;
    for (Graphic* hit : events.raycastAll(r.center())) {
      // The button or one of its children, such as its label, ends the search; only what was hit
      // before it can cover it.
      if (within(&hit->transform(), b->transform())) break;
      const Rect c = screenRect(*hit);
      if (c.width >= shot.width() - 1 && c.height >= shot.height() - 1) {  // a popup's: all blocked
        // Hits above the backdrop belong to the popup, so a name already noted is dropped and the
        // button is not reported.
        cover.clear();
        break;
      }
      if (cover.empty()) cover = hit->gameObject().name();
    }
    EXPECT_EQ(cover, "") << view << ": " << b->gameObject().name() << " is covered";
  }
}

}  // namespace engine::testing
