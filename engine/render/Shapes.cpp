/*
 * Generates solids as vertex, normal, texture coordinate and triangle arrays that stay parallel by
 * index. The round solids each describe a profile of (radius, y) points from bottom to top and
 * hand it to lathe(), which turns it about y through addRings(); ellipsoid() then reshapes a unit
 * sphere, and box() writes its faces directly. MeshData::append() merges pieces, and toMesh()
 * copies the finished arrays into a Mesh.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

void MeshData::append(const MeshData& other, const Matrix4x4& placement, const Rect& uvRect) {
  // Taken before any vertex is added, because the indices of `other` count from 0 and must be
  // shifted past what is already here.
  const int base = static_cast<int>(vertices.size());
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
  // needs a placement that can be inverted, so no axis may be scaled to 0.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (std::size_t i = 0; i < other.vertices.size(); ++i) {
    vertices.push_back(multiplyPoint(placement, other.vertices[i]));
    // Missing normals are filled with zero, and missing texture coordinates likewise, so the
    // arrays stay the same length as the vertices.
    normals.push_back(i < other.normals.size() ? normalise(turn * other.normals[i]) : Vector3(0));
    const Vector2 t = i < other.uv.size() ? other.uv[i] : Vector2(0.0f);
    // With a uvRect of x 0.5 and width 0.5, a u of 0.5 lands at 0.75.
    uv.push_back({uvRect.x + t.x * uvRect.width, uvRect.y + t.y * uvRect.height});
  }
  // A mirroring placement turns the faces inside out unless the corners swap.
  const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
  // Corners 0, 1, 2 become 0, 2, 1 under a mirroring placement; leftover indices that make no
  // whole triangle are ignored.
  for (std::size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
    triangles.push_back(base + other.triangles[i]);
    triangles.push_back(base + other.triangles[i + (mirrored ? 2 : 1)]);
    triangles.push_back(base + other.triangles[i + (mirrored ? 1 : 2)]);
  }
}

Ref<Mesh> MeshData::toMesh(std::string name) const {
  Ref<Mesh> mesh = Mesh::create(std::move(name));
  mesh->setVertices(vertices);
  mesh->setNormals(normals);
  mesh->setUV(uv);
  mesh->setTriangles(triangles);
  return mesh;
}

namespace shapes {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// The point of the profile (radius, y) turned to u of the way round.
Vector3 turned(const Vector2& p, float u) {
  // u = 0 faces +z, 0.25 faces -x, 0.5 faces -z and 0.75 faces +x.
  const float a = u * kTau;
  return {-p.x * std::sin(a), p.y, p.x * std::cos(a)};
}

// Rings of segments + 1 vertices (the seam twice) at the profile points, joined by quads.
void addRings(MeshData& m, const std::vector<Vector2>& points, const std::vector<Vector2>& normals,
              const std::vector<float>& v, int segments) {
  // The three lists must be equally long: one normal and one v for each profile point. The seam
  // column is doubled because the same place needs u = 0 on one side and u = 1 on the other.
  const int base = static_cast<int>(m.vertices.size());
  const int columns = segments + 1;
  for (std::size_t k = 0; k < points.size(); ++k)
    for (int j = 0; j <= segments; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(segments);
      m.vertices.push_back(turned(points[k], u));
      m.normals.push_back(normalise(turned(normals[k], u)));
      m.uv.push_back({u, v[k]});
    }
  for (int k = 0; k + 1 < static_cast<int>(points.size()); ++k)
    for (int j = 0; j < segments; ++j) {
      // a and c are neighbours on one ring, b and d the points after them along the profile. With
      // 24 segments a ring has 25 vertices, so from base 0 the quad at k = 1, j = 0 is a 25, b 50,
      // c 26, d 51.
      const int a = base + k * columns + j, b = a + columns, c = a + 1, d = b + 1;
      m.triangles.insert(m.triangles.end(), {a, b, c, c, b, d});
    }
}

// The outward normal (radius, y) of a profile running from `from` to `to`.
Vector2 across(const Vector2& from, const Vector2& to) {
  // Outward only if the profile runs upwards on the outside: going straight up, (0, 1) gives (1,
  // 0), away from the axis, while a bottom cap running out from the axis, (1, 0), gives (0, -1),
  // downwards. A reversed profile would turn the normals inwards.
  const Vector2 t = to - from;
  return normalise(Vector2(t.y, -t.x));
}

}  // namespace

MeshData lathe(const std::vector<Vector2>& profile, int segments, bool smooth) {
  MeshData m;
  segments = std::max(segments, 3);
  if (profile.size() < 2) return m;
  // Distance along the profile, scaled to 0..1 for v, so the picture is not stretched where points
  // are unevenly spaced. A cylinder of radius 0.5 and height 1 has lengths 0.5, 1 and 0.5, giving
  // v = 0, 0.25, 0.75, 1.
  std::vector<float> along(profile.size(), 0.0f);
  for (std::size_t k = 1; k < profile.size(); ++k)
    along[k] = along[k - 1] + glm::length(profile[k] - profile[k - 1]);
  // A profile whose points all coincide has length 0; dividing by 1 instead keeps v finite.
  const float total = along.back() > 0.0f ? along.back() : 1.0f;
  for (auto& a : along) a /= total;
  if (smooth) {
    std::vector<Vector2> normals;
    // Each normal comes from the line between the neighbours on both sides; the first and last
    // points use their single neighbour.
    for (std::size_t k = 0; k < profile.size(); ++k)
      normals.push_back(across(profile[k == 0 ? 0 : k - 1],
                               profile[std::min(k + 1, profile.size() - 1)]));
    addRings(m, profile, normals, along, segments);
    return m;
  }
  // Each segment gets two rings of its own, so a rim's vertices are repeated with different
  // normals and the edge stays hard.
  for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
    // A segment without length has no direction to take a normal from.
    if (glm::length(profile[k + 1] - profile[k]) <= 0.0f) continue;
    const Vector2 n = across(profile[k], profile[k + 1]);
    addRings(m, {profile[k], profile[k + 1]}, {n, n}, {along[k], along[k + 1]}, segments);
  }
  return m;
}

MeshData sphere(float radius, int segments, int rings) {
  rings = std::max(rings, 2);
  std::vector<Vector2> profile;
  for (int k = 0; k <= rings; ++k) {
    const float a = std::numbers::pi_v<float> * (static_cast<float>(k) / rings - 0.5f);
    // The poles are set to radius 0 outright, since the float cosine at a quarter turn is not
    // exactly 0 and would leave the ring off the axis.
    profile.push_back({k == 0 || k == rings ? 0.0f : radius * std::cos(a), radius * std::sin(a)});
  }
  return lathe(profile, segments, true);
}

MeshData ellipsoid(const Vector3& radii, int segments, int rings) {
  MeshData m = sphere(1.0f, segments, rings);
  for (auto& v : m.vertices) v *= radii;
  // Normals divide by the radii where positions multiply, so no radius may be 0. With radii (2, 1,
  // 1), the normal (0.71, 0.71, 0) becomes about (0.45, 0.89, 0), leaning towards the flatter
  // side.
  for (auto& n : m.normals) n = normalise(n / radii);
  return m;
}

MeshData capsule(float radius, float height, int segments, int rings) {
  const int half = std::max(rings / 2, 1);
  // Distance from the centre to each half sphere's centre: radius 0.5 and height 2 give 0.5. A
  // height below twice the radius gives 0, so the result is a plain sphere.
  const float reach = std::max(height * 0.5f - radius, 0.0f);
  std::vector<Vector2> profile;
  for (int k = 0; k <= half; ++k) {  // the lower half sphere, pole to equator
    const float a = std::numbers::pi_v<float> * 0.5f * (static_cast<float>(k) / half - 1.0f);
    profile.push_back({k == 0 ? 0.0f : radius * std::cos(a), radius * std::sin(a) - reach});
  }
  for (int k = 0; k <= half; ++k) {  // the upper one, equator to pole
    const float a = std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / half;
    profile.push_back({k == half ? 0.0f : radius * std::cos(a), radius * std::sin(a) + reach});
  }
  return lathe(profile, segments, true);
}

MeshData cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  return lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments, false);
}

MeshData cone(float radius, float height, int segments) {
  const float h = height * 0.5f;
  return lathe({{0, -h}, {radius, -h}, {0, h}}, segments, false);
}

// A sphere's profile with the radius skewed by height: for width 2 it is about 0.93 at 30 degrees
// below the middle and 0.81 at 30 degrees above.
MeshData egg(float width, float height, int segments, int rings) {
  rings = std::max(rings, 2);
  std::vector<Vector2> profile;
  for (int k = 0; k <= rings; ++k) {
    const float a = std::numbers::pi_v<float> * (static_cast<float>(k) / rings - 0.5f);
    // Wider below the middle, narrower towards the top.
    const float r = 0.5f * width * std::cos(a) * (1.0f - 0.14f * std::sin(a));
    profile.push_back({k == 0 || k == rings ? 0.0f : r, 0.5f * height * std::sin(a)});
  }
  return lathe(profile, segments, true);
}

MeshData box(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  struct Face {
    Vector3 out, right, up;
    int cellX, cellY;
  };
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0, 0},  {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 1, 0},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, 2, 0},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0, 1},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1, 1},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 2, 1},
  };
  MeshData m;
  for (const Face& f : faces) {
    const int base = static_cast<int>(m.vertices.size());
    const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // BL, BR, TR, TL
    for (const Vector2& c : corners) {
      // Corner values 0 and 1 become -1 and +1 along right and up. For size (2, 4, 6), the front
      // face's bottom right corner is (1, -2, -3).
      m.vertices.push_back(h * (f.out + f.right * (2 * c.x - 1) + f.up * (2 * c.y - 1)));
      m.normals.push_back(f.out);
      // Right face, cell (1, 0): its top right corner gets (2/3, 1/2).
      m.uv.push_back({(static_cast<float>(f.cellX) + c.x) / 3.0f,
                      (static_cast<float>(f.cellY) + c.y) / 2.0f});
    }
    m.triangles.insert(m.triangles.end(), {base, base + 3, base + 1, base + 1, base + 3, base + 2});
  }
  return m;
}

}  // namespace shapes
}  // namespace engine
