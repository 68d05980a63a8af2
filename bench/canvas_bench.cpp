// Drawing one 1080 x 1920 screen of user interface: a full-screen background, 199
// images of 96 x 86 in a grid over it (a third sliced, a third filled by every method, the
// rest simple)
// and 50 labels of 20 characters; glyphs come from the cache after the first frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The 12-pixel frame drawn here matches the border of 12 given to Sprite::create, so the sliced
// images have their cuts exactly where the colour changes.
Ref<Sprite> panelSprite() {
  auto t = Texture2D::create(64, 64);
  std::vector<Color> px;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool edge = x < 12 || y < 12 || x >= 52 || y >= 52;
      // Transparent in the outer two pixels on every side. The value is used for edge pixels only,
      // which loses nothing, as x < 2 implies x < 12.
      const float a = (x < 2 || y < 2 || x >= 62 || y >= 62) ? 0.0f : 1.0f;  // soft corners
      px.push_back(edge ? Color(0.2f, 0.3f, 0.8f, a) : Color(0.9f, 0.9f, 1.0f, 1.0f));
    }
  t->setPixels(px);
  t->apply();
  return Sprite::create(t, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {12, 12, 12, 12});
}

void buildScreen() {
  auto& canvas = SceneObject::createWith<RectTransform>("canvas");
  canvas.addComponent<Canvas>();
  const Ref<Sprite> sprite = panelSprite();
  auto& background = build::child("background", canvas, {0, 0});
  build::stretch(background);
  background.addComponent<Image>().sprite = sprite;
  const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                       Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                                       Image::FillMethod::Radial360};
  // Ten columns, 100 apart, and rows 90 apart: image 0 sits at (-450, -900) and image 198, in
  // column 8 of row 19, at (350, 810). With the background this makes the 200 images of the label.
  for (int i = 0; i < 199; ++i) {
    auto& o = build::child("image", canvas, {96, 86});
    build::rect(o).setAnchoredPosition({-450.0f + 100.0f * static_cast<float>(i % 10),
                                        -900.0f + 90.0f * static_cast<float>(i / 10)});
    auto& image = o.addComponent<Image>();
    image.sprite = sprite;
    image.color = Color(1.0f, 0.8f, 0.6f, 1.0f);
    if (i % 3 == 1) image.type = Image::Type::Sliced;
    if (i % 3 == 2) {
      image.type = Image::Type::Filled;
      // i / 3 counts the filled images, so they take the methods in turn: image 2 is Horizontal, 5
      // Vertical, 14 Radial360, and 17 starts over at Horizontal.
      image.fillMethod = methods[(i / 3) % 5];
      image.setFillAmount(0.7f);
    }
  }
  // Two columns of 25 rows: even labels go left and odd ones right, down to label 49 at (250,
  // 828).
  for (int i = 0; i < 50; ++i) {
    auto& o = build::child("label", canvas, {480, 60});
    build::rect(o).setAnchoredPosition(
        {i % 2 ? 250.0f : -250.0f, -900.0f + 72.0f * static_cast<float>(i / 2)});
    auto& label = o.addComponent<Text>();
    // Counting from 10000 keeps the number at five digits, so all labels have the same length.
    label.text = "Eggs collected " + std::to_string(10000 + i);  // 20 characters
    label.fontSize = 40;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = Color(0.1f, 0.1f, 0.1f, 1.0f);
  }
}

// The scene is built and run for one frame outside the timed loop, which then only draws: no
// engine frame runs in it. Passing a pixel to DoNotOptimize keeps the result in use.
void DrawUiScreen(benchmark::State& state) {
  Engine e;
  buildScreen();
  e.frame(1.0 / 60);
  auto& render = e.service<RenderSystem>();
  render.renderScreen();  // fills the glyph cache
  for (auto _ : state) benchmark::DoNotOptimize(render.renderScreen().get8(0, 0));
  state.SetLabel("1080x1920, 200 images, 50 labels");
}
BENCHMARK(DrawUiScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
