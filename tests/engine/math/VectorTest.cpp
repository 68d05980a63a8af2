/*
 * Checks vector and scalar helpers at the limits where their result changes: the length below
 * which a vector has no direction, the distance that still counts as equal, the sign of an angle,
 * and the ends of a clamped step.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include "engine/math/Scalar.h"

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(Vector, NormaliseGivesZeroForTinyVectors) {
  struct Row {
    Vector3 in;
    Vector3 out;
  };
  // The cutoff is on length, not on components: (0, -6e-6, 6e-6) is about 8.5e-6 long and gives
  // zero, while 2e-5 is long enough to become a unit vector.
  const Row rows[] = {{{0, 0, 0}, {0, 0, 0}},          {{1e-5f, 0, 0}, {0, 0, 0}},
                      {{0, -6e-6f, 6e-6f}, {0, 0, 0}}, {{2e-5f, 0, 0}, {1, 0, 0}},
                      {{3, 4, 0}, {0.6f, 0.8f, 0}},    {{0, 0, -7}, {0, 0, -1}}};
  for (const auto& r : rows)
    EXPECT_TRUE(engine::approxEqual(engine::normalise(r.in), r.out)) << r.in.x;
  EXPECT_TRUE(engine::approxEqual(engine::normalise(Vector2(1e-6f, 0)), Vector2(0, 0)));
}

TEST(Vector, ApproxEqualUsesSquaredDistanceBelow1e10) {
  Vector3 a(1, 2, 3);
  // 9e-6 squared is 8.1e-11, under the 1e-10 limit; 1.2e-5 squared is 1.44e-10, over it.
  EXPECT_TRUE(engine::approxEqual(a, a + Vector3(9e-6f, 0, 0)));
  EXPECT_FALSE(engine::approxEqual(a, a + Vector3(1.2e-5f, 0, 0)));
  // The distance counts, not each component: two 8e-6 offsets are apart by 1.13e-5.
  EXPECT_FALSE(engine::approxEqual(Vector3(0, 0, 0), Vector3(8e-6f, 8e-6f, 0)));
}

TEST(Vector, AnglesInDegrees) {
  struct Row {
    Vector2 from, to;
    float unsignedDeg, signedDeg;
  };
  // Counterclockwise is positive. Exactly opposite vectors read +180, not -180, and a zero vector
  // gives 0 instead of NaN.
  const Row rows[] = {{{1, 0}, {0, 1}, 90, 90},    {{0, 1}, {1, 0}, 90, -90},
                      {{1, 0}, {-1, 0}, 180, 180}, {{1, 0}, {1, 1}, 45, 45},
                      {{0, 0}, {1, 0}, 0, 0},      {{2, 0}, {5, 0}, 0, 0},
                      {{0, 1}, {-1, -1}, 135, 135}};
  for (const auto& r : rows) {
    EXPECT_NEAR(engine::angle(r.from, r.to), r.unsignedDeg, 1e-3f) << r.from.x << "," << r.from.y;
    EXPECT_NEAR(engine::signedAngle(r.from, r.to), r.signedDeg, 1e-3f)
        << r.from.x << "," << r.from.y;
  }
  EXPECT_NEAR(engine::angle(Vector3(1, 0, 0), Vector3(0, 0, 1)), 90, 1e-3f);
  // x cross z is -y, so the sign is negative about +y and positive once the axis is flipped.
  EXPECT_NEAR(engine::signedAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -90,
              1e-3f);
  EXPECT_NEAR(engine::signedAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, -1, 0)), 90,
              1e-3f);
}

TEST(Vector, LerpsClampAndMoveTowardsNeverOvershoots) {
  Vector3 a(0, 0, 0), b(10, 0, 0);
  EXPECT_EQ(engine::lerp(a, b, 1.5f), b);
  EXPECT_EQ(engine::lerp(a, b, -1.0f), a);
  EXPECT_EQ(engine::lerpUnclamped(a, b, 1.5f), Vector3(15, 0, 0));
  EXPECT_EQ(engine::moveTowards(a, b, 3.0f), Vector3(3, 0, 0));
  // One unit is left and the step is 3, so the result stops on the target.
  EXPECT_EQ(engine::moveTowards(Vector3(9, 0, 0), b, 3.0f), b);
  EXPECT_FLOAT_EQ(engine::lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_FLOAT_EQ(engine::clamp01(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(engine::moveTowards(1.0f, 0.0f, 0.25f), 0.75f);
  EXPECT_FLOAT_EQ(engine::moveTowards(0.9f, 1.0f, 0.25f), 1.0f);
  EXPECT_FLOAT_EQ(engine::distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

}  // namespace
