#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "CanvasDrawing.h"
#include "UiScene.h"
#include "engine/ui/CanvasScaler.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// A white label on a 200 x 100 screen, its rectangle 120 x 60 in the middle
// (pixels x 40..159, y 20..79).
struct LabelFixture {
  World w;
  SceneObject* canvas;
  Text* label;
  explicit LabelFixture(const char* text, Vector2 size = {120, 60}) {
    setScreen(200, 100);
    canvas = &makeCanvas();
    label = &makeRect("label", *canvas, {0, 0}, size).addComponent<Text>();
    label->text = text;
    label->fontSize = 16;
    label->color = Color::white();
  }
};

TEST(TextDrawing, InkStaysInsideTheRectangle) {
  LabelFixture f("Hello world");
  const Ink ink = inkOf(drawScreen());
  ASSERT_GT(ink.count, 50);
  EXPECT_GE(ink.x0, 40);
  EXPECT_LE(ink.x1, 159);
  EXPECT_GE(ink.y0, 20);
  EXPECT_LE(ink.y1, 79);
  // Upper left: near the top-left corner.
  EXPECT_LT(ink.x0, 45);
  EXPECT_GT(ink.y1, 70);
}

TEST(TextDrawing, TheInkCentreFollowsTheAlignment) {
  LabelFixture f("Mid");
  double cx[9], cy[9];
  for (int a = 0; a < 9; ++a) {
    f.label->alignment = static_cast<TextAnchor>(a);
    const Ink ink = inkOf(drawScreen());
    ASSERT_FALSE(ink.none()) << a;
    cx[a] = ink.cx, cy[a] = ink.cy;
  }
  for (int row = 0; row < 3; ++row) {
    EXPECT_LT(cx[row * 3] + 20, cx[row * 3 + 1]) << row;  // left, centre, right
    EXPECT_LT(cx[row * 3 + 1] + 20, cx[row * 3 + 2]) << row;
    EXPECT_NEAR(cx[row * 3 + 1], 100, 2) << row;  // centred on the rectangle
  }
  for (int column = 0; column < 3; ++column) {
    EXPECT_GT(cy[column], cy[3 + column] + 10) << column;  // upper, middle, lower
    EXPECT_GT(cy[3 + column], cy[6 + column] + 10) << column;
    EXPECT_NEAR(cy[3 + column], 50, 3) << column;
  }
}

TEST(TextDrawing, WordsWrapInsideTheWidthAndOverflowBelow) {
  LabelFixture f("one two three four", {200, 60});
  const Ink oneLine = inkOf(drawScreen());
  // Narrow: one word a line, lines below the rectangle still drawn.
  auto& rt = static_cast<RectTransform&>(f.label->transform());
  rt.setSizeDelta({50, 20});
  rt.setAnchoredPosition({0, 30});  // y 70..89
  const Ink wrapped = inkOf(drawScreen());
  EXPECT_GT(wrapped.height(), 3 * oneLine.height());
  EXPECT_GE(wrapped.x0, 75 - 1);  // inside the width (x 75..124), give or take a bearing
  EXPECT_LE(wrapped.x1, 124 + 1);
  EXPECT_LT(wrapped.y0, 70 - 20);                                      // overflowing below
  EXPECT_NEAR(wrapped.amount, oneLine.amount, oneLine.amount * 0.05);  // the same glyphs
  // An explicit line break makes a line too.
  static_cast<RectTransform&>(f.label->transform()).setSizeDelta({200, 60});
  f.label->text = "one\ntwo";
  EXPECT_GT(inkOf(drawScreen()).height(), oneLine.height() + 8);
}

TEST(TextDrawing, EmptyOrBlankLabelsDrawNothing) {
  for (const char* text : {"", "   ", " \n "}) {
    LabelFixture f(text);
    EXPECT_TRUE(inkOf(drawScreen()).none()) << '"' << text << '"';
  }
}

TEST(TextDrawing, SizeScalesWithTheCanvasAndStopsAt512Pixels) {
  LabelFixture f("H");
  f.label->alignment = TextAnchor::MiddleCenter;
  const int base = inkOf(drawScreen()).height();
  auto& scaler = f.canvas->addComponent<CanvasScaler>();
  scaler.scaleFactor = 2;
  scaler.onEnable();
  EXPECT_NEAR(inkOf(drawScreen()).height(), 2 * base, 1);

  // 600 and 1200 pixels both draw at 512.
  setScreen(1400, 1400);
  scaler.scaleFactor = 1;
  static_cast<RectTransform&>(f.label->transform()).setSizeDelta({1400, 1400});
  f.label->fontSize = 600;
  const int at600 = inkOf(drawScreen()).height();
  f.label->fontSize = 1200;
  EXPECT_EQ(inkOf(drawScreen()).height(), at600);
  EXPECT_NEAR(at600, 512 * 0.73, 20);  // a capital's height in DejaVu Sans
}

TEST(TextDrawing, GlyphsAreRenderedOncePerFontAndSize) {
  LabelFixture f("abcabc");
  auto& fonts = f.w.engine().service<FontLibrary>();
  drawScreen();
  const std::size_t first = fonts.glyphsRendered();
  EXPECT_EQ(first, 3u);
  drawScreen();
  EXPECT_EQ(fonts.glyphsRendered(), first);
  f.label->fontSize = 20;
  drawScreen();
  EXPECT_EQ(fonts.glyphsRendered(), 2 * first);
}

TEST(TextDrawing, UnicodeAndMalformedTextDraw) {
  LabelFixture f("\xC3\xA9\xE2\x82\xAC");  // é €
  const Ink ok = inkOf(drawScreen());
  EXPECT_GT(ok.count, 20);
  f.label->text = "\xC3(\xFF";  // broken sequences: replacement characters, no crash
  EXPECT_FALSE(inkOf(drawScreen()).none());
}

TEST(TextDrawing, AFontThatCannotLoadDrawsNothingWithOneLine) {
  LabelFixture f("Hello");
  f.label->font = Font::create("/nonexistent/font.ttf");
  f.w.console().clear();
  EXPECT_TRUE(inkOf(drawScreen()).none());
  EXPECT_TRUE(inkOf(drawScreen()).none());
  EXPECT_EQ(f.w.console().count(LogLevel::Warning, "cannot load"), 1);
  // Another font file is drawn with.
  f.label->font = Font::create("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_FALSE(inkOf(drawScreen()).none());
}

}  // namespace
}  // namespace engine::testing
