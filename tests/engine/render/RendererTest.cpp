/*
 * Checks which material a renderer draws with, who owns it and how long it lives, then the world
 * bounds of sprites and boxes. Asking for material() swaps the shared material for a private copy
 * that dies with its renderer, while one handed to setMaterial is used as it is and survives. The
 * tests hold Refs to the materials and see them turn false once the material is released.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RenderScene.h"
#include "engine/render/RenderSystem.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(Renderer, MaterialIsAPerRendererCopyMadeOnceAndReleasedWithIt) {
  World w;
  auto target = RenderTexture::create(16, 8);
  orthoCamera(target, 1);  // shows x in [-2, 2]
  auto& left = boxAt({-1, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
  auto& right = boxAt({1, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
  auto shared = Material::create(Shader::find("Standard"));
  shared->setName("Body");
  shared->setColor({1, 0, 0, 1});
  left.setSharedMaterial(shared);
  right.setSharedMaterial(shared);

  Ref<Material> copy = left.material();
  EXPECT_FALSE(copy == shared);
  EXPECT_TRUE(left.material() == copy);  // cached
  // The copy has taken the shared one's place in this renderer, so sharedMaterial() no longer
  // returns the original.
  EXPECT_TRUE(left.sharedMaterial() == copy);
  EXPECT_EQ(copy->name(), "Body (Instance)");
  EXPECT_EQ(copy->color(), Color(1, 0, 0, 1));
  Ref<Material> other = right.material();
  EXPECT_FALSE(other == copy);

  copy->setColor({0, 1, 0, 1});  // only the left box changes colour
  w.frame();
  // At 4 pixels per unit the left box covers x pixels 2..6 and the right one 10..14, so 4 and 12
  // are their middles.
  EXPECT_EQ(pixelOf(target, 4, 4), Color(0, 1, 0, 1));
  EXPECT_EQ(pixelOf(target, 12, 4), Color(1, 0, 0, 1));
  EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));

  destroy(left.gameObject());
  // The checks follow a whole frame after destroy, so they do not depend on when within it the
  // object goes.
  w.frame();
  EXPECT_FALSE(copy);  // released with its renderer
  EXPECT_TRUE(shared);
  // Until this call the right renderer still held its own copy, which is other.
  right.setSharedMaterial(shared);  // dropping the copy releases it too
  EXPECT_FALSE(other);
  EXPECT_TRUE(right.sharedMaterial() == shared);
}

TEST(Renderer, SetMaterialKeepsTheGivenOneWhichOutlivesTheRenderer) {
  World w;
  auto& a = boxAt({0, 0, 0}, {1, 1, 1}, Color::white());
  auto& b = boxAt({0, 0, 0}, {1, 1, 1}, Color::white());
  auto clone = Material::create(*a.sharedMaterial());
  a.setMaterial(clone);
  b.setMaterial(clone);
  EXPECT_TRUE(a.material() == clone);  // no copy of a material given this way
  EXPECT_TRUE(b.material() == clone);
  // Both renderers use the clone, so destroying one must not take it away from the other.
  destroy(a.gameObject());
  w.frame();
  EXPECT_TRUE(clone);
  EXPECT_TRUE(b.material() == clone);
}

TEST(Renderer, WithoutAMaterialTheCopyComesFromTheDefaultOne) {
  World w;
  auto& o = SceneObject::create("s");
  auto& sprite = o.addComponent<SpriteRenderer>();
  // This has to be checked before material() is called, because that call installs the copy as the
  // shared material.
  EXPECT_FALSE(sprite.sharedMaterial());
  Ref<Material> m = sprite.material();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->shader->name(), "Sprites/Default");
  EXPECT_EQ(m->color(), Color::white());
  EXPECT_FALSE(SceneObject::create("m").addComponent<MeshRenderer>().material() == m);
}

TEST(Renderer, BoundsFollowTheTransformAndTheSprite) {
  World w;
  auto sprite = Sprite::create(textureOf(4, 2, std::vector<Color>(8, Color::white())), {0, 0, 4, 2},
                               {0, 0}, 2);  // 2 x 1 units from its corner
  auto& r = spriteAt({1, 2, 3}, sprite);
  r.transform().localScale = {2, 1, 1};
  // The 2 x 1 sprite is doubled in x to 4 x 1 and starts at its pivot (1, 2, 3), so it ends at (5,
  // 3, 3); flipped, it runs from x = 1 back to -3.
  EXPECT_EQ(r.bounds(), Bounds::minMax({1, 2, 3}, {5, 3, 3}));
  r.flipX = true;  // mirrored about the pivot
  EXPECT_EQ(r.bounds(), Bounds::minMax({-3, 2, 3}, {1, 3, 3}));
  auto& box = boxAt({0, 0, 0}, {2, 2, 2}, Color::white());
  box.transform().setEulerAngles({0, 0, 45});
  // Half sides of 1 turned by 45 degrees reach cos 45 + sin 45 = sqrt(2) along x; the turn is
  // about z, so that extent stays 1.
  EXPECT_NEAR(box.bounds().extents.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(box.bounds().extents.z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
