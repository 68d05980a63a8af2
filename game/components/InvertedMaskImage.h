#pragma once
// An image that draws only outside a stencil mask: it renders with a copy of the plain
// image's material whose stencil comparison is "not equal". The copy is made once per
// source material and released with the image.
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace game {

class InvertedMaskImage : public engine::Image {
  ENGINE_TYPE(InvertedMaskImage, engine::Image)

 public:
  engine::Ref<engine::Material> materialForRendering() const override;

 private:
  mutable engine::Ref<engine::Material> source_;  // what the copy was made from
  mutable engine::Ref<engine::Material> copy_;
};

}  // namespace game
