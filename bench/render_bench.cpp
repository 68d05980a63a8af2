// The hero snapshot: a 512 x 512 orthographic render of a few overlapping, turned
// sprites with soft edges, read back into a float texture and encoded as PNG (the
// full figure), and its first two steps alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// 128 x 128 pixels: a shaded disc whose rim fades out.
Ref<Sprite> discSprite(const Color& tint) {
  auto t = Texture2D::create(128, 128);
  std::vector<Color> px;
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      // 63.5 is the middle of pixels 0 to 127, so the disc is symmetric and dx and dy stay just
      // inside -1 to 1.
      const float dx = (x - 63.5f) / 64, dy = (y - 63.5f) / 64;
      const float d = dx * dx + dy * dy;
      // d is the squared distance, so no root is needed. Alpha falls in a line from 0.8 to 1: at d
      // = 0.9 it is (1 - 0.9) * 5 = 0.5, and both ends meet the flat parts without a jump.
      const float a = d < 0.8f ? 1.0f : d < 1.0f ? (1.0f - d) * 5 : 0.0f;
      px.push_back({tint.r * (0.5f + 0.5f * dx), tint.g, tint.b * (0.5f + 0.5f * dy), a});
    }
  }
  t->setPixels(px);
  t->apply();
  return Sprite::create(t, {0, 0, 128, 128}, {0.5f, 0.5f}, 64);
}

// Members are built in the order they are declared, so the engine exists before the render target
// is created and is destroyed after the other members.
struct SnapshotScene {
  Engine engine;
  Ref<RenderTexture> target = RenderTexture::create(512, 512, 24);
  Camera* camera = nullptr;

  SnapshotScene() {
    auto& o = SceneObject::create("snapshot camera");
    o.transform().localPosition = {0, 0, -10};
    camera = &o.addComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2.5f;
    camera->clearFlags = CameraClearFlags::SolidColor;
    // Pixels that no part covers stay fully transparent in the snapshot.
    camera->backgroundColor = Color::clear();
    camera->targetTexture = target;
    const Color tints[] = {{1, 0.3f, 0.2f, 1},
                           {0.2f, 0.8f, 0.3f, 1},
                           {0.3f, 0.4f, 1, 1},
                           {1, 0.9f, 0.2f, 1},
                           {0.9f, 0.5f, 1, 1}};
    // Five discs in a zigzag row, each turned 20 degrees further: part 3 is at (0.6, 0.3), turned
    // by 60. The rising sorting order fixes which one lies on top where they overlap.
    for (int i = 0; i < 5; ++i) {
      auto& part = SceneObject::create("part");
      part.transform().localPosition = {-1.2f + 0.6f * i, 0.3f * (i % 2), 0};
      part.transform().setEulerAngles({0, 0, 20.0f * i});
      auto& r = part.addComponent<SpriteRenderer>();
      r.sprite = discSprite(tints[i]);
      r.sortingOrder = i;
    }
  }

  // Makes a new texture on each call, which the caller has to release. readPixels is given no
  // source, so the target must be made active before it.
  Ref<Texture2D> readBack() {
    auto shot = Texture2D::create(512, 512, TextureFormat::RGBAFloat);
    RenderTexture::setActive(target);
    shot->readPixels({0, 0, 512, 512}, 0, 0);
    shot->apply();
    return shot;
  }
};

void SnapshotRender(benchmark::State& state) {
  SnapshotScene scene;
  for (auto _ : state) scene.camera->render();
}
BENCHMARK(SnapshotRender)->Unit(benchmark::kMillisecond);

void SnapshotRenderAndReadBack(benchmark::State& state) {
  SnapshotScene scene;
  for (auto _ : state) {
    scene.camera->render();
    // A shot takes 512 x 512 x 16 bytes, 4 MiB; without the release, each iteration could leave
    // one behind.
    releaseAsset(scene.readBack().get());
  }
}
BENCHMARK(SnapshotRenderAndReadBack)->Unit(benchmark::kMillisecond);

// The whole chain: render, read back, encode. The shot is released only after encoding, which
// reads from it, and the label gives the size of the last PNG.
void SnapshotRenderAndPng(benchmark::State& state) {
  SnapshotScene scene;
  std::size_t bytes = 0;
  for (auto _ : state) {
    scene.camera->render();
    auto shot = scene.readBack();
    auto png = shot->encodeToPNG();
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
    releaseAsset(shot.get());
  }
  state.SetLabel(std::to_string(bytes) + " PNG bytes");
}
BENCHMARK(SnapshotRenderAndPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
