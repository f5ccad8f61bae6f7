#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class HeightField;

struct BoxShape {
  Vector3 center{0.0f};
  Vector3 size{1.0f};
};

struct SphereShape {
  Vector3 center{0.0f};
  float radius = 0.5f;
};

// `height` includes both caps; `direction` is the local axis it runs along (0 x, 1 y, 2 z).
struct CapsuleShape {
  Vector3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
};

// A static triangle soup; every three indices make a triangle.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
};

struct MeshShape {
  std::shared_ptr<const TriangleMesh> mesh;
};

struct HeightFieldShape {
  std::shared_ptr<const HeightField> field;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape, HeightFieldShape>;

}  // namespace engine
