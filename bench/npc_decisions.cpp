// Frame cost per computer-controlled actor with 10, 100 and 1,000 of them in two hostile
// factions, in three phases: scanning with no enemy in sight, pursuing and attacking, and idle
// beyond their active distance. Each case also counts the decisions taken and the physics
// queries of perception per actor and simulated second, which the reaction pause bounds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "action/actor_character_data.h"
#include "action/actors/actor_ability.h"
#include "action/actors/actor_definitions.h"
#include "action/actors/quarn_animator.h"
#include "action/actors/quarn_combatant.h"
#include "action/actors/quarn_factions.h"
#include "action/actors/quarn_navigator.h"
#include "action/actors/quarn_sensors.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "bench/per_item.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/core.h"
#include "engine/core/layer_mask.h"
#include "engine/core/tags.h"
#include "engine/math/rotation.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace KORVEX::Actors;
using engine::Vector3;

// Both the frame step and the factor that turns counted frames into simulated seconds in NpcFrame.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRedLayer = 8;
constexpr int kBlueLayer = 9;

enum class Phase { Scanning, Fighting, Idle };

std::shared_ptr<engine::AnimatorController> Controller() {
  using Type = engine::AnimatorControllerParameterType;
  using Mode = engine::AnimatorConditionMode;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Speed", Type::Float}, {"moveSpeed", Type::Float}, {"Attack", Type::Trigger}};
  engine::AnimatorState idle{"Idle", "Locomotion",  nullptr,
                             1.0f,   Vector3(0.0f), {{"Run", {{Mode::Greater, "Speed", 0.1f}}}}};
  engine::AnimatorState run{"Run", "Locomotion",     nullptr,
                            1.0f,  Vector3(0, 0, 5), {{"Idle", {{Mode::Less, "Speed", 0.1f}}}}};
  engine::AnimatorState attack{"Attack", "Interact", nullptr, 1.0f, Vector3(0.0f), {{"Idle", {}, true, 1.0f}}};
  controller->layers.push_back(engine::AnimatorControllerLayer{
      "Base Layer", 1.0f, {idle, run, attack}, "", {{"Attack", {{Mode::If, "Attack", 0.0f}}}}});
  return controller;
}

// Squads of ten NPCs on a baked floor, farther apart than they see, so every NPC has the same
// neighbourhood whatever the count and the cost per NPC shows how the frame scales. Fighting
// mixes a squad's two factions face to face; scanning puts its red half and its blue half out of
// each other's sight, facing away; idle is the fighting squad with the player far beyond their
// active distance.
struct Arena {
  engine::LogCapture quiet;
  engine::Runtime runtime;
  std::vector<QuarnActor*> actors;

  static constexpr int kSquad = 10;
  // Measured between squad corners. A fighting squad is 16 units wide, which leaves 74 to the next
  // one along x; a scanning squad is 30 wide, which leaves 60.
  static constexpr float kSquadSpacing = 90.0f;
  static constexpr float kHalvesApart = 30.0f;

  // Where the i-th member of a squad stands, and whether it is red.
  static Vector3 Place(int member, Phase phase, bool& isRed, float& heading) {
    // Members 0 to 4 form the first row and 5 to 9 the second: member 7 is column 2, row 1.
    const int column = member % 5;
    const int row = member / 5;
    // The red row stands at x = 0 facing 270 degrees, the blue row at x = 30 facing 90, so each
    // looks away from the other. Member 7 is blue and stands at (30, 0, 8).
    if (phase == Phase::Scanning) {
      isRed = row == 0;
      heading = isRed ? 270.0f : 90.0f;
      return Vector3(isRed ? 0.0f : kHalvesApart, 0.0f, column * 4.0f);
    }
    // Colours alternate like a chessboard, so whoever stands opposite is an enemy. Member 7 is
    // blue at (8, 0, 4) and turned by 180 degrees; it faces member 2, red at (8, 0, 0). The idle
    // phase uses this layout too.
    isRed = (column + row) % 2 == 0;
    heading = row == 0 ? 0.0f : 180.0f;
    return Vector3(column * 4.0f, 0.0f, row * 4.0f);
  }

  // Builds the world in the order its parts depend on each other: floor, mesh, player if any,
  // shared definitions, then the NPCs. It then runs 2 simulated seconds, so a caller that reads
  // the counters afterwards starts from a settled scene.
  Arena(int count, Phase phase) {
    runtime.SetFrameStep(kFrame);
    engine::LayerMask::SetLayerName(kRedLayer, "Red");
    engine::LayerMask::SetLayerName(kBlueLayer, "Blue");
    engine::Tags::Add("NPC");
    // Rounds up, so a last squad that is not full still gets a place. The grid side is rounded up
    // as well: 100 NPCs make 10 squads on a 4 by 4 grid, 1,000 make 100 squads on 10 by 10.
    const int squads = (count + kSquad - 1) / kSquad;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(squads))));
    const float extent = side * kSquadSpacing;
    engine::SceneObject& floor = engine::CreateObject("Floor");
    // The floor starts at -20 on x and z, which leaves a margin before the first squad at 0. With
    // one squad it reaches from -20 to 70. Its centre lies half its thickness down, so the top is
    // at y = 0, where the NPCs stand.
    floor.transform().SetPosition({extent * 0.5f - 20.0f, -0.5f, extent * 0.5f - 20.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({extent, 1, extent});
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 1.0f;
    // Baked while the floor is the only collider in the scene. After the NPCs are created their
    // boxes would be there as well.
    engine::NavMesh::BakeFromColliders(settings);
    // Only the idle phase has a player. At 10,000 units it is far outside the maxActiveDistance of
    // 60 that each NPC gets.
    if (phase == Phase::Idle) {
      engine::SceneObject& player = engine::CreateObject("Player");
      player.SetTag("Player");
      player.transform().SetPosition({-10000, 0, 0});
    }
    auto red = std::make_shared<FactionDefinition>();
    red->name = "Red";
    auto blue = std::make_shared<FactionDefinition>();
    blue->name = "Blue";
    auto claw = std::make_shared<ActorAbility>();
    claw->damageType = SolvaneGames::DamageType::Slash;
    claw->damageMin = 0;
    claw->damageMax = 1;
    KORVEX::Actors::AnimatorParameter attack;
    attack.parameterType = KORVEX::Actors::AnimatorParameter::ParameterTypes::Trigger;
    // Must match the name of the trigger in Controller, or the attack would not reach the Attack
    // state.
    attack.parameterName = "Attack";
    claw->animationTriggers = {attack};
    auto definition = std::make_shared<ActorCharacterData>();
    definition->name = "Grunt";
    // Against a claw that does at most 1 damage a hit, this health outlasts the benchmark, so the
    // number of fighting NPCs stays the same from first frame to last.
    definition->maxHealth = 1e9f;
    definition->health = 1e9f;
    const auto controller = Controller();
    for (int i = 0; i < count; ++i) {
      const int squad = i / kSquad;
      // Squads fill the grid row by row. With a side of 4, squad 5 is in column 1, row 1, so its
      // corner is at (90, 0, 90).
      const Vector3 corner((squad % side) * kSquadSpacing, 0.0f, (squad / side) * kSquadSpacing);
      bool isRed = true;
      float heading = 0.0f;
      // Place also writes isRed and heading, so it has to finish before the call below reads them
      // to pick the factions, the layer and the rotation.
      const Vector3 at = corner + Place(i % kSquad, phase, isRed, heading);
      actors.push_back(&Npc(at, heading, isRed ? red : blue, isRed ? blue : red, isRed ? kRedLayer : kBlueLayer, claw,
                            definition, controller));
    }
    // Past the start: agents on, first decisions taken.
    runtime.AdvanceSeconds(2.0);
  }

  static QuarnActor& Npc(Vector3 at, float heading, const std::shared_ptr<FactionDefinition>& own,
                         const std::shared_ptr<FactionDefinition>& enemy, int layer,
                         const std::shared_ptr<ActorAbility>& ability,
                         const std::shared_ptr<ActorCharacterData>& definition,
                         const std::shared_ptr<engine::AnimatorController>& controller) {
    engine::SceneObject& object = engine::CreateObject("Grunt");
    // The object stays inactive while its components are added and their fields filled in, and is
    // switched on as the last step. Activated earlier, components could start with references and
    // settings still unset.
    object.SetActive(false);
    object.SetLayer(layer);
    object.SetTag("NPC");
    object.transform().SetPosition(at);
    object.transform().SetRotation(engine::FromEuler(0.0f, heading, 0.0f));
    auto& handler = object.AddComponent<QuarnDamageHandler>();
    auto& hub = object.AddComponent<QuarnActor>();
    handler.actor = hub;
    hub.characterDefinition = definition;
    hub.maxActiveDistance = 60.0f;
    hub.socialRange = 0;
    // A kinematic body isn't moved by forces or contacts, so collisions between NPCs don't push
    // them about.
    object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({0.8f, 2.0f, 0.8f});
    // Raises the 2 unit high box by half its height, so it reaches from the feet at the object's
    // origin to y = 2. The eyes at 1.5 are inside it.
    box.SetCenter({0, 1, 0});
    object.AddComponent<engine::NavMeshAgent>();
    object.AddComponent<QuarnNavigator>();
    object.AddComponent<engine::Animator>().SetController(controller);
    object.AddComponent<QuarnAnimator>();
    engine::SceneObject& eyes = engine::CreateObject("Eyes", object.transform());
    eyes.transform().SetLocalPosition({0, 1.5f, 0});
    auto& sensors = object.AddComponent<QuarnSensors>();
    // One bit for each faction's layer: 256 for layer 8 and 512 for layer 9, together 768. The
    // floor's layer is not in the mask. A new faction layer would have to be added here.
    sensors.actorLayers = (1 << kRedLayer) | (1 << kBlueLayer);
    sensors.visualMidpoint = &eyes.transform();
    auto& factions = object.AddComponent<QuarnFactions>();
    // Each side gets 100 for its own faction and -50 for the other. The caller swaps the two
    // factions for blue, so the hostility is mutual.
    factions.primaryFaction = {own, 100};
    factions.otherFactions = {{enemy, -50}};
    object.AddComponent<QuarnCombatant>().combatAbilities = {{ability, {}}};
    object.SetActive(true);
    return hub;
  }

  // A running total since the actors were created, warm-up included. Callers take the difference
  // of two readings.
  std::int64_t Decisions() const {
    std::int64_t total = 0;
    for (const QuarnActor* actor : actors) total += actor->decisionCount;
    return total;
  }
  std::int64_t Queries() const {
    std::int64_t total = 0;
    // Npc doesn't assign the sensors pointer of the actor itself, so this may be called only once
    // the actors have been activated and have it set.
    for (const QuarnActor* actor : actors) total += actor->sensors->queryCount;
    return total;
  }
};

void NpcFrame(benchmark::State& state, Phase phase) {
  const int count = static_cast<int>(state.range(0));
  Arena arena(count, phase);
  // Both totals are read after the arena's warm-up, so the decisions and queries of those first 2
  // seconds are subtracted below.
  const std::int64_t decisions = arena.Decisions();
  const std::int64_t queries = arena.Queries();
  std::int64_t frames = 0;
  for (auto _ : state) {
    arena.runtime.Step();
    ++frames;
  }
  bench::PerItem(state, count);
  // Simulated time added up over all NPCs: 600 frames at 1/60 s with 100 NPCs are 1,000 actor
  // seconds, so 2,500 decisions in that time give 2.5 per NPC and second. Wall time plays no part,
  // so these two counters don't depend on the speed of the machine.
  const double actorSeconds = static_cast<double>(frames) * kFrame * count;
  state.counters["decisions_per_npc_s"] = static_cast<double>(arena.Decisions() - decisions) / actorSeconds;
  state.counters["queries_per_npc_s"] = static_cast<double>(arena.Queries() - queries) / actorSeconds;
}

void NpcScanning(benchmark::State& state) { NpcFrame(state, Phase::Scanning); }
void NpcFighting(benchmark::State& state) { NpcFrame(state, Phase::Fighting); }
void NpcIdle(benchmark::State& state) { NpcFrame(state, Phase::Idle); }

BENCHMARK(NpcScanning)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NpcFighting)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NpcIdle)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
