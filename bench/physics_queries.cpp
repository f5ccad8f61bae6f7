// Ray casts and sphere overlaps against static boxes: our world against the same boxes in a
// bare Bullet world, so the ratio shows what our layer adds.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/per_item.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::Vector3;

// A ray uses both fields, while the sphere tests read just the origin.
struct Probe {
  Vector3 origin;
  Vector3 direction;
};

// Boxes of 1 m scattered through a cube whose volume grows with their count, so density holds.
std::vector<Vector3> BoxPositions(int count) {
  // The fixed seed gives both worlds the same boxes on every run, which the ratio between them
  // depends on.
  std::mt19937 random(7);
  // With 1,000 boxes the side is 10 * 4 = 40 m, and with 10,000 about 86 m. Either way a box has
  // 64 cubic metres to itself on average, so a larger count tests the search and not a more
  // crowded scene.
  const float side = std::cbrt(static_cast<float>(count)) * 4.0f;
  std::uniform_real_distribution<float> coordinate(0.0f, side);
  std::vector<Vector3> positions(static_cast<size_t>(count));
  for (Vector3& p : positions) {
    p = {coordinate(random), coordinate(random), coordinate(random)};
  }
  return positions;
}

// `boxes` must be the count the scene was built with: the side is worked out from it as in
// BoxPositions, so the origins fall within the cube the boxes fill.
std::vector<Probe> Probes(int count, int boxes) {
  std::mt19937 random(11);
  const float side = std::cbrt(static_cast<float>(boxes)) * 4.0f;
  std::uniform_real_distribution<float> coordinate(0.0f, side);
  std::normal_distribution<float> axis(0.0f, 1.0f);
  std::vector<Probe> probes(static_cast<size_t>(count));
  for (Probe& p : probes) {
    p.origin = {coordinate(random), coordinate(random), coordinate(random)};
    // Three normally distributed components, normalised, point evenly in all directions; uniform
    // ones would favour the cube's corners. Unit length also makes kRayLength a distance in
    // metres.
    p.direction = glm::normalize(Vector3(axis(random), axis(random), axis(random)));
  }
  return probes;
}

constexpr float kRayLength = 50.0f;
constexpr float kSphereRadius = 2.0f;
// Probes are made before timing starts and reused in a cycle, so random number generation stays
// out of the measurement.
constexpr int kProbeCount = 1024;

struct OurScene {
  explicit OurScene(int boxes) {
    for (const Vector3& p : BoxPositions(boxes)) {
      engine::ColliderDesc desc;
      desc.shape = engine::BoxShape{};
      desc.pose.position = p;
      world.AddCollider(desc);
    }
  }
  engine::PhysicsWorld world;
};

// Member order matters: the world is built from the configuration, dispatcher and broadphase, so
// they are declared before it and outlive it.
struct RawScene {
  explicit RawScene(int boxes) {
    for (const Vector3& p : BoxPositions(boxes)) {
      auto object = std::make_unique<btCollisionObject>();
      // One shape serves all the objects, which keep a plain pointer to it.
      object->setCollisionShape(&box);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      world.addCollisionObject(object.get());
      objects.push_back(std::move(object));
    }
    world.updateAabbs();
  }
  // The world holds plain pointers to the objects, and `objects` is destroyed before `world`, so
  // they are taken out while both still exist.
  ~RawScene() {
    for (auto& object : objects) {
      world.removeCollisionObject(object.get());
    }
  }
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  // Bullet takes half extents, so 0.5 makes a box of 1 m.
  btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
};

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }

void OurRaycast(benchmark::State& state) {
  const int boxes = static_cast<int>(state.range(0));
  OurScene scene(boxes);
  const std::vector<Probe> probes = Probes(kProbeCount, boxes);
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    const Probe& p = probes[i++ % probes.size()];
    engine::RaycastHit hit;
    hits += scene.world.Raycast(p.origin, p.direction, kRayLength, {}, &hit) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
  bench::PerItem(state, 1);
}

void RawRayTest(benchmark::State& state) {
  const int boxes = static_cast<int>(state.range(0));
  RawScene scene(boxes);
  const std::vector<Probe> probes = Probes(kProbeCount, boxes);
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    const Probe& p = probes[i++ % probes.size()];
    const btVector3 from = ToBt(p.origin);
    // Bullet wants the ray's two ends rather than a direction and length. This conversion is timed
    // as part of the raw query.
    const btVector3 to = ToBt(p.origin + p.direction * kRayLength);
    // The callback remembers the closest hit so far, so each ray needs a fresh one; a reused one
    // would cut later rays short.
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    scene.world.rayTest(from, to, closest);
    hits += closest.hasHit() ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
  bench::PerItem(state, 1);
}

void OurOverlapSphere(benchmark::State& state) {
  const int boxes = static_cast<int>(state.range(0));
  OurScene scene(boxes);
  const std::vector<Probe> probes = Probes(kProbeCount, boxes);
  // Allocated once, outside the timed loop. At this density a sphere of 2 m touches between one
  // and two boxes on average, far below 64.
  std::vector<engine::ColliderId> found(64);
  size_t i = 0;
  int total = 0;
  for (auto _ : state) {
    total += scene.world.OverlapSphereNonAlloc(probes[i++ % probes.size()].origin, kSphereRadius, found, {});
  }
  benchmark::DoNotOptimize(total);
  bench::PerItem(state, 1);
}

// Bullet calls this for each contact point it finds, so the count is of points rather than
// objects.
struct CountingContacts : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet may also report points across a small gap, with a positive distance. A distance of
    // 0.01 adds nothing, while 0 or -0.2 adds one.
    count += point.getDistance() <= 0.0f ? 1 : 0;
    return 0;
  }
  int count = 0;
};

void RawContactTest(benchmark::State& state) {
  const int boxes = static_cast<int>(state.range(0));
  RawScene scene(boxes);
  const std::vector<Probe> probes = Probes(kProbeCount, boxes);
  btSphereShape sphere(kSphereRadius);
  // The query object is never added to the world; contactTest takes it from outside, and moving it
  // to each origin is enough.
  btCollisionObject query;
  query.setCollisionShape(&sphere);
  size_t i = 0;
  int total = 0;
  for (auto _ : state) {
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(probes[i++ % probes.size()].origin)));
    CountingContacts contacts;
    scene.world.contactTest(&query, contacts);
    total += contacts.count;
  }
  benchmark::DoNotOptimize(total);
  bench::PerItem(state, 1);
}

// Each pair runs with the same counts, so results are compared at equal scene sizes.
BENCHMARK(OurRaycast)->Arg(1000)->Arg(10000);
BENCHMARK(RawRayTest)->Arg(1000)->Arg(10000);
BENCHMARK(OurOverlapSphere)->Arg(1000)->Arg(10000);
BENCHMARK(RawContactTest)->Arg(1000)->Arg(10000);

}  // namespace
