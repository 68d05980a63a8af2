/*
 * Records one command buffer per group, which draws the group's renderers into a reduced image,
 * blurs it along both axes and blits the coloured result to the camera's target.
 * CreateCommandBuffer is the centre: it sizes the working images, prepares a material and a list
 * per group, and calls record, which asks materialFor how to draw each renderer. The group index
 * ties together outlinedObjects, outlineColor, blurSize, outlineMaterial and commandBuffer, so
 * their orders must agree.
 */
#include "game/components/Outliner.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace game {

using engine::Ref;

void Outliner::declareMethods(engine::MethodTable& t) {
  t.add("init", &Outliner::init);
  t.add("ClearAllOutlinedObjects", &Outliner::ClearAllOutlinedObjects);
  t.add("CreateCommandBuffer", &Outliner::CreateCommandBuffer);
}

namespace {
// An object outlined by the mesh renderer on `node`, if it has one.
std::shared_ptr<OutlinedObject> meshObject(engine::Transform& node) {
  auto* r = node.gameObject().getComponent<engine::MeshRenderer>();
  if (!r) return nullptr;
  auto o = std::make_shared<OutlinedObject>();
  o->renderers.emplace_back(r);
  return o;
}
}  // namespace

// Rebuilds all groups from the roots; whatever was added to the old groups by other means is
// dropped.
void Outliner::init() {
  // Takes the old lists off the camera at once, which matters when no root is valid and nothing is
  // recorded below.
  ClearAllOutlinedObjects();
  outlinedObjects.clear();
  bool anyRoot = false;
  for (const auto& rootRef : parent) {
    // A null root still takes a slot, so later roots keep their index: with roots A, null, C, the
    // last one stays group 2 and uses colour 2 and blur width 2.
    outlinedObjects.emplace_back();
    engine::Transform* root = rootRef.get();
    if (!root) continue;
    anyRoot = true;
    auto& group = outlinedObjects.back();
    // Models sit at depth 3 under a root (group / set / model); a model made of parts is
    // outlined part by part at depth 4.
    for (engine::Transform* set : root->children())
      for (engine::Transform* holder : set->children()) {
        // Only the holder's own flag is tested; those of sets, models and parts are not looked at.
        if (!holder->gameObject().activeSelf()) continue;
        for (engine::Transform* model : holder->children()) {
          // A model with children contributes its parts alone, and a mesh renderer on the model
          // itself is left out.
          if (model->childCount() > 0) {
            for (engine::Transform* part : model->children())
              if (auto o = meshObject(*part)) group.push_back(o);
          } else if (auto o = meshObject(*model)) {
            group.push_back(o);
          }
        }
      }
  }
  if (anyRoot) CreateCommandBuffer();
}

void Outliner::AddOutlinedObject(std::shared_ptr<OutlinedObject> obj) {
  if (outlinedObjects.empty()) {
    engine::console::warning(describe() + ": no outline group to add an object to; run init first");
    return;
  }
  outlinedObjects.back().push_back(std::move(obj));
}

void Outliner::RemoveOutlinedObject(const std::shared_ptr<OutlinedObject>& obj) {
  if (outlinedObjects.empty()) {
    engine::console::warning(describe() + ": no outline group to remove an object from");
    return;
  }
  auto& last = outlinedObjects.back();
  // Matches by pointer, so the caller must pass the same shared object it added; a copy with equal
  // renderers would not be found.
  last.erase(std::remove(last.begin(), last.end(), obj), last.end());
  CreateCommandBuffer();
}

void Outliner::ClearAllOutlinedObjects() {
  outlinedObjects.clear();
  CreateCommandBuffer();
}

void Outliner::Cleanup() {
  // The lists have to leave the camera before they are dropped, since afterwards there is nothing
  // left to name them by. The groups stay, so a later CreateCommandBuffer can record them again.
  if (commandBuffer && cam)
    for (const auto& list : *commandBuffer) cam->removeCommandBuffer(bufferDrawEvent, list);
  commandBuffer.reset();
}

void Outliner::CreateCommandBuffer() {
  if (outlinedObjects.empty()) {
    Cleanup();
    return;
  }
  // A camera already set is used as it is; otherwise the one on this object is taken, switched to
  // depth and kept.
  if (!cam) {
    cam = Ref<engine::Camera>(getComponent<engine::Camera>());
    if (!cam) {
      engine::console::error(describe() + ": needs a Camera on its object; no outlines");
      return;
    }
    cam->depthTextureMode = engine::DepthTextureMode::Depth;
  }
  if (offset <= 0) {
    engine::console::error(describe() + ": offset " + std::to_string(offset) +
                           " cannot divide the image; no outlines recorded");
    return;
  }
  engine::RenderTexture* target = cam->targetTexture.get();
  // Integer division drops the remainder: a target of 1080 by 1920 with offset 4 gives working
  // images of 270 by 480.
  const int width = (target ? target->width() : cam->pixelWidth()) / offset;
  const int height = (target ? target->height() : cam->pixelHeight()) / offset;
  if (!commandBuffer) commandBuffer.emplace();
  usedCopies_.clear();
  for (int g = 0; g < static_cast<int>(outlinedObjects.size()); ++g) {
    if (static_cast<int>(outlineMaterial.size()) <= g)
      outlineMaterial.push_back(engine::Material::create(engine::Shader::find("Hidden/Outliner")));
    // An existing list is emptied and refilled in place because it is already attached; only a new
    // one is added to the camera.
    if (static_cast<int>(commandBuffer->size()) <= g) {
      auto list =
          std::make_shared<engine::CommandBuffer>("Outliner Command Buffer " + std::to_string(g));
      cam->addCommandBuffer(bufferDrawEvent, list);
      commandBuffer->push_back(list);
    } else {
      (*commandBuffer)[g]->clear();
    }
    // Tested after the list was cleared, so a group without settings shows nothing instead of its
    // former contents.
    if (g >= static_cast<int>(outlineColor.size()) || g >= static_cast<int>(blurSize.size())) {
      engine::console::error(describe() + ": outline group " + std::to_string(g) +
                             " has no colour or blur width; it is not drawn");
      continue;
    }
    record(*(*commandBuffer)[g], g, width, height);
  }
  // Copies of objects no longer drawn go with their last reference.
  texturedCopies_ = std::move(usedCopies_);
  usedCopies_.clear();
}

// Returns the group's material for a renderer without a main texture, and otherwise a copy that
// carries the texture and the cutoff, so that renderers with different textures do not overwrite
// each other's settings.
Ref<engine::Material> Outliner::materialFor(engine::Renderer& renderer, int group) {
  const Ref<engine::Material>& base = outlineMaterial[group];
  Ref<engine::Material> own = renderer.sharedMaterial();
  Ref<engine::Texture> texture = own ? own->mainTexture() : Ref<engine::Texture>();
  if (!texture || !base) return base;
  TexturedCopy copy;
  // The key is a bare address, which a new renderer may reuse after the old one is destroyed. The
  // stored reference and the group must therefore match as well before a copy is taken over.
  auto it = texturedCopies_.find(&renderer);
  if (it != texturedCopies_.end() && it->second.renderer.get() == &renderer &&
      it->second.material && it->second.group == group)
    copy = it->second;
  else
    copy = {Ref<engine::Renderer>(renderer), engine::Material::create(*base), group};
  if (!copy.material) return base;
  copy.material->setMainTexture(texture);
  copy.material->setFloat("_Cutoff", alphaCutoff);
  copy.material->setFloat("_DoClip", 1);
  usedCopies_[&renderer] = copy;
  return copy.material;
}

// Writes the commands for one group; nothing is drawn until the camera replays the list. The order
// matters, as each blit reads what the step before it wrote.
void Outliner::record(engine::CommandBuffer& list, int g, int width, int height) {
  using engine::BuiltinRenderTextureType;
  const Ref<engine::Material>& material = outlineMaterial[g];
  list.getTemporaryRT("_aTemp", width, height, 0, engine::FilterMode::Bilinear,
                      engine::RenderTextureFormat::ARGB32);
  list.setRenderTarget("_aTemp", BuiltinRenderTextureType::CurrentActive);
  list.clearRenderTarget(false, true, engine::Color::clear());
  for (const auto& object : outlinedObjects[g]) {
    if (!object) continue;
    list.setGlobalFloat("_ObjectId", 0);
    for (const auto& ref : object->renderers) {
      engine::Renderer* renderer = ref.get();
      if (!renderer) continue;  // destroyed since it joined
      Ref<engine::Material> m = materialFor(*renderer, g);
      list.drawRenderer(ref, m, 0, 1);
      list.drawRenderer(ref, m, 0, 0);
    }
  }
  list.getTemporaryRT("_bTemp", width, height, 0, engine::FilterMode::Bilinear,
                      engine::RenderTextureFormat::ARGB32);
  list.blit("_aTemp", "_bTemp", material, 3);
  // Grows with the image width: a blur size of 4 with a working width of 270 and offset 4 gives 4
  // * 270 / (4 * 540) = 0.5, and a working width of 540 gives 1.
  const float blur =
      blurSize[g] * static_cast<float>(width) / (static_cast<float>(offset) * 1080.0f * 0.5f);
  list.getTemporaryRT("_cTemp", width, height, 0, engine::FilterMode::Bilinear,
                      engine::RenderTextureFormat::ARGB32);
  // The blur is split by axis: sideways from _bTemp into _cTemp, then vertically back into _bTemp.
  // The third image keeps a blit from reading the image it writes, and the direction is set again
  // before each pass.
  list.setGlobalVector("_BlurDirection", {blur, 0, 0, 0});
  list.blit("_bTemp", "_cTemp", material, 2);
  list.setGlobalVector("_BlurDirection", {0, blur, 0, 0});
  list.blit("_cTemp", "_bTemp", material, 2);
  list.setGlobalColor("_OutlineColor", outlineColor[g]);
  list.setGlobalFloat("_OutlineInFrontOpacity", occludedOutlineOpacity);
  list.blit("_bTemp", BuiltinRenderTextureType::CameraTarget, material, 4);
  list.releaseTemporaryRT("_aTemp");
  list.releaseTemporaryRT("_bTemp");
  list.releaseTemporaryRT("_cTemp");
}

void OutlinerObject::awake() {
  outliner = Ref<Outliner>(engine::Engine::current().scenes().findObjectOfType<Outliner>());
  outlinedObject = std::make_shared<OutlinedObject>();
  // Collected once, so renderers added below this object later do not join the outline.
  for (engine::Renderer* r : gameObject().getComponentsInChildren<engine::Renderer>(false))
    outlinedObject->renderers.emplace_back(r);
}

void OutlinerObject::onEnable() {
  if (outliner) outliner->AddOutlinedObject(outlinedObject);
}

void OutlinerObject::onDisable() {
  if (outliner) outliner->RemoveOutlinedObject(outlinedObject);
}

}  // namespace game
