#include "content/scenes/runner_scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "casino/videopoker/round_starter.h"
#include "content/build_list.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/runner_creatures.h"
#include "content/scenes/sound_channels.h"
#include "content/scenes/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/tags.h"
#include "engine/fx/camera.h"
#include "engine/fx/renderer.h"
#include "engine/nav/lane_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/audio_player.h"
#include "foundation/events/game_events.h"
#include "game/input/input_controller.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"
#include "runner/creatures/manager.h"
#include "runner/life_gem.h"
#include "runner/runner_player_controller.h"

namespace content {
namespace {

using SolvaneGames::Events::GameEvents;
using SolvaneGames::Runner::RunnerPlayerController;
using Size = Creature::CreatureSize;

constexpr int kGroundLayer = 9;
constexpr const char* kGroundLayerName = "Ground";
constexpr int kLaneCount = 4;
constexpr float kLaneSpacing = 3.3f;
constexpr float kRoadLength = 420.0f;
constexpr float kRunSpeed = 15.0f;
// Where the first wall across the road begins, and how far each begins after the one before: a
// heart lost to a wall keeps the runner unhurt for its grace period (3 s) and up to one more
// frame, so at the road's top speed (17 m/s after its two checkpoints) and the longest frame
// (1 s) it meets the next wall five frames later at the soonest, when the grace is over.
constexpr float kFirstWall = 239.5f;
constexpr float kWallSpacing = 85.0f;

// The x of a lane, counted from 1 at the left, as the follower places it.
float LaneX(int lane) { return (static_cast<float>(lane) - (kLaneCount + 1) / 2.0f) * kLaneSpacing; }

engine::AudioClipPtr Clip(std::string name, float seconds) {
  return std::make_shared<engine::AudioClip>(std::move(name), seconds);
}

// A sound player on its own child object, with one clip.
KORVEX::Audio::AudioPlayer& Sound(engine::SceneObject& parent, std::string name, float seconds) {
  engine::SceneObject& object = ui::Child(parent, name);
  RouteTo(object.AddComponent<engine::AudioSource>(), SoundChannel::Action).playOnAwake = false;
  auto& player = object.AddComponent<KORVEX::Audio::AudioPlayer>();
  player.audioClips = {Clip(std::move(name), seconds)};
  return player;
}

// Runs on ground, growls into a jump, attacks when it eats and dies once "IsDead" is set.
engine::AnimatorControllerPtr RunnerAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = RunnerPlayerController::AnimatorParameters();
  engine::AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Rex|Run";
  const auto state = [](const char* name, float seconds, bool loops) {
    engine::AnimatorState made;
    made.name = name;
    made.motion = std::make_shared<engine::AnimationClip>(name, seconds, loops);
    if (loops) return made;
    engine::AnimatorTransition back;
    back.destination = "Rex|Run";
    back.hasExitTime = true;
    made.transitions.push_back(back);
    return made;
  };
  layer.states = {state("Rex|Run", 0.8f, true), state("Rex|Growl", 0.6f, false), state("Rex|Attack", 0.5f, false),
                  state("Rex|Die1", 2.0f, false)};
  layer.states.back().transitions.clear();
  using Mode = engine::AnimatorConditionMode;
  for (const char* parameter : {"IsDead", "Growl", "Attack"}) {
    engine::AnimatorTransition into;
    into.destination = parameter == std::string_view("IsDead") ? "Rex|Die1" : std::string("Rex|") + parameter;
    into.conditions = {{Mode::If, parameter, 0.0f}};
    layer.anyStateTransitions.push_back(into);
  }
  controller->layers.push_back(std::move(layer));
  return controller;
}

// A trigger box across `lanes` lanes from `lane` at distance z.
engine::SceneObject& Placed(engine::Scene& scene, std::string name, int lane, float z, engine::Vector3 size) {
  engine::SceneObject& object = scene.CreateObject(std::move(name));
  object.transform().SetPosition({LaneX(lane), size.y / 2.0f, z});
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  object.AddComponent<engine::MeshRenderer>();
  return object;
}

// One of the species asleep in a lane, at distance z, of the size and score the road gives it.
void AddSleeper(engine::Scene& scene, Manager& manager, std::string_view species, const char* name, Size size,
                int score, int lane, float z) {
  Creature& creature = PlaceCreature(manager, species, name, {LaneX(lane), 0.0f, z});
  creature.creatureSize = size;
  creature.creatureScore = score;
  SleepInPlace(scene, creature);
}

// An obstacle across `lanes` lanes from `lane`, from its near side at distance `nearSide` to
// `depth` beyond.
void AddObstacle(engine::Scene& scene, const char* name, int lane, float nearSide, int lanes = 1, float depth = 1.0f) {
  engine::SceneObject& obstacle = Placed(scene, name, lane, nearSide + depth / 2.0f,
                                         {kLaneSpacing * static_cast<float>(lanes) - 0.3f, 2.0f, depth});
  obstacle.transform().SetPosition(
      obstacle.transform().position() +
      engine::Vector3((static_cast<float>(lanes) - 1.0f) * kLaneSpacing / 2.0f, 0.0f, 0.0f));
  obstacle.SetTag("Obstacle");
}

void AddLifeGem(engine::Scene& scene, int lane, float z) {
  engine::SceneObject& gem = scene.CreateObject("LifeGem");
  gem.transform().SetPosition({LaneX(lane), 1.0f, z});
  gem.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  auto& sound = RouteTo(gem.AddComponent<engine::AudioSource>(), SoundChannel::Action);
  sound.playOnAwake = false;
  sound.clip = Clip("GemChime", 0.4f);
  gem.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
  gem.AddComponent<engine::MeshRenderer>();
  gem.AddComponent<SolvaneGames::Runner::LifeGem>();
}

// What lies ahead in the lanes: creatures to eat and to avoid, gems, and walls across the road
// at the end that no run passes.
void BuildRoadAhead(engine::Scene& scene, Manager& manager) {
  AddSleeper(scene, manager, "Comp", "Comp", Size::SMALL, 1000, 2, 40.0f);
  AddSleeper(scene, manager, "Troo", "Troo", Size::MEDIUM, 9000, 2, 70.0f);
  AddSleeper(scene, manager, "Comp", "Comp Runt", Size::TINY, 15000, 3, 110.0f);
  AddSleeper(scene, manager, "Bary", "Bary", Size::LARGE, 500, 3, 140.0f);
  AddLifeGem(scene, 3, 150.0f);
  AddSleeper(scene, manager, "Rex", "Rex", Size::GIANT, 500, 1, 180.0f);
  AddObstacle(scene, "Rock", 4, 99.5f);
  AddObstacle(scene, "Log", 2, 189.5f);
  // As many walls as the runner has hearts at most, each reaching the next one and the last one
  // past the road's end: the runner is placed anew each frame and meets a wall only where a frame
  // leaves it, which the walls' depth makes sure of at any frame step.
  for (int wall = 0; wall < RunnerPlayerController::lifeHeartsMax; ++wall) {
    AddObstacle(scene, "Wall", 1, kFirstWall + static_cast<float>(wall) * kWallSpacing, kLaneCount, kWallSpacing);
  }
}

void AddRoad(engine::Scene& scene) {
  engine::SceneObject& road = scene.CreateObject("Road");
  road.SetLayer(kGroundLayer);
  road.transform().SetPosition({0.0f, -0.5f, kRoadLength / 2.0f});
  road.AddComponent<engine::BoxCollider>().SetSize({kLaneSpacing * kLaneCount + 2.0f, 1.0f, kRoadLength + 20.0f});
}

struct RunnerHud {
  engine::Ref<engine::Slider> hearts;
  engine::Ref<engine::Slider> lifeGain;
};

RunnerHud BuildRunnerHud(engine::Scene& scene) {
  engine::SceneObject& canvas = scene.CreateObject("RunnerHUD");
  canvas.AddComponent<engine::Canvas>();
  engine::Slider& hearts =
      ui::Slider(canvas, "LifeMeter", 0.0f, static_cast<float>(RunnerPlayerController::lifeHeartsMax));
  hearts.SetWholeNumbers(true);
  hearts.SetValue(hearts.maxValue());
  return {hearts, ui::Slider(canvas, "LifeGainMeter", 0.0f, 1.0f)};
}

// The player's creature on the follower, with its camera behind it, whose creature manager
// answers.
Manager& AddRunner(engine::Scene& scene, const RunnerHud& hud) {
  engine::SceneObject& player = scene.CreateObject("Runner");
  player.SetTag("Player");
  player.transform().SetPosition({LaneX(2), 0.0f, 0.0f});
  auto& follower = player.AddComponent<engine::LaneFollower>();
  follower.path = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, kRoadLength}};
  follower.laneCount = kLaneCount;
  follower.laneSpacing = kLaneSpacing;
  follower.startSpeed = kRunSpeed;
  follower.SetLane(2);
  auto& body = player.AddComponent<engine::Rigidbody>();
  body.SetConstraints(engine::kFreezeRotation);
  auto& box = player.AddComponent<engine::BoxCollider>();
  box.SetSize({1.5f, 1.5f, 2.5f});
  box.SetCenter({0.0f, 0.75f, 0.0f});
  player.AddComponent<engine::MeshRenderer>();
  player.AddComponent<engine::Animator>().SetController(RunnerAnimations());
  RouteTo(player.AddComponent<engine::AudioSource>(), SoundChannel::Action).playOnAwake = false;
  player.AddComponent<KORVEX::Audio::AudioPlayer>().audioClips = {Clip("Chomp", 0.3f)};
  auto& controller = player.AddComponent<RunnerPlayerController>();
  controller.size = Size::LARGE;
  controller.groundLayerMask = 1 << kGroundLayer;
  controller.jumpForce = 6.0f;
  controller.lifeMeter = hud.hearts;
  controller.gainLifeMeter = hud.lifeGain;
  controller.hurtAudio = Sound(player, "Hurt", 0.5f);
  controller.deathAudio = Sound(player, "Death", 1.5f);
  auto& stinger =
      RouteTo(ui::Child(player, "CheckpointStinger").AddComponent<engine::AudioSource>(), SoundChannel::Music);
  stinger.playOnAwake = false;
  stinger.clip = Clip("Stinger", 1.0f);
  controller.checkpointStinger = stinger;
  controller.onDeath.Bind([] { GameEvents::Gameplay::gameOver.Raise(); });

  engine::SceneObject& camera = ui::Child(player, "MainCamera");
  camera.SetTag("MainCamera");
  camera.transform().SetLocalPosition({0.0f, 4.0f, -8.0f});
  camera.AddComponent<engine::Camera>();
  camera.SetActive(false);
  auto& manager = camera.AddComponent<Manager>();
  SetUpRunnerManager(manager);
  camera.SetActive(true);
  return manager;
}

}  // namespace

void BuildRunnerScene(engine::Scene& scene, const GameTemplates& templates) {
  engine::LayerMask::SetLayerName(kGroundLayer, kGroundLayerName);
  engine::Tags::Add(std::string(Creature::kTag));
  engine::Tags::Add("Obstacle");
  engine::Tags::Add("EnableControls");
  AddUIManager(scene, templates).gameOverScreenPrefab = templates.roundSummary;
  auto& gameManager = scene.CreateObject("_GameManager").AddComponent<SolvaneGames::Managers::GameManager>();
  gameManager.loginSceneIndex = kLoginScene;
  gameManager.mainMenuSceneIndex = kMainMenuScene;
  scene.CreateObject("_RoundStart").AddComponent<Game::Scripts::Components::RoundStarter>().gameManager = gameManager;
  scene.CreateObject("_Input").AddComponent<SolvaneGames::InputController>();
  AddRoad(scene);
  AddRunnerLand(scene);
  Manager& manager = AddRunner(scene, BuildRunnerHud(scene));
  PopulateRunnerLand(manager);
  BuildRoadAhead(scene, manager);
}

void BuildRunnerButton(engine::SceneObject& menu) { ui::SceneLoadButton(menu, "RunnerButton", "Runner", kRunnerScene); }

}  // namespace content
