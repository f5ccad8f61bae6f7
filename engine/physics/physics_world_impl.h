#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_shape.h"
#include "engine/physics/depenetration_solver.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/slot_table.h"

namespace engine {

inline constexpr std::uint32_t kNoSlot = ~0u;

enum class MoverKind : std::uint8_t { None, Dynamic, Kinematic, Character };

// What the pair filter knows of a Bullet object; its user pointer points here.
struct Participant {
  int layer = kDefaultLayer;
  bool trigger = false;
  bool detects = true;
  MoverKind mover = MoverKind::None;
  std::uint32_t bodySlot = kNoSlot;
};

struct CharacterRecord {
  CharacterSettings settings;
  Vector3 velocity{0.0f};
  std::uint32_t flags = kCollidedNone;
  std::vector<ControllerHit> hits;
};

struct ColliderRecord {
  ColliderShape shape;
  Pose pose;
  Vector3 scale{1.0f};
  int layer = kDefaultLayer;
  bool trigger = false;
  bool enabled = true;
  PhysicMaterial material;
  void* owner = nullptr;
  BodyId body;
  Pose localPose;  // of the collider's object relative to the body
  BulletShape bullet;
  // The stand-alone form: anything that is not a solid part of a body's compound.
  std::unique_ptr<btCollisionObject> object;
  Participant participant;
  int childIndex = -1;  // in the body's compound while a solid part of it
  std::unique_ptr<CharacterRecord> character;
  mutable std::uint32_t queryStamp = 0;
  mutable std::vector<RaycastHit> scratchHits;

  bool IsSolidPart() const { return body && !trigger && !character; }
  bool StandsInWorld() const { return object && object->getBroadphaseHandle() != nullptr; }
  bool IsSimulated() const { return childIndex >= 0 || StandsInWorld(); }
};

struct BodyRecord {
  BodyDesc desc;
  std::uint32_t constraints = kConstraintsNone;
  btDefaultMotionState motion;
  btCompoundShape compound{false};
  btEmptyShape empty;
  std::unique_ptr<btRigidBody> rigid;
  Participant participant;
  std::vector<ColliderId> colliders;
  Vector3 velocityBeforeStep{0.0f};
  std::vector<JointId> joints;  // on either side
};

struct JointRecord {
  BodyId body;
  BodyId connected;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

// A touching pair from the last step, stored as seen from collider `a`; its points for `a`
// are followed by the same points as `b` sees them.
struct TouchingPair {
  ColliderId a;  // both empty once the pair was ended early, by a collider leaving
  ColliderId b;
  bool trigger = false;
  bool matched = false;
  ContactPhase phase = ContactPhase::Enter;
  std::uint32_t firstPoint = 0;
  std::uint32_t pointCount = 0;
  Vector3 relativeVelocity{0.0f};  // b's minus a's
  Vector3 impulse{0.0f};           // pushing a
};

struct ContactEvent {
  ContactPhase phase;
  std::uint32_t pair;  // index into `touching` (enter, stay) or `ended` (exit)
};

struct PhysicsWorld::Impl : btOverlapFilterCallback {
  explicit Impl(PhysicsWorld& owner);
  ~Impl() override;

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

  ColliderRecord* Find(ColliderId id) const { return colliders.Find(id); }
  BodyRecord* Find(BodyId id) const { return bodies.Find(id); }
  JointRecord* Find(JointId id) const { return joints.Find(id); }
  // The collider behind a Bullet object, or behind child `child` of a body's compound.
  ColliderRecord* Resolve(const btCollisionObject* object, int child, ColliderId* id) const;
  ColliderRecord* ResolveShape(const btCollisionShape* shape, ColliderId* id) const;
  BodyRecord* BodyOf(const ColliderRecord& collider) const { return bodies.Find(collider.body); }
  MoverKind MoverOf(const ColliderRecord& collider) const;
  btTransform WorldTransformOf(const ColliderRecord& collider) const;
  Vector3 VelocityOf(const ColliderRecord& collider) const;
  bool PassesFilter(const ColliderRecord& collider, const QueryFilter& filter) const;
  // The same for a collider standing in the world, from what its participant carries.
  bool PassesFilter(const Participant& participant, const QueryFilter& filter) const;
  bool PassesFilter(int layer, bool trigger, const QueryFilter& filter) const;
  btScalar MaxDepenetrationVelocityOf(const btRigidBody& rigid) const;

  ColliderId AddRecord(const ColliderDesc& desc, std::unique_ptr<CharacterRecord> character);
  // Take a stand-alone collider out of Bullet, and put it in as its settings say; solid parts
  // of bodies come and go with their body's compound instead.
  void Unsimulate(ColliderRecord& collider);
  void Simulate(ColliderId id, ColliderRecord& collider);
  void RebuildShape(ColliderId id, ColliderRecord& collider);
  void ReleaseCompound(BodyRecord& body);
  void RebuildBody(BodyId id, BodyRecord& body);
  void UpdateBodyMass(BodyRecord& body);
  void PlaceFollowers(const BodyRecord& body);
  void RefreshParticipant(ColliderRecord& collider);

  // Queries. A cast without a shape is a ray; `all` collects every hit, else `nearest` the
  // nearest one. Overlaps append to `all` or fill `out`, and stop early when asked.
  bool Cast(const btConvexShape* shape, const btQuaternion& rotation, Vector3 origin, Vector3 direction,
            float maxDistance, const QueryFilter& filter, RaycastHit* nearest, std::vector<RaycastHit>* all) const;
  int CastInto(const btConvexShape* shape, const btQuaternion& rotation, Vector3 origin, Vector3 direction,
               float maxDistance, const QueryFilter& filter, std::span<RaycastHit> out) const;
  int Overlap(const btCollisionShape& shape, const btTransform& where, const QueryFilter& filter,
              std::vector<ColliderId>* all, std::span<ColliderId> out) const;

  // Contacts
  void CollectTouchingPairs();
  void DispatchContacts();
  void EndContactsOf(ColliderId id);
  void Deliver(ContactPhase phase, const TouchingPair& pair, bool withPoints);

  PhysicsWorld& world;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  DepenetrationSolver solver{[this](const btRigidBody& rigid) { return MaxDepenetrationVelocityOf(rigid); }};
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  SlotTable<ColliderRecord, ColliderId> colliders;
  SlotTable<BodyRecord, BodyId> bodies;
  SlotTable<JointRecord, JointId> joints;  // after the bodies: destroyed before them
  mutable std::uint32_t queryStamp = 0;
  mutable std::vector<RaycastHit> scratchHits;

  std::vector<TouchingPair> touching;
  std::vector<ContactPoint> touchingPoints;
  std::vector<TouchingPair> previous;
  std::vector<ContactPoint> previousPoints;
  std::unordered_map<std::uint64_t, std::uint32_t> previousIndex;
  std::vector<TouchingPair> ended;
  std::vector<ContactEvent> events;
};

void Reconfigure(PhysicsWorld::Impl& impl, ColliderId id, const std::function<void(ColliderRecord&)>& change);

}  // namespace engine
