/*
 * Forwards static calls to the current module's physics world and translates its answers into
 * component references. Settings go straight to the world, while each query first has the module
 * sync changed transforms. The world reports colliders and bodies by id; small helpers run the
 * query, given as a lambda, and look those ids up in the module. The only state kept here is the
 * per-thread scratch buffers behind the buffer-filling queries.
 */
#include "engine/physics/physics.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Looked up on each call rather than cached, so calls follow whichever module is current.
PhysicsModule& Module() { return PhysicsModule::Current(); }
PhysicsWorld& World() { return Module().world(); }
// A query's world: with the poses game code gave transforms since the last push.
PhysicsWorld& QueryWorld() {
  // This must run before the world is handed out, or the query would test colliders at their old
  // poses.
  Module().SyncTransformsIfChanged();
  return Module().world();
}

// Turns the world's ids into component references. The lookups come back as pointers that may be
// null, so each is tested before its transform is read. With a body present, the transform is the
// body's even if the collider sits on another object.
PhysicsHit Convert(const PhysicsModule& module, const RaycastHit& raw) {
  PhysicsHit hit;
  Collider* collider = module.ColliderOf(raw.collider);
  Rigidbody* body = module.BodyOf(raw.body);
  hit.collider = Ref<Collider>(collider);
  hit.rigidbody = Ref<Rigidbody>(body);
  if (body != nullptr) {
    hit.transform = Ref<Transform>(body->transform());
  } else if (collider != nullptr) {
    hit.transform = Ref<Transform>(collider->transform());
  }
  hit.point = raw.point;
  hit.normal = raw.normal;
  hit.distance = raw.distance;
  return hit;
}

// Runs a query for one hit. On a miss the caller's `hit` keeps whatever it held before, so it is
// meaningful only when the answer is true.
template <class Query>
bool Nearest(PhysicsHit& hit, Query&& query) {
  RaycastHit raw;
  const bool found = query(&raw);
  if (found) {
    hit = Convert(Module(), raw);
  }
  return found;
}

// The world fills a buffer of its own hits as long as the caller's, reused between calls.
template <class Query>
int IntoHits(std::span<PhysicsHit> results, Query&& query) {
  // Kept per thread so that repeated calls reuse its capacity, and threads don't share one buffer.
  thread_local std::vector<RaycastHit> scratch;
  // The length is what limits the world's answer: room for 4 results offers it exactly 4 slots.
  // Entries may still hold hits from an earlier call, so only the first `count` are read.
  scratch.resize(results.size());
  const int count = query(std::span<RaycastHit>(scratch));
  const PhysicsModule& module = Module();
  // Slots of `results` from `count` on are left as they were.
  for (int i = 0; i < count; ++i) {
    results[static_cast<std::size_t>(i)] = Convert(module, scratch[static_cast<std::size_t>(i)]);
  }
  return count;
}

// The overlap counterpart of IntoHits: the world writes ids into scratch space as long as the
// caller's buffer, and each written id is then replaced by a reference to its collider. Slots past
// the returned count stay untouched.
template <class Query>
int IntoColliders(std::span<Ref<Collider>> results, Query&& query) {
  thread_local std::vector<ColliderId> scratch;
  scratch.resize(results.size());
  const int count = query(std::span<ColliderId>(scratch));
  const PhysicsModule& module = Module();
  for (int i = 0; i < count; ++i) {
    results[static_cast<std::size_t>(i)] = Ref<Collider>(module.ColliderOf(scratch[static_cast<std::size_t>(i)]));
  }
  return count;
}

// Keeps the order and the number of the ids, so whatever ordering the world gives its overlaps
// reaches the caller.
std::vector<Ref<Collider>> Colliders(const std::vector<ColliderId>& ids) {
  const PhysicsModule& module = Module();
  std::vector<Ref<Collider>> colliders;
  colliders.reserve(ids.size());
  for (ColliderId id : ids) {
    colliders.emplace_back(module.ColliderOf(id));
  }
  return colliders;
}

}  // namespace

// Settings use World() rather than QueryWorld(), since they don't depend on poses and need no
// sync.
Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(Vector3 gravity) { World().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return World().GetIgnoreLayerCollision(layer1, layer2);
}
// Asks for the sync outright, where queries go through SyncTransformsIfChanged.
void Physics::SyncTransforms() { Module().SyncTransforms(); }

// Passes no hit to the world, so nothing has to be converted when only yes or no is wanted.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask, Triggers triggers) {
  return QueryWorld().Raycast(origin, direction, maxDistance, {layerMask, triggers});
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance, std::int32_t layerMask,
                      Triggers triggers) {
  // The sync happens inside the lambda, so it is done by the time Nearest converts the hit.
  return Nearest(hit, [&](RaycastHit* raw) {
    return QueryWorld().Raycast(origin, direction, maxDistance, {layerMask, triggers}, raw);
  });
}

bool Physics::Raycast(const Ray& ray, PhysicsHit& hit, float maxDistance, std::int32_t layerMask, Triggers triggers) {
  // Hands the ray's parts to the overload above, which does the sync and the conversion.
  return Raycast(ray.Origin(), ray.Direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<PhysicsHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::int32_t layerMask, Triggers triggers) {
  // The world returns its own list, which is converted one for one, so its order carries over.
  const std::vector<RaycastHit> raw = QueryWorld().RaycastAll(origin, direction, maxDistance, {layerMask, triggers});
  const PhysicsModule& module = Module();
  std::vector<PhysicsHit> hits;
  hits.reserve(raw.size());
  for (const RaycastHit& hit : raw) {
    hits.push_back(Convert(module, hit));
  }
  return hits;
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<PhysicsHit> results, float maxDistance,
                             std::int32_t layerMask, Triggers triggers) {
  // With room for 2 results and 5 colliders along the ray, the world gets a span of 2 and the
  // answer is at most 2.
  return IntoHits(results, [&](std::span<RaycastHit> out) {
    return QueryWorld().RaycastNonAlloc(origin, direction, out, maxDistance, {layerMask, triggers});
  });
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit, float maxDistance,
                         std::int32_t layerMask, Triggers triggers) {
  return Nearest(hit, [&](RaycastHit* raw) {
    return QueryWorld().SphereCast(origin, radius, direction, maxDistance, {layerMask, triggers}, raw);
  });
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<PhysicsHit> results,
                                float maxDistance, std::int32_t layerMask, Triggers triggers) {
  return IntoHits(results, [&](std::span<RaycastHit> out) {
    return QueryWorld().SphereCastNonAlloc(origin, radius, direction, out, maxDistance, {layerMask, triggers});
  });
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, PhysicsHit& hit, Quaternion orientation,
                      float maxDistance, std::int32_t layerMask, Triggers triggers) {
  return Nearest(hit, [&](RaycastHit* raw) {
    // The orientation comes before the distance here, unlike in the public signature, where it
    // follows `hit` so that it can have a default.
    return QueryWorld().BoxCast(center, halfExtents, direction, orientation, maxDistance, {layerMask, triggers}, raw);
  });
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, PhysicsHit& hit,
                          float maxDistance, std::int32_t layerMask, Triggers triggers) {
  return Nearest(hit, [&](RaycastHit* raw) {
    return QueryWorld().CapsuleCast(point1, point2, radius, direction, maxDistance, {layerMask, triggers}, raw);
  });
}

int Physics::CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<PhysicsHit> results, float maxDistance, std::int32_t layerMask,
                                 Triggers triggers) {
  return IntoHits(results, [&](std::span<RaycastHit> out) {
    return QueryWorld().CapsuleCastNonAlloc(point1, point2, radius, direction, out, maxDistance, {layerMask, triggers});
  });
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, std::int32_t layerMask,
                                                  Triggers triggers) {
  // The id list is a temporary that lives until Colliders has returned, so taking it by reference
  // is enough.
  return Colliders(QueryWorld().OverlapSphere(center, radius, {layerMask, triggers}));
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Ref<Collider>> results,
                                   std::int32_t layerMask, Triggers triggers) {
  return IntoColliders(results, [&](std::span<ColliderId> out) {
    return QueryWorld().OverlapSphereNonAlloc(center, radius, out, {layerMask, triggers});
  });
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               std::int32_t layerMask, Triggers triggers) {
  return Colliders(QueryWorld().OverlapBox(center, halfExtents, orientation, {layerMask, triggers}));
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation, std::int32_t layerMask, Triggers triggers) {
  return IntoColliders(results, [&](std::span<ColliderId> out) {
    // The world takes the orientation before the output span, the reverse of this method's own
    // order.
    return QueryWorld().OverlapBoxNonAlloc(center, halfExtents, orientation, out, {layerMask, triggers});
  });
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vector3 point1, Vector3 point2, float radius, std::int32_t layerMask,
                                                   Triggers triggers) {
  return Colliders(QueryWorld().OverlapCapsule(point1, point2, radius, {layerMask, triggers}));
}

int Physics::OverlapCapsuleNonAlloc(Vector3 point1, Vector3 point2, float radius, std::span<Ref<Collider>> results,
                                    std::int32_t layerMask, Triggers triggers) {
  // The lambda captures by reference, which is sound because IntoColliders calls it before
  // returning and doesn't store it.
  return IntoColliders(results, [&](std::span<ColliderId> out) {
    return QueryWorld().OverlapCapsuleNonAlloc(point1, point2, radius, out, {layerMask, triggers});
  });
}

// The check forms report only whether something overlaps, so they skip the id lookup but still
// need the sync.
bool Physics::CheckSphere(Vector3 center, float radius, std::int32_t layerMask, Triggers triggers) {
  return QueryWorld().CheckSphere(center, radius, {layerMask, triggers});
}

bool Physics::CheckCapsule(Vector3 point1, Vector3 point2, float radius, std::int32_t layerMask, Triggers triggers) {
  return QueryWorld().CheckCapsule(point1, point2, radius, {layerMask, triggers});
}

}  // namespace engine
