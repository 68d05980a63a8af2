/*
 * Covers the pool of temporary render textures and the scaled copy made by Graphics::blit. The
 * pool test follows one texture through get, release and get again, then counts complaints about
 * wrong releases. The blit test copies an unreadable texture by way of a temporary, which is the
 * active target while its pixels are read back.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(RenderTexture, TemporariesComeFromAPoolAndGoBack) {
  World w;
  auto a = RenderTexture::getTemporary(16, 16, 0);
  auto b = RenderTexture::getTemporary(16, 16, 0);
  EXPECT_FALSE(a == b);
  // The white fill is a mark: finding it after the release and the next request proves that the
  // contents were kept.
  a->pixels().fill(Color::white());
  RenderTexture::releaseTemporary(a);
  auto again = RenderTexture::getTemporary(16, 16, 0);
  EXPECT_TRUE(again == a);  // the same description is reused, contents and all
  EXPECT_EQ(pixelOf(again, 0, 0), Color::white());
  auto other = RenderTexture::getTemporary(16, 16, 24);  // another depth: a new one
  EXPECT_FALSE(other == a || other == b);
  // Three textures serve four requests: a (handed out twice), b and other.
  EXPECT_EQ(w.engine().service<RenderSystem>().temporaryCount(), 3u);

  RenderTexture::releaseTemporary(other);
  RenderTexture::releaseTemporary(other);                        // twice
  // Of these three releases the first is valid; the repeat and the ordinary texture are each
  // reported, hence 2.
  RenderTexture::releaseTemporary(RenderTexture::create(4, 4));  // never one
  EXPECT_EQ(w.console().count("is not a temporary render texture in use"), 2);
}

// A texture the processor cannot read is copied through a temporary render texture.
TEST(RenderTexture, BlitScalesIntoTheDestinationAndMakesItActive) {
  World w;
  auto source = textureOf(2, 1, {{1, 0, 0, 1}, {0, 0, 1, 1}});
  source->apply(true);
  ASSERT_FALSE(source->isReadable());
  auto previous = RenderTexture::create(1, 1);
  RenderTexture::setActive(previous);

  auto temp = RenderTexture::getTemporary(4, 2, 0, RenderTextureFormat::ARGB32,
                                          RenderTextureReadWrite::Linear);
  Graphics::blit(source, temp);
  EXPECT_TRUE(RenderTexture::active() == temp);
  auto copy = Texture2D::create(4, 2, TextureFormat::RGBAFloat);
  // readPixels takes from the active render texture, so it must run before the previous one is
  // restored.
  copy->readPixels({0, 0, 4, 2}, 0, 0);
  copy->apply();
  RenderTexture::setActive(previous);
  RenderTexture::releaseTemporary(temp);
  // Two source columns stretch over four: red fills x = 0 and 1, blue fills x = 2 and 3, in both
  // rows.
  EXPECT_EQ(copy->getPixel(0, 1), Color(1, 0, 0, 1));
  EXPECT_EQ(copy->getPixel(1, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(copy->getPixel(2, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(copy->getPixel(3, 1), Color(0, 0, 1, 1));
  EXPECT_EQ(w.console().count("not readable"), 0);

  Graphics::blit({}, temp);
  EXPECT_EQ(w.console().count("Graphics.blit: no source"), 1);
}

}  // namespace
}  // namespace engine::testing
