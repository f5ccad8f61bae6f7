#include "content/scenes/runner_creatures.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "engine/core/assert.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/resources.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/detail_map.h"
#include "engine/physics/height_field.h"
#include "engine/physics/terrain.h"

namespace content {
namespace {

constexpr int kWaterLayer = 4;
constexpr const char* kWaterLayerName = "Water";
// The land: a flat ground at 0 from its corner, sampled every 10 m, with a lake dug east of the
// road, far from the hunt, whose water stands 1 m below the ground.
constexpr float kLandX = -150.0f, kLandZ = -50.0f, kLandWidth = 300.0f, kLandLength = 500.0f;
constexpr float kSampleSpacing = 10.0f;
constexpr float kLakeWest = 100.0f, kLakeEast = 140.0f, kLakeSouth = 250.0f, kLakeNorth = 350.0f;
constexpr float kLakeBed = -5.0f;
constexpr float kWaterAltitude = -1.0f;
// Plants grow in cells of 5 m.
constexpr float kPlantCell = 5.0f;

// The air and water species of the land, by their templates' names: a species joins the fliers
// above the road or the swimmers of the lake with its name on its line.
const std::vector<std::string_view> kFliers = {"Quet", "Dimo"};
const std::vector<std::string_view> kSwimmers = {"Plesio", "Heli", "Trilo"};

bool InLake(float x, float z) { return x >= kLakeWest && x <= kLakeEast && z >= kLakeSouth && z <= kLakeNorth; }

// `count` of a species in a loose file from `centre`, named by `name` and their number.
void Herd(Manager& manager, std::string_view species, const char* name, engine::Vector3 centre, int count) {
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 offset(static_cast<float>(i % 2) * 8.0f, 0.0f, static_cast<float>(i) * 7.0f);
    PlaceCreature(manager, species, std::string(name) + " " + std::to_string(i + 1), centre + offset);
  }
}

}  // namespace

void AddRunnerLand(engine::Scene& scene) {
  const int samplesX = static_cast<int>(kLandWidth / kSampleSpacing) + 1;
  const int samplesZ = static_cast<int>(kLandLength / kSampleSpacing) + 1;
  std::vector<float> heights;
  for (int z = 0; z < samplesZ; ++z) {
    for (int x = 0; x < samplesX; ++x) {
      const float worldX = kLandX + static_cast<float>(x) * kSampleSpacing;
      const float worldZ = kLandZ + static_cast<float>(z) * kSampleSpacing;
      heights.push_back(InLake(worldX, worldZ) ? kLakeBed : 0.0f);
    }
  }
  engine::SceneObject& land = scene.CreateObject("Land");
  land.transform().SetPosition({kLandX, 0.0f, kLandZ});
  auto& terrain = land.AddComponent<engine::Terrain>();
  terrain.SetTerrainData(std::make_shared<engine::HeightField>(samplesX, samplesZ, std::move(heights),
                                                               engine::Vector2(kLandWidth, kLandLength)));
  const int cellsX = static_cast<int>(kLandWidth / kPlantCell);
  const int cellsZ = static_cast<int>(kLandLength / kPlantCell);
  auto plants = std::make_shared<engine::DetailMap>(cellsX, cellsZ, 1);
  // Grass everywhere but in the lake and on the road.
  for (int z = 0; z < cellsZ; ++z) {
    for (int x = 0; x < cellsX; ++x) {
      const float worldX = kLandX + (static_cast<float>(x) + 0.5f) * kPlantCell;
      const float worldZ = kLandZ + (static_cast<float>(z) + 0.5f) * kPlantCell;
      if (!InLake(worldX, worldZ) && std::abs(worldX) > 10.0f) plants->SetCount(x, z, 0, 1);
    }
  }
  terrain.SetDetailMap(std::move(plants));

  engine::SceneObject& water = scene.CreateObject("Lake");
  water.SetLayer(kWaterLayer);
  water.transform().SetPosition(
      {(kLakeWest + kLakeEast) / 2.0f, kWaterAltitude - 0.1f, (kLakeSouth + kLakeNorth) / 2.0f});
  auto& surface = water.AddComponent<engine::BoxCollider>();
  surface.SetSize({kLakeEast - kLakeWest, 0.2f, kLakeNorth - kLakeSouth});
  surface.SetIsTrigger(true);
}

void SetUpRunnerManager(Manager& manager) {
  engine::LayerMask::SetLayerName(kWaterLayer, kWaterLayerName);
  manager.UseManager = false;
  manager.RealtimeGame = true;
  manager.waterLayer = kWaterLayer;
  manager.WaterAlt = kWaterAltitude;
  manager.CollectionList = CreatureTemplates();
}

Creature& PlaceCreature(Manager& manager, std::string_view species, std::string_view name, engine::Vector3 position,
                        float yaw) {
  const engine::Ref<engine::SceneObject> made =
      engine::Resources::Load<engine::SceneObject>(std::string(kCreatureTemplatesFolder) + "/" + std::string(species));
  ENGINE_ASSERT(made, "every species the runner's land places has a template");
  engine::SceneObject& copy = engine::Instantiate(made, position, engine::FromEuler(0.0f, yaw, 0.0f));
  copy.SetName(std::string(name));
  Creature& creature = *copy.GetComponent<Creature>();
  // The model, the copy's first child, is named by the species' prefix.
  const std::string& prefix = copy.transform().GetChild(0).sceneObject().name();
  creature.anm->SetController(creature_kit::Roaming(creature.anm->runtimeAnimatorController(), prefix));
  // The runner eats or runs into what it touches of the body.
  const engine::Bounds bounds = creature.rend.front()->localBounds;
  auto& touch = copy.AddComponent<engine::BoxCollider>();
  touch.SetCenter(bounds.center);
  touch.SetSize(bounds.Size());
  touch.SetIsTrigger(true);
  manager.creaturesList.emplace_back(copy);
  return creature;
}

void SleepInPlace(engine::Scene& scene, Creature& creature) {
  engine::SceneObject& bed = scene.CreateObject(creature.sceneObject().name() + " Bed");
  bed.transform().SetPosition(creature.transform().position());
  creature.PathEditor = {{bed, Creature::PathType::Walk, Creature::TargetAction::Sleep, 100}};
  creature.Stamina = 0.0f;
}

void PopulateRunnerLand(Manager& manager) {
  // Plant eaters first: the predator hunts the first prey it finds, the herd west of it, which
  // flees the way the predator faces, away from the road. The herds stand too far apart to join.
  Herd(manager, "Oura", "Oura", {-90.0f, 0.0f, 100.0f}, 5);
  Herd(manager, "Oura", "Oura East", {70.0f, 0.0f, 330.0f}, 3);
  Creature& predator = PlaceCreature(manager, "Rex", "Rex Hunter", {-60.0f, 0.0f, 110.0f}, -90.0f);
  predator.Nutrition = 5.0f;
  for (std::size_t i = 0; i < kFliers.size(); ++i) {
    PlaceCreature(manager, kFliers[i], std::string(kFliers[i]) + " " + std::to_string(i + 1),
                  {-20.0f + 40.0f * static_cast<float>(i % 2), 25.0f, 60.0f + 50.0f * static_cast<float>(i)});
  }
  for (std::size_t i = 0; i < kSwimmers.size(); ++i) {
    PlaceCreature(manager, kSwimmers[i], std::string(kSwimmers[i]) + " " + std::to_string(i + 1),
                  {120.0f, kWaterAltitude - 2.0f, 270.0f + 20.0f * static_cast<float>(i)});
  }
}

}  // namespace content
