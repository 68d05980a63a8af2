#pragma once
// Fits a background image to its canvas once: in size mode it covers the canvas with its
// aspect kept (plus `offset`), in scale mode it scales to the canvas width or height. Later
// enables re-apply the stored fit without reading the canvas again.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace game {

class FitBGByScreen : public engine::Component {
  ENGINE_TYPE(FitBGByScreen, engine::Component)

 public:
  // Fields
  bool isFitLocalScale = false;                            // scale mode instead of size mode
  engine::Ref<engine::RectTransform> canvasRectTransform;  // kept when at or above this object
  engine::Ref<engine::RectTransform> imageRectTransform;
  engine::Ref<engine::Transform> transformScale;  // scaled too in scale mode
  bool isFitHorizontal = false;                   // scale mode: fit the width, else the height
  engine::Vector2 defaultSize{0.0f};              // the image's unscaled size
  engine::Vector2 screenSize{0.0f};               // the canvas size read at setup
  engine::Vector2 fitSize{0.0f};                  // size (size mode) or scale factors
  int offset = 10;                                // extra size in canvas units
  bool isSetupFit = false;

  // Hooks
  void awake() override;     // finds the canvas when the set one does not hold this object
  void onEnable() override;  // fits after 0.05 s of real time the first time, else next frame

 private:
  engine::Sequence fit(float delay);
  bool ready();  // the canvas and image are there; one line when not
};

}  // namespace game
