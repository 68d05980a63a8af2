#include "engine/paint/PaintableMesh.h"

#include <gtest/gtest.h>

#include "PaintScene.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"
#include "engine/physics/Physics.h"
#include "support/World.h"

namespace engine::testing {
namespace {

DecalPainter& redDecal(float radius = 0.25f) {
  auto& p = SceneObject::create("painter").addComponent<DecalPainter>();
  p.texture = filledTexture(1, 1, kRed);
  p.radius = radius;
  return p;
}

TEST(PaintableMesh, ADecalLandsUnderTheHitPointOnTheFaceTurnedToIt) {
  struct Row {
    const char* name;
    Vector3 position, scale;
    Quaternion rotation;
    Vector3 hit, into;   // into: the decal's forward, into the surface
    int x0, x1, y0, y1;  // the texels painted
  };
  const Quaternion none = identityRotation();
  const Row rows[] = {
      {"front middle", {0, 0, 0}, {1, 1, 1}, none, {0, 0, -1}, {0, 0, 1}, 12, 19, 12, 19},
      {"front off centre", {0, 0, 0}, {1, 1, 1}, none, {0.5f, -0.5f, -1}, {0, 0, 1}, 20, 27, 4, 11},
      {"moved and stretched", {5, 0, 0}, {2, 1, 1}, none, {6, 0, -1}, {0, 0, 1}, 22, 25, 12, 19},
      {"side, along x", {0, 0, 0}, {1, 1, 1}, none, {1, 0.5f, 0}, {-1, 0, 0}, 44, 51, 20, 27},
      {"top, along y", {0, 0, 0}, {1, 1, 1}, none, {-0.5f, 1, 0.5f}, {0, -1, 0}, 36, 43, 52, 59},
      {"turned object",
       {0, 0, 0},
       {1, 1, 1},
       angleAxis(90, vec3::up),
       {0.5f, 0, -1},
       {0, 0, 1},
       52,
       59,
       12,
       19},
      {"clipped at the edge", {0, 0, 0}, {1, 1, 1}, none, {1, 0, -1}, {0, 0, 1}, 28, 31, 12, 19},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    World w;
    Part part = paintableBox("part", row.position, row.scale, row.rotation);
    redDecal().handleHitPoint(false, 0, 1, 0, row.hit, lookRotation(row.into));
    const Changed c = changedTexels(*part.paint);
    EXPECT_EQ(c.x0, row.x0);
    EXPECT_EQ(c.x1, row.x1);
    EXPECT_EQ(c.y0, row.y0);
    EXPECT_EQ(c.y1, row.y1);
    EXPECT_EQ(c.count, (row.x1 - row.x0 + 1) * (row.y1 - row.y0 + 1));
  }
}

TEST(PaintableMesh, ADecalAtARayHitLandsUnderTheRay) {
  World w;
  Part part = paintableBox("part", {2, 0, 5});
  // As the sticker stage asks: the ray's hit, looking along the reverse of its normal.
  auto hit = physics::raycast({{2.5f, 0.5f, -10}, {0, 0, 1}}, 200);
  ASSERT_TRUE(hit);
  ASSERT_TRUE(hit->collider == part.mesh->collider());
  redDecal().handleHitPoint(false, 0, 1, 0, hit->point, lookRotation(-hit->normal));
  const Changed c = changedTexels(*part.paint);
  EXPECT_EQ(c.x0, 20);
  EXPECT_EQ(c.y0, 20);
  EXPECT_EQ(c.count, 64);
}

TEST(PaintableMesh, PaintersReachOnlyActivatedMeshesWithinTheirRadius) {
  World w;
  Part hit = paintableBox("hit", {0, 0, 0});
  Part near = paintableBox("near", {3, 0, 0});  // its bounds start 1.1 from the point
  Part far = paintableBox("far", {10, 0, 0});
  Part off = paintableBox("off", {0, 0, 0});
  off.mesh->setEnabled(false);
  Part bare = paintableBox("bare", {0, 0, 0});  // a paintable texture without its mesh
  destroy(bare.mesh);
  w.frame();

  auto& painter = SceneObject::create("painter").addComponent<SpherePainter>();
  painter.radius = 1.2f;
  painter.color = kRed;
  EXPECT_EQ(painter.handleHitPoint(false, 0, 1, 0, {0.9f, 0, -1}, identityRotation()), 2);
  EXPECT_GT(changedTexels(*hit.paint).count, 0);
  const Changed edge = changedTexels(*near.paint);
  EXPECT_GT(edge.count, 0);
  // Only where the ball crosses its left side at x = 2: the first columns of its front
  // face (texels 0 to 31 of the lower row) and its left face (0 to 31 of the upper).
  auto t = near.paint->texture();
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x)
      if (t->getPixel(x, y) != kBase)
        EXPECT_TRUE((y < kSide && x < 2) || (y >= kSide && x < kSide))
            << x << ", " << y;
  EXPECT_EQ(changedTexels(*far.paint).count, 0);
  EXPECT_EQ(changedTexels(*off.paint).count, 0);
  EXPECT_EQ(changedTexels(*bare.paint).count, 0);
}

TEST(PaintableMesh, ReactivationRebuildsOnTheCurrentMesh) {
  World w;
  Part part = paintableBox("part", {0, 0, 0});
  auto bigger = Mesh::create("bigger");
  bigger->setBounds(Bounds(Vector3(0.0f), Vector3(4.0f)));
  part.filter->mesh = bigger;
  auto& painter = redDecal();
  painter.handleHitPoint(true, 0, 1, 0, {0, 0, -1}, identityRotation());
  EXPECT_EQ(changedTexels(*part.paint).count, 64);  // still the mesh it was activated on

  // What the hero does before the sticker stage: enable, deactivate, activate again.
  part.mesh->setEnabled(true);
  part.mesh->deactivate();
  EXPECT_FALSE(part.mesh->activated());
  EXPECT_EQ(painter.handleHitPoint(true, 0, 1, 0, {0, 0, -1}, identityRotation()), 0);
  part.mesh->activate();
  EXPECT_TRUE(part.mesh->mesh() == bigger);
  painter.handleHitPoint(true, 0, 1, 0, {0, 0, -2}, identityRotation());
  EXPECT_EQ(changedTexels(*part.paint).count, 16);  // a 4 x 4 decal on the larger face
}

TEST(PaintableMesh, WithoutAMeshRendererItLogsOnceAndStaysOff) {
  World w;
  auto& o = SceneObject::create("bare");
  o.addComponent<MeshFilter>().mesh = Mesh::create("m");
  auto& mesh = o.addComponent<PaintableMesh>();
  EXPECT_FALSE(mesh.activated());
  EXPECT_EQ(w.console().count("bare (PaintableMesh): no mesh renderer with a mesh"), 1);
}

}  // namespace
}  // namespace engine::testing
