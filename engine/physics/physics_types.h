#pragma once

#include <cstdint>

#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace engine {

// A weak handle into one of the physics world's slot tables: a stale one finds nothing.
template <typename Tag>
struct PhysicsHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live record

  explicit operator bool() const { return generation != 0; }
  friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
};
using ColliderId = PhysicsHandle<struct ColliderTag>;
using BodyId = PhysicsHandle<struct BodyTag>;
using JointId = PhysicsHandle<struct JointTag>;

struct Pose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// How two touching materials combine is not modelled: the average of the two is used.
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags; position and rotation freezes are along world axes.
enum RigidbodyConstraints : std::uint32_t {
  kConstraintsNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// What a character move touched, as bit flags.
enum CollisionFlags : std::uint32_t {
  kCollidedNone = 0,
  kCollidedSides = 1u << 0,
  kCollidedAbove = 1u << 1,
  kCollidedBelow = 1u << 2,
};

struct RaycastHit {
  ColliderId collider;
  BodyId body;  // empty when the collider belongs to no rigid body
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
};

struct ContactPoint {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // points from the other collider toward the receiving one
  float separation = 0.0f;
};

}  // namespace engine
