/*
 * Answers ray, shape-cast and overlap queries against the Bullet world. The public methods build a
 * temporary shape where one is needed and go through Impl::Cast, Impl::CastInto or Impl::Overlap.
 * Casts pass what RayCollector or SweepCollector receives to a HitSink, which keeps the nearest
 * hit or all of them, while overlaps gather ids in an OverlapCollector. Although the methods are
 * const, CastInto shares one hit buffer and Overlap one stamp counter per world, so such queries
 * must not run on several threads at once.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

// Unlimited queries reach this far: beyond it floats no longer place a hit to the centimetre.
constexpr float kMaxQueryDistance = 1e5f;
// Below this length a cast direction is refused, and a capsule's axis is treated as having no
// direction.
constexpr float kMinDirectionLength = 1e-5f;
// Bullet finds no hit on a convex collider when a ray starts within about a centimetre outside
// it, so rays start this far behind their origin and hits behind the origin are dropped.
constexpr float kRayLead = 0.05f;
// A hit up to this far behind the origin still counts, with its distance raised to 0.
constexpr float kRayTolerance = 0.01f;
// The value of a Bullet object's second user index that marks a single collider, as opposed to a
// body's compound.
constexpr int kColliderObject = 1;

bool ByDistance(const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; }

// Shared by rays and sweeps: filters a Bullet result and keeps the nearest or all of them.
class HitSink {
 public:
  // The cast runs from `lead` behind `from` to `to`.
  HitSink(const PhysicsWorld::Impl& impl, const QueryFilter& filter, const btVector3& from, const btVector3& to,
          btScalar lead, std::vector<RaycastHit>* all)
      : impl_(impl),
        filter_(filter),
        from_(from),
        castFrom_(from - (to - from).normalized() * lead),
        to_(to),
        lead_(lead),
        all_(all) {}
  const btVector3& castFrom() const { return castFrom_; }

  // The early test, made before any exact geometry is looked at. It may let through what Offer
  // rejects later, but must not refuse an object that has a part the filter would pass.
  bool Admits(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* participant = static_cast<const Participant*>(object->getUserPointer());
    if (participant == nullptr) {
      return false;
    }
    if (object->getUserIndex2() != kColliderObject) {
      return true;  // a body's compound: its parts are filtered one by one
    }
    // A collider standing in the world: its participant holds what the filter reads, so the test
    // touches none of the rest of its record.
    return impl_.PassesFilter(*participant, filter_);
  }

  // Answers whether the hit was kept, which lets a nearest-only search narrow itself.
  bool Offer(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info, btVector3 normal,
             bool normalInWorldSpace, btScalar fraction, const btVector3* point) {
    ColliderId id;
    // For a compound, Bullet passes the number of the child in m_triangleIndex, which tells which
    // collider was hit. Without shape info there is no such number, hence -1.
    const ColliderRecord* c = impl_.Resolve(object, info != nullptr ? info->m_triangleIndex : -1, &id);
    // A fraction of 0 means the cast began in contact, which is not reported as a hit.
    if (c == nullptr || !impl_.PassesFilter(*c, filter_) || fraction <= 0.0f) {
      return false;
    }
    // Fractions count from castFrom_, so the lead is taken off again. For a ray of length 10 with
    // a lead of 0.05 the cast is 10.05 long, and a fraction of 0.5 gives 5.025 - 0.05 = 4.975.
    const btScalar travelled = fraction * (to_ - castFrom_).length() - lead_;
    if (travelled < -kRayTolerance) {
      return false;
    }
    const btTransform transform = impl_.WorldTransformOf(*c);
    // A collider that contains the origin is left out. For a sweep the origin is the middle of the
    // moving shape, not its surface.
    if (ShapeContains(*c->bullet.shape, transform, from_)) {
      return false;
    }
    if (!normalInWorldSpace) {
      normal = transform.getBasis() * normal;
    }
    RaycastHit hit;
    hit.collider = id;
    hit.body = c->body;
    // Rays bring no point of their own, so theirs is found along the cast line, measured from
    // castFrom_ like the fraction.
    hit.point = FromBullet(point != nullptr ? *point : castFrom_.lerp(to_, fraction));
    hit.normal = FromBullet(normal.safeNormalize());
    hit.distance = std::max(btScalar(0), travelled);
    // Answering false although the hit was stored keeps the search at full length; narrowing it
    // would lose the colliders further away.
    if (all_ != nullptr) {
      all_->push_back(hit);
      return false;
    }
    // Needs no comparison with the last one: Bullet offers only hits closer than the collector's
    // m_closestHitFraction, which shrinks with every hit kept.
    nearest_ = hit;
    found_ = true;
    return true;
  }

  bool found() const { return found_; }
  const RaycastHit& nearest() const { return nearest_; }

 private:
  const PhysicsWorld::Impl& impl_;
  // The filter and the Impl are held by reference, so a sink must not outlive the cast it was made
  // for.
  const QueryFilter& filter_;
  btVector3 from_;
  btVector3 castFrom_;
  btVector3 to_;
  btScalar lead_;
  // Null when only the nearest hit is wanted.
  std::vector<RaycastHit>* all_;
  RaycastHit nearest_;
  bool found_ = false;
};

class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  explicit RayCollector(HitSink& sink) : sink_(sink) {
    // A ray leaving a mesh or a terrain from behind does not hit its far side.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return sink_.Admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (sink_.Offer(r.m_collisionObject, r.m_localShapeInfo, r.m_hitNormalLocal, normalInWorldSpace, r.m_hitFraction,
                    nullptr)) {
      // Only a kept hit shortens the ray. One that was filtered out leaves the fraction as it was,
      // so it does not hide what lies behind it.
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;
  }

 private:
  HitSink& sink_;
};

// Does for moving shapes what RayCollector does for rays, but passes on the contact point Bullet
// found, since the centre of the shape is not where it touches.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCollector(HitSink& sink) : sink_(sink) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return sink_.Admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Despite its name, m_hitPointLocal is a world position in Bullet's sweep results, so Offer
    // takes it without transforming it.
    if (sink_.Offer(r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitNormalLocal, normalInWorldSpace, r.m_hitFraction,
                    &r.m_hitPointLocal)) {
      m_closestHitFraction = r.m_hitFraction;
    }
    return m_closestHitFraction;
  }

 private:
  HitSink& sink_;
};

// Gathers each overlapping collider once, although Bullet reports every contact point separately.
// Each collector draws a new number from queryStamp and writes it on the colliders it takes; a
// record already bearing that number is a repeat. Results go to the vector if there is one,
// otherwise to the span until it is full.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const PhysicsWorld::Impl& impl, const QueryFilter& filter, const btCollisionObject& query,
                   std::vector<ColliderId>* all, std::span<ColliderId> out)
      : impl_(impl), filter_(filter), query_(query), all_(all), out_(out), stamp_(++impl.queryStamp) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Once the span is full no further object can add anything, so the remaining exact tests are
    // skipped.
    if (all_ == nullptr && count_ >= out_.size()) {
      return false;
    }
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->getUserPointer() != nullptr;
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet may put the query shape on either side of the pair.
    const btCollisionObjectWrapper* other = a->getCollisionObject() == &query_ ? b : a;
    ColliderId id;
    // Resolved by shape rather than by object, because a body's compound is a single object
    // holding several colliders.
    const ColliderRecord* c = impl_.ResolveShape(other->getCollisionShape(), &id);
    // A positive distance means near but not touching. The room left is tested here as well, since
    // one compound can fill the span after needsCollision has let it in.
    if (point.getDistance() > 0.0f || c == nullptr || c->queryStamp == stamp_ || !impl_.PassesFilter(*c, filter_) ||
        (all_ == nullptr && count_ >= out_.size())) {
      return 0;
    }
    c->queryStamp = stamp_;
    if (all_ != nullptr) {
      all_->push_back(id);
    } else {
      out_[count_] = id;
    }
    ++count_;
    return 0;
  }

  int count() const { return static_cast<int>(count_); }

 private:
  const PhysicsWorld::Impl& impl_;
  const QueryFilter& filter_;
  const btCollisionObject& query_;
  std::vector<ColliderId>* all_;
  std::span<ColliderId> out_;
  std::size_t count_ = 0;
  std::uint32_t stamp_;
};

// A capsule between two sphere centres, as Bullet's Y-axis capsule placed in the world.
struct PlacedCapsule {
  // The transform places the shape between its two end points, so the two are only meaningful
  // together.
  btCapsuleShape shape;
  btTransform transform;
};

// Bullet's capsule height is the distance between the sphere centres, without the caps. Points (0,
// 0, 0) and (0, 2, 0) with radius 0.5 give a height of 2 centred on (0, 1, 0), 3 from tip to tip.
PlacedCapsule CapsuleBetween(Vector3 point1, Vector3 point2, float radius) {
  const btVector3 a = ToBullet(point1);
  const btVector3 b = ToBullet(point2);
  const btVector3 axis = b - a;
  btQuaternion rotation = btQuaternion::getIdentity();
  // Points that coincide have no axis to normalize; the upright capsule of almost no height is
  // then in effect a sphere.
  if (axis.length() > kMinDirectionLength) {
    rotation = shortestArcQuat(btVector3(0, 1, 0), axis.normalized());
  }
  return {btCapsuleShape(std::max(0.0f, radius), axis.length()), btTransform(rotation, (a + b) * 0.5f)};
}

// Negative half extents become 0. Bullet takes the margin out of the box's own size, so it is held
// to half the thinnest half extent: 0.02 there allows at most 0.01, leaving some core inside the
// margin.
btBoxShape BoxOf(Vector3 halfExtents) {
  btBoxShape box(ToBullet(glm::max(halfExtents, Vector3(0.0f))));
  box.setMargin(std::min(box.getMargin(), box.getHalfExtentsWithMargin().minAxis() * 0.5f));
  return box;
}

}  // namespace

// The one path for rays and sweeps: a null shape means a ray. With `all` given, every hit is
// appended and sorted and `nearest` is left untouched; otherwise `nearest` is written only when
// something was hit.
bool PhysicsWorld::Impl::Cast(const btConvexShape* shape, const btQuaternion& rotation, Vector3 origin,
                              Vector3 direction, float maxDistance, const QueryFilter& filter, RaycastHit* nearest,
                              std::vector<RaycastHit>* all) const {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is refused too. An infinite maxDistance passes and
  // is cut to kMaxQueryDistance below.
  if (!(length > kMinDirectionLength) || !(maxDistance > 0.0f) || !std::isfinite(length)) {
    return false;
  }
  const float reach = std::min(maxDistance, kMaxQueryDistance);
  const btVector3 from = ToBullet(origin);
  // Dividing by the length makes distances independent of how long the direction is: (0, 0, 2)
  // with a reach of 10 ends 10 away, not 20.
  const btVector3 to = ToBullet(origin + direction / length * reach);
  HitSink sink(*this, filter, from, to, shape == nullptr ? kRayLead : 0.0f, all);
  if (shape == nullptr) {
    RayCollector collector(sink);
    dynamics.rayTest(sink.castFrom(), to, collector);
  } else {
    SweepCollector collector(sink);
    // Both ends have the same rotation, so the shape slides without turning.
    dynamics.convexSweepTest(shape, btTransform(rotation, from), btTransform(rotation, to), collector);
  }
  if (all != nullptr) {
    // Bullet reports hits in the order it visits objects, not by distance.
    std::sort(all->begin(), all->end(), ByDistance);
    return !all->empty();
  }
  if (sink.found() && nearest != nullptr) {
    *nearest = sink.nearest();
  }
  return sink.found();
}

int PhysicsWorld::Impl::CastInto(const btConvexShape* shape, const btQuaternion& rotation, Vector3 origin,
                                 Vector3 direction, float maxDistance, const QueryFilter& filter,
                                 std::span<RaycastHit> out) const {
  // Cast returns early for a bad direction or distance without touching the list, and hits of an
  // earlier query would then be handed out again.
  scratchHits.clear();
  Cast(shape, rotation, origin, direction, maxDistance, filter, nullptr, &scratchHits);
  // The hits are already sorted, so a span that is too small receives the nearest ones. The result
  // is the number written, not the number found.
  const std::size_t count = std::min(out.size(), scratchHits.size());
  std::copy_n(scratchHits.begin(), count, out.begin());
  return static_cast<int>(count);
}

int PhysicsWorld::Impl::Overlap(const btCollisionShape& shape, const btTransform& where, const QueryFilter& filter,
                                std::vector<ColliderId>* all, std::span<ColliderId> out) const {
  // A temporary object that is never added to the world, so other queries and the simulation do
  // not meet it.
  btCollisionObject query;
  query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  query.setWorldTransform(where);
  OverlapCollector collector(*this, filter, query, all, out);
  // contactTest is not a const method in Bullet, hence the cast.
  const_cast<btDiscreteDynamicsWorld&>(dynamics).contactTest(&query, collector);
  return collector.count();
}

// --- rays

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter,
                           RaycastHit* hit) const {
  return impl_->Cast(nullptr, btQuaternion::getIdentity(), origin, direction, maxDistance, filter, hit, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 QueryFilter filter) const {
  // Stays empty when nothing is hit or the direction is unusable.
  std::vector<RaycastHit> hits;
  impl_->Cast(nullptr, btQuaternion::getIdentity(), origin, direction, maxDistance, filter, nullptr, &hits);
  return hits;
}

int PhysicsWorld::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> out, float maxDistance,
                                  QueryFilter filter) const {
  return impl_->CastInto(nullptr, btQuaternion::getIdentity(), origin, direction, maxDistance, filter, out);
}

// --- casts

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, QueryFilter filter,
                              RaycastHit* hit) const {
  // A negative radius is read as 0; the other sphere queries do the same.
  btSphereShape sphere(std::max(0.0f, radius));
  return impl_->Cast(&sphere, btQuaternion::getIdentity(), origin, direction, maxDistance, filter, hit, nullptr);
}

int PhysicsWorld::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> out,
                                     float maxDistance, QueryFilter filter) const {
  btSphereShape sphere(std::max(0.0f, radius));
  return impl_->CastInto(&sphere, btQuaternion::getIdentity(), origin, direction, maxDistance, filter, out);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                           float maxDistance, QueryFilter filter, RaycastHit* hit) const {
  // With no positive half extent the box is a mere point, so it is cast as a ray, with a ray's
  // lead and back-face rule. One positive extent is enough to keep it a box.
  if (!glm::any(glm::greaterThan(halfExtents, Vector3(0.0f)))) {
    return Raycast(center, direction, maxDistance, filter, hit);
  }
  btBoxShape box = BoxOf(halfExtents);
  return impl_->Cast(&box, ToBullet(orientation), center, direction, maxDistance, filter, hit, nullptr);
}

bool PhysicsWorld::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                               QueryFilter filter, RaycastHit* hit) const {
  PlacedCapsule capsule = CapsuleBetween(point1, point2, radius);
  // The capsule is swept from its middle. As it does not turn, the distance reported is how far
  // every point of it has moved.
  return impl_->Cast(&capsule.shape, capsule.transform.getRotation(), FromBullet(capsule.transform.getOrigin()),
                     direction, maxDistance, filter, hit, nullptr);
}

int PhysicsWorld::CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                      std::span<RaycastHit> out, float maxDistance, QueryFilter filter) const {
  PlacedCapsule capsule = CapsuleBetween(point1, point2, radius);
  return impl_->CastInto(&capsule.shape, capsule.transform.getRotation(), FromBullet(capsule.transform.getOrigin()),
                         direction, maxDistance, filter, out);
}

// --- overlaps

std::vector<ColliderId> PhysicsWorld::OverlapSphere(Vector3 center, float radius, QueryFilter filter) const {
  std::vector<ColliderId> found;
  btSphereShape sphere(std::max(0.0f, radius));
  // The span may be empty here, since the collector ignores it when given a vector.
  impl_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)), filter, &found, {});
  return found;
}

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<ColliderId> out,
                                        QueryFilter filter) const {
  btSphereShape sphere(std::max(0.0f, radius));
  return impl_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)), filter, nullptr, out);
}

std::vector<ColliderId> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                 QueryFilter filter) const {
  std::vector<ColliderId> found;
  btBoxShape box = BoxOf(halfExtents);
  impl_->Overlap(box, btTransform(ToBullet(orientation), ToBullet(center)), filter, &found, {});
  return found;
}

int PhysicsWorld::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                     std::span<ColliderId> out, QueryFilter filter) const {
  btBoxShape box = BoxOf(halfExtents);
  // Returns how many ids were written, at most the size of `out`; which ones fill a short span
  // depends on the order Bullet visits them.
  return impl_->Overlap(box, btTransform(ToBullet(orientation), ToBullet(center)), filter, nullptr, out);
}

std::vector<ColliderId> PhysicsWorld::OverlapCapsule(Vector3 point1, Vector3 point2, float radius,
                                                     QueryFilter filter) const {
  std::vector<ColliderId> found;
  PlacedCapsule capsule = CapsuleBetween(point1, point2, radius);
  impl_->Overlap(capsule.shape, capsule.transform, filter, &found, {});
  return found;
}

int PhysicsWorld::OverlapCapsuleNonAlloc(Vector3 point1, Vector3 point2, float radius, std::span<ColliderId> out,
                                         QueryFilter filter) const {
  PlacedCapsule capsule = CapsuleBetween(point1, point2, radius);
  return impl_->Overlap(capsule.shape, capsule.transform, filter, nullptr, out);
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, QueryFilter filter) const {
  ColliderId first;
  // Room for one id is enough to answer yes or no, and it lets the collector skip the remaining
  // objects after the first match.
  return OverlapSphereNonAlloc(center, radius, std::span(&first, 1), filter) > 0;
}

bool PhysicsWorld::CheckCapsule(Vector3 point1, Vector3 point2, float radius, QueryFilter filter) const {
  ColliderId first;
  // As in CheckSphere, the single slot ends the search early; the id itself is not used.
  return OverlapCapsuleNonAlloc(point1, point2, radius, std::span(&first, 1), filter) > 0;
}

}  // namespace engine
