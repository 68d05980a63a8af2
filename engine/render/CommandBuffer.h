#pragma once
// CommandBuffer: a named list of rendering commands, recorded for a camera to run at
// one of its events (Camera::addCommandBuffer). The list is kept for inspection; the
// software rasteriser does not replay it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Renderer;

enum class CameraEvent : std::uint8_t {
  BeforeForwardOpaque,
  AfterForwardOpaque,
  BeforeImageEffectsOpaque,
  AfterImageEffectsOpaque,
  BeforeSkybox,
  AfterSkybox,
  BeforeForwardAlpha,
  AfterForwardAlpha,
  BeforeImageEffects,
  AfterImageEffects,
  AfterEverything,
};

enum class BuiltinRenderTextureType : std::uint8_t { None, CameraTarget, CurrentActive, Depth };

// Where a command reads or writes: a built-in target, a temporary by name, or a texture.
class RenderTargetIdentifier {
 public:
  enum class Kind : std::uint8_t { Builtin, Temporary, Texture };
  RenderTargetIdentifier() = default;  // BuiltinRenderTextureType::None
  RenderTargetIdentifier(BuiltinRenderTextureType type) : builtin_(type) {}
  RenderTargetIdentifier(std::string temporaryName)
      : kind_(Kind::Temporary), name_(std::move(temporaryName)) {}
  RenderTargetIdentifier(const char* temporaryName)
      : RenderTargetIdentifier(std::string(temporaryName)) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Texture, T>>>
  RenderTargetIdentifier(const Ref<T>& texture) : kind_(Kind::Texture), texture_(texture) {}

  Kind kind() const { return kind_; }
  BuiltinRenderTextureType builtin() const { return builtin_; }
  const std::string& name() const { return name_; }
  const Ref<Texture>& texture() const { return texture_; }
  bool operator==(const RenderTargetIdentifier& o) const {
    return kind_ == o.kind_ && builtin_ == o.builtin_ && name_ == o.name_ && texture_ == o.texture_;
  }

 private:
  Kind kind_ = Kind::Builtin;
  BuiltinRenderTextureType builtin_ = BuiltinRenderTextureType::None;
  std::string name_;
  Ref<Texture> texture_;
};

enum class RenderCommandKind : std::uint8_t {
  GetTemporaryRT,
  ReleaseTemporaryRT,
  SetRenderTarget,
  ClearRenderTarget,
  SetGlobalFloat,
  SetGlobalVector,
  SetGlobalColor,
  DrawRenderer,
  Blit,
};

// One recorded command; only the fields of its kind are set.
struct RenderCommand {
  RenderCommandKind kind = RenderCommandKind::Blit;
  std::string name;                            // temporary or global property
  RenderTargetIdentifier source;               // Blit
  RenderTargetIdentifier target;               // Blit, SetRenderTarget (colour)
  RenderTargetIdentifier depthTarget;          // SetRenderTarget
  int width = 0, height = 0, depthBuffer = 0;  // GetTemporaryRT
  FilterMode filter = FilterMode::Point;
  RenderTextureFormat format = RenderTextureFormat::Default;
  bool clearDepth = false, clearColor = false;  // ClearRenderTarget
  Color color;                                  // ClearRenderTarget, SetGlobalColor
  float value = 0;                              // SetGlobalFloat
  Vector4 vector{0.0f};                         // SetGlobalVector
  Ref<Renderer> renderer;                       // DrawRenderer
  Ref<Material> material;                       // DrawRenderer, Blit
  int submeshIndex = 0;                         // DrawRenderer
  int shaderPass = -1;                          // DrawRenderer, Blit (-1: every pass)
};

class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = "") : name(std::move(name)) {}

  std::string name;

  void getTemporaryRT(std::string name, int width, int height, int depthBuffer = 0,
                      FilterMode filter = FilterMode::Point,
                      RenderTextureFormat format = RenderTextureFormat::Default);
  void releaseTemporaryRT(std::string name);
  void setRenderTarget(RenderTargetIdentifier color);
  void setRenderTarget(RenderTargetIdentifier color, RenderTargetIdentifier depth);
  void clearRenderTarget(bool clearDepth, bool clearColor, const Color& background);
  void setGlobalFloat(std::string name, float value);
  void setGlobalVector(std::string name, const Vector4& value);
  void setGlobalColor(std::string name, const Color& value);
  void drawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material,
                    int submeshIndex = 0, int shaderPass = -1);
  void blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
            const Ref<Material>& material = {}, int pass = -1);
  void clear() { commands_.clear(); }  // forgets every recorded command

  const std::vector<RenderCommand>& commands() const { return commands_; }

 private:
  RenderCommand& add(RenderCommandKind kind);
  std::vector<RenderCommand> commands_;
};

}  // namespace engine
