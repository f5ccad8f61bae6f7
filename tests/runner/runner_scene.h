#pragma once

#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/tags.h"
#include "engine/fx/renderer.h"
#include "engine/nav/lane_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "runner/runner_player_controller.h"
#include "tests/runner/creatures/creature_scene.h"

namespace runner_test {

inline constexpr int kGroundLayer = 8;

// The creatures' scene with the persistent player managers, the runner's tags, a ground layer
// and a runner on a four-lane road.
class RunnerTest : public creatures_test::CreatureTest {
 protected:
  using Controller = SolvaneGames::Runner::RunnerPlayerController;

  RunnerTest() {
    engine::Tags::Add("Obstacle");
    engine::Tags::Add("EnableControls");
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    auto& playerManager = managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
    playerManager.playerInfo = profile;
  }

  // The runner in lane 2 of four, not moving forward, with a body without gravity and one
  // renderer; it starts on the next frame.
  Controller& AddRunner(Creature::CreatureSize size = Creature::CreatureSize::LARGE) {
    engine::SceneObject& object = engine::CreateObject("Runner");
    object.SetTag("Player");
    auto& follower = object.AddComponent<engine::LaneFollower>();
    follower.path = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1000.0f}};
    follower.laneCount = 4;
    follower.startSpeed = 0.0f;
    follower.SetLane(2);
    object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    object.AddComponent<engine::MeshRenderer>();
    auto& controller = object.AddComponent<Controller>();
    controller.size = size;
    controller.groundLayerMask = 1 << kGroundLayer;
    return controller;
  }

  // A wide floor whose top is at height 0.
  void AddGround() {
    engine::SceneObject& ground = engine::CreateObject("Ground");
    ground.SetLayer(kGroundLayer);
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
  }

  // A tagged obstacle's collider.
  engine::Collider& AddObstacle() {
    engine::SceneObject& obstacle = engine::CreateObject("Rock");
    obstacle.SetTag("Obstacle");
    return obstacle.AddComponent<engine::BoxCollider>();
  }

  // A creature of that size ahead of the runner, with the scene's creature manager.
  creatures_test::TestSpecies& AddPrey(const std::string& name, Creature::CreatureSize size) {
    if (!engine::FindObjectOfType<Manager>()) AddManager();
    creatures_test::TestSpecies& creature = AddCreature(name, {0.0f, 0.0f, 5.0f});
    creature.creatureSize = size;
    return creature;
  }

  // A collider on a part of the creature, as its limbs carry them.
  static engine::Collider& PartOf(Creature& creature, const char* name = "Jaw") {
    engine::SceneObject& part = engine::CreateObject(name, creature.transform());
    part.SetTag(std::string(Creature::kTag));
    return part.AddComponent<engine::BoxCollider>();
  }

  engine::Ref<SolvaneGames::PlayerInfo> profile;
};

}  // namespace runner_test
