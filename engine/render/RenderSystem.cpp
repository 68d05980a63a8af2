/*
 * Owns the shaders, textures, sprites and materials made at run time and draws the scene's cameras
 * in software. The constructor ties the work to engine phases: cameras with a target texture are
 * drawn in one, requested screen captures are filled in another, and idle pixels and unreferenced
 * assets are dropped in a third. Every camera goes through render(), which gives a short-lived
 * Rasteriser the target, the main light and a depth buffer shared between passes. Cameras,
 * renderers and lights are held as plain pointers, while assets are owned here and handed out as
 * Refs.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PngImage.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct KnownShader {
  const char* name;
  int passes;
  bool mainColor;
};
// "Standard" has to stay in this table: defaultMaterial() falls back to it when a name is unknown.
constexpr KnownShader kShaders[] = {
    {"Standard", 1, true},
    {"Sprites/Default", 1, true},
    {"UI/Default", 1, true},
    {"Hidden/Outliner", 5, false},
};

// An object whose destruction has been requested is no longer drawn, even if it is still in the
// lists.
bool drawsNow(const Camera* c) {
  return c->enabled() && c->gameObject().activeInHierarchy() && !c->gameObject().destroyRequested();
}

// Stable, so cameras of equal depth keep their creation order.
void sortByDepth(std::vector<Camera*>& cameras) {
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace

// The releaser and the hooks capture `this`, so none of them may run once this object is gone.
RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
  for (const auto& k : kShaders)
    shaders_[k.name] = Ref<Shader>(make<Shader>(k.name, k.passes, k.mainColor));
  engine.scenes().addAssetReleaser([this](const Object* asset) { release(asset); });
  engine.addHook(Phase::Render, [this] { renderTargetCameras(); });
  engine.addHook(Phase::ScreenCapture, [this] { fillPendingCaptures(); });
  engine.addHook(Phase::AssetRelease, [this] {
    dropUndrawnPixels();
    freeUnreferenced();
  });
}

RenderSystem::~RenderSystem() = default;

// Does nothing for null or for an asset not owned here. The asset leaves both lists before `gone`
// destroys it at the end of the function, so its destructor runs with no list still pointing at
// it.
void RenderSystem::release(const Object* asset) {
  if (!asset) return;
  auto it = std::find_if(assets_.begin(), assets_.end(),
                         [&](const std::unique_ptr<Object>& a) { return a.get() == asset; });
  if (it == assets_.end()) return;
  std::unique_ptr<Object> gone = std::move(*it);
  assets_.erase(it);
  std::erase(fromPng_, gone.get());
}

// Covers only textures loaded from PNG files: they keep their encoded bytes, from which the pixels
// can be decoded again.
void RenderSystem::dropUndrawnPixels() {
  const double before = engine_.time().realTime - Texture2D::kUndrawnSeconds;
  for (Texture2D* t : fromPng_) t->dropIfUnusedSince(before);
}

void RenderSystem::freeUnreferenced() {
  // Only a new asset or a Ref let go can leave one unreferenced.
  if (!madeSinceSweep_ && releases_ == releasesSwept_) return;
  // The object itself holds one share of its control block; each Ref holds another.
  // Freeing one asset can drop the last Ref to another (a material's texture): repeat.
  for (bool freed = true; freed;) {
    freed = false;
    // Walks backwards so that erasing entry i leaves the indices still to visit unchanged. A
    // material at 3 and its texture at 1 go in one pass; with the positions swapped, the texture
    // still counts 2 when visited and goes in the next pass.
    for (std::size_t i = assets_.size(); i-- > 0;) {
      if (assets_[i]->controlBlock().use_count() > 1) continue;
      std::unique_ptr<Object> gone = std::move(assets_[i]);
      assets_.erase(assets_.begin() + static_cast<std::ptrdiff_t>(i));
      std::erase(fromPng_, gone.get());
      freed = true;
    }
  }
  madeSinceSweep_ = false;
  // Read after the loop, so Refs dropped by the sweep itself do not cause another one.
  releasesSwept_ = releases_;
}

Ref<Shader> RenderSystem::shader(std::string_view name) const {
  auto it = shaders_.find(std::string(name));
  return it == shaders_.end() ? Ref<Shader>() : it->second;
}

Ref<Material> RenderSystem::defaultMaterial(std::string_view shaderName) {
  // Keyed by the name asked for, so an unknown name gets its own material with the Standard
  // shader. An emptied slot is filled again.
  auto& slot = defaultMaterials_[std::string(shaderName)];
  if (!slot) {
    Ref<Shader> s = shader(shaderName);
    if (!s) s = shader("Standard");
    slot = Ref<Material>(make<Material>(s));
    slot->setName("Default-Material");
  }
  return slot;
}

Ref<Sprite> RenderSystem::loadSprite(std::string_view path) {
  auto relative = normaliseResourcePath(path);
  std::string key = relative ? *relative : std::string(path);
  // "ui/icon" and "ui/icon.png" thus share one cache entry and one texture.
  if (relative && std::filesystem::path(key).extension().empty()) key += ".png";
  if (auto it = loadedSprites_.find(key); it != loadedSprites_.end() && it->second)
    return it->second;
  auto file = engine_.service<Resources>().resolve(key);
  if (!file) return {};
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    engine_.console().error("Sprite: no image at \"" + std::string(path) + "\"");
    return {};
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  std::string why;
  // Only the header is checked here; damaged pixel data shows up later, when the texture is
  // decoded.
  auto image = readPngHeader(bytes, &why);
  if (!image) {
    engine_.console().error("Sprite: \"" + std::string(path) + "\" is not a PNG image (" + why +
                            ")");
    return {};
  }
  auto& texture = make<Texture2D>(image->width, image->height, TextureFormat::RGBA32);
  texture.setName(key);
  // Decoded when drawn or read (Texture2D.h).
  texture.pixels_.reset();
  // Moved only after the header has been read from `bytes`.
  texture.png_ = std::move(bytes);
  texture.png_.shrink_to_fit();
  texture.clock_ = &engine_.time().realTime;
  // Counts loading as a use, so the idle time starts now.
  texture.lastUse_ = engine_.time().realTime;
  fromPng_.push_back(&texture);
  const Rect whole{0, 0, static_cast<float>(image->width), static_cast<float>(image->height)};
  auto& sprite = make<Sprite>(Ref<Texture2D>(texture), whole, Vector2(0.5f, 0.5f), 100.0f);
  sprite.setName(key);
  loadedSprites_[key] = Ref<Sprite>(sprite);
  return Ref<Sprite>(sprite);
}

// Reuses a free texture only when size, depth, format and read-write mode all match. Its old
// contents are not cleared, so the caller must not expect a blank one.
Ref<RenderTexture> RenderSystem::getTemporary(int width, int height, int depth,
                                              RenderTextureFormat format,
                                              RenderTextureReadWrite readWrite) {
  std::erase_if(temporaries_, [](const Temporary& t) { return !t.texture; });
  for (auto& t : temporaries_) {
    const RenderTexture& r = *t.texture;
    if (!t.inUse && r.width() == width && r.height() == height && r.depth() == depth &&
        r.format() == format && r.readWrite() == readWrite) {
      t.inUse = true;
      return t.texture;
    }
  }
  Ref<RenderTexture> made = RenderTexture::create(width, height, depth, format, readWrite);
  if (!made) return {};
  made->setName("TempBuffer " + std::to_string(temporaries_.size()));
  temporaries_.push_back({made, true});
  return made;
}

// The texture stays in the pool for reuse. False means it is not from the pool or was already
// given back.
bool RenderSystem::releaseTemporary(const RenderTexture* texture) {
  for (auto& t : temporaries_) {
    if (t.inUse && t.texture.get() == texture) {
      t.inUse = false;
      return true;
    }
  }
  return false;
}

// These lists do not own their entries, so a component must be removed before it is destroyed.
void RenderSystem::remove(Camera* camera) {
  std::erase(cameras_, camera);
}

void RenderSystem::remove(Renderer* renderer) {
  std::erase(renderers_, renderer);
}

void RenderSystem::remove(Light* light) {
  std::erase(lights_, light);
}

// The first active light in list order wins; brightness plays no part.
const Light* RenderSystem::mainLight() const {
  for (const Light* l : lights_)
    if (l->enabled() && l->gameObject().activeInHierarchy()) return l;
  return nullptr;
}

// A change of device size replaces the buffer and loses its pixels; the reference stays valid, as
// it names the member.
PixelBuffer& RenderSystem::screen() {
  const auto& device = engine_.service<Device>();
  if (screen_.width() != device.screenWidth() || screen_.height() != device.screenHeight())
    screen_ = PixelBuffer(device.screenWidth(), device.screenHeight(), PixelDepth::Bits8);
  return screen_;
}

void RenderSystem::render(Camera& camera) {
  PixelBuffer& target = camera.targetTexture ? camera.targetTexture->pixels() : screen();
  Lighting lighting;
  if (const Light* l = mainLight()) {
    lighting.lit = true;
    lighting.ambient = ambientLight;
    lighting.color = l->color * l->intensity;
    // Lighting wants the way to the light, so a light shining along (0, 0, 1) gives (0, 0, -1).
    lighting.towardsLight = -l->direction();
  }
  Rasteriser(target, camera.view(), depth_, lighting).renderCamera(camera, renderers_);
}

// Includes cameras that draw to a texture; renderScreen() skips those itself.
std::vector<Camera*> RenderSystem::camerasInDrawingOrder() const {
  std::vector<Camera*> list;
  for (Camera* c : cameras_)
    if (drawsNow(c)) list.push_back(c);
  sortByDepth(list);
  return list;
}

const PixelBuffer& RenderSystem::renderScreen() {
  PixelBuffer& shot = screen();
  const std::vector<Camera*> cameras = camerasInDrawingOrder();
  // Black where no camera clears first: one that does paints every pixel anyway.
  const auto first = std::find_if(cameras.begin(), cameras.end(),
                                  [](const Camera* c) { return !c->targetTexture; });
  if (first == cameras.end() || !(*first)->clearsColor()) shot.fill(Color::black());
  for (Camera* c : cameras) {
    if (c->targetTexture) continue;
    render(*c);
    if (canvasPass_) canvasPass_(shot, c);
  }
  // The last call, with no camera, comes after all cameras and so paints over them.
  if (canvasPass_) canvasPass_(shot, nullptr);
  return screen_;
}

void RenderSystem::renderTargetCameras() {
  std::vector<Camera*> list;
  for (Camera* c : cameras_)
    if (drawsNow(c) && c->targetTexture) list.push_back(c);
  sortByDepth(list);
  for (Camera* c : list) render(*c);
}

void RenderSystem::fillPendingCaptures() {
  if (captures_.empty()) return;
  // Taken out first, so a capture requested while the screen is drawn waits for the next run.
  auto pending = std::move(captures_);
  captures_.clear();
  const PixelBuffer& shot = renderScreen();
  for (auto& t : pending) {
    if (!t) continue;
    t->width_ = shot.width();
    t->height_ = shot.height();
    // Each texture gets its own copy, because the next screen render overwrites `shot`.
    t->pixels_ = std::make_shared<PixelBuffer>(shot);
    t->uploaded_ = t->pixels_;
    t->readable_ = true;
  }
}

// Does nothing when no engine is running or it has no render system.
void releaseAsset(const Object* asset) {
  if (Engine* e = Engine::currentOrNull())
    if (auto* system = e->findService<RenderSystem>()) system->release(asset);
}

}  // namespace engine
