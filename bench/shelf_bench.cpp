// The full shelf at 1080 x 1920: 48 lit heroes of a few hundred triangles each (head,
// body, arms, legs from the shape builders, 128 x 128 paint textures) on six shelves in
// perspective, a 256 x 256 snapshot sprite beside each, and a canvas over them (a bar,
// twelve buttons, eight labels).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Makes a square texture with one colour in every pixel. Each call builds a new one, so callers
// that want to share must keep the returned Ref.
Ref<Texture2D> filled(int side, const Color& c) {
  auto t = Texture2D::create(side, side);
  // The cast comes before the multiplication, so the pixel count is worked out in size_t, not int.
  t->setPixels(std::vector<Color>(static_cast<std::size_t>(side) * side, c));
  t->apply();
  return t;
}

void piece(SceneObject& hero, const char* name, const MeshData& shape, const Vector3& at,
           const Color& c) {
  auto& o = SceneObject::create(name, &hero);
  o.transform().localPosition = at;
  o.addComponent<MeshFilter>().mesh = shape.toMesh(name);
  auto& r = o.addComponent<MeshRenderer>();
  r.material()->setMainTexture(filled(128, c));
}

void buildShelf() {
  auto& cam = SceneObject::create("camera");
  cam.transform().localPosition = {0, 7.5f, -16};
  cam.addComponent<Camera>().fieldOfView = 60;
  auto& sun = SceneObject::create("sun");
  sun.transform().localRotation = lookRotation({0.3f, -0.6f, 1});
  sun.addComponent<Light>();
  // The shape data is built once and only read by piece, which calls toMesh for each use.
  const MeshData head = shapes::sphere(0.45f, 16, 8), body = shapes::capsule(0.4f, 1.1f, 12, 8),
                 arm = shapes::capsule(0.15f, 0.8f, 8, 6), legs = shapes::box({0.8f, 0.45f, 0.5f});
  // One sprite serves all 48 icons, unlike the heroes' textures.
  const Ref<Sprite> snapshot = Sprite::create(filled(256, {0.9f, 0.8f, 0.3f, 1}),
                                              {0, 0, 256, 256}, {0.5f, 0.5f}, 256);
  for (int i = 0; i < 48; ++i) {
    // Six columns, with a new row every sixth hero: i = 13 gives column 1 and row 2, so x = -3.75
    // and y = 5.
    const float x = -6.25f + 2.5f * static_cast<float>(i % 6), y = 2.5f * static_cast<float>(i / 6);
    auto& hero = SceneObject::create("hero");
    hero.transform().localPosition = {x, y, 0};
    hero.transform().localScale = Vector3(0.8f);
    // Red climbs and blue falls with i, which gives each hero its own colour. Red would pass 1
    // from i = 71, so a larger count needs a smaller step.
    const Color c(0.3f + 0.01f * i, 0.6f, 0.9f - 0.01f * i, 1);
    piece(hero, "head", head, {0, 1.25f, 0}, c);
    piece(hero, "body", body, {0, 0.2f, 0}, c);
    piece(hero, "arm", arm, {-0.6f, 0.3f, 0}, c);
    piece(hero, "arm", arm, {0.6f, 0.3f, 0}, c);
    piece(hero, "legs", legs, {0, -0.65f, 0}, c);
    // A root object, not a child of the hero, so the 0.8 scale does not touch its size or offset.
    auto& icon = SceneObject::create("snapshot");
    icon.transform().localPosition = {x + 0.9f, y + 1.2f, 0.5f};
    icon.addComponent<SpriteRenderer>().sprite = snapshot;
  }
  auto& canvas = SceneObject::createWith<RectTransform>("canvas");
  canvas.addComponent<Canvas>();
  const Ref<Sprite> panel = Sprite::create(filled(64, {0.2f, 0.3f, 0.8f, 1}), {0, 0, 64, 64},
                                           {0.5f, 0.5f}, 100);
  auto& bar = build::child("bar", canvas, {1080, 180});
  build::rect(bar).setAnchoredPosition({0, 870});
  bar.addComponent<Image>().sprite = panel;
  for (int i = 0; i < 12; ++i) {
    auto& b = build::child("button", canvas, {140, 140});
    // Two rows of six: a step of 180 by 170 around 140 unit buttons leaves gaps of 40 and 30.
    build::rect(b).setAnchoredPosition({-450.0f + 180.0f * static_cast<float>(i % 6),
                                        -850.0f + 170.0f * static_cast<float>(i / 6)});
    b.addComponent<Image>().sprite = panel;
  }
  for (int i = 0; i < 8; ++i) {
    auto& o = build::child("label", canvas, {480, 60});
    // The integer division puts labels in pairs on a row: i = 5 goes right, at y = 860 - 120 =
    // 740.
    build::rect(o).setAnchoredPosition({i % 2 ? 250.0f : -250.0f, 860.0f - 60.0f * (i / 2)});
    auto& label = o.addComponent<Text>();
    label.text = "Heroes " + std::to_string(40 + i) + "/48";
    label.fontSize = 40;
    label.color = Color::white();
  }
}

// Times renderScreen alone: the scene is built and stepped one frame before the loop, and nothing
// moves between iterations.
void DrawFullShelf(benchmark::State& state) {
  Engine e;
  buildShelf();
  e.frame(1.0 / 60);
  auto& render = e.service<RenderSystem>();
  render.renderScreen();  // fills the glyph cache
  // Reading a pixel and passing it to DoNotOptimize keeps the result in use.
  for (auto _ : state) benchmark::DoNotOptimize(render.renderScreen().get8(0, 0));
  state.SetLabel("1080x1920, 48 heroes, 48 snapshots, canvas");
}
BENCHMARK(DrawFullShelf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
