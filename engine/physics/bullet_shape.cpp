/*
 * Turns a collider's shape description into a Bullet shape, and answers point queries against such
 * shapes. The build applies the object's scale to the dimensions and to the centre, which goes
 * into the offset because Bullet's primitives are centred on their own origin. Mesh data is copied
 * into the result, next to the shape that points at it. The queries move the point into the
 * shape's frame, solve boxes, spheres and capsules exactly, and leave other shapes to a fallback.
 */
#include "engine/physics/bullet_shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/physics/height_field.h"

namespace engine {
namespace {

constexpr btScalar kDefaultMargin = 0.04f;

btVector3 Scaled(Vector3 v, Vector3 scale) { return ToBullet(v * scale); }

std::unique_ptr<btCollisionShape> MakeBox(Vector3 size) {
  // Negative sizes are clamped to zero, which gives a flat box rather than an inverted one.
  const btVector3 half = ToBullet(glm::max(size * 0.5f, Vector3(0.0f)));
  auto box = std::make_unique<btBoxShape>(half);
  // Bullet keeps the margin inside the box, so a thin box needs a thinner margin.
  box->setMargin(std::min(kDefaultMargin, half.minAxis() * 0.5f));
  return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int direction) {
  // Bullet wants only the length between the cap centres. Height 2 with radius 0.5 leaves 1;
  // height 0.8 with the same radius leaves 0, which is a sphere.
  const float cylinder = std::max(0.0f, height - 2.0f * radius);
  switch (direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

void BuildMesh(BulletShape& out, const TriangleMesh& mesh, Vector3 scale) {
  const size_t vertexCount = mesh.vertices.size();
  const size_t triangleCount = mesh.indices.size() / 3;
  // Leftover indices that do not fill a triangle are ignored: 10 indices make 3 triangles, so only
  // the first 9 are checked and copied.
  for (size_t i = 0; i < triangleCount * 3; ++i) {
    const int index = mesh.indices[i];
    if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
      return;  // a broken mesh collides with nothing rather than reading out of bounds
    }
  }
  if (triangleCount == 0) {
    return;
  }
  out.vertices.reserve(vertexCount * 3);
  for (const Vector3& v : mesh.vertices) {
    out.vertices.insert(out.vertices.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
  }
  out.indices.assign(mesh.indices.begin(), mesh.indices.begin() + static_cast<long>(triangleCount * 3));
  // Bullet keeps these pointers instead of copying, so both vectors must be complete by now and
  // must not be resized later. Moving the whole BulletShape is fine, since moved vectors keep
  // their buffers.
  out.triangles = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(triangleCount), out.indices.data(), 3 * static_cast<int>(sizeof(int)),
      static_cast<int>(vertexCount), out.vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
}

void BuildHeightField(BulletShape& out, const HeightField& field, Vector3 scale) {
  // Bullet reads the heights through this pointer for as long as the shape lives, so the field
  // must outlive it.
  auto terrain = std::make_unique<btHeightfieldTerrainShape>(field.samplesX(), field.samplesZ(), field.heights().data(),
                                                             field.minHeight(), field.maxHeight(), 1, false);
  // There is one cell fewer than samples: 5 samples over 8 units are 2 units apart. Each axis
  // therefore needs at least two samples.
  const float cellX = field.size().x / static_cast<float>(field.samplesX() - 1);
  const float cellZ = field.size().y / static_cast<float>(field.samplesZ() - 1);
  terrain->setLocalScaling(btVector3(cellX * scale.x, scale.y, cellZ * scale.z));
  // Bullet centres the grid on its bounds; ours starts at the local origin.
  const Vector3 center(field.size().x * 0.5f, (field.minHeight() + field.maxHeight()) * 0.5f, field.size().y * 0.5f);
  out.offset.setOrigin(Scaled(center, scale));
  out.shape = std::move(terrain);
}

}  // namespace

BulletShape BuildBulletShape(const ColliderShape& shape, Vector3 scale, int colliderSlot) {
  // A mirrored object collides at the same size as an unmirrored one; negative scale would
  // otherwise give negative extents.
  scale = glm::abs(scale);
  BulletShape out;
  std::visit(
      [&](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, BoxShape>) {
          out.shape = MakeBox(s.size * scale);
          out.offset.setOrigin(Scaled(s.center, scale));
        } else if constexpr (std::is_same_v<S, SphereShape>) {
          // A Bullet sphere cannot become an ellipsoid, so the largest axis wins: radius 0.5 under
          // scale (1, 3, 2) becomes 1.5.
          const float widest = std::max({scale.x, scale.y, scale.z});
          out.shape = std::make_unique<btSphereShape>(std::max(0.0f, s.radius) * widest);
          out.offset.setOrigin(Scaled(s.center, scale));
        } else if constexpr (std::is_same_v<S, CapsuleShape>) {
          const int axis = std::clamp(s.direction, 0, 2);
          const float along = scale[axis];
          // The radius follows the wider of the two axes across the capsule. For an upright one
          // with radius 0.5 and height 2 under scale (2, 3, 1), the radius becomes 1 and the
          // height 6.
          const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
          const float radius = std::max(0.0f, s.radius) * across;
          out.shape = MakeCapsule(radius, std::max(0.0f, s.height) * along, axis);
          out.offset.setOrigin(Scaled(s.center, scale));
        } else if constexpr (std::is_same_v<S, MeshShape>) {
          if (s.mesh) {
            BuildMesh(out, *s.mesh, scale);
          }
        } else if (s.field) {
          BuildHeightField(out, *s.field, scale);
        }
      },
      shape);
  // An absent or rejected mesh and an absent field still get a shape, so callers can rely on
  // `shape` being set.
  if (!out.shape) {
    out.shape = std::make_unique<btEmptyShape>();
  }
  out.shape->setUserIndex(colliderSlot);
  return out;
}

namespace {

btVector3 ClosestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
  const btVector3 ab = b - a;
  const btScalar lengthSquared = ab.length2();
  // A segment without length has no direction to project on, and dividing by its squared length
  // would fail.
  if (lengthSquared <= SIMD_EPSILON) {
    return a;
  }
  const btScalar t = btClamped((p - a).dot(ab) / lengthSquared, btScalar(0), btScalar(1));
  return a + ab * t;
}

// The closest point in the shape's own frame, or false when the shape is not convex.
bool LocalClosestPoint(const btCollisionShape& shape, const btVector3& p, btVector3& closest) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      closest = btVector3(btClamped(p.x(), -half.x(), half.x()), btClamped(p.y(), -half.y(), half.y()),
                          btClamped(p.z(), -half.z(), half.z()));
      return true;
    }
    case SPHERE_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE: {
      // A sphere is treated as a capsule whose axis has shrunk to a point, so both share the code
      // below.
      btVector3 a(0, 0, 0);
      btVector3 b(0, 0, 0);
      btScalar radius;
      if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        radius = static_cast<const btSphereShape&>(shape).getRadius();
      } else {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        radius = capsule.getRadius();
        a[capsule.getUpAxis()] = -capsule.getHalfHeight();
        b[capsule.getUpAxis()] = capsule.getHalfHeight();
      }
      const btVector3 axisPoint = ClosestOnSegment(a, b, p);
      const btVector3 away = p - axisPoint;
      // A point inside is its own answer, which is what ShapeContains tests for. It also keeps a
      // point on the axis from normalizing a zero vector.
      closest = away.length() <= radius ? p : axisPoint + away.normalized() * radius;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool ShapeContains(const btCollisionShape& shape, const btTransform& transform, const btVector3& point) {
  const btVector3 local = transform.invXform(point);
  btVector3 closest;
  // The comparison allows a small error, because clamping and transforming need not reproduce the
  // point exactly.
  return LocalClosestPoint(shape, local, closest) && (closest - local).length2() <= SIMD_EPSILON;
}

btVector3 ShapeClosestPoint(const btCollisionShape& shape, const btTransform& transform, const btVector3& point) {
  btVector3 closest;
  if (LocalClosestPoint(shape, transform.invXform(point), closest)) {
    return transform * closest;
  }
  btVector3 min;
  btVector3 max;
  shape.getAabb(transform, min, max);
  return btVector3(btClamped(point.x(), min.x(), max.x()), btClamped(point.y(), min.y(), max.y()),
                   btClamped(point.z(), min.z(), max.z()));
}

}  // namespace engine
