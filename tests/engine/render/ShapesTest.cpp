/*
 * Checks generated solids by geometry instead of by stored vertex lists: size, outward faces and
 * normals, and a texture layout without gaps or overlaps. Face direction comes from the cross
 * product of two edges, compared with the direction away from the solid's middle. The layout is
 * tested by sampling texture space on a grid and counting the triangles over each point. The same
 * checks then run on a mesh joined from two boxes, one of them mirrored.
 */
#include "engine/render/Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "support/World.h"

namespace engine::testing {
namespace {

// Twice the signed area of the triangle spanned by a and b: positive when b lies anticlockwise of
// a, zero when they are parallel.
float cross2(const Vector2& a, const Vector2& b) {
  return a.x * b.y - a.y * b.x;
}

// How many times each of n x n sample points of texture space lies in a triangle.
std::vector<int> uvCoverage(const MeshData& m, int n) {
  std::vector<int> hits(static_cast<std::size_t>(n) * n, 0);
  // Adding 2 to t, instead of subtracting from the unsigned size, keeps an empty list from
  // wrapping round.
  for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
    const Vector2 a = m.uv[m.triangles[t]], b = m.uv[m.triangles[t + 1]],
                  c = m.uv[m.triangles[t + 2]];
    const float area = cross2(b - a, c - a);
    // A triangle without area covers nothing, and area is the divisor below.
    if (std::fabs(area) < 1e-12f) continue;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Off the grid's lines, so a point never sits on a shared edge.
        const Vector2 p((x + 0.5137f) / n, (y + 0.4791f) / n);
        // k0 and k1 are the weights of corners a and b, and c has the rest, 1 - k0 - k1. Dividing
        // by the signed area makes this work for either winding. With corners (0, 0), (1, 0), (0,
        // 1) and p = (0.25, 0.25), k0 is 0.5 and k1 is 0.25, so p is inside.
        const float k0 = cross2(b - p, c - p) / area, k1 = cross2(c - p, a - p) / area;
        if (k0 >= 0 && k1 >= 0 && k0 + k1 <= 1) ++hits[static_cast<std::size_t>(y) * n + x];
      }
  }
  return hits;
}

TEST(Shapes, EachSolidIsClosedOutwardAndCoversThePictureOnce) {
  struct Row {
    const char* name;
    MeshData mesh;
    Vector3 size;  // of the bounds
  } rows[] = {
      {"box", shapes::box({1, 2, 3}), {1, 2, 3}},
      {"sphere", shapes::sphere(0.5f), {1, 1, 1}},
      {"ellipsoid", shapes::ellipsoid({1, 0.5f, 0.25f}), {2, 1, 0.5f}},
      {"capsule", shapes::capsule(0.25f, 1.5f), {0.5f, 1.5f, 0.5f}},
      {"cylinder", shapes::cylinder(0.5f, 2), {1, 2, 1}},
      {"cone", shapes::cone(0.5f, 1), {1, 1, 1}},
      {"egg", shapes::egg(0.8f, 1), {0.8f, 1, 0.8f}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    World w;
    const MeshData& m = row.mesh;
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    ASSERT_EQ(m.uv.size(), m.vertices.size());
    auto mesh = m.toMesh(row.name);
    const Vector3 size = mesh->bounds().size();
    // The tolerance is 3% of each side, as flat faces need not reach the full width of a round
    // shape.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], row.size[i], 0.03f * row.size[i]) << i;
    EXPECT_NEAR(mesh->bounds().center.y, 0, 0.03f);

    int faces = 0;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
      const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                    c = m.vertices[m.triangles[t + 2]];
      const Vector3 n = glm::cross(b - a, c - a);
      // A sliver's normal is almost zero, so the strict sign checks below would mean nothing for
      // it.
      if (glm::length(n) < 1e-7f) continue;  // a pole's sliver
      ++faces;
      // Convex and centred: every face looks away from the middle, as do its corners' normals.
      ASSERT_GT(glm::dot(n, (a + b + c) / 3.0f), 0.0f) << "face " << t / 3;
      for (int k = 0; k < 3; ++k)
        ASSERT_GT(glm::dot(n, m.normals[m.triangles[t + k]]), 0.0f) << "face " << t / 3;
    }
    // Guards against a mesh whose faces were nearly all skipped; a box alone needs 12 triangles,
    // two per side.
    EXPECT_GT(faces, 11);
    for (const auto& uv : m.uv) {
      ASSERT_GE(uv.x, 0.0f);
      ASSERT_LE(uv.x, 1.0f);
      ASSERT_GE(uv.y, 0.0f);
      ASSERT_LE(uv.y, 1.0f);
    }
    int once = 0, twice = 0;
    for (int h : uvCoverage(m, 48)) once += h == 1, twice += h > 1;
    EXPECT_EQ(twice, 0);
    // With no point hit twice, 2304 single hits mean that no sample was missed either.
    EXPECT_EQ(once, 48 * 48);
  }
}

TEST(Shapes, AppendPlacesPiecesKeepsThemOutwardAndSharesThePicture) {
  MeshData both;
  const MeshData cube = shapes::box(Vector3(1.0f));
  // The two rects are the left and right halves of the picture, so each cube's layout is squeezed
  // into its own half.
  both.append(cube, glm::translate(Matrix4x4(1.0f), Vector3(2, 0, 0)), Rect{0, 0, 0.5f, 1});
  // Scaling x by -1 mirrors the cube, which turns its faces inside out unless append reverses
  // their winding.
  both.append(cube, glm::scale(Matrix4x4(1.0f), Vector3(-1, 1, 1)), Rect{0.5f, 0, 0.5f, 1});
  ASSERT_EQ(both.vertices.size(), 2 * cube.vertices.size());
  EXPECT_EQ(both.vertices[0], cube.vertices[0] + Vector3(2, 0, 0));
  for (std::size_t t = 0; t + 2 < both.triangles.size(); t += 3) {
    const Vector3 a = both.vertices[both.triangles[t]], b = both.vertices[both.triangles[t + 1]],
                  c = both.vertices[both.triangles[t + 2]];
    // Pieces are stored in the order they were appended, so the first cube's index count separates
    // the two; each face is measured from its own cube's centre.
    const Vector3 centre = t < cube.triangles.size() ? Vector3(2, 0, 0) : Vector3(0.0f);
    ASSERT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre), 0.0f)
        << "face " << t / 3;  // the mirrored copy too
    ASSERT_GT(glm::dot(glm::cross(b - a, c - a), both.normals[both.triangles[t]]), 0.0f);
  }
  int once = 0, twice = 0;
  for (int h : uvCoverage(both, 48)) once += h == 1, twice += h > 1;
  EXPECT_EQ(twice, 0);
  EXPECT_EQ(once, 48 * 48);
}

}  // namespace
}  // namespace engine::testing
