/*
 * Checks that a command buffer only notes down what it is told, in order and with its arguments,
 * and that a camera keeps such buffers in separate lists per event. The first test records a whole
 * outline sequence through a helper and then reads the commands back by index. The second adds and
 * removes shared buffers and follows the count and the lists.
 */
#include "engine/render/CommandBuffer.h"

#include <gtest/gtest.h>

#include <memory>

#include "RenderScene.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using K = RenderCommandKind;

// One outline group as the game records it: silhouettes, blur, composite.
void recordOutline(CommandBuffer& cb, const Ref<Renderer>& r, const Ref<Material>& m, int w,
                   int h) {
  cb.getTemporaryRT("_aTemp", w, h, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
  // Colour goes to the temporary texture while depth stays with the target that is active at this
  // point.
  cb.setRenderTarget("_aTemp", BuiltinRenderTextureType::CurrentActive);
  // The first flag is for depth and the second for colour. Depth is left alone because the line
  // above names the active target's own depth.
  cb.clearRenderTarget(false, true, Color::clear());
  cb.setGlobalFloat("_ObjectId", 0);
  cb.drawRenderer(r, m, 0, 1);
  cb.drawRenderer(r, m, 0, 0);
  cb.getTemporaryRT("_bTemp", w, h, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
  // Arguments run source, destination, material, shader pass; the blur reads what the two draws
  // left in "_aTemp".
  cb.blit("_aTemp", "_bTemp", m, 3);
  cb.setGlobalVector("_BlurDirection", {0.25f, 0, 0, 0});
  cb.setGlobalColor("_OutlineColor", {1, 0.5f, 0, 1});
  cb.blit("_bTemp", BuiltinRenderTextureType::CameraTarget, m, 4);
  cb.releaseTemporaryRT("_aTemp");
}

TEST(CommandBuffer, RecordsCommandsInOrderWithTheirArguments) {
  World w;
  auto& box = boxAt({0, 0, 0}, {1, 1, 1}, Color::white());
  auto m = Material::create(Shader::find("Hidden/Outliner"));
  CommandBuffer cb("Outliner Command Buffer 0");
  recordOutline(cb, Ref<Renderer>(box), m, 270, 480);

  const auto& c = cb.commands();
  // Stops the test on a wrong count, since the checks below index up to c[11] and would read past
  // the end of a shorter list.
  ASSERT_EQ(c.size(), 12u);
  const K kinds[] = {K::GetTemporaryRT,
                     K::SetRenderTarget,
                     K::ClearRenderTarget,
                     K::SetGlobalFloat,
                     K::DrawRenderer,
                     K::DrawRenderer,
                     K::GetTemporaryRT,
                     K::Blit,
                     K::SetGlobalVector,
                     K::SetGlobalColor,
                     K::Blit,
                     K::ReleaseTemporaryRT};
  // Streaming the index names the failing step, for example 7 for the first blit and 10 for the
  // second.
  for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].kind, kinds[i]) << i;
  EXPECT_EQ(c[0].name, "_aTemp");
  EXPECT_EQ(c[0].width, 270);
  EXPECT_EQ(c[0].height, 480);
  EXPECT_EQ(c[0].filter, FilterMode::Bilinear);
  EXPECT_EQ(c[1].target, RenderTargetIdentifier("_aTemp"));
  EXPECT_EQ(c[1].depthTarget.builtin(), BuiltinRenderTextureType::CurrentActive);
  EXPECT_TRUE(c[2].clearColor);
  EXPECT_FALSE(c[2].clearDepth);
  EXPECT_EQ(c[4].shaderPass, 1);  // pass 1 before pass 0
  EXPECT_EQ(c[5].shaderPass, 0);
  EXPECT_TRUE(c[5].renderer == Ref<Renderer>(box));
  EXPECT_TRUE(c[5].material == m);
  EXPECT_EQ(c[7].source.name(), "_aTemp");
  EXPECT_EQ(c[7].target.name(), "_bTemp");
  EXPECT_EQ(c[8].vector, Vector4(0.25f, 0, 0, 0));
  EXPECT_EQ(c[10].target, RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));
  EXPECT_EQ(c[10].shaderPass, 4);

  // Clearing empties the list but keeps the name, so the buffer can be recorded again under it.
  cb.clear();
  EXPECT_TRUE(cb.commands().empty());
  EXPECT_EQ(cb.name, "Outliner Command Buffer 0");
}

TEST(CommandBuffer, CamerasKeepTheirListsPerEvent) {
  World w;
  auto& cam = SceneObject::create("cam").addComponent<Camera>();
  auto first = std::make_shared<CommandBuffer>("Outliner Command Buffer 0");
  auto second = std::make_shared<CommandBuffer>("Outliner Command Buffer 1");
  auto other = std::make_shared<CommandBuffer>("other");
  cam.addCommandBuffer(CameraEvent::BeforeImageEffects, first);
  cam.addCommandBuffer(CameraEvent::BeforeImageEffects, second);
  cam.addCommandBuffer(CameraEvent::AfterEverything, other);
  EXPECT_EQ(cam.commandBufferCount(), 3);
  using List = std::vector<std::shared_ptr<CommandBuffer>>;
  // Comparing shared pointers compares addresses, so this checks for the same buffers in the order
  // they were added; two empty buffers would not pass for each other.
  EXPECT_EQ(cam.getCommandBuffers(CameraEvent::BeforeImageEffects), (List{first, second}));

  // The event and the buffer must both match, so nothing is removed and the count stays 3.
  cam.removeCommandBuffer(CameraEvent::AfterEverything, first);  // not at that event
  EXPECT_EQ(cam.commandBufferCount(), 3);
  cam.removeCommandBuffer(CameraEvent::BeforeImageEffects, first);
  EXPECT_EQ(cam.getCommandBuffers(CameraEvent::BeforeImageEffects), (List{second}));
  // Takes off whatever is left at this one event, here only `second`; the list at the other event
  // must survive.
  cam.removeCommandBuffers(CameraEvent::BeforeImageEffects);
  EXPECT_EQ(cam.getCommandBuffers(CameraEvent::AfterEverything), (List{other}));
  cam.removeAllCommandBuffers();
  EXPECT_EQ(cam.commandBufferCount(), 0);
}

}  // namespace
}  // namespace engine::testing
