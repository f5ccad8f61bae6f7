// Autonomous creatures on a hilly terrain with plants and a lake, one fixed step per frame: the
// frame with their AI on against the same creatures with it off (status ticks only), and the
// frame in which every creature's status tick falls at once (all run their enemy searches).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/per_item.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/core.h"
#include "engine/core/tags.h"
#include "engine/fx/camera.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/detail_map.h"
#include "engine/physics/height_field.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain.h"
#include "engine/physics/terrain_collider.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_controller.h"
#include "runner/creatures/manager.h"

namespace bench {

// The species of the benchmark: statuses first, then the goal choice while autonomous.
class BenchCreature : public Creature {
  ENGINE_COMPONENT(BenchCreature)

 public:
  BenchCreature() = default;
  // The status update runs first and without a condition, so a creature with its AI off still pays
  // for its status ticks. That is what the AI-off case measures.
  void FixedUpdate() override {
    StatusUpdate();
    // An inactive creature, or one whose Health is zero or less, leaves here: its status has been
    // updated, but it chooses no goal and reads no input.
    if (!IsActive || Health <= 0.0f) return;
    if (useAI) {
      AICore(1, 2, 0, 0, 3, 4, 5);
    } else {
      GetUserInputs(1, 2, 0, 0, 3, 4, 5, 6);
    }
  }
};

}  // namespace bench

namespace {

using bench::BenchCreature;
using bench::PerItem;
using engine::Vector3;

constexpr float kSide = 256.0f;
// 65 samples on a side leave 64 intervals, so over 256 units neighbouring samples are 256 / 64 = 4
// units apart. The plant grid has 64 cells on a side, one for each interval.
constexpr int kSamples = 65;
constexpr int kPlantCells = 64;
constexpr int kWaterLayer = 4;
constexpr double kStep = 0.02;

// Fills the grid row by row with x running fastest. The sine and cosine product stays within -1
// and 1, so heights lie between 1 and 7; the column x = 0 is level at 4 because sin(0) is 0.
std::shared_ptr<const engine::HeightField> Hills() {
  std::vector<float> heights;
  for (int z = 0; z < kSamples; ++z) {
    for (int x = 0; x < kSamples; ++x) heights.push_back(4.0f + 3.0f * std::sin(x * 0.3f) * std::cos(z * 0.25f));
  }
  return std::make_shared<engine::HeightField>(kSamples, kSamples, std::move(heights), engine::Vector2(kSide));
}

struct Scene {
  engine::LogCapture quiet;
  engine::Runtime runtime;
  engine::Ref<Manager> manager;
  std::vector<engine::Ref<BenchCreature>> creatures;

  Scene(int count, bool ai) {
    // CountQueries multiplies the iterations by the same constant to get game time, so the frame
    // step and that sum must change together.
    runtime.SetFrameStep(kStep);
    // The fixed seed here and the one of the generator below make every run start from the same
    // creatures, so the cases with AI on and off differ only in the flag.
    engine::Random::Seed(1);
    engine::Tags::Add(std::string(Creature::kTag));
    engine::SceneObject& ground = engine::CreateObject("Terrain");
    // Moves the terrain's corner to -128 on both axes, which centres it on the origin. Creatures
    // are placed between -100 and 100, so they start at least 28 units inside the edge.
    ground.transform().SetPosition({-kSide / 2, 0.0f, -kSide / 2});
    auto details = std::make_shared<engine::DetailMap>(kPlantCells, kPlantCells, 1);
    // Plants stand in every third row and every fifth column: 22 rows by 13 columns gives 286
    // cells with a count of 2 each.
    for (int z = 0; z < kPlantCells; z += 3) {
      for (int x = 0; x < kPlantCells; x += 5) details->SetCount(x, z, 0, 2);
    }
    auto& terrain = ground.AddComponent<engine::Terrain>();
    terrain.SetTerrainData(Hills());
    terrain.SetDetailMap(details);
    // The second call to Hills builds an equal height field, so the surface that is sampled for
    // placing creatures and the one that collides have the same shape.
    ground.AddComponent<engine::TerrainCollider>().SetTerrainData(Hills());
    engine::SceneObject& lake = engine::CreateObject("Lake");
    lake.SetLayer(kWaterLayer);
    // The box is centred here, so the lake covers 40 to 100 on x and z and its top is at 2.5 + 0.5
    // = 3. Ground higher than 3 rises out of it.
    lake.transform().SetPosition({70.0f, 2.5f, 70.0f});
    lake.AddComponent<engine::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});

    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    std::uniform_real_distribution<float> need(20.0f, 100.0f);
    const auto controller = CreatureAnimatorController({{"Rex|Idle1A"}});
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& anchor = engine::CreateObject("Anchor");
      engine::SceneObject& object = engine::CreateObject("Creature", anchor.transform());
      object.SetTag(Creature::kTag);
      Vector3 at(coordinate(random), 0.0f, coordinate(random));
      // Each creature starts on the surface. The terrain object lies at y = 0, so the height needs
      // no offset.
      at.y = terrain.SampleHeight(at);
      object.transform().SetPosition(at);
      // Every third creature, starting with the first, is a Rex, and Herbivorous below uses the
      // same test. Of ten creatures, 0, 3, 6 and 9 are meat eaters and the other six graze.
      engine::SceneObject& model = engine::CreateObject(i % 3 == 0 ? "Rex" : "Grazer", object.transform());
      engine::CreateObject("Withers", model.transform()).transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
      auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
      renderer.localBounds = engine::Bounds(Vector3(0.0f), Vector3(2.0f, 4.0f, 6.0f));
      auto& body = object.AddComponent<engine::Rigidbody>();
      body.SetUseGravity(false);
      auto& animator = object.AddComponent<engine::Animator>();
      animator.SetController(controller);
      auto& creature = object.AddComponent<BenchCreature>();
      creature.useAI = ai;
      creature.CanWalk = creature.CanAttack = true;
      creature.Herbivorous = i % 3 != 0;
      // The needs start anywhere from 20 to 100, so the creatures don't all want the same thing in
      // the first frames.
      creature.Hydration = need(random);
      creature.Nutrition = need(random);
      creature.Stamina = need(random);
      creature.isInvincible = true;
      creature.body = body;
      creature.anm = animator;
      creature.rend = {renderer};
      creatures.push_back(creature);
    }
    engine::SceneObject& camera = engine::CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    auto& viewer = camera.AddComponent<Manager>();
    viewer.UseManager = false;
    viewer.RealtimeGame = true;
    // Must equal the layer given to the lake object above.
    viewer.waterLayer = kWaterLayer;
    manager = viewer;
    // Settles the first goals and the spread-out first ticks.
    runtime.StepFrames(100);
  }

  // Every creature's status tick falls in the next step.
  void TickTogether() {
    // One past the creature's own loopTick puts the counter beyond the threshold whatever that
    // creature's interval is. Frames calls this before each step, and the loop over the creatures
    // is part of the measured time.
    for (const engine::Ref<BenchCreature>& creature : creatures) creature->loop = creature->loopTick + 1.0f;
  }
};

// Rays and searches per second of game time and of wall time over the measured frames.
void CountQueries(benchmark::State& state, const Manager::SearchCounts& before, const Manager::SearchCounts& after) {
  // The differences leave out the queries made while the scene settled. For example, 1,000
  // iterations are 1,000 * 0.02 = 20 s of game time, so 500 rays count as 25 per game second.
  const double gameSeconds = static_cast<double>(state.iterations()) * kStep;
  const auto rays = static_cast<double>(after.rays - before.rays);
  const auto searches = static_cast<double>(after.searches - before.searches);
  state.counters["rays_per_game_s"] = rays / gameSeconds;
  state.counters["searches_per_game_s"] = searches / gameSeconds;
  // A kIsRate counter is divided by the measured time when the results are reported, so the raw
  // total goes in here, unlike the two counters above.
  state.counters["rays_per_s"] = benchmark::Counter(rays, benchmark::Counter::kIsRate);
  state.counters["searches_per_s"] = benchmark::Counter(searches, benchmark::Counter::kIsRate);
}

void Frames(benchmark::State& state, bool ai, bool together) {
  const int count = static_cast<int>(state.range(0));
  Scene scene(count, ai);
  // Read after the constructor has run its 100 settling frames (2 s of game time), so only queries
  // of the measured loop are counted.
  const Manager::SearchCounts before = scene.manager->searchCounts;
  for (auto _ : state) {
    if (together) scene.TickTogether();
    scene.runtime.Step();
  }
  CountQueries(state, before, scene.manager->searchCounts);
  PerItem(state, count);
}

void CreatureAI(benchmark::State& state) { Frames(state, true, false); }
void CreatureNoAI(benchmark::State& state) { Frames(state, false, false); }
// The worst frame: every status tick at once, with AI on.
void CreatureAITickTogether(benchmark::State& state) { Frames(state, true, true); }

BENCHMARK(CreatureAI)->Arg(10)->Arg(100)->Arg(500);
BENCHMARK(CreatureNoAI)->Arg(10)->Arg(100)->Arg(500);
BENCHMARK(CreatureAITickTogether)->Arg(10)->Arg(100)->Arg(500);

}  // namespace
