/*
 * Checks that a sphere painter's radius is measured in world units, whatever the scale of the
 * object. The test paints the front face once, then works out where each texel lies in the world
 * and compares its distance from the hit point with the radius.
 */
#include "engine/paint/SpherePainter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PaintScene.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// A face of the box seen along +z: texel (x, y) sits at this world point.
Vector3 texelOnFront(const Vector3& position, const Vector3& scale, int x, int y) {
  // The half texel addresses the texel's centre: with scale 1 and position 0, x = 16 gives -1 + 2
  // * 16.5 / 32 = 0.03125.
  return {position.x + scale.x * (-1 + 2 * (x + 0.5f) / kSide),
          position.y + scale.y * (-1 + 2 * (y + 0.5f) / kSide), position.z - scale.z};
}

TEST(SpherePainter, PaintsADiscOfItsRadiusInWorldUnits) {
  struct Row {
    Vector3 position, scale, hit;
    float radius;
  };
  const Row rows[] = {
      {{0, 0, 0}, {1, 1, 1}, {0, 0, -1}, 0.5f},
      {{0, 0, 0}, {1, 1, 1}, {0.3f, -0.4f, -1}, 0.3f},
      {{4, 1, 0}, {2, 1, 1}, {4.5f, 1, -1}, 0.6f},  // stretched: an ellipse in texels
  };
  for (const auto& row : rows) {
    World w;
    Part part = paintableBox("part", row.position, row.scale);
    auto& painter = SceneObject::create("painter").addComponent<SpherePainter>();
    painter.radius = row.radius;
    painter.color = kRed;
    painter.handleHitPoint(false, 0, 1, 0, row.hit, identityRotation());

    auto t = part.paint->texture();
    int inside = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Vector3 at = texelOnFront(row.position, row.scale, x, y);
        const float d = std::hypot(at.x - row.hit.x, at.y - row.hit.y);
        // The larger side of a texel in world units, 0.125 for a box stretched to twice its width.
        // Texels closer than this to the rim are not checked, since they may go either way.
        const float texel = 2 * std::max(row.scale.x, row.scale.y) / kSide;
        if (d < row.radius - texel) {
          ASSERT_EQ(t->getPixel(x, y), kRed) << x << ", " << y;
          ++inside;
        } else if (d > row.radius + texel) {
          ASSERT_EQ(t->getPixel(x, y), kBase) << x << ", " << y;
        }
      }
    // Without this a radius smaller than the margin would pass with no painted texel checked.
    EXPECT_GT(inside, 10);
  }
}

}  // namespace
}  // namespace engine::testing
