#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::setNativeSize() {
  RectTransform* rt = rectTransform();
  Texture* t = texture.get();
  if (!rt || !t) return;
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta({std::nearbyint(static_cast<float>(t->width()) * uvRect.width),
                    std::nearbyint(static_cast<float>(t->height()) * uvRect.height)});
}

}  // namespace engine
