/*
 * Computes a size or scale that fits an image to its canvas, stores it in fitSize and applies it.
 * Each enable starts the fit sequence; isSetupFit tells it whether to measure first or to reuse
 * the stored result. References are checked again after waits, since objects can disappear in
 * between.
 */
#include "game/components/FitBGByScreen.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game {

using engine::Vector2;

void FitBGByScreen::awake() {
  if (engine::RectTransform* set = canvasRectTransform.get())
    if (transform().isChildOf(*set)) return;
  // May find no canvas; ready() reports that when the first fit needs one.
  engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>();
  canvasRectTransform =
      engine::Ref<engine::RectTransform>(canvas ? canvas->rectTransform() : nullptr);
}

void FitBGByScreen::onEnable() {
  startSequence(fit(isSetupFit ? 0.0f : 0.05f));
}

bool FitBGByScreen::ready() {
  if (!canvasRectTransform) {
    engine::console::error(describe() + ": no canvas above it to fit to");
    return false;
  }
  if (!isFitLocalScale && !imageRectTransform) {
    engine::console::error(describe() + ": imageRectTransform is missing; nothing to fit");
    return false;
  }
  return true;
}

engine::Sequence FitBGByScreen::fit(float delay) {
  // Real time, so a changed game time scale does not stretch this delay.
  co_await engine::realSeconds(delay);
  if (!isFitLocalScale) {
    if (isSetupFit) {
      if (imageRectTransform) imageRectTransform->setSizeDelta(fitSize);
      co_return;
    }
    co_await engine::physicsStep();
    if (!ready()) co_return;
    defaultSize = imageRectTransform->sizeDelta();
    screenSize = canvasRectTransform->sizeDelta();
    co_await engine::physicsStep();
    if (!ready()) co_return;
    // Guards the divisions below; written as a negation so that NaN fails too.
    if (!(defaultSize.x > 0 && defaultSize.y > 0)) {
      engine::console::error(describe() + ": the image has no size to fit");
      co_return;
    }
    // The larger ratio: the image covers the whole canvas with its aspect kept.
    const float byWidth = screenSize.x / defaultSize.x;
    // For a 1000 x 2000 canvas and a 500 x 500 image, byWidth 2 gives a height of only 1000, so k
    // becomes 4.
    const float k =
        byWidth * defaultSize.y >= screenSize.y ? byWidth : screenSize.y / defaultSize.y;
    fitSize = defaultSize * k + Vector2(static_cast<float>(offset));
    isSetupFit = true;
    imageRectTransform->setSizeDelta(fitSize);
    co_return;
  }
  co_await engine::physicsStep();
  if (!isSetupFit) {
    if (!ready()) co_return;
    screenSize = canvasRectTransform->sizeDelta();
    co_await engine::physicsStep();
    // Scale mode does not measure the image: defaultSize must already be set.
    const float side = isFitHorizontal ? defaultSize.x : defaultSize.y;
    if (!(side > 0) || !std::isfinite(side)) {
      engine::console::error(describe() + ": defaultSize has no " +
                             (isFitHorizontal ? "width" : "height") + " to scale from");
      co_return;
    }
    // A canvas width of 1070 with offset 10 and side 540 gives 2.
    const float k = ((isFitHorizontal ? screenSize.x : screenSize.y) + offset) / side;
    // fitSize now holds factors, not a size, so isFitLocalScale must not change after setup.
    fitSize = Vector2(k, k);
    isSetupFit = true;
    co_await engine::physicsStep();
  }
  const engine::Vector3 scale(fitSize.x, fitSize.y, 1.0f);
  if (imageRectTransform) imageRectTransform->localScale = scale;
  if (transformScale) transformScale->localScale = scale;
}

}  // namespace game
