#pragma once
// RenderTexture: an image that cameras and blits draw into (8 bits per channel).
// One is the active render texture (readPixels reads it). Temporary ones come from
// a pool and go back to it. Made by create(); owned by the engine (RenderSystem.h).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat : std::uint8_t { ARGB32, Default };  // both 8 bits per channel
enum class RenderTextureReadWrite : std::uint8_t { Default, Linear, sRGB };  // kept only

class RenderTexture : public Texture {
 public:
  std::string_view typeName() const override { return "RenderTexture"; }

  // None (console) for a size outside 1..8192.
  static Ref<RenderTexture> create(
      int width, int height, int depth = 24,
      RenderTextureFormat format = RenderTextureFormat::ARGB32,
      RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
  // A pooled one of that description, fresh ones transparent black; give it back.
  static Ref<RenderTexture> getTemporary(
      int width, int height, int depth = 0,
      RenderTextureFormat format = RenderTextureFormat::ARGB32,
      RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
  static void releaseTemporary(const Ref<RenderTexture>& texture);  // not one: a warning
  static Ref<RenderTexture> active();                               // none: the screen
  static void setActive(const Ref<RenderTexture>& texture);

  int depth() const { return depth_; }  // depth buffer bits
  RenderTextureFormat format() const { return format_; }
  RenderTextureReadWrite readWrite() const { return readWrite_; }

  const PixelBuffer& drawnPixels() const override { return pixels_; }
  PixelBuffer& pixels() { return pixels_; }  // what cameras and blits write

 private:
  friend class RenderSystem;
  RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                RenderTextureReadWrite readWrite);

  int depth_;
  RenderTextureFormat format_;
  RenderTextureReadWrite readWrite_;
  PixelBuffer pixels_;
};

}  // namespace engine
