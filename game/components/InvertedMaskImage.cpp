/*
 * Gives the image its own altered copy of the base material, made on first use and made again only
 * when the base class returns a different material.
 */
#include "game/components/InvertedMaskImage.h"

namespace game {

namespace {
constexpr int kStencilNotEqual = 6;
}

engine::Ref<engine::Material> InvertedMaskImage::materialForRendering() const {
  engine::Ref<engine::Material> plain = engine::Image::materialForRendering();
  if (!plain) return plain;
  if (!copy_ || source_ != plain) {
    copy_ = engine::Material::create(*plain);
    if (copy_) copy_->setInt("_StencilComp", kStencilNotEqual);
    source_ = plain;
  }
  return copy_;
}

}  // namespace game
