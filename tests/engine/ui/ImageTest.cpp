#include "engine/ui/Image.h"

#include <cmath>

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "support/World.h"

namespace engine::testing {
namespace {

RectTransform& rectOf(SceneObject& o) {
  return static_cast<RectTransform&>(o.transform());
}

TEST(Image, NativeSizeIsTheSpritesPixelsInCanvasUnits) {
  World w;
  auto& c = makeCanvas();
  auto& scaler = c.addComponent<CanvasScaler>();
  auto& box = makeBox("icon", c, {0, 0}, {10, 10});
  auto& rt = rectOf(box);
  rt.setAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
  auto& image = *box.getComponent<Image>();
  auto texture = Texture2D::create(256, 128);

  image.setNativeSize();  // no sprite: nothing
  EXPECT_EQ(rt.sizeDelta(), Vector2(10, 10));

  image.sprite = Sprite::create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100);
  image.setNativeSize();
  EXPECT_EQ(rt.anchorMax(), Vector2(0.2f, 0.2f));
  EXPECT_EQ(rt.sizeDelta(), Vector2(200, 100));
  EXPECT_EQ(rt.rect().size(), Vector2(200, 100));

  // A denser sprite, or a canvas that counts fewer pixels per unit, makes it smaller.
  image.sprite = Sprite::create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 200);
  scaler.referencePixelsPerUnit = 50;
  image.setNativeSize();
  EXPECT_EQ(rt.sizeDelta(), Vector2(50, 25));

  auto& raw = makeRect("raw", c, {0, 0}, {10, 10}).addComponent<RawImage>();
  raw.texture = texture;
  raw.uvRect = {0, 0, 0.5f, 0.25f};
  raw.setNativeSize();
  EXPECT_EQ(rectOf(raw.gameObject()).sizeDelta(), Vector2(128, 32));
}

TEST(Image, FillAmountStaysInRangeAndMaterialFallsBackToTheDefault) {
  World w;
  auto& c = makeCanvas();
  auto& image = *makeBox("bar", c, {0, 0}, {10, 10}).getComponent<Image>();
  const float amounts[][2] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}};
  for (auto& a : amounts) {
    image.setFillAmount(a[0]);
    EXPECT_EQ(image.fillAmount(), a[1]);
  }
  image.setFillAmount(std::nanf(""));
  EXPECT_EQ(image.fillAmount(), 1);

  auto& render = w.engine().service<RenderSystem>();
  EXPECT_EQ(image.materialForRendering(), render.defaultMaterial("UI/Default"));
  image.material = Material::create(*render.defaultMaterial("UI/Default"));
  EXPECT_EQ(image.materialForRendering(), image.material);
}

}  // namespace
}  // namespace engine::testing
