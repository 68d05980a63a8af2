#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(Material, KnownShadersAreFoundAndUnknownOnesGiveNoneWithOneLine) {
  World w;
  auto outliner = Shader::find("Hidden/Outliner");
  ASSERT_TRUE(outliner);
  EXPECT_EQ(outliner->passCount(), 5);
  EXPECT_TRUE(Shader::find("Standard") == Shader::find("Standard"));
  EXPECT_FALSE(Shader::find("Custom/Glow"));
  EXPECT_EQ(w.console().count("no shader named 'Custom/Glow'"), 1);
  EXPECT_FALSE(Material::create(Shader::find("Custom/Glow")));
  EXPECT_EQ(w.console().count("Material.create: no shader"), 1);
}

TEST(Material, PropertiesByNameAndCopiesThatDoNotShareThem) {
  World w;
  auto m = Material::create(Shader::find("Hidden/Outliner"));
  EXPECT_FALSE(m->hasProperty("_Color"));  // this shader has no main colour
  EXPECT_EQ(m->getFloat("_Cutoff"), 0.0f);
  EXPECT_EQ(m->getColor("_OutlineColor"), Color::clear());
  EXPECT_FALSE(m->mainTexture());

  auto tex = Texture2D::create(2, 2);
  m->setMainTexture(tex);
  m->setFloat("_Cutoff", 0.1f);
  m->setInt("_DoClip", 1);
  m->setVector("_BlurDirection", {0.25f, 0, 0, 0});
  EXPECT_TRUE(m->mainTexture() == tex);
  EXPECT_EQ(m->getInt("_DoClip"), 1);
  EXPECT_EQ(m->getFloat("_DoClip"), 1.0f);                          // ints are floats
  EXPECT_EQ(m->getColor("_BlurDirection"), Color(0.25f, 0, 0, 0));  // vectors are colours

  auto copy = Material::create(*m);
  copy->setFloat("_Cutoff", 0.5f);
  EXPECT_EQ(m->getFloat("_Cutoff"), 0.1f);
  EXPECT_TRUE(copy->mainTexture() == tex);
  EXPECT_TRUE(copy->shader == m->shader);
  EXPECT_TRUE(copy->hasProperty("_DoClip"));
}

TEST(Material, AssetsLiveWhileReferredToOrUntilReleased) {
  World w;
  auto& system = w.engine().service<RenderSystem>();
  w.frame();
  const auto before = system.assetCount();
  Ref<Material> m = Material::create(Shader::find("Standard"));
  m->setMainTexture(Texture2D::create(1, 1));  // the material's Ref is the texture's only one
  Texture2D::create(1, 1);                     // no Ref at all
  EXPECT_EQ(system.assetCount(), before + 3);
  w.frame();
  EXPECT_EQ(system.assetCount(), before + 2);
  ASSERT_TRUE(m->mainTexture());
  m = {};
  w.frame();  // the material goes, and with it the last Ref to its texture
  EXPECT_EQ(system.assetCount(), before);

  auto kept = Material::create(Shader::find("Standard"));
  auto t = Texture2D::create(1, 1);
  kept->setMainTexture(t);
  releaseAsset(t.get());  // at once, though referred to
  EXPECT_FALSE(t);
  EXPECT_FALSE(kept->mainTexture());
  releaseAsset(t.get());  // twice, or none: nothing
  EXPECT_EQ(system.assetCount(), before + 1);
  Ref<Texture2D> shot = Texture2D::create(2, 2);
  destroy(shot.get());  // like any object: gone at the end of the frame
  EXPECT_TRUE(shot);
  w.frame();
  EXPECT_FALSE(shot);
  w.relaunch();  // a new engine starts without them
  EXPECT_FALSE(kept);
}

struct Holder : Component {
  ENGINE_TYPE(Holder, Component)
 public:
  Ref<Texture2D> texture;
};

// The sweep runs only after a Ref was let go: every way of letting go counts.
TEST(Material, AnAssetGoesTheFrameAfterItsLastRefGoesHoweverItGoes) {
  World w;
  auto& system = w.engine().service<RenderSystem>();
  struct Way {
    const char* what;
    std::function<void(std::optional<Ref<Texture2D>>& slot, Holder& holder)> letGo;
  };
  const Way ways[] = {
      {"its holder ends", [](auto& slot, auto&) { slot.reset(); }},
      {"another is assigned", [](auto& slot, auto&) { *slot = Ref<Texture2D>(); }},
      {"another is moved in",
       [](auto& slot, auto&) {
         Ref<Texture2D> none;
         *slot = std::move(none);
       }},
      {"it is reset", [](auto& slot, auto&) { slot->reset(); }},
      {"its moved-to copy ends", [](auto& slot, auto&) { Ref<Texture2D> taken(std::move(*slot)); }},
      {"the component holding it is destroyed",
       [](auto& slot, auto& holder) {
         holder.texture = *slot;
         slot.reset();
         destroy(&holder);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    auto& holder = SceneObject::create("holder").addComponent<Holder>();
    w.frame();
    const auto before = system.assetCount();
    std::optional<Ref<Texture2D>> slot = Texture2D::create(1, 1);
    w.frames(2);  // steady frames: nothing let go
    EXPECT_EQ(system.assetCount(), before + 1);
    way.letGo(slot, holder);
    w.frame();  // a destroyed holder lets go at the end of this frame
    w.frame();
    EXPECT_EQ(system.assetCount(), before);
  }
}

}  // namespace
}  // namespace engine::testing
