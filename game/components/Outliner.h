#pragma once
// Soft coloured outlines around groups of mesh objects, one colour and blur width per group.
// The outliner records one command list per group for its camera to replay before its image
// effects; the lists change only when the groups do, so outlines cost nothing per frame on
// the game side. Groups come from `init` (roots in `parent`) and from OutlinerObjects, which
// join the last group while they are enabled.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// Renderers drawn together as one outlined object.
struct OutlinedObject {
  std::vector<engine::Ref<engine::Renderer>> renderers;
};

class Outliner : public engine::Component {
  ENGINE_TYPE_METHODS(Outliner, engine::Component)

 public:
  // Fields
  std::vector<engine::Color> outlineColor;  // per group
  float occludedOutlineOpacity = 0.3f;
  std::vector<float> blurSize;  // per group
  float alphaCutoff = 0.1f;     // for textured objects
  engine::CameraEvent bufferDrawEvent = engine::CameraEvent::BeforeImageEffects;
  // One list per group; none after a clean-up.
  std::optional<std::vector<std::shared_ptr<engine::CommandBuffer>>> commandBuffer =
      std::vector<std::shared_ptr<engine::CommandBuffer>>{};
  std::vector<engine::Ref<engine::Material>> outlineMaterial;  // per group index, kept
  engine::Ref<engine::Camera> cam;
  std::vector<std::vector<std::shared_ptr<OutlinedObject>>> outlinedObjects;  // the groups
  std::vector<engine::Ref<engine::Transform>> parent;  // a root per group for init
  int offset = 4;  // down-sampling divisor of the working images

  // Operations
  void init();  // groups from the roots, then recorded
  void AddOutlinedObject(std::shared_ptr<OutlinedObject> obj);  // last group; not recorded
  void RemoveOutlinedObject(const std::shared_ptr<OutlinedObject>& obj);  // then re-recorded
  void ClearAllOutlinedObjects();  // no groups, no lists on the camera
  void CreateCommandBuffer();      // records every group (or cleans up without groups)

  // Hooks
  void onEnable() override { Cleanup(); }
  void onDisable() override { Cleanup(); }

 private:
  void Cleanup();  // detaches and drops the lists; the materials stay
  void record(engine::CommandBuffer& list, int group, int width, int height);
  engine::Ref<engine::Material> materialFor(engine::Renderer& renderer, int group);

  // Textured objects draw with their own copy of the group's material, kept between
  // recordings and dropped with the object.
  struct TexturedCopy {
    engine::Ref<engine::Renderer> renderer;  // the key's renderer while it lives
    engine::Ref<engine::Material> material;
    int group = 0;
  };
  std::map<const engine::Renderer*, TexturedCopy> texturedCopies_;
  std::map<const engine::Renderer*, TexturedCopy> usedCopies_;  // this recording's
};

// Joins the scene's outliner's last group while enabled.
class OutlinerObject : public engine::Component {
  ENGINE_TYPE(OutlinerObject, engine::Component)

 public:
  // Fields
  engine::Ref<Outliner> outliner;
  std::shared_ptr<OutlinedObject> outlinedObject;

  // Hooks
  void awake() override;  // the first active outliner; every renderer here and below
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
