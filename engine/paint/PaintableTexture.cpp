/*
 * Layers paint over a material's texture in three buffers: the untouched base, the base with
 * permanent stamps, and what is shown with previews on top. Permanent stamps are drawn at once,
 * while previews are stored as data and drawn only into the shown buffer, so dropping one needs no
 * undo. Every change widens one dirty rectangle, and upload() rebuilds and sends that part.
 * Callers must therefore finish with upload() for a change to appear.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/paint/PaintSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr int kMaxSide = 8192;

// The original at the paint size, nearest pixel; white without one.
PixelBuffer sampled(const PixelBuffer* from, int width, int height) {
  PixelBuffer out(width, height, PixelDepth::Bits8);
  if (!from || from->width() < 1 || from->height() < 1) {
    out.fill(Color::white());
    return out;
  }
  const int fw = from->width(), fh = from->height();
  // Already the right size and depth: a plain copy replaces the per-pixel loop.
  if (fw == width && fh == height && from->depth() == PixelDepth::Bits8) return *from;
  for (int y = 0; y < height; ++y) {
    // Samples at pixel centres: going from 4 rows to 2, row 0 reads (0.5 x 4 / 2) = 1 and row 1
    // reads 3.
    const int sy = std::min(static_cast<int>((y + 0.5) * fh / height), fh - 1);
    for (int x = 0; x < width; ++x) {
      const int sx = std::min(static_cast<int>((x + 0.5) * fw / width), fw - 1);
      out.set(x, y, from->get(sx, sy));
    }
  }
  return out;
}

}  // namespace

void PaintableTexture::activate() {
  if (activated_) return;
  auto* renderer = getComponent<Renderer>();
  if (!renderer) {
    console::error(describe() + ": no renderer on the object; nothing to paint");
    return;
  }
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    console::error(describe() + ": a paint texture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels cannot be made; nothing to paint");
    return;
  }
  Ref<Material> material = renderer->material();
  if (!material) {
    console::error(describe() + ": the renderer has no material; nothing to paint");
    return;
  }
  // Made before any member or the material changes, so a failure here leaves the slot as it was.
  Ref<Texture2D> paint = Texture2D::create(width, height);
  if (!paint) return;
  original_ = material->getTexture(slot);
  const PixelBuffer* from = nullptr;
  if (original_) {
    from = &original_->drawnPixels();
    if (from->width() < 1)
      console::warning(describe() + ": texture '" + original_->name() + "' in " + slot +
                       " has no pixels to show; the paint starts white");
  }
  base_ = sampled(from, width, height);
  painted_ = base_;
  shown_ = base_;
  dirty_ = {};
  previews_.clear();
  stampCount_ = 0;
  paint->setName(gameObject().name() + " (Paint)");
  paint_ = paint;
  material_ = material;
  material_->setTexture(slot, paint_);
  activated_ = true;
  paint_->uploadRegion(shown_, 0, 0, width, height);
  Engine::current().service<PaintSystem>().add(*this);
}

void PaintableTexture::deactivate() {
  if (!activated_) return;
  activated_ = false;
  // The original returns only if the slot still holds this paint; a texture someone else has put
  // there since stays.
  if (material_ && material_->getTexture(slot) == paint_) material_->setTexture(slot, original_);
  material_.reset();
  original_.reset();
  paint_.reset();  // freed by the render module's sweep once nothing else holds it
  base_ = PixelBuffer();
  painted_ = PixelBuffer();
  shown_ = PixelBuffer();
  dirty_ = {};
  previews_.clear();
  stampCount_ = 0;
  if (Engine* e = Engine::currentOrNull())
    if (auto* system = e->findService<PaintSystem>()) system->remove(*this);
}

void PaintableTexture::reset() {
  if (!activated_) return;
  painted_ = base_;
  previews_.clear();
  stampCount_ = 0;
  // Stamps may have landed anywhere, so the whole texture is redrawn.
  touch({0, 0, painted_.width(), painted_.height()});
  upload();
}

void PaintableTexture::paint(std::uint64_t painter, const PaintStamp& stamp,
                             const StampPlacement& placement, bool preview) {
  if (!activated_) return;
  const TexelRect rect = texelBounds(placement, painted_.width(), painted_.height());
  // Marked for previews as well, since upload() draws them only where the texture is dirty.
  touch(rect);
  if (preview) {
    previews_.push_back({painter, stamp, placement, rect});
    return;
  }
  drawStamp(painted_, stamp, placement, rect);
  ++stampCount_;
}

bool PaintableTexture::dropPreviews(std::uint64_t painter) {
  return std::erase_if(previews_, [&](const Preview& p) {
           if (p.painter != painter) return false;
           // The rectangle must be marked while the preview still exists; upload() then restores
           // the paint beneath it.
           touch(p.rect);
           return true;
         }) > 0;
}

bool PaintableTexture::dropAllPreviews() {
  if (previews_.empty()) return false;
  for (const auto& p : previews_) touch(p.rect);
  previews_.clear();
  return true;
}

void PaintableTexture::upload() {
  if (!activated_ || !paint_ || dirty_.empty()) return;
  const TexelRect r = dirty_;
  // Taken and cleared together, so the next upload starts from no changes.
  dirty_ = {};
  const int w = r.x1 - r.x0, h = r.y1 - r.y0;
  // Starting from the permanent paint wipes old previews from the rectangle before the remaining
  // ones are drawn again in order.
  shown_.copyFrom(painted_, r.x0, r.y0, w, h, r.x0, r.y0);
  // Clipped to the dirty part: outside it a preview is already in the shown buffer, and drawing it
  // again would blend it twice.
  for (const auto& p : previews_)
    if (!p.rect.intersect(r).empty()) drawStamp(shown_, p.stamp, p.placement, r);
  paint_->uploadRegion(shown_, r.x0, r.y0, w, h);
}

}  // namespace engine
