#include "engine/math/Ease.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Scalar.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(EaseTable, EveryNumberStartsAtZeroAndEndsAtOne) {
  std::set<std::string_view> names;
  for (int n = 0; n < kEaseCount; ++n) {
    ASSERT_TRUE(isEaseNumber(n));
    Ease e = easeFromNumber(n);
    SCOPED_TRACE(std::to_string(n) + " " + std::string(easeName(e)));
    EXPECT_EQ(static_cast<int>(e), n);
    EXPECT_EQ(ease(e, 0.0f), 0.0f);
    EXPECT_EQ(ease(e, 1.0f), 1.0f);
    // Clamped outside [0, 1]; a NaN counts as the start.
    EXPECT_EQ(ease(e, -0.5f), 0.0f);
    EXPECT_EQ(ease(e, 2.0f), 1.0f);
    EXPECT_EQ(ease(e, std::nanf("")), 0.0f);
    // Continuous and finite in between: no step larger than a bounce can make.
    float prev = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
      float v = ease(e, static_cast<float>(i) / 1000.0f);
      ASSERT_TRUE(std::isfinite(v));
      EXPECT_LT(std::fabs(v - prev), 0.05f) << "at " << i;
      prev = v;
    }
    names.insert(easeName(e));
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kEaseCount));
}

// The numbers are stored in scene data: each one must name the curve it always named.
TEST(EaseTable, NumbersNameTheirCurves) {
  struct Row {
    int number;
    float t, expected;
  };
  const float s = std::sin(kPi / 4.0f);
  const Row rows[] = {
      {0, 0.5f, 0.25f},          // in quad
      {1, 0.5f, 0.75f},          // out quad
      {2, 0.25f, 0.125f},        // in-out quad
      {3, 0.5f, 0.125f},         // in cubic
      {4, 0.5f, 0.875f},         // out cubic
      {6, 0.5f, 0.0625f},        // in quart
      {7, 0.5f, 0.9375f},        // out quart
      {9, 0.5f, 0.03125f},       // in quint
      {10, 0.5f, 0.96875f},      // out quint
      {12, 0.5f, 1.0f - s},      // in sine
      {13, 0.5f, s},             // out sine
      {14, 0.5f, 0.5f},          // in-out sine
      {15, 0.5f, 0.03125f},      // in expo: 2^-5
      {16, 0.5f, 0.96875f},      // out expo
      {18, 0.6f, 0.2f},          // in circ: 1 - sqrt(1 - 0.36)
      {19, 0.4f, 0.8f},          // out circ
      {21, 0.3f, 0.3f},          // linear
      {24, 0.25f, 0.47265625f},  // out bounce: 7.5625 t^2
      {23, 0.75f, 0.52734375f},  // in bounce mirrors it
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    EXPECT_NEAR(ease(easeFromNumber(r.number), r.t), r.expected, 1e-5f);
  }
  EXPECT_EQ(easeFromNumber(21), Ease::Linear);
  EXPECT_EQ(easeFromNumber(32), Ease::Punch);
}

// In, out and in-out of one family are one curve: out(t) = 1 - in(1 - t), in-out meets 0.5
// halfway and (but for back and elastic, whose in-out is tuned apart) is in squeezed into
// the first half. A shifted table breaks this for some family.
TEST(EaseTable, FamiliesAreInOutInOut) {
  const int firsts[] = {0, 3, 6, 9, 12, 15, 18, 23, 26, 29};
  for (int first : firsts) {
    bool tuned = first == 26 || first == 29;
    Ease in = easeFromNumber(first), out = easeFromNumber(first + 1),
         inOut = easeFromNumber(first + 2);
    SCOPED_TRACE(std::string(easeName(in)));
    for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      EXPECT_NEAR(ease(out, t), 1.0f - ease(in, 1.0f - t), 1e-4f) << t;
    EXPECT_NEAR(ease(inOut, 0.5f), 0.5f, 1e-4f);
    if (!tuned) EXPECT_NEAR(ease(inOut, 0.25f), ease(in, 0.5f) / 2.0f, 1e-4f);
  }
}

TEST(EaseTable, OvershootingCurvesLeaveTheRange) {
  auto peak = [](Ease e) {
    float hi = 0.0f;
    for (int i = 0; i <= 1000; ++i) hi = std::max(hi, ease(e, i / 1000.0f));
    return hi;
  };
  for (Ease e : {Ease::OutBack, Ease::OutElastic, Ease::Spring, Ease::Punch})
    EXPECT_GT(peak(e), 1.05f) << easeName(e);
  EXPECT_LT(ease(Ease::InBack, 0.3f), 0.0f);
  for (Ease e : {Ease::OutQuad, Ease::OutSine, Ease::OutBounce, Ease::Linear})
    EXPECT_LE(peak(e), 1.0f) << easeName(e);
}

TEST(EaseTable, OutOfRangeNumberIsLinearWithAWarning) {
  World w;
  EXPECT_EQ(easeFromNumber(33), Ease::Linear);
  EXPECT_EQ(easeFromNumber(-1), Ease::Linear);
  EXPECT_EQ(w.console().count(LogLevel::Warning, "no ease numbered 33"), 1);
  EXPECT_FALSE(isEaseNumber(33));
}

TEST(EaseCurve, TakesTableEntriesAndFunctions) {
  EaseCurve byNumber = easeFromNumber(1);
  EXPECT_FLOAT_EQ(byNumber(0.5f), 0.75f);
  EaseCurve custom = [](float t) { return t * t * t; };
  EXPECT_FLOAT_EQ(custom(0.5f), 0.125f);
  EaseCurve none = static_cast<EaseFunction>(nullptr);
  EXPECT_FLOAT_EQ(none(0.4f), 0.4f);
}

}  // namespace
}  // namespace engine::testing
