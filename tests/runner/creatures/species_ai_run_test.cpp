#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/height_field.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/physics/terrain_collider.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"
#include "tests/runner/creatures/creature_scene.h"
#include "tests/runner/creatures/species_template.h"

namespace creatures_test {
namespace {

// Where a species starts: on the shore facing the lake, or in the lake itself.
enum class Start { OnLand, InWater };

// One species of the long run: its animator prefix, how its test creature is made, and where. A
// flier keeps its template's animator, which takes off, flies and lands by itself.
struct SpeciesRun {
  const char* prefix;
  Creature& (*make)(engine::Vector3 position);
  Start start = Start::OnLand;
  bool flies = false;
};
void PrintTo(const SpeciesRun& run, std::ostream* out) { *out << run.prefix; }

// A species' test template as a row's maker: the autonomous creature at `position`.
template <auto add>
Creature& Made(engine::Vector3 position) {
  return add(position, true);
}

// The species, one row each; a swimmer starts with Start::InWater.
// clang-format off
const SpeciesRun kRuns[] = {
    {"Rex", Made<AddRex>},
    {"Bary", Made<AddBary>},
    {"Troo", Made<AddTroo>},
    {"Comp", Made<AddComp>},
    {"Oura", Made<AddOura>},
    {"Igua", Made<AddIgua>},
    {"Proto", Made<AddProto>},
    {"Dime", Made<AddDime>},
    {"Pachy", Made<AddPachy>},
    {"Arge", Made<AddArge>},
    {"Brach", Made<AddBrach>},
    {"Styra", Made<AddStyra>},
    {"Tric", Made<AddTric>},
    {"Kent", Made<AddKent>},
    {"Anky", Made<AddAnky>},
    {"Steg", Made<AddSteg>},
    {"Sarco", Made<AddSarco>},
    {"Carn", Made<AddCarn>},
    {"Spino", Made<AddSpino>},
    {"Dilo", Made<AddDilo>},
    {"Rap", Made<AddRap>},
    {"Ovi", Made<AddOvi>},
    {"Galli", Made<AddGalli>},
    {"Para", Made<AddPara>},
    {"Quet", Made<AddQuet>, Start::OnLand, true},
    {"Ptera", Made<AddPtera>, Start::OnLand, true},
    {"Dimo", Made<AddDimo>, Start::OnLand, true},
    {"Mega", Made<AddMega>, Start::OnLand, true},
    {"Trilo", Made<AddTrilo>, Start::InWater},
    {"Ammo", Made<AddAmmo>, Start::InWater},
    {"Came", Made<AddCame>, Start::InWater},
    {"Heli", Made<AddHeli>, Start::InWater},
    {"Leed", Made<AddLeed>, Start::InWater},
    {"Xena", Made<AddXena>, Start::InWater},
    {"Ichthy", Made<AddIchthy>, Start::InWater},
    {"Oncho", Made<AddOncho>, Start::InWater},
    {"Plesio", Made<AddPlesio>, Start::InWater},
    {"Anom", Made<AddAnom>, Start::InWater},
    {"Dunk", Made<AddDunk>, Start::InWater},
    {"Mosa", Made<AddMosa>, Start::InWater},
    {"Arche", Made<AddArche>, Start::InWater},
};
// clang-format on

constexpr int kWaterLayer = 4;
constexpr float kShoreHeight = 2.0f;
constexpr float kLakeBottom = -4.0f;
// No creature climbs this high in a minute.
constexpr float kFlightCeiling = 500.0f;
// A minute of fixed steps of 0.02 s, one per frame.
constexpr int kRunFrames = 3000;

// A terrain 100 m square from (-50, 0, -50): land 2 m high on the near half, sloping north into a
// lake 4 m deep whose surface, at height 0, is a trigger on the water layer. The manager wakes
// after the terrain, so it takes it.
class SpeciesAIRunTest : public CreatureTest, public testing::WithParamInterface<SpeciesRun> {
 protected:
  SpeciesAIRunTest() {
    constexpr int kSamples = 5;
    std::vector<float> heights;
    for (int z = 0; z < kSamples; ++z) {
      for (int x = 0; x < kSamples; ++x) heights.push_back(z < 3 ? kShoreHeight : kLakeBottom);
    }
    auto field = std::make_shared<engine::HeightField>(kSamples, kSamples, heights, engine::Vector2(100.0f));
    engine::SceneObject& ground = engine::CreateObject("Terrain");
    ground.transform().SetPosition({-50.0f, 0.0f, -50.0f});
    ground.AddComponent<engine::Terrain>().SetTerrainData(field);
    ground.AddComponent<engine::TerrainCollider>().SetTerrainData(field);
    engine::SceneObject& water = engine::CreateObject("Water");
    water.SetLayer(kWaterLayer);
    water.transform().SetPosition({0.0f, -0.05f, 25.0f});
    auto& surface = water.AddComponent<engine::BoxCollider>();
    surface.SetSize({100.0f, 0.1f, 50.0f});
    surface.SetIsTrigger(true);
    engine::Physics::SyncTransforms();
    AddManager([](Manager& m) {
      m.WaterAlt = 0.0f;
      m.waterLayer = kWaterLayer;
      // Every creature lives, seen or not.
      m.RealtimeGame = true;
    });
  }
};

TEST_P(SpeciesAIRunTest, AMinuteOfAutonomousLifeKeepsEveryNeedInRange) {
  engine::Random::Seed(37);
  const SpeciesRun& run = GetParam();
  const engine::Vector3 start =
      run.start == Start::OnLand ? engine::Vector3(0.0f, kShoreHeight, -20.0f) : engine::Vector3(0.0f, -2.0f, 35.0f);
  Creature& creature = run.make(start);
  // Its animator follows the base's "Move" and "Attack", so the creature walks, runs and bites.
  if (!run.flies) {
    creature.anm->SetController(content::creature_kit::Roaming(creature.anm->runtimeAnimatorController(), run.prefix));
  }
  // Thirsty and hungry, so that the minute takes it to the water and after food.
  creature.Hydration = 30.0f;
  creature.Nutrition = 40.0f;
  const engine::Ref<Creature> alive(creature);
  runtime.StepFrames(kRunFrames);

  ASSERT_TRUE(alive);
  const struct {
    const char* need;
    float value;
  } needs[] = {{"Health", creature.Health},
               {"Hydration", creature.Hydration},
               {"Nutrition", creature.Nutrition},
               {"Stamina", creature.Stamina}};
  for (const auto& need : needs) {
    EXPECT_GE(need.value, 0.0f) << need.need;
    EXPECT_LE(need.value, 100.0f) << need.need;
  }
  // Whether it flew or walked, it is still above the lake's bottom and below the sky.
  const engine::Vector3 at = creature.transform().position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  EXPECT_GE(at.y, kLakeBottom - creature.size);
  EXPECT_LE(at.y, kFlightCeiling);
}

INSTANTIATE_TEST_SUITE_P(EverySpecies, SpeciesAIRunTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<SpeciesRun>& info) { return std::string(info.param.prefix); });

}  // namespace
}  // namespace creatures_test
