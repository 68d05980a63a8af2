#pragma once
// CanvasScaler: the scale factor of the canvas on its object.
//   ConstantPixelSize     scaleFactor as set
//   ScaleWithScreenSize   from the reference resolution:
//     MatchWidthOrHeight  2 ^ lerp(log2(w / refW), log2(h / refH), match), match clamped to [0, 1]
//     Expand              min(w / refW, h / refH)
//     Shrink              max(w / refW, h / refH)
// A reference resolution or screen with a side of 0 or less gives 1 (one warning).
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
  ENGINE_TYPE(CanvasScaler, Component)

 public:
  // Fields.
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                     // ConstantPixelSize
  Vector2 referenceResolution{800.0f, 600.0f};  // ScaleWithScreenSize
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 matches the width, 1 the height
  float referencePixelsPerUnit = 100.0f;

  // The scale factor for a screen of that size in pixels.
  float scaleFactorFor(Vector2 screen) const;

  void onEnable() override;  // applies to the canvas at once

 private:
  mutable LogOnce badSize_;
};

}  // namespace engine
