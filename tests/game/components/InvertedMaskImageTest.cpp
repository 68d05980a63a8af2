#include "game/components/InvertedMaskImage.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/World.h"

namespace game {
namespace {

TEST(InvertedMask, DrawsWithOneCachedNotEqualCopyOfThePlainMaterial) {
  engine::testing::World w;
  auto& o = engine::SceneObject::createWith<engine::RectTransform>("mask");
  auto& image = o.addComponent<InvertedMaskImage>();
  engine::Ref<engine::Material> first = image.materialForRendering();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getInt("_StencilComp"), 6);
  engine::Ref<engine::Material> plain =
      w.engine().service<engine::RenderSystem>().defaultMaterial("UI/Default");
  EXPECT_NE(first.get(), plain.get());
  EXPECT_FALSE(plain->hasProperty("_StencilComp"));  // the shared one is left alone
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(image.materialForRendering(), first);
    w.frame();  // unreferenced assets are swept at the end of each frame
  }

  // A new override gets a copy of its own; the old copy goes with its last reference.
  image.material = engine::Material::create(*plain);
  image.material->setColor({1, 0, 0, 1});
  engine::Ref<engine::Material> second = image.materialForRendering();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->color(), engine::Color(1, 0, 0, 1));
  first = {};
  const std::size_t assets = w.engine().service<engine::RenderSystem>().assetCount();
  w.frame();
  EXPECT_EQ(w.engine().service<engine::RenderSystem>().assetCount(), assets - 1);
}

}  // namespace
}  // namespace game
