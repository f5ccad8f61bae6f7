/*
 * Keeps a Bullet dynamics world in step with slot tables of collider, body and joint records that
 * callers reach through handles; the accessors here give a stale handle a fallback value, and the
 * setters leave it without effect. Solid colliders of a body become children of its compound
 * shape, while the others stand in the world as collision objects of their own. Because Bullet
 * holds raw pointers to shapes and participants, a structural change takes the object out, edits
 * the record, and puts it back. A step applies drag, lets Bullet solve, moves the standing
 * colliders after their bodies and collects touching pairs, which are dispatched separately
 * afterwards.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

// Stored in user index 2 to tell the two kinds apart, since user index 1 holds a slot number and a
// collider and a body can have the same one.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// Bullet treats zero mass as immovable, so a dynamic body's mass is raised to at least this.
constexpr float kMinimumMass = 1e-7f;
// Serves as both the linear and the angular sleeping threshold.
constexpr float kSleepSpeed = 0.1f;

// Touching materials average their friction and bounciness.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  // Frictions 0.6 and 0.2 give 0.4, where Bullet's default product would give 0.12.
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Bullet reads how touching materials combine from two process-wide hooks. They hold ours only
// while one of our worlds steps, so anything else in the process that uses Bullet keeps its own.
class AveragedMaterials {
 public:
  AveragedMaterials()
      : friction_(std::exchange(gCalculateCombinedFrictionCallback, &AverageFriction)),
        restitution_(std::exchange(gCalculateCombinedRestitutionCallback, &AverageRestitution)) {}
  ~AveragedMaterials() {
    gCalculateCombinedFrictionCallback = friction_;
    gCalculateCombinedRestitutionCallback = restitution_;
  }
  // A copy would put the saved hooks back a second time, possibly in the middle of another step.
  AveragedMaterials(const AveragedMaterials&) = delete;
  AveragedMaterials& operator=(const AveragedMaterials&) = delete;

 private:
  CalculateCombinedCallback friction_;
  CalculateCombinedCallback restitution_;
};

// Bullet's contact friction takes one coefficient per object, and it is filled from
// dynamicFriction; staticFriction is not read here.
void ApplyMaterial(btCollisionObject& object, const PhysicMaterial& material) {
  object.setFriction(material.dynamicFriction);
  object.setRestitution(material.bounciness);
}

// Turns freeze bits into a per-axis factor, 0 for frozen and 1 for free. The Y and Z bits must
// directly follow freezeX: with kFreezePositionY (4) and freezeX = 2, the tests are against 2, 4
// and 8, giving (1, 0, 1).
btVector3 FreeAxes(std::uint32_t constraints, std::uint32_t freezeX) {
  return btVector3((constraints & freezeX) ? 0.0f : 1.0f, (constraints & (freezeX << 1)) ? 0.0f : 1.0f,
                   (constraints & (freezeX << 2)) ? 0.0f : 1.0f);
}

// A lone solid placed at the body's origin stands in for the compound: Bullet's compound pairs
// cost several times as much as direct ones.
btCollisionShape* BodyShape(BodyRecord& body) {
  const int parts = body.compound.getNumChildShapes();
  if (parts == 0) {
    return &body.empty;
  }
  // At least one child exists from here on. The placement already includes the shape's own offset,
  // and the comparison below is exact, so the slightest shift or turn keeps the compound. Either
  // choice can be traced back to a collider, because each child shape carries its collider's slot.
  const btTransform& placement = body.compound.getChildTransform(0);
  if (parts == 1 && placement.getOrigin().isZero() && placement.getBasis() == btMatrix3x3::getIdentity()) {
    return body.compound.getChildShape(0);
  }
  return &body.compound;
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : world(owner) {
  dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  DepenetrationSolver::Configure(dynamics.getSolverInfo());
  // Once set, this callback replaces Bullet's group and mask test, which is why objects are added
  // with AllFilter on both sides.
  dynamics.getPairCache()->setOverlapFilterCallback(this);
}

// Constraints refer to rigid bodies, so they leave first. Bullet owns none of these objects: each
// must be out of the world before its record frees it.
PhysicsWorld::Impl::~Impl() {
  joints.ForEach([&](JointRecord& j) { dynamics.removeConstraint(j.constraint.get()); });
  colliders.ForEach([&](ColliderRecord& c) { Unsimulate(c); });
  bodies.ForEach([&](BodyRecord& b) { dynamics.removeRigidBody(b.rigid.get()); });
}

// Decides whether two overlapping objects become a pair at all. It reads only the cached
// Participant data, so a record change has no effect here until that cache is refreshed and the
// broadphase asks again.
bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const {
  const auto* objectA = static_cast<const btCollisionObject*>(proxyA->m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(proxyB->m_clientObject);
  const auto* a = static_cast<const Participant*>(objectA->getUserPointer());
  const auto* b = static_cast<const Participant*>(objectB->getUserPointer());
  if (a == nullptr || b == nullptr) {
    return false;  // query objects only meet the world through explicit tests
  }
  // Parts of one body never meet each other. The kNoSlot test matters because all colliders
  // without a body share that value and would otherwise count as one body.
  if (a->bodySlot != kNoSlot && a->bodySlot == b->bodySlot) {
    return false;
  }
  if (!a->detects || !b->detects || !world.matrix_.Collides(a->layer, b->layer)) {
    return false;
  }
  // A trigger pair needs only one side that can move, whatever its kind; a solid pair below needs
  // a dynamic side. So a kinematic platform pairs with a static trigger but not with a static
  // floor.
  if (a->trigger || b->trigger) {
    return a->mover != MoverKind::None || b->mover != MoverKind::None;
  }
  return a->mover == MoverKind::Dynamic || b->mover == MoverKind::Dynamic;
}

// Shapes carry their collider's slot as user index, and Bullet's default of -1 means no collider.
// The id is written only when a record is found.
ColliderRecord* PhysicsWorld::Impl::ResolveShape(const btCollisionShape* shape, ColliderId* id) const {
  const int slot = shape != nullptr ? shape->getUserIndex() : -1;
  ColliderRecord* record = slot >= 0 ? colliders.AtSlot(static_cast<std::uint32_t>(slot)) : nullptr;
  if (record != nullptr && id != nullptr) {
    *id = colliders.HandleAt(static_cast<std::uint32_t>(slot));
  }
  return record;
}

ColliderRecord* PhysicsWorld::Impl::Resolve(const btCollisionObject* object, int child, ColliderId* id) const {
  const btCollisionShape* shape = object->getCollisionShape();
  // A body with a lone centred solid uses that shape directly, so the child index counts only for
  // a compound. An index outside the compound yields null instead of some other collider.
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (child < 0 || child >= compound->getNumChildShapes()) {
      return nullptr;
    }
    shape = compound->getChildShape(child);
  }
  return ResolveShape(shape, id);
}

// The user index of a rigid body is its slot in the body table. Without a record the result is so
// large that it sets no practical limit.
btScalar PhysicsWorld::Impl::MaxDepenetrationVelocityOf(const btRigidBody& rigid) const {
  const BodyRecord* body = bodies.AtSlot(static_cast<std::uint32_t>(rigid.getUserIndex()));
  return body != nullptr ? body->desc.maxDepenetrationVelocity : BT_LARGE_FLOAT;
}

// Order matters: a character is classed as one before any body is looked up.
MoverKind PhysicsWorld::Impl::MoverOf(const ColliderRecord& collider) const {
  if (collider.character) {
    return MoverKind::Character;
  }
  if (const BodyRecord* body = BodyOf(collider)) {
    return body->desc.kinematic ? MoverKind::Kinematic : MoverKind::Dynamic;
  }
  return MoverKind::None;
}

// The shape's offset applies last, in the collider's own frame. Unrotated, a body at (10,0,0), a
// local pose at (0,2,0) and an offset of (0,0,1) give (10,2,1). RebuildBody places compound
// children by the same product without the body, so both routes agree.
btTransform PhysicsWorld::Impl::WorldTransformOf(const ColliderRecord& collider) const {
  if (const BodyRecord* body = BodyOf(collider)) {
    return body->rigid->getWorldTransform() * ToBullet(collider.localPose) * collider.bullet.offset;
  }
  return ToBullet(collider.pose) * collider.bullet.offset;
}

// For a body this is the speed it entered the step with, recorded by Simulate before contacts
// could change it.
Vector3 PhysicsWorld::Impl::VelocityOf(const ColliderRecord& collider) const {
  if (collider.character) {
    return collider.character->velocity;
  }
  const BodyRecord* body = BodyOf(collider);
  return body != nullptr ? body->velocityBeforeStep : Vector3(0.0f);
}

// Copies what the pair filter needs into the struct that Bullet's user pointer refers to. Simulate
// calls it before the object enters the world.
void PhysicsWorld::Impl::RefreshParticipant(ColliderRecord& collider) {
  Participant& p = collider.participant;
  p.layer = collider.layer;
  p.trigger = collider.trigger;
  p.mover = MoverOf(collider);
  p.bodySlot = collider.body ? collider.body.index : kNoSlot;
  p.detects = !collider.character || collider.character->settings.detectCollisions;
}

// The collision object itself is kept, so that Simulate can fill it again instead of allocating a
// new one.
void PhysicsWorld::Impl::Unsimulate(ColliderRecord& collider) {
  if (collider.StandsInWorld()) {
    dynamics.removeCollisionObject(collider.object.get());
  }
}

void PhysicsWorld::Impl::Simulate(ColliderId id, ColliderRecord& collider) {
  // Solid parts are represented by their body's compound, and a second object for them would
  // collide twice. The last test makes repeated calls harmless.
  if (!collider.enabled || collider.IsSolidPart() || collider.StandsInWorld()) {
    return;
  }
  RefreshParticipant(collider);
  if (!collider.object) {
    collider.object = std::make_unique<btCollisionObject>();
  }
  btCollisionObject& object = *collider.object;
  object.setCollisionShape(collider.bullet.shape.get());
  object.setWorldTransform(WorldTransformOf(collider));
  // Anything that moves is kinematic to Bullet, even on a dynamic body, because its transform is
  // written from here and not by the solver.
  int flags = collider.participant.mover == MoverKind::None ? btCollisionObject::CF_STATIC_OBJECT
                                                            : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (collider.trigger) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  object.setCollisionFlags(flags);
  // Forced, because the plain setter leaves DISABLE_DEACTIVATION in place, and a reused object may
  // have been kinematic before.
  object.forceActivationState(flags & btCollisionObject::CF_KINEMATIC_OBJECT ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  ApplyMaterial(object, collider.material);
  // Bullet keeps this address, so the record must not move while the object is in the world;
  // records are allocated singly on the heap for that.
  object.setUserPointer(&collider.participant);
  object.setUserIndex(static_cast<int>(id.index));
  object.setUserIndex2(kColliderObject);
  // Comes last, since adding can query the pair filter at once, and that reads the user pointer
  // and participant set above.
  dynamics.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// Replaces the shape that Bullet may point to, so call it only while the collider is out of the
// world and out of any compound, as inside Reconfigure. The slot is stamped on the shape for
// ResolveShape.
void PhysicsWorld::Impl::RebuildShape(ColliderId id, ColliderRecord& collider) {
  collider.bullet = BuildBulletShape(collider.shape, collider.scale, static_cast<int>(id.index));
}

// Brings mass, inertia, axis locks, gravity and activation into line with the record. It does not
// touch the shape or ask the broadphase again, so a change of layer or kind needs RebuildBody. It
// also wakes a sleeping dynamic body.
void PhysicsWorld::Impl::UpdateBodyMass(BodyRecord& body) {
  btRigidBody& rigid = *body.rigid;
  int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.desc.kinematic) {
    rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Must precede setMassProps: the captured flags may still hold the static bit Bullet sets for
    // zero mass, and setMassProps clears it when given a real mass. Written afterwards, they would
    // bring it back.
    rigid.setCollisionFlags(flags);
    const float mass = std::max(kMinimumMass, body.desc.mass);
    btVector3 inertia(0, 0, 0);
    // With no solid parts the inertia stays zero, which Bullet stores as a zero inverse, so torque
    // cannot turn such a body.
    if (body.compound.getNumChildShapes() > 0) {
      rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    rigid.setMassProps(mass, inertia);
    // Forced for the same reason as in Simulate: a body that was kinematic would otherwise never
    // be allowed to sleep.
    rigid.forceActivationState(ACTIVE_TAG);
  }
  rigid.updateInertiaTensor();
  rigid.setLinearFactor(FreeAxes(body.constraints, kFreezePositionX));
  rigid.setAngularFactor(FreeAxes(body.constraints, kFreezeRotationX));
  if (body.desc.useGravity && !body.desc.kinematic) {
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Comes after setMassProps, because Bullet turns this acceleration into a force using the
    // current mass.
    rigid.setGravity(dynamics.getGravity());
  } else {
    // Without the flag, adding the body or changing the world's gravity would hand it gravity
    // again.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0, 0, 0));
  }
  body.participant.mover = body.desc.kinematic ? MoverKind::Kinematic : MoverKind::Dynamic;
  body.participant.layer = body.desc.layer;
}

// Takes the body out of the world and empties its compound, so that shapes may be replaced or
// freed. The body stays out until RebuildBody adds it again.
void PhysicsWorld::Impl::ReleaseCompound(BodyRecord& body) {
  btRigidBody& rigid = *body.rigid;
  if (rigid.isInWorld()) {
    dynamics.removeRigidBody(&rigid);
  }
  // The rigid body may point straight at a collider's shape rather than at the compound, and that
  // shape may be about to go.
  rigid.setCollisionShape(&body.empty);
  while (body.compound.getNumChildShapes() > 0) {
    // Taking the last child each time means Bullet has no other child to swap into the gap.
    body.compound.removeChildShapeByIndex(body.compound.getNumChildShapes() - 1);
  }
  for (ColliderId colliderId : body.colliders) {
    Find(colliderId)->childIndex = -1;
  }
}

// Reassembles the body from its collider list and enters it into the world again. List order
// matters: it sets the child indices and which solid lends its material. Disabled solids stay in
// the list but get no child.
void PhysicsWorld::Impl::RebuildBody(BodyId id, BodyRecord& body) {
  ReleaseCompound(body);
  btRigidBody& rigid = *body.rigid;
  const ColliderRecord* firstSolid = nullptr;
  for (ColliderId colliderId : body.colliders) {
    ColliderRecord* c = Find(colliderId);
    if (c->IsSolidPart() && c->enabled) {
      // Read before the child is added, when the count equals the index the new child will get.
      c->childIndex = body.compound.getNumChildShapes();
      body.compound.addChildShape(ToBullet(c->localPose) * c->bullet.offset, c->bullet.shape.get());
      firstSolid = firstSolid != nullptr ? firstSolid : c;
    }
  }
  rigid.setCollisionShape(BodyShape(body));
  // One rigid body has one material: that of its first solid collider.
  ApplyMaterial(rigid, firstSolid != nullptr ? firstSolid->material : PhysicMaterial{});
  body.participant.bodySlot = id.index;
  // Needed before adding too: Bullet sorts bodies into moving and static as they enter, and the
  // pair filter may read the participant filled here.
  UpdateBodyMass(body);
  dynamics.addRigidBody(&rigid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  UpdateBodyMass(body);  // adding resets gravity and activation
  for (ColliderId colliderId : body.colliders) {
    ColliderRecord* c = Find(colliderId);
    if (c->StandsInWorld()) {
      Unsimulate(*c);  // its body's kind may have changed the pairs it takes part in
      Simulate(colliderId, *c);
    }
  }
}

// Bullet moves the rigid body but not the separate objects attached to it, such as triggers, so
// their transforms and bounding boxes are brought along by hand.
void PhysicsWorld::Impl::PlaceFollowers(const BodyRecord& body) {
  for (ColliderId colliderId : body.colliders) {
    const ColliderRecord* c = Find(colliderId);
    if (c->StandsInWorld()) {
      c->object->setWorldTransform(WorldTransformOf(*c));
      dynamics.updateSingleAabb(c->object.get());
    }
  }
}

bool PhysicsWorld::Impl::PassesFilter(const ColliderRecord& collider, const QueryFilter& filter) const {
  return collider.IsSimulated() && PassesFilter(collider.layer, collider.trigger, filter);
}

bool PhysicsWorld::Impl::PassesFilter(const Participant& participant, const QueryFilter& filter) const {
  return PassesFilter(participant.layer, participant.trigger, filter);
}

bool PhysicsWorld::Impl::PassesFilter(int layer, bool trigger, const QueryFilter& filter) const {
  if (!IsLayerInMask(layer, filter.layerMask)) {
    return false;
  }
  // The trigger setting concerns only triggers; a solid collider passes on its layer alone.
  if (!trigger) {
    return true;
  }
  switch (filter.triggers) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    // Leaves the choice to the world-wide setting returned below.
    case QueryTriggerInteraction::UseGlobal:
      break;
  }
  return world.queriesHitTriggers_;
}

// --- PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete Impl type.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return FromBullet(impl_->dynamics.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  impl_->dynamics.setGravity(ToBullet(gravity));
  // Bullet passes new gravity only to bodies that are awake, so each one is updated and woken; a
  // sleeper would otherwise hang in place under the new gravity.
  impl_->bodies.ForEach([&](BodyRecord& body) {
    impl_->UpdateBodyMass(body);
    body.rigid->activate(true);
  });
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Collides is the opposite of ignored, so unequal values mean the matrix already says what is
  // asked. If the layers collide and ignore is false, nothing is done.
  if (matrix_.Collides(a, b) != ignore) {
    return;
  }
  matrix_.SetIgnored(a, b, ignore);
  // Pairs were admitted by the old matrix: have the broadphase ask again.
  btCollisionObjectArray& objects = impl_->dynamics.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    impl_->dynamics.refreshBroadphaseProxy(objects[i]);
  }
}

// Simulate and ReportContacts can also be called apart, in this order, when work has to happen
// between solving and the callbacks.
void PhysicsWorld::Step(float dt) {
  Simulate(dt);
  ReportContacts();
}

void PhysicsWorld::ReportContacts() { impl_->DispatchContacts(); }

void PhysicsWorld::Simulate(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative times. Step
  // still goes on to report contacts.
  if (!(dt > 0.0f)) {
    return;
  }
  impl_->bodies.ForEach([&](BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.desc.kinematic) {
      btTransform target;
      body.motion.getWorldTransform(target);
      // Bullet's interpolation transform still holds where the body stood at the last step, so the
      // difference is the distance to cover now. From x = 1 to a target of x = 1.5 with dt = 0.02,
      // the speed is 25.
      body.velocityBeforeStep =
          FromBullet((target.getOrigin() - rigid.getInterpolationWorldTransform().getOrigin()) / dt);
      return;
    }
    // Dividing keeps drag stable for large steps: speed 7 with drag 5 and dt 0.5 becomes 7 / 3.5 =
    // 2, where multiplying by 1 - 2.5 would reverse the motion.
    rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + body.desc.drag * dt));
    rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + body.desc.angularDrag * dt));
    body.velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
  });
  {
    const AveragedMaterials materials;
    // Zero substeps makes Bullet take one step of exactly dt instead of saving up time for fixed
    // ones.
    impl_->dynamics.stepSimulation(dt, 0, dt);
  }
  impl_->bodies.ForEach([&](BodyRecord& body) {
    // The solver does not move kinematic bodies; their followers were placed when SetBodyPose ran.
    if (!body.desc.kinematic) {
      impl_->PlaceFollowers(body);
    }
  });
  // Runs after the followers have moved, so that pairs are gathered with the bodies' new poses.
  // Callbacks wait for ReportContacts.
  impl_->CollectTouchingPairs();
}

// --- colliders

// Every structural change of a collider goes through here: out of Bullet, changed, back in,
// and the exits of its pairs raised last so that callbacks see a consistent world.
void Reconfigure(PhysicsWorld::Impl& impl, ColliderId id, const std::function<void(ColliderRecord&)>& change) {
  ColliderRecord* c = impl.Find(id);
  if (c == nullptr) {
    return;
  }
  // Taken before the change, which may alter the body or the solidity. Releasing the compound
  // early also resets this collider's child index while the body still lists it. A collider that
  // is no solid part leaves its body's compound alone.
  const BodyId oldBody = c->IsSolidPart() ? c->body : BodyId{};
  BodyRecord* body = impl.Find(oldBody);
  if (body != nullptr) {
    impl.ReleaseCompound(*body);  // before the change can drop a shape the compound holds
  }
  impl.Unsimulate(*c);
  change(*c);
  if (body != nullptr) {
    impl.RebuildBody(oldBody, *body);
  }
  // Covers a collider that has just become part of a compound, either by moving to another body or
  // by ceasing to be a trigger while attached, when oldBody is empty.
  if (c->IsSolidPart() && c->body != oldBody) {
    impl.RebuildBody(c->body, *impl.Find(c->body));
  }
  // Does nothing for a disabled collider or a solid part; the rebuilds above have dealt with
  // those.
  impl.Simulate(id, *c);
  if (!c->IsSimulated()) {
    impl.EndContactsOf(id);
  }
}

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc) { return impl_->AddRecord(desc, nullptr); }

ColliderId PhysicsWorld::Impl::AddRecord(const ColliderDesc& desc, std::unique_ptr<CharacterRecord> character) {
  auto record = std::make_unique<ColliderRecord>();
  ColliderRecord& c = *record;
  c.shape = desc.shape;
  c.pose = desc.pose;
  c.scale = desc.scale;
  c.layer = desc.layer;
  // A character is never a trigger. This must be read before the move below, which would leave the
  // pointer null.
  c.trigger = desc.trigger && !character;
  c.material = desc.material;
  c.owner = desc.owner;
  c.character = std::move(character);
  // The slot must exist before the shape is built, because the shape carries its number.
  const ColliderId id = colliders.Add(std::move(record));
  RebuildShape(id, c);
  Simulate(id, c);
  return id;
}

// Detaching first takes the collider off its body's list, and disabling then ends its contacts
// while the record can still be found. Only after that is the record given up.
void PhysicsWorld::RemoveCollider(ColliderId id) {
  AttachCollider(id, BodyId{}, Pose{});
  SetColliderEnabled(id, false);
  impl_->colliders.Remove(id);
}

bool PhysicsWorld::Contains(ColliderId id) const { return impl_->Find(id) != nullptr; }

void* PhysicsWorld::Owner(ColliderId id) const {
  const ColliderRecord* c = impl_->Find(id);
  return c != nullptr ? c->owner : nullptr;
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
  const ColliderRecord* c = impl_->Find(id);
  // Skipping an unchanged value saves taking the collider, and perhaps its whole body, out of the
  // world and back.
  if (c != nullptr && c->enabled != enabled) {
    Reconfigure(*impl_, id, [&](ColliderRecord& r) { r.enabled = enabled; });
  }
}

void PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape) {
  Reconfigure(*impl_, id, [&](ColliderRecord& r) {
    r.shape = shape;
    impl_->RebuildShape(id, r);
  });
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool trigger) {
  const ColliderRecord* c = impl_->Find(id);
  // Characters stay solid, as in AddRecord.
  if (c != nullptr && c->trigger != trigger && !c->character) {
    Reconfigure(*impl_, id, [&](ColliderRecord& r) { r.trigger = trigger; });
  }
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
  const ColliderRecord* c = impl_->Find(id);
  return c != nullptr && c->trigger;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
  const ColliderRecord* c = impl_->Find(id);
  if (c != nullptr && c->layer != layer) {
    Reconfigure(*impl_, id, [&](ColliderRecord& r) { r.layer = layer; });
  }
}

// Goes through the full change because a body takes its material from its first solid part, and
// the rebuild picks that up.
void PhysicsWorld::SetColliderMaterial(ColliderId id, const PhysicMaterial& material) {
  Reconfigure(*impl_, id, [&](ColliderRecord& r) { r.material = material; });
}

// For an attached collider the pose is stored but not used while the body exists, since its place
// follows from the local pose; a new scale still takes effect.
void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose, Vector3 scale) {
  ColliderRecord* c = impl_->Find(id);
  if (c == nullptr) {
    return;
  }
  // Characters stay upright: their rotation is dropped, and the test below ignores their scale.
  c->pose = c->character ? Pose{pose.position, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)} : pose;
  // A new scale needs a new shape. Reconfigure then places the object by the pose stored above, so
  // the early return loses nothing.
  if (c->scale != scale && !c->character) {
    Reconfigure(*impl_, id, [&](ColliderRecord& r) {
      r.scale = scale;
      impl_->RebuildShape(id, r);
    });
    return;
  }
  if (c->StandsInWorld() && !c->body) {
    c->object->setWorldTransform(impl_->WorldTransformOf(*c));
    impl_->dynamics.updateSingleAabb(c->object.get());
  }
}

// An empty body detaches. A stale body handle changes nothing, and so leaves the old attachment in
// place. Attaching again to the same body updates the local pose and moves the collider to the end
// of the list, which can change whose material the body uses.
void PhysicsWorld::AttachCollider(ColliderId id, BodyId body, const Pose& localPose) {
  ColliderRecord* c = impl_->Find(id);
  if (c == nullptr || c->character || (body && impl_->Find(body) == nullptr)) {
    return;
  }
  Reconfigure(*impl_, id, [&](ColliderRecord& r) {
    if (BodyRecord* old = impl_->Find(r.body)) {
      std::erase(old->colliders, id);
    }
    r.body = body;
    r.localPose = localPose;
    if (BodyRecord* now = impl_->Find(body)) {
      now->colliders.push_back(id);
    }
  });
}

BodyId PhysicsWorld::AttachedBody(ColliderId id) const {
  const ColliderRecord* c = impl_->Find(id);
  return c != nullptr ? c->body : BodyId{};
}

// Worked out from the record rather than from a Bullet object, so it also serves disabled
// colliders and parts of a compound.
Bounds PhysicsWorld::ColliderBounds(ColliderId id) const {
  const ColliderRecord* c = impl_->Find(id);
  if (c == nullptr) {
    return {};
  }
  btVector3 min;
  btVector3 max;
  c->bullet.shape->getAabb(impl_->WorldTransformOf(*c), min, max);
  return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

Vector3 PhysicsWorld::ClosestPoint(ColliderId id, Vector3 point) const {
  const ColliderRecord* c = impl_->Find(id);
  if (c == nullptr) {
    return point;
  }
  return FromBullet(ShapeClosestPoint(*c->bullet.shape, impl_->WorldTransformOf(*c), ToBullet(point)));
}

// --- rigid bodies

namespace {

// The fallback fixes the result type and is returned for a stale handle, so a caller cannot tell
// it from a real value that happens to be equal.
template <typename T, typename Read>
T ReadBody(const PhysicsWorld::Impl& impl, BodyId id, T fallback, Read&& read) {
  const BodyRecord* body = impl.Find(id);
  return body != nullptr ? static_cast<T>(read(*body)) : fallback;
}

}  // namespace

BodyId PhysicsWorld::AddBody(const BodyDesc& desc) {
  auto record = std::make_unique<BodyRecord>();
  BodyRecord& body = *record;
  body.desc = desc;
  body.desc.maxDepenetrationVelocity = std::max(0.0f, desc.maxDepenetrationVelocity);
  // Must be set before the rigid body is built, since Bullet takes the starting transform from the
  // motion state.
  body.motion.setWorldTransform(ToBullet(desc.pose));
  btRigidBody::btRigidBodyConstructionInfo info(std::max(kMinimumMass, desc.mass), &body.motion, &body.empty);
  body.rigid = std::make_unique<btRigidBody>(info);
  body.rigid->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
  body.rigid->setUserPointer(&body.participant);
  body.rigid->setUserIndex2(kBodyObject);
  // The record keeps its address when ownership moves into the table, so body stays valid below.
  // RebuildBody needs the slot, and it adds the body to the world.
  const BodyId id = impl_->bodies.Add(std::move(record));
  body.rigid->setUserIndex(static_cast<int>(id.index));
  impl_->RebuildBody(id, body);
  return id;
}

void PhysicsWorld::RemoveBody(BodyId id) {
  BodyRecord* body = impl_->Find(id);
  if (body == nullptr) {
    return;
  }
  const Pose pose = BodyPose(id);
  // Loops over a copy, because each pass erases from the body's own list.
  for (ColliderId colliderId : std::vector<ColliderId>(body->colliders)) {
    // Left behind where the body last was.
    const ColliderRecord* c = impl_->Find(colliderId);
    const Pose local = c->localPose;
    Reconfigure(*impl_, colliderId, [&](ColliderRecord& r) {
      std::erase(body->colliders, colliderId);
      r.body = {};
      // Turns the local pose into a world pose. For a body at (5,0,0) turned 90 degrees about Y, a
      // collider at local (0,0,1) ends up at (6,0,0).
      r.pose = {pose.position + pose.rotation * local.position, pose.rotation * local.rotation};
    });
  }
  // Its joints hold on to it: they go first.
  for (JointId joint : std::vector<JointId>(body->joints)) {
    RemoveJoint(joint);
  }
  // Detaching a solid part rebuilds the body and puts it back in the world, so it can leave only
  // after the loops.
  impl_->dynamics.removeRigidBody(body->rigid.get());
  impl_->bodies.Remove(id);
}

void* PhysicsWorld::Owner(BodyId id) const {
  return ReadBody(*impl_, id, static_cast<void*>(nullptr), [](const BodyRecord& b) { return b.desc.owner; });
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
  return ReadBody(*impl_, id, Pose{}, [](const BodyRecord& b) { return FromBullet(b.rigid->getWorldTransform()); });
}

void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
  BodyRecord* b = impl_->Find(id);
  if (b == nullptr) {
    return;
  }
  const btTransform t = ToBullet(pose);
  // The motion state is written too, as Bullet reads a kinematic body's pose from there during the
  // step.
  b->motion.setWorldTransform(t);
  b->rigid->setWorldTransform(t);
  // A dynamic body is teleported, so its interpolation pose jumps along. For a kinematic one it
  // stays behind on purpose: the gap is what gives the move its speed in the next step.
  if (!b->desc.kinematic) {
    b->rigid->setInterpolationWorldTransform(t);
    b->rigid->activate(true);
  }
  impl_->dynamics.updateSingleAabb(b->rigid.get());
  impl_->PlaceFollowers(*b);
}

namespace {

// For changes that affect which pairs are allowed, such as layer or kind. Re-entering the world
// makes the broadphase ask again, which UpdateBodyMass alone would not.
template <typename Change>
void ChangeBody(PhysicsWorld::Impl& impl, BodyId id, Change&& change) {
  if (BodyRecord* body = impl.Find(id)) {
    change(*body);
    impl.RebuildBody(id, *body);
  }
}

}  // namespace

void PhysicsWorld::SetBodyLayer(BodyId id, int layer) {
  ChangeBody(*impl_, id, [&](BodyRecord& b) { b.desc.layer = layer; });
}

float PhysicsWorld::Mass(BodyId id) const {
  return ReadBody(*impl_, id, 0.0f, [](const BodyRecord& b) { return b.desc.mass; });
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
  if (BodyRecord* b = impl_->Find(id)) {
    // Stored as given and raised to the minimum only on its way to Bullet, so Mass returns the
    // caller's own number.
    b->desc.mass = mass;
    impl_->UpdateBodyMass(*b);
  }
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
  return ReadBody(*impl_, id, false, [](const BodyRecord& b) { return b.desc.kinematic; });
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
  const BodyRecord* b = impl_->Find(id);
  if (b != nullptr && b->desc.kinematic != kinematic) {
    ChangeBody(*impl_, id, [&](BodyRecord& r) {
      r.desc.kinematic = kinematic;
      if (kinematic) {
        // Lines up the last and the target pose, so the first kinematic step sees no movement and
        // no false speed.
        r.rigid->setInterpolationWorldTransform(r.rigid->getWorldTransform());
        r.motion.setWorldTransform(r.rigid->getWorldTransform());
      }
    });
  }
}

bool PhysicsWorld::UsesGravity(BodyId id) const {
  return ReadBody(*impl_, id, false, [](const BodyRecord& b) { return b.desc.useGravity; });
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
  if (BodyRecord* b = impl_->Find(id)) {
    b->desc.useGravity = use;
    impl_->UpdateBodyMass(*b);
  }
}

float PhysicsWorld::Drag(BodyId id) const {
  return ReadBody(*impl_, id, 0.0f, [](const BodyRecord& b) { return b.desc.drag; });
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
  if (BodyRecord* b = impl_->Find(id)) {
    // Simulate reads drag afresh each step, so Bullet need not be told. Negative values are cut to
    // zero, as they would speed the body up.
    b->desc.drag = std::max(0.0f, drag);
  }
}

float PhysicsWorld::AngularDrag(BodyId id) const {
  return ReadBody(*impl_, id, 0.0f, [](const BodyRecord& b) { return b.desc.angularDrag; });
}

void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
  if (BodyRecord* b = impl_->Find(id)) {
    b->desc.angularDrag = std::max(0.0f, drag);
  }
}

float PhysicsWorld::MaxDepenetrationVelocity(BodyId id) const {
  return ReadBody(*impl_, id, 0.0f, [](const BodyRecord& b) { return b.desc.maxDepenetrationVelocity; });
}

void PhysicsWorld::SetMaxDepenetrationVelocity(BodyId id, float speed) {
  if (BodyRecord* b = impl_->Find(id)) {
    b->desc.maxDepenetrationVelocity = std::max(0.0f, speed);
  }
}

std::uint32_t PhysicsWorld::Constraints(BodyId id) const {
  return ReadBody(*impl_, id, std::uint32_t{kConstraintsNone}, [](const BodyRecord& b) { return b.constraints; });
}

void PhysicsWorld::SetConstraints(BodyId id, std::uint32_t constraints) {
  if (BodyRecord* b = impl_->Find(id)) {
    b->constraints = constraints;
    // Goes first, because the lines below multiply by the axis factors it sets.
    impl_->UpdateBodyMass(*b);
    // A frozen axis also stops what already moves along it.
    b->rigid->setLinearVelocity(b->rigid->getLinearVelocity() * b->rigid->getLinearFactor());
    b->rigid->setAngularVelocity(b->rigid->getAngularVelocity() * b->rigid->getAngularFactor());
  }
}

Vector3 PhysicsWorld::Velocity(BodyId id) const {
  return ReadBody(*impl_, id, Vector3(0.0f),
                  [](const BodyRecord& b) { return FromBullet(b.rigid->getLinearVelocity()); });
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 velocity) {
  if (BodyRecord* b = impl_->Find(id); b != nullptr && !b->desc.kinematic) {
    // Frozen axes are masked here as well: (3,4,5) with Y frozen is set as (3,0,5).
    b->rigid->setLinearVelocity(ToBullet(velocity) * b->rigid->getLinearFactor());
    b->rigid->activate(true);
  }
}

Vector3 PhysicsWorld::AngularVelocity(BodyId id) const {
  return ReadBody(*impl_, id, Vector3(0.0f),
                  [](const BodyRecord& b) { return FromBullet(b.rigid->getAngularVelocity()); });
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 velocity) {
  if (BodyRecord* b = impl_->Find(id); b != nullptr && !b->desc.kinematic) {
    b->rigid->setAngularVelocity(ToBullet(velocity) * b->rigid->getAngularFactor());
    b->rigid->activate(true);
  }
}

Vector3 PhysicsWorld::InertiaTensor(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  if (b == nullptr || b->desc.kinematic) {
    return Vector3(0.0f);
  }
  // Bullet keeps the inverse, along the body's local axes. A zero inverse means the axis cannot be
  // turned, and it is reported as zero rather than divided by.
  const btVector3 inverse = b->rigid->getInvInertiaDiagLocal();
  auto invert = [](btScalar v) { return v != 0.0f ? 1.0f / v : 0.0f; };
  return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

Vector3 PhysicsWorld::WorldCenterOfMass(BodyId id) const {
  return ReadBody(*impl_, id, Vector3(0.0f),
                  [](const BodyRecord& b) { return FromBullet(b.rigid->getCenterOfMassPosition()); });
}

void PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
  BodyRecord* b = impl_->Find(id);
  if (b == nullptr || b->desc.kinematic) {
    return;
  }
  btRigidBody& rigid = *b->rigid;
  const btVector3 f = ToBullet(force);
  const btScalar mass = rigid.getMass();
  // Forces gather until the next step, while impulses change the velocity at once. The mass-free
  // modes multiply by mass to cancel Bullet's division: a VelocityChange of 3 on mass 4 is an
  // impulse of 12, which adds 3.
  switch (mode) {
    case ForceMode::Force:
      rigid.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      rigid.applyCentralForce(f * mass);
      break;
    case ForceMode::Impulse:
      rigid.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      rigid.applyCentralImpulse(f * mass);
      break;
  }
  rigid.activate(true);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vector3 force, Vector3 position, ForceMode mode) {
  BodyRecord* b = impl_->Find(id);
  if (b == nullptr || b->desc.kinematic) {
    return;
  }
  btRigidBody& rigid = *b->rigid;
  // Bullet wants the arm in world axes from the centre of mass; a force off that centre also turns
  // the body.
  const btVector3 arm = ToBullet(position) - rigid.getCenterOfMassPosition();
  const btScalar scale =
      (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? rigid.getMass() : btScalar(1);
  const btVector3 f = ToBullet(force) * scale;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    rigid.applyForce(f, arm);
  } else {
    rigid.applyImpulse(f, arm);
  }
  rigid.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
  BodyRecord* b = impl_->Find(id);
  if (b == nullptr || b->desc.kinematic) {
    return;
  }
  btRigidBody& rigid = *b->rigid;
  btVector3 t = ToBullet(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Mass-free modes scale by the inertia, so every body turns alike.
    const btVector3 inertia = ToBullet(InertiaTensor(id));
    const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
    // The inertia is known along local axes, so the torque is turned into them, scaled, and turned
    // back. A body with zero inertia gets no torque in these modes.
    t = basis * (inertia * (basis.transpose() * t));
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    rigid.applyTorque(t);
  } else {
    rigid.applyTorqueImpulse(t);
  }
  rigid.activate(true);
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, Vector3 position, float radius, float upwardsModifier,
                                     ForceMode mode) {
  const BodyRecord* b = impl_->Find(id);
  if (b == nullptr) {
    return;
  }
  const Vector3 center = WorldCenterOfMass(id);
  const float distance = glm::length(center - position);
  // A radius of zero or less means no limit and, below, no falloff.
  if (radius > 0.0f && distance > radius) {
    return;
  }
  // Lowering the centre of the blast tilts the push upwards, but falloff keeps the true distance.
  // With centre (3,0,0), blast at the origin, radius 6, force 100 and modifier 4, away is (3,4,0)
  // of length 5 and falloff is 0.5, so the push is (30,40,0).
  const Vector3 away = center - (position - Vector3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(away);
  // With both points together there is no direction to push in, and dividing would fail.
  if (length <= 1e-5f) {
    return;
  }
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  AddForce(id, away / length * (force * falloff), mode);
}

void PhysicsWorld::Sleep(BodyId id) {
  if (BodyRecord* b = impl_->Find(id); b != nullptr && !b->desc.kinematic) {
    // Motion is cleared so that the body does not carry on with its old speed when it wakes.
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
    b->rigid->setActivationState(ISLAND_SLEEPING);
  }
}

void PhysicsWorld::WakeUp(BodyId id) {
  if (BodyRecord* b = impl_->Find(id); b != nullptr && !b->desc.kinematic) {
    b->rigid->activate(true);
  }
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  // A body that is only about to sleep still counts as awake. Kinematic bodies never report
  // sleeping, as their deactivation is disabled.
  return ReadBody(*impl_, id, false,
                  [](const BodyRecord& b) { return b.rigid->getActivationState() == ISLAND_SLEEPING; });
}

}  // namespace engine
