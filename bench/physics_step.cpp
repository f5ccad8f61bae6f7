// One fixed step of 1,000 boxes stacked on a floor: our world against a bare Bullet world
// holding the same bodies and solving contacts the same way.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/per_item.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::Vector3;

constexpr int kBodies = 1000;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 50;
// Both worlds take the same steps, so bodies fall asleep alike in each.
constexpr int kMeasuredSteps = 500;

// Ten layers of 10 x 10 boxes, 0.1 m apart, above a floor whose top is at y = 0.
std::vector<Vector3> Layout() {
  std::vector<Vector3> positions;
  for (int i = 0; i < kBodies; ++i) {
    positions.push_back({(i % 10) * 1.1f, 0.55f + (i / 100) * 1.1f, ((i / 10) % 10) * 1.1f});
  }
  return positions;
}

void OurStep(benchmark::State& state) {
  engine::PhysicsWorld world;
  engine::ColliderDesc floor;
  floor.shape = engine::BoxShape{Vector3(0.0f), {100, 1, 100}};
  floor.pose.position = {5, -0.5f, 5};
  world.AddCollider(floor);
  for (const Vector3& p : Layout()) {
    engine::ColliderDesc desc;
    desc.pose.position = p;
    engine::BodyDesc body;
    body.pose.position = p;
    world.AttachCollider(world.AddCollider(desc), world.AddBody(body), engine::Pose{});
  }
  for (int i = 0; i < kSettleSteps; ++i) {
    world.Step(kStep);
  }
  for (auto _ : state) {
    world.Step(kStep);
  }
  bench::PerItem(state, kBodies);
}

struct RawWorld {
  RawWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // As our world's solver: overlaps are pushed apart by split impulse at every depth, which
    // costs a second pass over the contacts.
    world.getSolverInfo().m_splitImpulse = 1;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    Add(0.0f, &floorShape, btVector3(5, -0.5f, 5));
    for (const Vector3& p : Layout()) {
      Add(1.0f, &boxShape, btVector3(p.x, p.y, p.z));
    }
  }
  ~RawWorld() {
    for (auto& body : bodies) {
      world.removeRigidBody(body.get());
    }
  }
  void Add(float mass, btCollisionShape* shape, const btVector3& position) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
      shape->calculateLocalInertia(mass, inertia);
    }
    motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), position)));
    bodies.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), shape, inertia)));
    bodies.back()->setSleepingThresholds(0.1f, 0.1f);  // as our world sets them
    world.addRigidBody(bodies.back().get());
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape floorShape{btVector3(50, 0.5f, 50)};
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

void RawStep(benchmark::State& state) {
  RawWorld raw;
  for (int i = 0; i < kSettleSteps; ++i) {
    raw.world.stepSimulation(kStep, 0, kStep);
  }
  for (auto _ : state) {
    raw.world.stepSimulation(kStep, 0, kStep);
  }
  bench::PerItem(state, kBodies);
}

BENCHMARK(OurStep)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredSteps);
BENCHMARK(RawStep)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredSteps);

}  // namespace
