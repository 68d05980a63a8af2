/*
 * Checks how the outliner collects models below its root objects and records their drawing into
 * command lists on the camera. Each root becomes one group, and parent, outlineColor and blurSize
 * are matched by index. init() collects and records, while CreateCommandBuffer() records again
 * from the groups as they stand. The tests read the recorded commands and never look at pixels.
 * Materials are counted as assets to show that repeated recording does not pile up copies.
 */
#include "game/components/Outliner.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "support/World.h"

namespace game {
namespace {

using engine::CameraEvent;
using engine::RenderCommand;
using engine::RenderCommandKind;
using engine::SceneObject;
using engine::testing::World;

// Two shelves of models under roots: root / set / holder / model (or model / part).
struct Outlines : ::testing::Test {
  World w;
  SceneObject& eye = SceneObject::create("camera");
  engine::Camera& camera = eye.addComponent<engine::Camera>();
  Outliner& outliner = eye.addComponent<Outliner>();
  SceneObject& rootA = SceneObject::create("A");
  SceneObject& rootB = SceneObject::create("B");
  // Renderers of root A in the order they should be drawn; SetUp() appends them as it builds the
  // tree.
  std::vector<engine::Renderer*> expectedA;

  // The active flag is applied last, after the renderer has been added.
  SceneObject& node(const char* name, SceneObject& parent, bool mesh, bool active = true) {
    SceneObject& o = SceneObject::create(name, &parent);
    if (mesh) o.addComponent<engine::MeshRenderer>();
    o.setActive(active);
    return o;
  }
  // Root A covers the collecting rules. A model without children gives its own renderer, and one
  // with children gives theirs instead. Children without a renderer add nothing. An inactive
  // holder is passed over with all its models, but an inactive model in an active holder is still
  // taken.
  void SetUp() override {
    SceneObject& set = node("set", rootA, false);
    SceneObject& holder = node("holder", set, false);
    expectedA.push_back(node("leaf", holder, true).getComponent<engine::MeshRenderer>());
    SceneObject& parts = node("parts", holder, true);  // its own renderer is not taken
    expectedA.push_back(node("part", parts, true).getComponent<engine::MeshRenderer>());
    node("bare part", parts, false);
    SceneObject& hidden = node("hidden holder", set, false, false);
    node("leaf", hidden, true);
    SceneObject& other = node("holder 2", set, false);
    expectedA.push_back(node("off leaf", other, true, false).getComponent<engine::MeshRenderer>());
    node("leaf", node("holder", node("set", rootB, false), false), true);

    outliner.parent = {&rootA.transform(), &rootB.transform()};
    outliner.outlineColor = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    outliner.blurSize = {2, 4};
  }
  std::vector<std::shared_ptr<engine::CommandBuffer>> lists() {
    return camera.getCommandBuffers(CameraEvent::BeforeImageEffects);
  }
  // The pointers lead into the list's own commands, so use them before that list is recorded again
  // or released.
  static std::vector<const RenderCommand*> of(const engine::CommandBuffer& list,
                                              RenderCommandKind kind) {
    std::vector<const RenderCommand*> out;
    for (const auto& c : list.commands())
      if (c.kind == kind) out.push_back(&c);
    return out;
  }
};

TEST_F(Outlines, InitRecordsOneListPerRootWithTheModelsAtTheirDepth) {
  outliner.init();
  auto l = lists();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->name, "Outliner Command Buffer 0");
  EXPECT_EQ(l[1]->name, "Outliner Command Buffer 1");
  EXPECT_EQ(camera.depthTextureMode, engine::DepthTextureMode::Depth);
  ASSERT_EQ(outliner.outlinedObjects.size(), 2u);
  // Three models: leaf, parts and off leaf. The one under the hidden holder is absent.
  ASSERT_EQ(outliner.outlinedObjects[0].size(), 3u);
  EXPECT_EQ(outliner.outlinedObjects[1].size(), 1u);

  auto draws = of(*l[0], RenderCommandKind::DrawRenderer);
  // Two draws for each of the three renderers, pass 1 first and then pass 0.
  ASSERT_EQ(draws.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(draws[2 * i]->renderer.get(), expectedA[i]);
    EXPECT_EQ(draws[2 * i]->shaderPass, 1);
    EXPECT_EQ(draws[2 * i + 1]->shaderPass, 0);
    EXPECT_EQ(draws[2 * i]->material, outliner.outlineMaterial[0]);
  }
  // 1080 x 1920 at offset 4: 270 x 480 working images; blur 2 becomes 0.25.
  auto temps = of(*l[0], RenderCommandKind::GetTemporaryRT);
  ASSERT_EQ(temps.size(), 3u);
  EXPECT_EQ(temps[0]->name, "_aTemp");
  EXPECT_EQ(temps[0]->width, 270);
  EXPECT_EQ(temps[0]->height, 480);
  auto blur = of(*l[0], RenderCommandKind::SetGlobalVector);
  ASSERT_EQ(blur.size(), 2u);
  // The same width is used twice, first along x and then along y, so the blur runs in two
  // directions.
  EXPECT_EQ(blur[0]->vector, engine::Vector4(0.25f, 0, 0, 0));
  EXPECT_EQ(blur[1]->vector, engine::Vector4(0, 0.25f, 0, 0));
  auto blits = of(*l[0], RenderCommandKind::Blit);
  ASSERT_EQ(blits.size(), 4u);
  // Only the last blit is checked against the camera image; it goes there with pass 4.
  EXPECT_EQ(blits[3]->target,
            engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget));
  EXPECT_EQ(blits[3]->shaderPass, 4);
  // As many releases as requests, so no working image outlives the list.
  EXPECT_EQ(of(*l[0], RenderCommandKind::ReleaseTemporaryRT).size(), 3u);
  auto colour = of(*l[1], RenderCommandKind::SetGlobalColor);
  ASSERT_EQ(colour.size(), 1u);
  // The second list carries the second colour.
  EXPECT_EQ(colour[0]->color, engine::Color(0, 1, 0, 1));

  outliner.ClearAllOutlinedObjects();
  EXPECT_TRUE(lists().empty());
  // The optional is emptied, not left holding an empty set of lists.
  EXPECT_FALSE(outliner.commandBuffer.has_value());
  EXPECT_EQ(outliner.outlineMaterial.size(), 2u);  // kept for the next recording
}

TEST_F(Outlines, ObjectsJoinTheLastGroupAndLeavingReRecords) {
  SceneObject& toy = SceneObject::create("toy");
  toy.setActive(false);
  SceneObject::create("body", &toy).addComponent<engine::MeshRenderer>();
  auto& joiner = toy.addComponent<OutlinerObject>();
  toy.setActive(true);  // no group yet: skipped with one line
  EXPECT_EQ(w.console().count("no outline group to add an object to"), 1);

  outliner.init();
  toy.setActive(false);
  toy.setActive(true);  // joins, but is drawn only from the next recording on
  // Root B had one model; the toy joins the last group, here index 1.
  EXPECT_EQ(outliner.outlinedObjects[1].size(), 2u);
  // Still one renderer with two passes: joining changes the group but not the list already
  // recorded.
  EXPECT_EQ(of(*lists()[1], RenderCommandKind::DrawRenderer).size(), 2u);
  EXPECT_EQ(joiner.outlinedObject->renderers.size(), 1u);
  outliner.CreateCommandBuffer();
  // Two renderers with two passes each.
  EXPECT_EQ(of(*lists()[1], RenderCommandKind::DrawRenderer).size(), 4u);
  EXPECT_EQ(lists().size(), 2u);  // re-recorded in place

  toy.setActive(false);  // leaves and re-records at once
  EXPECT_EQ(outliner.outlinedObjects[1].size(), 1u);
  EXPECT_EQ(of(*lists()[1], RenderCommandKind::DrawRenderer).size(), 2u);

  // Enabling or disabling the outliner takes its lists off the camera.
  outliner.setEnabled(false);
  EXPECT_TRUE(lists().empty());
  outliner.setEnabled(true);
  outliner.CreateCommandBuffer();
  EXPECT_EQ(lists().size(), 2u);
}

TEST_F(Outlines, TexturedObjectsKeepOneMaterialCopyAcrossRecordings) {
  auto& render = w.engine().service<engine::RenderSystem>();
  auto textured = engine::Material::create(engine::Shader::find("Standard"));
  textured->setMainTexture(engine::Texture2D::create(2, 2));
  expectedA[0]->setSharedMaterial(textured);
  // Drops the test's own reference, leaving the renderer to hold the material.
  textured = {};
  outliner.init();
  auto first = of(*lists()[0], RenderCommandKind::DrawRenderer)[0]->material;
  ASSERT_TRUE(first);
  // A textured object needs its own texture and clip values, so it cannot share the group's
  // material.
  EXPECT_NE(first, outliner.outlineMaterial[0]);
  EXPECT_FLOAT_EQ(first->getFloat("_DoClip"), 1);
  EXPECT_FLOAT_EQ(first->getFloat("_Cutoff"), 0.1f);
  // Unreferenced assets go at the end of a frame; running one first keeps leftovers out of the
  // count below.
  w.frame();
  const std::size_t assets = render.assetCount();
  for (int i = 0; i < 5; ++i) {
    outliner.CreateCommandBuffer();
    w.frame();
  }
  // Five more recordings added no asset, because each one reused the copy made by the first.
  EXPECT_EQ(render.assetCount(), assets);
  EXPECT_EQ(of(*lists()[0], RenderCommandKind::DrawRenderer)[0]->material, first);

  // The object leaves the outlines: its copy goes at the end of the frame.
  outliner.outlinedObjects[0].erase(outliner.outlinedObjects[0].begin());
  outliner.CreateCommandBuffer();
  // This reference would otherwise keep the copy alive through the sweep.
  first = {};
  w.frame();
  // Exactly one asset fewer: the object's own material is still held by its renderer.
  EXPECT_EQ(render.assetCount(), assets - 1);
}

TEST_F(Outlines, BadSettingsAreSkippedWithOneLine) {
  // Leaves one colour for two roots, so group 1 has none at its index.
  outliner.outlineColor.pop_back();
  outliner.init();
  EXPECT_EQ(w.console().count("outline group 1 has no colour or blur width"), 1);
  // The group keeps an empty list, so list and group indexes still match, and group 0 is recorded
  // as usual.
  EXPECT_TRUE(lists()[1]->commands().empty());
  EXPECT_FALSE(lists()[0]->commands().empty());

  outliner.offset = 0;
  outliner.CreateCommandBuffer();
  EXPECT_EQ(w.console().count("offset 0 cannot divide the image"), 1);

  // Empties the groups, so the removal below has no last group to work on.
  outliner.ClearAllOutlinedObjects();
  outliner.RemoveOutlinedObject(std::make_shared<OutlinedObject>());
  EXPECT_EQ(w.console().count("no outline group to remove an object from"), 1);

  SceneObject& bare = SceneObject::create("no camera");
  auto& lonely = bare.addComponent<Outliner>();
  lonely.parent = {&rootB.transform()};
  // The object has a root to outline but no camera to attach lists to; init() reports that and
  // returns.
  lonely.init();
  EXPECT_EQ(w.console().count("needs a Camera on its object"), 1);
}

}  // namespace
}  // namespace game
