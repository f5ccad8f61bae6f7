/*
 * Moves character capsules through the world by sweeping them, without the dynamics solver.
 * MoveCharacter first pushes the capsule out of solids it overlaps, then runs an up, a side and a
 * down pass, each a loop of sweeps that stops short of surfaces and slides along them. The passes
 * add to one set of flags and to the record's hit list. A stepped move that ends on ground too
 * steep to stand on is thrown away and repeated without the step. The resulting flags are stored,
 * because the next move reads them to learn whether it starts from the ground.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

// Both loops are bounded, so a capsule wedged in a corner gives up the rest of its motion instead
// of looping forever.
constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetrations = 4;
constexpr float kMinMove = 1e-6f;
constexpr float kPenetrationTolerance = 1e-4f;
// A surface the capsule merely grazes or moves away from does not stop it.
constexpr float kFacingTolerance = 1e-3f;
constexpr float kEdgeProbeInset = 0.01f;
constexpr float kEdgeProbeHeight = 0.05f;

// A mover whose collision switch is off is passed through as bodies and triggers pass it.
bool Blocks(const PhysicsWorld::Impl& impl, ColliderId self, int layer, const ColliderRecord& c, ColliderId id) {
  return id != self && !c.trigger && c.participant.detects && c.IsSimulated() &&
         !impl.world.GetIgnoreLayerCollision(layer, c.layer);
}

// Finds the nearest blocking surface along a sweep. The two ends must differ, since the direction
// between them is normalized; Slide ensures this by skipping tiny moves.
class SolidSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SolidSweep(const PhysicsWorld::Impl& impl, ColliderId self, int layer, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to),
        impl_(impl),
        self_(self),
        layer_(layer),
        direction_((to - from).normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Only objects without a user pointer are dropped here. Whether a collider blocks is decided
    // per hit, because one object can carry several colliders.
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer() != nullptr;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    ColliderId id;
    // For a compound shape Bullet reports the child's index in the triangle field; -1 is passed
    // when the hit has no shape info.
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* c = impl_.Resolve(r.m_hitCollisionObject, child, &id);
    if (c == nullptr || !Blocks(impl_, self_, layer_, *c, id)) {
      // Returning the current fraction leaves the sweep's reach unchanged, so an ignored collider
      // cannot hide a solid behind it.
      return m_closestHitFraction;
    }
    btVector3 normal = r.m_hitNormalLocal;
    if (!normalInWorldSpace) {
      normal = impl_.WorldTransformOf(*c).getBasis() * normal;
    }
    normal.safeNormalize();
    // Moving along (1, 0, 0) over a floor with normal (0, 1, 0) gives 0, so the floor does not
    // stop the slide; a wall met head on gives -1 and does.
    if (normal.dot(direction_) > -kFacingTolerance) {
      return m_closestHitFraction;
    }
    hitId = id;
    m_closestHitFraction = r.m_hitFraction;
    m_hitNormalWorld = normal;
    m_hitPointWorld = r.m_hitPointLocal;
    m_hitCollisionObject = r.m_hitCollisionObject;
    return r.m_hitFraction;
  }

  ColliderId hitId;

 private:
  const PhysicsWorld::Impl& impl_;
  ColliderId self_;
  int layer_;
  btVector3 direction_;
};

// The deepest penetration of the capsule into a solid, as the push that ends it.
class DeepestPenetration : public btCollisionWorld::ContactResultCallback {
 public:
  DeepestPenetration(const PhysicsWorld::Impl& impl, ColliderId self, int layer, const btCollisionObject& query)
      : impl_(impl), self_(self), layer_(layer), query_(query) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer() != nullptr;
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet may put the query object on either side of the pair, so the solid is whichever side
    // is not the query.
    const bool queryIsA = a->getCollisionObject() == &query_;
    ColliderId id;
    const ColliderRecord* c = impl_.ResolveShape((queryIsA ? b : a)->getCollisionShape(), &id);
    // Distances are negative while overlapping, so deeper means smaller: -0.05 replaces -0.02. The
    // starting value makes overlaps within the tolerance count as none.
    if (c == nullptr || !Blocks(impl_, self_, layer_, *c, id) || point.getDistance() >= depth) {
      return 0;
    }
    depth = point.getDistance();
    // Bullet's normal points from B towards A, so it is flipped when the query is B. A depth of
    // -0.05 on a floor with normal (0, 1, 0) gives the push (0, 0.05, 0).
    push = (queryIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * -depth;
    return 0;
  }

  btScalar depth = -kPenetrationTolerance;
  btVector3 push{0, 0, 0};

 private:
  const PhysicsWorld::Impl& impl_;
  ColliderId self_;
  int layer_;
  const btCollisionObject& query_;
};

// Tells Slide how to treat a hit: Up stops at it, Side may climb or slide along it, and Down may
// come to rest on it.
enum class Pass { Up, Side, Down };

// One character move: lift by the step offset, slide sideways, then settle back down.
class CharacterMotion {
 public:
  // The record must belong to a character and hold a convex shape. The slope limit becomes the
  // smallest upward part of a normal that counts as walkable: 60 degrees gives 0.5.
  CharacterMotion(PhysicsWorld::Impl& impl, ColliderId self, ColliderRecord& record)
      : impl_(impl),
        self_(self),
        record_(record),
        settings_(record.character->settings),
        shape_(static_cast<const btConvexShape&>(*record.bullet.shape)),
        walkableCos_(std::cos(glm::radians(std::clamp(settings_.slopeLimit, 0.0f, 180.0f)))) {}

  // Ends the deepest overlap first and tests again, because one push can resolve other overlaps or
  // cause new ones.
  btVector3 Depenetrate(btVector3 center) const {
    btCollisionObject query;
    query.setCollisionShape(const_cast<btConvexShape*>(&shape_));
    for (int i = 0; i < kMaxDepenetrations; ++i) {
      query.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
      DeepestPenetration deepest(impl_, self_, record_.layer, query);
      impl_.dynamics.contactTest(&query, deepest);
      if (deepest.push.isZero()) {
        break;
      }
      center += deepest.push;
    }
    return center;
  }

  // Answers the new capsule centre; `steepLanding` tells that the settle ended on a slope too
  // steep to stand on.
  btVector3 Move(btVector3 center, const btVector3& motion, bool useStep, std::uint32_t& flags, bool& steepLanding) {
    // A capsule shorter than its two caps is a sphere, so the radius sets its lowest point. With
    // the centre at 1, height 2, radius 0.5 and step offset 0.3, the feet are at 0 and stepTop_ is
    // 0.3.
    const btScalar bottom = center.y() - std::max(settings_.height * 0.5f, settings_.radius);
    stepTop_ = bottom + settings_.stepOffset;
    const btScalar vertical = motion.y();
    const btVector3 horizontal(motion.x(), 0, motion.z());
    // Without sideways motion there is nothing to climb, so standing or falling straight down adds
    // no lift.
    const btScalar step = useStep && horizontal.length() > kMinMove ? settings_.stepOffset : 0.0f;
    const btScalar rise = std::max<btScalar>(vertical, 0) + step;
    btVector3 position = Slide(center, btVector3(0, rise, 0), Pass::Up, vertical > 0, flags, steepLanding);
    // Only the step's share of the rise is taken back later. With 0.1 asked upwards, a step of 0.3
    // and a ceiling that stops the rise at 0.25, the share is 0.15.
    const btScalar lifted = btClamped(position.y() - center.y() - std::max<btScalar>(vertical, 0), btScalar(0), step);
    position = Slide(position, horizontal, Pass::Side, false, flags, steepLanding);
    // The lift is undone together with any downward motion: a lift of 0.3 and a fall of 0.1 sweep
    // 0.4 down.
    const btScalar drop = lifted + std::max<btScalar>(-vertical, 0);
    return Slide(position, btVector3(0, -drop, 0), Pass::Down, false, flags, steepLanding);
  }

 private:
  // Settling onto the edge of a step gives a steep contact normal although the face beyond the
  // edge is level: look at that face.
  bool StandsOnTopOfEdge(const btVector3& center, const btVector3& contact) const {
    btVector3 outward(contact.x() - center.x(), 0, contact.z() - center.z());
    // A contact straight below the centre has no outward side to look at.
    if (outward.length() <= kMinMove) {
      return false;
    }
    // The ray starts just beyond the edge and above the contact, and reaches as far below the
    // contact as it starts above it.
    const btVector3 probe = contact + outward.normalized() * kEdgeProbeInset + btVector3(0, kEdgeProbeHeight, 0);
    RaycastHit face;
    const QueryFilter solids{kAllLayers, QueryTriggerInteraction::Ignore};
    return impl_.world.Raycast(FromBullet(probe), {0, -1, 0}, 2.0f * kEdgeProbeHeight, solids, &face) &&
           face.normal.y >= walkableCos_;
  }

  btVector3 Slide(btVector3 position, btVector3 remaining, Pass pass, bool flagAbove, std::uint32_t& flags,
                  bool& steepLanding) {
    for (int i = 0; i < kMaxSlides; ++i) {
      const btScalar length = remaining.length();
      if (length <= kMinMove) {
        break;
      }
      const btVector3 direction = remaining / length;
      // Sweeping a skin width further finds surfaces that the move would end too close to.
      const btVector3 target = position + direction * (length + settings_.skinWidth);
      SolidSweep sweep(impl_, self_, record_.layer, position, target);
      impl_.dynamics.convexSweepTest(&shape_, btTransform(btQuaternion::getIdentity(), position),
                                     btTransform(btQuaternion::getIdentity(), target), sweep);
      if (!sweep.hasHit()) {
        position += remaining;
        break;
      }
      const btScalar distance = sweep.m_closestHitFraction * (length + settings_.skinWidth);
      // Stops a skin width before the surface, and never moves backwards when already closer. For
      // length 1, skin 0.1 and a hit at fraction 0.5, the distance is 0.55 and the capsule travels
      // 0.45.
      const btScalar travel = std::clamp<btScalar>(distance - settings_.skinWidth, 0, length);
      position += direction * travel;
      remaining -= direction * travel;
      const btVector3 normal = sweep.m_hitNormalWorld;
      record_.character->hits.push_back(
          {sweep.hitId, FromBullet(sweep.m_hitPointWorld), FromBullet(normal), FromBullet(direction), length});
      const bool walkable = normal.y() >= walkableCos_;
      btVector3 slideNormal = normal;
      // The first hit ends the rise. It is flagged only when the motion itself goes up, so a
      // ceiling met by the step lift alone is not reported as a collision above.
      if (pass == Pass::Up) {
        flags |= flagAbove ? kCollidedAbove : kCollidedNone;
        break;
      }
      if (pass == Pass::Down) {
        // The edge test is limited to contacts within step height of the starting feet, so a
        // higher ledge is not taken for ground.
        const bool onEdge = sweep.m_hitPointWorld.y() <= stepTop_ && StandsOnTopOfEdge(position, sweep.m_hitPointWorld);
        if (walkable || onEdge) {
          flags |= kCollidedBelow;
          break;
        }
        // Too steep to rest on: the remaining drop slides down the slope, and the caller learns of
        // it through `steepLanding`.
        flags |= kCollidedSides;
        steepLanding = true;
      } else {
        flags |= kCollidedSides;
        if (!walkable || sweep.m_hitPointWorld.y() > stepTop_) {
          // Too steep or too high to climb: it stops the capsule like a wall does.
          const btVector3 flat(normal.x(), 0, normal.z());
          slideNormal = flat.length() > kMinMove ? flat.normalized() : normal;
        }
      }
      // Removes the part that runs into the surface and keeps the rest: (1, 0, 1) against a wall
      // with normal (-1, 0, 0) becomes (0, 0, 1). With a flattened normal, a steep slope cannot
      // turn sideways motion into a climb.
      remaining -= slideNormal * remaining.dot(slideNormal);
    }
    return position;
  }

  PhysicsWorld::Impl& impl_;
  ColliderId self_;
  ColliderRecord& record_;
  const CharacterSettings& settings_;
  const btConvexShape& shape_;
  btScalar walkableCos_;
  btScalar stepTop_ = 0;  // nothing above this height is climbed: the start's feet + step offset
};

CapsuleShape CapsuleOf(const CharacterSettings& settings) {
  return {settings.center, settings.radius, settings.height, 1};
}

CharacterRecord* CharacterOf(const PhysicsWorld::Impl& impl, ColliderId id) {
  const ColliderRecord* c = impl.Find(id);
  return c != nullptr ? c->character.get() : nullptr;
}

}  // namespace

// The pose's rotation is replaced by identity, which keeps the capsule upright however its object
// is turned.
ColliderId PhysicsWorld::AddCharacter(const Pose& pose, const CharacterSettings& settings, int layer, void* owner) {
  auto character = std::make_unique<CharacterRecord>();
  character->settings = settings;
  ColliderDesc desc;
  desc.shape = CapsuleOf(settings);
  desc.pose = {pose.position, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
  desc.layer = layer;
  desc.owner = owner;
  return impl_->AddRecord(desc, std::move(character));
}

const CharacterSettings& PhysicsWorld::Settings(ColliderId character) const {
  // An unknown id gets shared defaults, so the returned reference is valid either way.
  static const CharacterSettings kNone;
  const CharacterRecord* c = CharacterOf(*impl_, character);
  return c != nullptr ? c->settings : kNone;
}

void PhysicsWorld::SetSettings(ColliderId character, const CharacterSettings& settings) {
  if (CharacterOf(*impl_, character) == nullptr) {
    return;
  }
  // Negative sizes are clamped before the capsule is derived from them, and the Bullet shape is
  // rebuilt last so that it matches the stored settings.
  Reconfigure(*impl_, character, [&](ColliderRecord& r) {
    CharacterSettings& s = r.character->settings;
    s = settings;
    s.radius = std::max(0.0f, s.radius);
    s.height = std::max(0.0f, s.height);
    s.skinWidth = std::max(0.0f, s.skinWidth);
    s.stepOffset = std::max(0.0f, s.stepOffset);
    r.shape = CapsuleOf(s);
    impl_->RebuildShape(character, r);
  });
}

std::uint32_t PhysicsWorld::MoveCharacter(ColliderId character, Vector3 motion, float dt) {
  ColliderRecord* record = impl_->Find(character);
  if (record == nullptr || !record->character) {
    return kCollidedNone;
  }
  CharacterRecord& state = *record->character;
  // Clearing the list invalidates spans handed out by CharacterHits, so a caller that may trigger
  // another move has to copy them first.
  state.hits.clear();
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
    // A NaN or infinite component cancels the whole motion, but the capsule is still pushed out of
    // overlaps.
    motion = Vector3(0.0f);
  }
  const Vector3 start = record->pose.position;
  const btVector3 offset = ToBullet(state.settings.center);
  CharacterMotion mover(*impl_, character, *record);
  const btVector3 center = mover.Depenetrate(ToBullet(start) + offset);
  // Steps are climbed only from the ground, and never onto a slope too steep to stand on.
  const bool grounded = (state.flags & kCollidedBelow) != 0;
  std::uint32_t flags = kCollidedNone;
  bool steepLanding = false;
  btVector3 end = mover.Move(center, ToBullet(motion), grounded, flags, steepLanding);
  // The retry starts from the same centre, so the hits and flags of the abandoned attempt must go
  // first or both attempts would be reported.
  if (grounded && steepLanding) {
    state.hits.clear();
    flags = kCollidedNone;
    end = mover.Move(center, ToBullet(motion), false, flags, steepLanding);
  }
  record->pose.position = FromBullet(end - offset);
  state.flags = flags;
  // Measured from the distance really covered, including any push out of an overlap: 0.25 gained
  // in 0.5 seconds is a speed of 0.5, whatever was asked.
  state.velocity = dt > 0.0f ? (record->pose.position - start) / dt : Vector3(0.0f);
  // Updates the collision object and its bounds at once, so later sweeps and queries meet the
  // character at its new place without waiting for a simulation step.
  if (record->StandsInWorld()) {
    record->object->setWorldTransform(impl_->WorldTransformOf(*record));
    impl_->dynamics.updateSingleAabb(record->object.get());
  }
  return flags;
}

Vector3 PhysicsWorld::CharacterPosition(ColliderId character) const {
  const ColliderRecord* c = impl_->Find(character);
  return c != nullptr ? c->pose.position : Vector3(0.0f);
}

Vector3 PhysicsWorld::CharacterVelocity(ColliderId character) const {
  const CharacterRecord* c = CharacterOf(*impl_, character);
  return c != nullptr ? c->velocity : Vector3(0.0f);
}

std::uint32_t PhysicsWorld::CharacterFlags(ColliderId character) const {
  const CharacterRecord* c = CharacterOf(*impl_, character);
  return c != nullptr ? c->flags : kCollidedNone;
}

std::span<const ControllerHit> PhysicsWorld::CharacterHits(ColliderId character) const {
  const CharacterRecord* c = CharacterOf(*impl_, character);
  return c != nullptr ? std::span<const ControllerHit>(c->hits) : std::span<const ControllerHit>();
}

}  // namespace engine
