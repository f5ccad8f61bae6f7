#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider_shape.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_types.h"

namespace engine {

struct ColliderDesc {
  ColliderShape shape;
  Pose pose;            // world pose of the owning scene object
  Vector3 scale{1.0f};  // its world scale
  int layer = kDefaultLayer;
  bool trigger = false;
  PhysicMaterial material;
  void* owner = nullptr;  // handed back untouched in hits and contacts
};

struct BodyDesc {
  Pose pose;
  int layer = kDefaultLayer;  // the layer its solid colliders collide as
  float mass = 1.0f;
  bool kinematic = false;
  bool useGravity = true;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  // The fastest the solver pushes the body out of an overlap; 0 leaves it overlapping.
  float maxDepenetrationVelocity = std::numeric_limits<float>::infinity();
  void* owner = nullptr;
};

// The limits of a twist-and-swing joint, in degrees: its frame's x axis turns (twists) from
// `lowTwist` to `highTwist`, its y axis swings up to `swing1` and its z axis up to `swing2` either
// way. Bounciness (0..1) is the share of the speed into a limit that comes back out of it.
struct TwistSwingLimits {
  float lowTwist = -20.0f;
  float highTwist = 70.0f;
  float swing1 = 40.0f;
  float swing2 = 40.0f;
  float twistBounciness = 0.0f;
  float swing1Bounciness = 0.0f;
  float swing2Bounciness = 0.0f;
};

// A joint that holds `frame` (in `body`'s space) to `connectedFrame` (in `connected`'s, or in the
// world's without a connected body), turning within its limits.
struct TwistSwingDesc {
  BodyId body;
  BodyId connected;
  Pose frame;
  Pose connectedFrame;
  TwistSwingLimits limits;
};

struct CharacterSettings {
  Vector3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  float slopeLimit = 45.0f;  // degrees
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;
  // Off: bodies, triggers and other characters' moves no longer meet the capsule; queries, and
  // its own moves, still do.
  bool detectCollisions = true;
};

// A collider the capsule touched during a character move.
struct ControllerHit {
  ColliderId collider;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  Vector3 moveDirection{0.0f};
  float moveLength = 0.0f;
};

enum class ContactPhase { Enter, Stay, Exit };

// One touching pair as seen from one of its two colliders. Its spans last until the next step.
struct ContactView {
  ColliderId self;
  ColliderId other;
  void* selfOwner = nullptr;
  void* otherOwner = nullptr;
  BodyId otherBody;
  std::span<const ContactPoint> points;  // empty for triggers and exits
  Vector3 relativeVelocity{0.0f};        // the other's velocity minus this one's, before the step
  Vector3 impulse{0.0f};                 // the total impulse that pushed this collider
};

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  // Called once for each side of a pair that begins, goes on or stops touching.
  virtual void OnTrigger(ContactPhase phase, const ContactView& view) = 0;
  virtual void OnCollision(ContactPhase phase, const ContactView& view) = 0;
};

struct QueryFilter {
  std::int32_t layerMask = kDefaultRaycastLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
};

// Bullet's world behind handles: colliders (standing alone or attached to a body), rigid bodies,
// capsule characters, queries, and the touching pairs diffed after every step. Everything runs on
// the caller's thread; contact callbacks run inside Step and inside calls that remove a collider
// from the simulation (disable, remove, re-attach), and may call back into the world.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- settings
  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return !matrix_.Collides(a, b); }
  void SetContactListener(ContactListener* listener) { listener_ = listener; }

  // Advances the simulation by `dt` seconds and reports the changes of touching pairs.
  void Step(float dt);
  // The two halves of Step, for callers that bring their own state up to date in between:
  // Simulate advances and collects the changes of touching pairs, ReportContacts delivers them.
  void Simulate(float dt);
  void ReportContacts();

  // --- colliders
  ColliderId AddCollider(const ColliderDesc& desc);
  void RemoveCollider(ColliderId id);
  bool Contains(ColliderId id) const;
  void* Owner(ColliderId id) const;
  void SetColliderEnabled(ColliderId id, bool enabled);
  void SetColliderShape(ColliderId id, const ColliderShape& shape);
  void SetColliderTrigger(ColliderId id, bool trigger);
  bool IsTrigger(ColliderId id) const;
  void SetColliderLayer(ColliderId id, int layer);
  void SetColliderMaterial(ColliderId id, const PhysicMaterial& material);
  // Places a collider's object; colliders attached to a body move with it instead.
  void SetColliderPose(ColliderId id, const Pose& pose, Vector3 scale);
  // `localPose` places the collider's object relative to the body; an empty body detaches it.
  void AttachCollider(ColliderId id, BodyId body, const Pose& localPose);
  BodyId AttachedBody(ColliderId id) const;
  Bounds ColliderBounds(ColliderId id) const;
  // The point of the collider nearest to `point`: the point itself when it is inside. Meshes and
  // height fields answer with their bounds.
  Vector3 ClosestPoint(ColliderId id, Vector3 point) const;

  // --- rigid bodies
  BodyId AddBody(const BodyDesc& desc);
  // Its colliders stay and stand alone again.
  void RemoveBody(BodyId id);
  void* Owner(BodyId id) const;
  Pose BodyPose(BodyId id) const;
  // Dynamic bodies jump there; kinematic ones travel there during the next step, carrying what
  // rests on them.
  void SetBodyPose(BodyId id, const Pose& pose);
  void SetBodyLayer(BodyId id, int layer);
  float Mass(BodyId id) const;
  void SetMass(BodyId id, float mass);
  bool IsKinematic(BodyId id) const;
  void SetKinematic(BodyId id, bool kinematic);
  bool UsesGravity(BodyId id) const;
  void SetUseGravity(BodyId id, bool use);
  float Drag(BodyId id) const;
  void SetDrag(BodyId id, float drag);
  float AngularDrag(BodyId id) const;
  void SetAngularDrag(BodyId id, float drag);
  float MaxDepenetrationVelocity(BodyId id) const;
  void SetMaxDepenetrationVelocity(BodyId id, float speed);
  std::uint32_t Constraints(BodyId id) const;
  void SetConstraints(BodyId id, std::uint32_t constraints);
  Vector3 Velocity(BodyId id) const;
  void SetVelocity(BodyId id, Vector3 velocity);
  Vector3 AngularVelocity(BodyId id) const;
  void SetAngularVelocity(BodyId id, Vector3 velocity);
  Vector3 InertiaTensor(BodyId id) const;
  Vector3 WorldCenterOfMass(BodyId id) const;
  // Impulses and velocity changes act at once; forces and accelerations over the next step.
  void AddForce(BodyId id, Vector3 force, ForceMode mode);
  void AddForceAtPosition(BodyId id, Vector3 force, Vector3 position, ForceMode mode);
  void AddTorque(BodyId id, Vector3 torque, ForceMode mode);
  // Pushes away from `position` (lowered by `upwardsModifier`), fading to nothing at `radius`;
  // a radius of 0 reaches everywhere at full strength.
  void AddExplosionForce(BodyId id, float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode);
  void Sleep(BodyId id);
  void WakeUp(BodyId id);
  bool IsSleeping(BodyId id) const;

  // --- joints, on Bullet's six-degree constraint. A joint leaves the world with either of its
  // bodies (RemoveBody); the two bodies it links no longer collide with each other.
  // Empty when a body is missing or the two are one.
  JointId AddJoint(const TwistSwingDesc& desc);
  void RemoveJoint(JointId id);
  bool Contains(JointId id) const;
  void SetJointLimits(JointId id, const TwistSwingLimits& limits);

  // --- characters: an upright capsule moved only by MoveCharacter
  ColliderId AddCharacter(const Pose& pose, const CharacterSettings& settings, int layer, void* owner);
  const CharacterSettings& Settings(ColliderId character) const;
  void SetSettings(ColliderId character, const CharacterSettings& settings);
  // Moves with collide-and-slide, climbing steps up to the step offset and slopes up to the
  // slope limit; `dt` turns the distance made into `CharacterVelocity`.
  std::uint32_t MoveCharacter(ColliderId character, Vector3 motion, float dt);
  Vector3 CharacterPosition(ColliderId character) const;
  Vector3 CharacterVelocity(ColliderId character) const;
  std::uint32_t CharacterFlags(ColliderId character) const;
  std::span<const ControllerHit> CharacterHits(ColliderId character) const;

  // --- queries. Distances may be infinite. Rays and casts skip colliders that contain their
  // start; the *All forms return every hit nearest first, the buffer forms the nearest
  // `out.size()` of them, nearest first, and answer how many they wrote.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter,
               RaycastHit* hit = nullptr) const;
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter) const;
  int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> out, float maxDistance,
                      QueryFilter filter) const;
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, QueryFilter filter,
                  RaycastHit* hit = nullptr) const;
  int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> out, float maxDistance,
                         QueryFilter filter) const;
  // Zero half extents make it a ray.
  bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation, float maxDistance,
               QueryFilter filter, RaycastHit* hit = nullptr) const;
  bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                   QueryFilter filter, RaycastHit* hit = nullptr) const;
  int CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction, std::span<RaycastHit> out,
                          float maxDistance, QueryFilter filter) const;
  // Overlaps list each collider once, in the broadphase's (deterministic) order.
  std::vector<ColliderId> OverlapSphere(Vector3 center, float radius, QueryFilter filter) const;
  int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<ColliderId> out, QueryFilter filter) const;
  std::vector<ColliderId> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                     QueryFilter filter) const;
  int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, Quaternion orientation, std::span<ColliderId> out,
                         QueryFilter filter) const;
  std::vector<ColliderId> OverlapCapsule(Vector3 point1, Vector3 point2, float radius, QueryFilter filter) const;
  int OverlapCapsuleNonAlloc(Vector3 point1, Vector3 point2, float radius, std::span<ColliderId> out,
                             QueryFilter filter) const;
  bool CheckSphere(Vector3 center, float radius, QueryFilter filter) const;
  bool CheckCapsule(Vector3 point1, Vector3 point2, float radius, QueryFilter filter) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  CollisionMatrix matrix_;
  bool queriesHitTriggers_ = true;
  ContactListener* listener_ = nullptr;
};

}  // namespace engine
