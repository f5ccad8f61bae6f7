/*
 * Keeps a mesh's arrays in step with one another. Each setter takes its new array by value, checks
 * it against what is already stored and only then moves it in. The vertex count is the common
 * yardstick, so on an empty mesh the vertices go in before triangles or texture coordinates. No
 * setter computes normals: call RecalculateNormals after changing vertices or triangles.
 */
#include "engine/fx/mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

// The first index outside 0..count-1, if any.
const int* IndexPast(const std::vector<int>& indices, int count) {
  // The result points into `indices`, so it holds only while that vector is unchanged. An empty
  // list answers null.
  auto past = std::ranges::find_if(indices, [count](int index) { return index < 0 || index >= count; });
  return past == indices.end() ? nullptr : &*past;
}

Bounds BoxAround(const std::vector<Vector3>& points) {
  if (points.empty()) return {};
  // Seeding with the first point, not a default box, keeps the origin out of the bounds of a mesh
  // that lies far from it.
  Bounds box(points.front(), Vector3{0.0f});
  for (const Vector3& point : points) box.Encapsulate(point);
  return box;
}

}  // namespace

bool Mesh::Refuse(std::string_view what) const {
  Log::Error("Mesh \"{}\": {}", name, what);
  return false;
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  normals_.clear();
  triangles_.clear();
  bounds_ = {};
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
  const int count = static_cast<int>(vertices.size());
  // The stored triangles are tested against the new count: if they use index 3, four vertices pass
  // and three are refused.
  if (const int* past = IndexPast(triangles_, count))
    return Refuse(fmt::format("{} vertices are too few for its triangles, which use index {}", count, *past));
  // With an equal count the old normals stay, and describe the former positions until they are
  // recalculated.
  if (vertices.size() != vertices_.size()) {
    uv_.clear();
    normals_.clear();
  }
  vertices_ = std::move(vertices);
  bounds_ = BoxAround(vertices_);
  return true;
}

bool Mesh::SetUVs(std::vector<Vector2> uv) {
  if (uv.size() != vertices_.size())
    return Refuse(fmt::format("{} texture coordinates for {} vertices", uv.size(), vertices_.size()));
  uv_ = std::move(uv);
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0)
    return Refuse(fmt::format("{} triangle indices are not whole triangles", triangles.size()));
  if (const int* past = IndexPast(triangles, vertexCount()))
    return Refuse(fmt::format("triangle index {} is past its {} vertices", *past, vertexCount()));
  triangles_ = std::move(triangles);
  return true;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size(), Vector3{0.0f});
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return static_cast<std::size_t>(triangles_[i + k]); };
    // Left unnormalised on purpose: the cross product is twice as long as the triangle's area,
    // which gives the sums their weighting.
    const Vector3 face =
        glm::cross(vertices_[corner(1)] - vertices_[corner(0)], vertices_[corner(2)] - vertices_[corner(0)]);
    for (std::size_t k = 0; k < 3; ++k) sums[corner(k)] += face;
  }
  // Not the usual short-vector cut-off: the faces of a finely built mesh have tiny areas.
  for (Vector3& sum : sums) {
    const float length = glm::length(sum);
    sum = length > 0.0f ? sum / length : Vector3{0.0f};
  }
  normals_ = std::move(sums);
}

int Mesh::AddBlendShape(std::string shapeName) {
  if (GetBlendShapeIndex(shapeName) >= 0) {
    Refuse(fmt::format("it already has a blend shape named \"{}\"", shapeName));
    return -1;
  }
  blendShapes_.push_back(std::move(shapeName));
  return blendShapeCount() - 1;
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  // The position in the list is the shape's index. AddBlendShape appends and no method removes, so
  // indices handed out stay valid.
  auto found = std::ranges::find(blendShapes_, shapeName);
  return found == blendShapes_.end() ? -1 : static_cast<int>(found - blendShapes_.begin());
}

}  // namespace engine
