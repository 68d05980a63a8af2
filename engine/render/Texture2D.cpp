/*
 * Keeps an image in up to two shared buffers: the one callers read and write, and the one drawing
 * reads. apply() points both at the same buffer without copying, and the next write splits them
 * through writable(), so drawing keeps the old pixels until the next apply(). A texture that still
 * holds PNG bytes has its buffers filled on demand by decodeForUse(), reached through
 * checkReadable() or drawnPixels(); a write goes through keepDecoded(), which ends that mode.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

constexpr int kMaxSide = 8192;

PixelDepth depthOf(TextureFormat f) {
  return f == TextureFormat::RGBAFloat ? PixelDepth::Float : PixelDepth::Bits8;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(width, height),
      format_(format),
      pixels_(std::make_shared<PixelBuffer>(width, height, depthOf(format))) {}

Ref<Texture2D> Texture2D::create(int width, int height, TextureFormat format) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    console::error("Texture2D: cannot make a texture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels");
    return {};
  }
  return Ref<Texture2D>(
      Engine::current().service<RenderSystem>().make<Texture2D>(width, height, format));
}

// The reference lasts while uploaded_ holds that buffer; a later apply(), loadImage() or drop can
// release it.
const PixelBuffer& Texture2D::drawnPixels() const {
  static const PixelBuffer kNothing;
  decodeForUse();
  return uploaded_ ? *uploaded_ : kNothing;
}

void Texture2D::decodeForUse() const {
  if (png_.empty()) return;
  // Noted before the early return, so using a texture that is already decoded also counts for
  // dropIfUnusedSince().
  lastUse_ = *clock_;
  if (uploaded_) return;
  std::string why;
  auto image = decodePng(png_, &why);
  auto decoded = std::make_shared<PixelBuffer>(width_, height_, depthOf(format_));
  if (image && image->width == width_ && image->height == height_) {
    decoded->fromRgba8TopDown(image->width, image->height, image->rgba.data());
  } else {
    console::error("Texture2D: the pixels of '" + name() + "' cannot be decoded (" +
                   (image ? std::string("the size differs from the header") : why) +
                   "); it stays transparent");
    // Without the bytes no later use decodes again, so the error is logged once and the blank
    // buffer is not dropped.
    png_.clear();
    png_.shrink_to_fit();
  }
  uploaded_ = decoded;
  pixels_ = decoded;
}

// Decoding must come before the bytes go, or the pixels would be lost. With png_ empty,
// decodeForUse() returns before it reads clock_, which is why clock_ may then be null.
void Texture2D::keepDecoded() {
  if (png_.empty()) return;
  decodeForUse();
  png_.clear();
  png_.shrink_to_fit();
  clock_ = nullptr;
}

// Drops pixels only while the PNG bytes are there to decode again. With before = 8, a last use at
// 8.0 keeps them and one at 7.9 does not.
void Texture2D::dropIfUnusedSince(double before) {
  if (png_.empty() || !uploaded_ || lastUse_ >= before) return;
  uploaded_.reset();
  pixels_.reset();
}

// A true result also means pixels_ is filled, which the callers rely on when they dereference it
// right after.
bool Texture2D::checkReadable(const char* what) const {
  if (readable_) {
    decodeForUse();
    return true;
  }
  console::error("Texture2D." + std::string(what) + ": texture '" + name() + "' is not readable");
  return false;
}

PixelBuffer& Texture2D::writable() {
  keepDecoded();
  // After apply() uploaded_ shares this buffer, so the count is 2 and the write goes to a copy;
  // further writes before the next apply() find a count of 1 and copy nothing.
  if (pixels_.use_count() > 1) pixels_ = std::make_shared<PixelBuffer>(*pixels_);
  return *pixels_;
}

Color Texture2D::getPixel(int x, int y) const {
  if (!checkReadable("getPixel")) return Color::clear();
  return pixels_->get(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

void Texture2D::setPixel(int x, int y, const Color& c) {
  if (!checkReadable("setPixel") || !pixels_->contains(x, y)) return;
  writable().set(x, y, c);
}

std::vector<Color> Texture2D::getPixels() const {
  if (!checkReadable("getPixels")) return {};
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.push_back(pixels_->get(x, y));
  return out;
}

void Texture2D::setPixels(const std::vector<Color>& pixels) {
  if (!checkReadable("setPixels")) return;
  if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
    console::error("Texture2D.setPixels: " + std::to_string(pixels.size()) +
                   " pixels given for a texture of " + std::to_string(width_) + " x " +
                   std::to_string(height_));
    return;
  }
  PixelBuffer& w = writable();
  std::size_t i = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) w.set(x, y, pixels[i++]);
}

void Texture2D::readPixels(const Rect& source, int destX, int destY) {
  if (!checkReadable("readPixels")) return;
  auto& system = Engine::current().service<RenderSystem>();
  const PixelBuffer& from = system.active ? system.active->drawnPixels() : system.renderScreen();
  auto whole = [](float v) {
    // NaN and infinities become 0, and the clamp to a billion keeps the sums below well inside
    // long long.
    return std::isfinite(v) ? static_cast<long long>(std::clamp(std::floor(v), -1e9f, 1e9f)) : 0LL;
  };
  const long long sx = whole(source.x), sy = whole(source.y);
  const long long w = whole(source.width), h = whole(source.height);
  const long long dx = destX, dy = destY;
  // The part of the rectangle inside both images.
  const long long x0 = std::max({0LL, -sx, -dx});
  const long long y0 = std::max({0LL, -sy, -dy});
  // Offsets count from the rectangle's corner. With sx = -2, w = 10, dx = 0, a wide source and a
  // texture 4 wide, x0 is 2 and x1 is 4, so source columns 0 and 1 land in columns 2 and 3.
  const long long x1 = std::min({w, from.width() - sx, static_cast<long long>(width_) - dx});
  const long long y1 = std::min({h, from.height() - sy, static_cast<long long>(height_) - dy});
  if (x0 != 0 || y0 != 0 || x1 != w || y1 != h || w < 0 || h < 0)
    console::error("Texture2D.readPixels: the rectangle reaches outside the " +
                   std::string(system.active ? "render texture" : "screen") +
                   " or the texture; only the overlap was read");
  if (x1 <= x0 || y1 <= y0) return;
  writable().copyFrom(from, static_cast<int>(sx + x0), static_cast<int>(sy + y0),
                      static_cast<int>(x1 - x0), static_cast<int>(y1 - y0),
                      static_cast<int>(dx + x0), static_cast<int>(dy + y0));
}

void Texture2D::apply(bool makeNoLongerReadable) {
  keepDecoded();
  if (!pixels_) return;
  uploaded_ = pixels_;
  if (makeNoLongerReadable) {
    pixels_.reset();
    readable_ = false;
  }
}

void Texture2D::uploadRegion(const PixelBuffer& from, int x, int y, int w, int h) {
  if (!checkReadable("uploadRegion") || w <= 0 || h <= 0) return;
  keepDecoded();
  // Nothing is uploaded yet, so there is no drawn buffer to patch: apply() shares the whole
  // readable copy, not just the rectangle.
  if (!uploaded_) {
    writable().copyFrom(from, x, y, w, h, x, y);
    apply();
    return;
  }
  // Shared since the last apply: one write serves both.
  if (pixels_ != uploaded_) pixels_->copyFrom(from, x, y, w, h, x, y);
  uploaded_->copyFrom(from, x, y, w, h, x, y);
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
  if (!checkReadable("encodeToPNG")) return {};
  return encodePng(width_, height_, pixels_->toRgba8TopDown());
}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes, bool markNonReadable, int maxSide) {
  std::string why;
  auto image = decodePng(bytes, &why, maxSide);
  if (!image) {
    console::warning("Texture2D.loadImage: the bytes are not a PNG image (" + why + ")");
    return false;
  }
  auto loaded = std::make_shared<PixelBuffer>(0, 0, depthOf(format_));
  loaded->fromRgba8TopDown(image->width, image->height, image->rgba.data());
  png_.clear();
  png_.shrink_to_fit();
  clock_ = nullptr;
  width_ = image->width;
  height_ = image->height;
  uploaded_ = loaded;
  pixels_ = markNonReadable ? nullptr : loaded;
  // Loading with markNonReadable false makes a texture readable again even after apply(true)
  // closed it.
  readable_ = !markNonReadable;
  return true;
}

}  // namespace engine
