#pragma once
// Texture2D: an image the processor can read and write. Writes (setPixel, setPixels,
// readPixels) change the readable copy; drawing uses what the last apply() (or load)
// uploaded. Made by create(); owned by the engine (RenderSystem.h).
//
// A texture loaded from a PNG asset (RenderSystem::loadSprite) keeps the PNG bytes and
// decodes its pixels when something first draws or reads them; at the end of a frame
// the render system drops the decoded pixels of one that nothing has drawn or read for
// kUndrawnSeconds of unscaled engine time, and the next use decodes them again (the
// same bytes). A write (setPixel, setPixels, readPixels, apply, uploadRegion, loadImage)
// makes it an ordinary texture, kept decoded. Pixels that fail to decode leave the
// texture transparent black at the header's size, with one console error.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/PngImage.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat : std::uint8_t { RGBA32, RGBAFloat };

class Texture2D : public Texture {
 public:
  std::string_view typeName() const override { return "Texture2D"; }

  // A readable texture of transparent black; none (console) for a size outside 1..8192.
  static Ref<Texture2D> create(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  TextureFormat format() const { return format_; }
  bool isReadable() const { return readable_; }

  // Reads and writes (a texture that is not readable logs an error and reads clear).
  Color getPixel(int x, int y) const;                // coordinates clamped to the edges
  void setPixel(int x, int y, const Color& c);       // outside: ignored
  std::vector<Color> getPixels() const;              // rows from the bottom
  void setPixels(const std::vector<Color>& pixels);  // width x height of them, else an error
  // Copies `source` (pixels of the active render texture, or of the screen when none is
  // active) to (destX, destY); what falls outside either image is skipped with an error.
  void readPixels(const Rect& source, int destX, int destY);
  // Uploads the readable copy for drawing; optionally drops the readable copy for good.
  void apply(bool makeNoLongerReadable = false);
  // Writes the w x h pixels of `from` at (x, y) into the same place of the readable copy
  // and of what drawing reads, in place and in the texture's own format: an apply() of
  // that rectangle only. The caller keeps the rectangle inside both images.
  void uploadRegion(const PixelBuffer& from, int x, int y, int w, int h);

  // PNG (8 bits per channel; float channels clamped): empty when not readable.
  std::vector<std::uint8_t> encodeToPNG() const;
  // Replaces size and pixels with the image (format kept) and uploads it; false (one
  // warning) when the bytes are not a valid PNG of at most `maxSide` a side, and then the
  // texture is unchanged. Stored or outside images pass kMaxStoredPngSide.
  bool loadImage(std::span<const std::uint8_t> bytes, bool markNonReadable = false,
                 int maxSide = kMaxPngSide);

  const PixelBuffer& drawnPixels() const override;  // empty before the first apply

  static constexpr double kUndrawnSeconds = 2.0;
  bool isDecoded() const { return uploaded_ != nullptr; }

 private:
  friend class RenderSystem;
  Texture2D(int width, int height, TextureFormat format);
  bool checkReadable(const char* what) const;
  PixelBuffer& writable();  // copy-on-write: apply() shares the buffer until the next write
  // Kept PNG bytes: decode them if dropped and note the use; and for a write, keep them
  // decoded for good.
  void decodeForUse() const;
  void keepDecoded();
  // The render system's sweep: drops the pixels of a kept PNG unused since `before`.
  void dropIfUnusedSince(double before);

  mutable std::vector<std::uint8_t> png_;  // a PNG asset's bytes; empty once written or loaded
  const double* clock_ = nullptr;          // unscaled engine seconds, for a texture with png_
  mutable double lastUse_ = 0;

  TextureFormat format_;
  bool readable_ = true;
  // Readable copy, null once no longer readable; and what drawing reads, null before the
  // first apply. Both null while a kept PNG is not decoded.
  mutable std::shared_ptr<PixelBuffer> pixels_;
  mutable std::shared_ptr<PixelBuffer> uploaded_;
};

}  // namespace engine
