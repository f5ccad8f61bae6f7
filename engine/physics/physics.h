#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct PhysicsHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // absent when the collider stands alone
  Ref<Transform> transform;  // the rigid body's, else the collider's
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
};

// The current Runtime's physics: settings and queries. Each query first pushes what game code
// moved since the last push (as SyncTransforms does), so a collider moved in a frame is where the
// frame's later queries look for it. Rays and casts skip colliders that contain their start; the *All forms
// answer every hit nearest first, the buffer forms the nearest `results.size()` of them, nearest
// first, and answer how many they wrote. Overlaps list each collider once, in a deterministic
// order. Without a mask, queries see every layer but "Ignore Raycast".
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr std::int32_t kDefaultMask = kDefaultRaycastLayers;
  using Triggers = QueryTriggerInteraction;

  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  // Whether queries that do not say otherwise hit triggers (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Stops (or restarts) contacts between two layers; touching pairs end at the next step.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Pushes the poses that game code gave transforms since the last fixed step.
  static void SyncTransforms();

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance = kInfinity,
                      std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);
  static bool Raycast(const Ray& ray, PhysicsHit& hit, float maxDistance = kInfinity,
                      std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);
  static std::vector<PhysicsHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            std::int32_t layerMask = kDefaultMask,
                                            Triggers triggers = Triggers::UseGlobal);
  static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<PhysicsHit> results,
                             float maxDistance = kInfinity, std::int32_t layerMask = kDefaultMask,
                             Triggers triggers = Triggers::UseGlobal);

  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit,
                         float maxDistance = kInfinity, std::int32_t layerMask = kDefaultMask,
                         Triggers triggers = Triggers::UseGlobal);
  static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<PhysicsHit> results,
                                float maxDistance = kInfinity, std::int32_t layerMask = kDefaultMask,
                                Triggers triggers = Triggers::UseGlobal);
  // Zero half extents make it a ray.
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, PhysicsHit& hit,
                      Quaternion orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f), float maxDistance = kInfinity,
                      std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, PhysicsHit& hit,
                          float maxDistance = kInfinity, std::int32_t layerMask = kDefaultMask,
                          Triggers triggers = Triggers::UseGlobal);
  static int CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<PhysicsHit> results, float maxDistance = kInfinity,
                                 std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);

  static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, std::int32_t layerMask = kDefaultMask,
                                                  Triggers triggers = Triggers::UseGlobal);
  static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Ref<Collider>> results,
                                   std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);
  static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
                                               Quaternion orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                               std::int32_t layerMask = kDefaultMask,
                                               Triggers triggers = Triggers::UseGlobal);
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);
  static std::vector<Ref<Collider>> OverlapCapsule(Vector3 point1, Vector3 point2, float radius,
                                                   std::int32_t layerMask = kDefaultMask,
                                                   Triggers triggers = Triggers::UseGlobal);
  static int OverlapCapsuleNonAlloc(Vector3 point1, Vector3 point2, float radius, std::span<Ref<Collider>> results,
                                    std::int32_t layerMask = kDefaultMask, Triggers triggers = Triggers::UseGlobal);
  static bool CheckSphere(Vector3 center, float radius, std::int32_t layerMask = kDefaultMask,
                          Triggers triggers = Triggers::UseGlobal);
  static bool CheckCapsule(Vector3 point1, Vector3 point2, float radius, std::int32_t layerMask = kDefaultMask,
                           Triggers triggers = Triggers::UseGlobal);
};

}  // namespace engine
