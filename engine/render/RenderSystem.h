#pragma once
// The render module's per-engine state (engine.service<RenderSystem>()): it owns every
// render asset (textures, render textures, sprites, shaders, materials, meshes) from
// its create(), keeps the active render texture, the pool of temporary ones, the
// cameras and renderers in creation order, the screen image and the pending captures.
//
// An asset lives while a Ref refers to it: at the end of each frame the assets that no
// Ref refers to any more are freed (as an engine unloads unused assets). release()
// frees one at once, and every Ref to it reads empty; the rest end with the engine.
//
// The screen (renderScreen, captures, screen reads) is the screen cameras' passes in
// drawing order, each followed by the canvases drawn through it, then the overlay
// canvases: the canvas pass (set by the user-interface module) draws those. A camera
// with a target texture draws its own pass only.
//
// Frame hooks: Render renders the cameras with a target texture (ascending depth,
// creation order among equals); ScreenCapture fills the pending screen captures;
// AssetRelease drops the decoded pixels of PNG assets not drawn lately (Texture2D.h),
// then frees the unreferenced assets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Engine;
class Camera;
class Light;
class Renderer;

class RenderSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Assets
  template <class T, class... A>
  T& make(A&&... args);               // owned here until released or the engine ends
  void release(const Object* asset);  // frees it now: every Ref to it reads empty
  void freeUnreferenced();            // the end-of-frame sweep
  void dropUndrawnPixels();           // of the textures loadSprite made (Texture2D.h)
  std::size_t assetCount() const { return assets_.size(); }
  Ref<Shader> shader(std::string_view name) const;  // none when unknown (no console line)
  Ref<Material> defaultMaterial(std::string_view shaderName);  // one per shader name
  Ref<Sprite> loadSprite(std::string_view path);

  // Render textures
  Ref<RenderTexture> active;  // none: the screen
  Ref<RenderTexture> getTemporary(int width, int height, int depth, RenderTextureFormat format,
                                  RenderTextureReadWrite readWrite);
  bool releaseTemporary(const RenderTexture* texture);  // false: not a temporary in use
  std::size_t temporaryCount() const { return temporaries_.size(); }  // pooled, in use or not

  // Cameras and renderers (they register themselves)
  void add(Camera* camera) { cameras_.push_back(camera); }
  void remove(Camera* camera);
  void add(Renderer* renderer) { renderers_.push_back(renderer); }
  void remove(Renderer* renderer);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // Enabled cameras on active objects, in drawing order: ascending depth, then creation.
  std::vector<Camera*> camerasInDrawingOrder() const;
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  void add(Light* light) { lights_.push_back(light); }
  void remove(Light* light);
  const Light* mainLight() const;               // the first enabled light on an active object; none
  Color ambientLight{0.5f, 0.5f, 0.55f, 1.0f};  // what lit surfaces show without the light

  // Rendering
  void render(Camera& camera);  // into its target, or into the screen without one
  // The screen: the cameras without a target over opaque black, with the canvases (the
  // black is not painted when the first of them clears every pixel).
  const PixelBuffer& renderScreen();
  // Draws the canvases seen through `camera` (none: the overlays) into the screen.
  using CanvasPass = std::function<void(PixelBuffer& screen, const Camera* camera)>;
  void setCanvasPass(CanvasPass pass) { canvasPass_ = std::move(pass); }
  void queueCapture(const Ref<Texture2D>& texture) { captures_.push_back(texture); }
  void fillPendingCaptures();  // now (the EndOfFrame hook does it each frame)

 private:
  void renderTargetCameras();
  PixelBuffer& screen();

  Engine& engine_;
  // Refs let go of an asset, and whether one was made, since the last sweep (before
  // assets_: its Refs count while it goes).
  std::uint64_t releases_ = 0;
  std::uint64_t releasesSwept_ = 0;
  bool madeSinceSweep_ = false;
  std::vector<std::unique_ptr<Object>> assets_;
  std::unordered_map<std::string, Ref<Shader>> shaders_;
  std::unordered_map<std::string, Ref<Material>> defaultMaterials_;
  std::unordered_map<std::string, Ref<Sprite>> loadedSprites_;
  std::vector<Texture2D*> fromPng_;  // textures loadSprite made, while they live
  struct Temporary {
    Ref<RenderTexture> texture;
    bool inUse = false;
  };
  std::vector<Temporary> temporaries_;
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<float> depth_;
  PixelBuffer screen_;
  std::vector<Ref<Texture2D>> captures_;
  CanvasPass canvasPass_;
};

template <class T, class... A>
T& RenderSystem::make(A&&... args) {
  std::unique_ptr<T> made(new T(std::forward<A>(args)...));
  T& ref = *made;
  ref.controlBlock()->releases = &releases_;
  madeSinceSweep_ = true;
  assets_.push_back(std::move(made));
  return ref;
}

// Frees a render asset now (its Refs read empty); nothing for anything else.
void releaseAsset(const Object* asset);
inline void releaseAsset(const Object& asset) {
  releaseAsset(&asset);
}

}  // namespace engine
