/*
 * Checks the engine's quaternion helpers mainly by what they do to vectors and angles. Angles are
 * in degrees, forward is +z, right is +x and up is +y. Because q and -q are the same rotation,
 * tests that compare whole turns go through sameTurn, while vectors go through expectNear with a
 * tolerance. The interpolation test feeds in both signs of one turn to pin the choice of the
 * shorter arc.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void expectNear(const Vector3& got, const Vector3& want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Same rotation: q and -q turn alike.
bool sameTurn(const Quaternion& a, const Quaternion& b) {
  // For unit quaternions the dot product is the cosine of half the angle between the two turns,
  // and fabs folds -q onto q. The limit of 1 - 1e-5 lets turns up to about half a degree apart
  // count as the same.
  return std::fabs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  struct Row {
    Vector3 euler, in, out;
  };
  const Row rows[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // a quarter turn about y takes forward to right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // about x takes forward down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // about z takes right up
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z first (right -> up), then x (up -> forward)
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // x first (up -> forward), then y (forward -> right)
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z (right -> up), y leaves up alone
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.euler.x << " " << r.euler.y << " " << r.euler.z);
    expectNear(engine::rotate(engine::euler(r.euler), r.in), r.out);
  }
}

TEST(Quaternion, EulerReadsBackInZeroTo360) {
  struct Row {
    Vector3 in, out;
  };
  const Row rows[] = {{{10, 20, 30}, {10, 20, 30}}, {{-30, 0, 0}, {330, 0, 0}},
                      {{0, -90, 0}, {0, 270, 0}},   {{-45, 200, -170}, {315, 200, 190}},
                      {{0, 720, 0}, {0, 0, 0}},     {{89, 45, 10}, {89, 45, 10}},
                      {{0, 0, 0}, {0, 0, 0}},       {{0, 359.5f, 0}, {0, 359.5f, 0}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.in.x << " " << r.in.y << " " << r.in.z);
    Vector3 e = engine::eulerAngles(engine::euler(r.in));
    expectNear(e, r.out, 2e-3f);
    // The tolerance above would accept -0.001 where 0 is wanted, so the half-open range [0, 360)
    // is checked separately.
    for (float c : {e.x, e.y, e.z}) {
      EXPECT_GE(c, 0.0f);
      EXPECT_LT(c, 360.0f);
    }
  }
  // Looking straight down or up (x = +-90) locks y and z together: the rotation survives.
  for (Vector3 lock : {Vector3(90, 30, 0), Vector3(-90, 10, 25), Vector3(90, 0, 40)}) {
    // At x = 90 only y - z matters: (90, 30, 0) and (90, 40, 10) are one rotation. The angles read
    // back may therefore differ from those put in, so the rebuilt rotation is compared instead.
    Quaternion q = engine::euler(lock);
    EXPECT_TRUE(sameTurn(engine::euler(engine::eulerAngles(q)), q))
        << lock.x << " " << lock.y << " " << lock.z;
  }
}

TEST(Quaternion, ConstructionsAgree) {
  expectNear(engine::eulerAngles(engine::lookRotation(Vector3(1, 0, 0))), Vector3(0, 90, 0), 1e-3f);
  expectNear(
      engine::rotate(engine::lookRotation(Vector3(0, -1, 0), Vector3(0, 0, 1)), Vector3(0, 0, 1)),
      Vector3(0, -1, 0));
  // An axis of length 2 must act like a unit axis, while the zero axis and zero direction below
  // must fall back to identity.
  EXPECT_TRUE(sameTurn(engine::angleAxis(90, Vector3(0, 2, 0)), engine::euler(0, 90, 0)));
  EXPECT_TRUE(sameTurn(engine::angleAxis(90, Vector3(0, 0, 0)), engine::identityRotation()));
  EXPECT_TRUE(sameTurn(engine::lookRotation(Vector3(0, 0, 0)), engine::identityRotation()));
  // Up along forward still gives a turn that faces forward.
  expectNear(engine::rotate(engine::lookRotation(Vector3(0, 3, 0)), Vector3(0, 0, 1)),
             Vector3(0, 1, 0));

  for (auto [from, to] : {std::pair{Vector3(1, 0, 0), Vector3(0, 1, 0)},
                          std::pair{Vector3(0, 0, 2), Vector3(0, 0, -5)},
                          std::pair{Vector3(1, 0, 0), Vector3(-1, 0, 0)},
                          std::pair{Vector3(1, 2, 3), Vector3(-3, 1, 0.5f)}}) {
    // Rotation keeps length, so both sides are normalised: (0, 0, 2) and (0, 0, -5) compare as
    // unit vectors. Opposite directions have a zero cross product, so the axis of that turn has to
    // come from elsewhere.
    expectNear(engine::rotate(engine::fromToRotation(from, to), engine::normalise(from)),
               engine::normalise(to));
  }
  Quaternion q = engine::euler(10, 20, 30);
  expectNear(engine::rotate(engine::inverse(q), engine::rotate(q, Vector3(1, 2, 3))),
             Vector3(1, 2, 3));
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
  // 0), then (3, 2, 3).
  expectNear(engine::multiplyPoint(
                 engine::trs(Vector3(1, 2, 3), engine::euler(0, 90, 0), Vector3(2, 2, 2)),
                 Vector3(0, 0, 1)),
             Vector3(3, 2, 3));
}

TEST(Quaternion, InterpolationTakesTheShortWayAndClamps) {
  Quaternion a = engine::identityRotation();
  Quaternion b = engine::euler(0, 90, 0);
  Quaternion negB = -b;  // the same turn, on the far side of the sphere
  for (auto interp :
       {&engine::slerp,
        static_cast<Quaternion (*)(const Quaternion&, const Quaternion&, float)>(&engine::lerp)}) {
    EXPECT_NEAR(engine::eulerAngles(interp(a, b, 0.5f)).y, 45, 0.1f);
    // Without a sign flip the path to -b covers 270 degrees the other way, and its middle would
    // read 225 instead of 45.
    EXPECT_NEAR(engine::eulerAngles(interp(a, negB, 0.5f)).y, 45, 0.1f);
    EXPECT_TRUE(sameTurn(interp(a, b, 2.0f), b));
    EXPECT_TRUE(sameTurn(interp(a, b, -1.0f), a));
  }
  EXPECT_NEAR(engine::angle(a, b), 90, 1e-2f);
  EXPECT_NEAR(engine::angle(a, negB), 90, 1e-2f);
  EXPECT_TRUE(engine::approxEqual(b, engine::euler(0, 90.05f, 0)));
  EXPECT_FALSE(engine::approxEqual(b, engine::euler(0, 90.5f, 0)));
}

}  // namespace
