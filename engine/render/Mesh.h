#pragma once
// Mesh: vertices with normals and texture coordinates, triangles (one sub-mesh) and the
// local bounds. A triangle (a, b, c) faces the way cross(b - a, c - a) points: seen from
// the front, its corners run clockwise. A mesh without triangles is drawn as the box of
// its bounds (MeshRenderer.h). Shapes.h builds the usual solids.
// Made by create(); owned by the engine (RenderSystem.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh : public Object {
 public:
  std::string_view typeName() const override { return "Mesh"; }

  static Ref<Mesh> create(std::string name = "");

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void setVertices(std::vector<Vector3> vertices);  // also recalculates the bounds
  const std::vector<Vector3>& normals() const { return normals_; }
  void setNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
  const std::vector<Vector2>& uv() const { return uv_; }
  void setUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  // Three vertex indices a triangle; an index outside the vertices drops its triangle.
  const std::vector<int>& triangles() const { return triangles_; }
  void setTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  // Normals and texture coordinates read per vertex; missing ones read as the face's
  // normal and (0, 0).
  bool hasNormals() const { return normals_.size() == vertices_.size(); }
  bool hasUV() const { return uv_.size() == vertices_.size(); }
  void recalculateNormals();  // each vertex: the normalised sum of its faces' normals

  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& b) { bounds_ = b; }
  void recalculateBounds();  // around the vertices; empty at the origin without any
  int subMeshCount() const { return 1; }

 private:
  friend class RenderSystem;
  Mesh() = default;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
  Bounds bounds_;
};

}  // namespace engine
