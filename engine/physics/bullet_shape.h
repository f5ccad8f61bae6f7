#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_shape.h"

namespace engine {

// A collider's Bullet shape with the storage it points into. `offset` places the shape in its
// object's frame (the object's scale already applied).
struct BulletShape {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btCollisionShape> shape;
  btTransform offset = btTransform::getIdentity();
};

// The shape's user index is set to `colliderSlot`, which is how hits name their collider.
BulletShape BuildBulletShape(const ColliderShape& shape, Vector3 scale, int colliderSlot);

// Whether a world point lies inside a convex shape placed at `transform`; never for meshes and
// height fields, which are open surfaces.
bool ShapeContains(const btCollisionShape& shape, const btTransform& transform, const btVector3& point);

// The nearest point of a convex shape; meshes and height fields answer with their bounds.
btVector3 ShapeClosestPoint(const btCollisionShape& shape, const btTransform& transform, const btVector3& point);

}  // namespace engine
