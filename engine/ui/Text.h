#pragma once
// Text: a label drawn by its canvas: UTF-8, in its font (none: DejaVu Sans) at fontSize
// canvas units (so scaled with the canvas; drawn at 512 pixels at most), words wrapped
// inside the rectangle's width, lines that do not fit drawn on below it; each line
// placed by the alignment, the block of lines too. A font that cannot be loaded draws
// nothing (one console line).
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
  ENGINE_TYPE(Text, Graphic)

 public:
  Text() { color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

  std::string text;
  Ref<Font> font;  // none: DejaVu Sans
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  void drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const override;
};

}  // namespace engine
