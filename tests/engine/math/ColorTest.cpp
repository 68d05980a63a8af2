/*
 * Checks the conversion between float and 8-bit colours, and which edges belong to a rectangle.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace {

using engine::Color;
using engine::Color32;

TEST(Color, ConvertsTo8BitClampedAndRounded) {
  struct Row {
    Color in;
    Color32 out;
  };
  // Each channel is clamped, multiplied by 255 and rounded: 0.999 gives 254.745 and so 255, 0.001
  // gives 0.255 and so 0.
  const Row rows[] = {{{1, 1, 1, 1}, {255, 255, 255, 255}},
                      {{0, 0, 0, 0}, {0, 0, 0, 0}},
                      {{-0.5f, 2.0f, 0.5f, 1}, {0, 255, 128, 255}},  // 127.5 -> 128 (even)
                      {{30 / 255.0f, 20 / 255.0f, 50 / 255.0f, 1}, {30, 20, 50, 255}},
                      {{0.999f, 0.001f, 0.2f, 0.8f}, {255, 0, 51, 204}}};
  for (const auto& r : rows) {
    Color32 got = r.in.toColor32();
    // Without the casts the 8-bit channels would print as characters.
    EXPECT_EQ(got, r.out) << int(got.r) << " " << int(got.g) << " " << int(got.b) << " "
                          << int(got.a);
  }
  for (int v : {0, 1, 127, 128, 254, 255}) {
    Color32 c{static_cast<std::uint8_t>(v), 0, 0, 255};
    EXPECT_EQ(c.toColor().toColor32(), c) << v;
  }
  EXPECT_TRUE(engine::approxEqual(engine::lerp(Color::black(), Color::white(), 0.5f),
                                  Color(0.5f, 0.5f, 0.5f, 1)));
  EXPECT_EQ(Color(0.2f, 0.3f, 0.4f, 1).withAlpha(0), Color(0.2f, 0.3f, 0.4f, 0));
}

TEST(Rect, ContainsMinimumEdgesButNotMaximumEdges) {
  // The last two numbers are a size, so the far edges lie at 10 + 30 = 40 and 20 + 40 = 60, and
  // points on them are outside.
  engine::Rect r{10, 20, 30, 40};
  EXPECT_TRUE(r.contains({10, 20}));
  EXPECT_TRUE(r.contains({39.9f, 59.9f}));
  EXPECT_FALSE(r.contains({40, 30}));
  EXPECT_FALSE(r.contains({20, 60}));
  EXPECT_FALSE(r.contains({9.9f, 30}));
  EXPECT_EQ(engine::Rect::minMax(10, 20, 40, 60), r);
  EXPECT_EQ(r.center(), engine::Vector2(25, 40));
}

}  // namespace
