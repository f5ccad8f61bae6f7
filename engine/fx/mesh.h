#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace engine {

// Geometry built at run time: vertices, one texture coordinate per vertex, triangles as index
// triples, normals once recalculated, and named blend shapes. A change that would leave a
// triangle index past the vertices, or texture coordinates of another count, is refused with an
// error naming the mesh and leaves it as it was; so clear it, or set the vertices first, before
// building it again with fewer vertices. Shared between the holders and renderers that show it.
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name(std::move(name)) {}

  std::string name;

  // Says it will change often (a hint for a renderer's buffers; nothing changes headless).
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  // Drops the vertices, texture coordinates, normals and triangles; the blend shapes stay.
  void Clear();

  const std::vector<Vector3>& vertices() const { return vertices_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // A new count drops the texture coordinates and normals, which were per old vertex.
  bool SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector2>& uv() const { return uv_; }
  bool SetUVs(std::vector<Vector2> uv);
  const std::vector<int>& triangles() const { return triangles_; }
  bool SetTriangles(std::vector<int> triangles);

  // Each vertex's normal is the normalised sum of the faces that use it, weighted by their
  // area; a face (a, b, c) faces the side from which a, b, c run clockwise. A vertex in no face,
  // or only in faces without area, gets a zero normal.
  void RecalculateNormals();
  const std::vector<Vector3>& normals() const { return normals_; }

  // The box around the vertices, in the mesh's own space; empty at the origin without vertices.
  const Bounds& bounds() const { return bounds_; }

  // Answers the new shape's index; a name the mesh already has is refused with an error (-1).
  int AddBlendShape(std::string shapeName);
  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // -1 when the mesh has no shape of that name.
  int GetBlendShapeIndex(std::string_view shapeName) const;

 private:
  bool Refuse(std::string_view what) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Vector3> normals_;
  std::vector<int> triangles_;
  std::vector<std::string> blendShapes_;
  Bounds bounds_;
  bool dynamic_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
