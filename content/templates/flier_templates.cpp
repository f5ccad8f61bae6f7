// The fliers' templates: the quetzalcoatlus and the pteranodon share one body and differ in their
// voices and one gliding growl; the dimorphodon has a tail and the meganeura six legs. Each
// animator takes off, flies and lands by the base's "OnGround", "Move" and "Pitch".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "engine/math/rotation.h"
#include "runner/creatures/dimo_lp.h"
#include "runner/creatures/mega_lp.h"
#include "runner/creatures/ptera_lp.h"
#include "runner/creatures/quet_lp.h"

namespace content {
namespace {

using namespace creature_kit;
using Mode = engine::AnimatorConditionMode;

// Below this "Pitch" a flier on the ground asks to take off.
constexpr float kTakeOffLift = -0.5f;

// The species' states, each flown by the base's parameters: dead ("Idle" -1) it falls from the air
// and dies on the ground; on the ground "Move" 1 walks, -1 steps back, 2 runs and a steep "Pitch"
// takes off; in the air `hover` holds while "Move" is 0 and `flight` flies otherwise; the first
// state rests.
engine::AnimatorControllerPtr FlierController(const std::string& prefix, const std::vector<std::string>& states,
                                              const std::string& flight, const std::string& hover) {
  auto controller = std::make_shared<engine::AnimatorController>(*SpeciesController(prefix, states));
  std::vector<engine::AnimatorTransition>& any = controller->layers.at(0).anyStateTransitions;
  const auto into = [&any, &prefix](const std::string& own, std::vector<engine::AnimatorCondition> conditions) {
    engine::AnimatorTransition transition;
    transition.destination = prefix + "|" + own;
    transition.conditions = std::move(conditions);
    any.push_back(std::move(transition));
  };
  into("Fall", {{Mode::Equals, "Idle", -1.0f}, {Mode::IfNot, "OnGround", 0.0f}});
  into("Die1", {{Mode::Equals, "Idle", -1.0f}, {Mode::If, "OnGround", 0.0f}});
  into(hover, {{Mode::IfNot, "OnGround", 0.0f}, {Mode::Equals, "Move", 0.0f}});
  into(flight, {{Mode::IfNot, "OnGround", 0.0f}, {Mode::NotEqual, "Move", 0.0f}});
  into("Takeoff", {{Mode::If, "OnGround", 0.0f}, {Mode::Equals, "Move", 2.0f}, {Mode::Less, "Pitch", kTakeOffLift}});
  into("Run", {{Mode::If, "OnGround", 0.0f}, {Mode::Equals, "Move", 2.0f}, {Mode::Greater, "Pitch", kTakeOffLift}});
  into("Walk", {{Mode::If, "OnGround", 0.0f}, {Mode::Equals, "Move", 1.0f}});
  into("Walk-", {{Mode::If, "OnGround", 0.0f}, {Mode::Equals, "Move", -1.0f}});
  into(states.front(), {{Mode::If, "OnGround", 0.0f}, {Mode::Equals, "Move", 0.0f}});
  return controller;
}

std::vector<std::string> WingedStates(bool glideGrowls) {
  std::vector<std::string> states = {"IdleA",       "Die1",        "Die2",  "Fall",    "Walk",        "Run",
                                     "FlightToRun", "RunToFlight", "Walk-", "Strafe+", "Strafe-",     "Takeoff",
                                     "Flight",      "FlightGrowl", "Glide", "Statio",  "StatioGrowl", "IdleD",
                                     "FlyAtk",      "Landing",     "IdleB", "IdleC",   "EatC",        "ToSleep",
                                     "EatA",        "EatB",        "Sleep", "Die-"};
  if (glideGrowls) states.push_back("GlideGrowl");
  return states;
}

// A winged flier, 3 wide: its root a unit up, its axes as the flight reads them (minus its right
// axis ahead, its up axis below, so that turning it by a negative pitch raises the flight);
// `neck` bones, the head (with the jaw and its tip) ahead, `tail` bones behind, each wing's three
// bones to its side and each leg's three down to the ground. `clips` lists the species' clips
// besides the water and hit sounds.
template <class Species>
Species& BuildWinged(engine::SceneObject& root, const std::string& prefix, const std::vector<std::string>& states,
                     std::vector<std::string> neck, const std::vector<std::string>& tail, ClipFields<Species> clips,
                     BoneFields<Species> bones) {
  Skeleton skeleton(root, prefix, 1.0f);
  engine::Transform& body = skeleton.root();
  body.SetLocalRotation(engine::LookRotation({0.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}));
  neck.insert(neck.end(), {"Head", "Jaw", "JawTip"});
  // In the root's own axes: ahead is minus x, the right wing along plus y.
  skeleton.Chain(body, neck, {-0.2f, 0.0f, 0.0f});
  skeleton.Chain(body, tail, {0.2f, 0.0f, 0.0f});
  skeleton.Chain(body, {"Right_Wing0", "Right_Wing1", "Right_Hand"}, {0.0f, 0.5f, 0.0f});
  skeleton.Chain(body, {"Left_Wing0", "Left_Wing1", "Left_Hand"}, {0.0f, -0.5f, 0.0f});
  skeleton.Chain(body, {"Right_Hips", "Right_Leg", "Right_Foot"}, {0.0f, 0.1f, 0.33f});
  skeleton.Chain(body, {"Left_Hips", "Left_Leg", "Left_Foot"}, {0.0f, -0.1f, 0.33f});
  clips.insert(clips.end(),
               {SPECIES_FIELD(Species, Waterflush), SPECIES_FIELD(Species, Hit_jaw), SPECIES_FIELD(Species, Hit_head),
                SPECIES_FIELD(Species, Hit_tail), SPECIES_FIELD(Species, Medstep), SPECIES_FIELD(Species, Medsplash),
                SPECIES_FIELD(Species, Swallow), SPECIES_FIELD(Species, Idlecarn), SPECIES_FIELD(Species, Sniff2)});
  bones.insert(
      bones.end(),
      {SPECIES_FIELD(Species, Root), SPECIES_FIELD(Species, Right_Wing0), SPECIES_FIELD(Species, Left_Wing0),
       SPECIES_FIELD(Species, Right_Wing1), SPECIES_FIELD(Species, Left_Wing1), SPECIES_FIELD(Species, Right_Hand),
       SPECIES_FIELD(Species, Left_Hand), SPECIES_FIELD(Species, Left_Hips), SPECIES_FIELD(Species, Right_Hips),
       SPECIES_FIELD(Species, Left_Leg), SPECIES_FIELD(Species, Right_Leg), SPECIES_FIELD(Species, Left_Foot),
       SPECIES_FIELD(Species, Right_Foot)});
  Species& species = EquipSpecies<Species>(
      root, skeleton, FlierController(prefix, states, "Flight", "Statio"),
      engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(3.0f, 2.0f, 3.0f)), clips, bones);
  species.CanFly = true;
  species.source[2]->loop = true;
  return species;
}

// A quetzalcoatlus-like flier with its voice clips.
template <class Species>
Species& BuildQuetLike(engine::SceneObject& root, const std::string& prefix, bool glideGrowls,
                       ClipFields<Species> voice) {
  voice.insert(voice.end(),
               {SPECIES_FIELD(Species, Wind), SPECIES_FIELD(Species, Bigstep), SPECIES_FIELD(Species, Largesplash)});
  return BuildWinged<Species>(
      root, prefix, WingedStates(glideGrowls), {"Neck0", "Neck1", "Neck2", "Neck3", "Neck4", "Neck5", "Neck6"}, {},
      voice,
      {SPECIES_FIELD(Species, Neck0), SPECIES_FIELD(Species, Neck1), SPECIES_FIELD(Species, Neck2),
       SPECIES_FIELD(Species, Neck3), SPECIES_FIELD(Species, Neck4), SPECIES_FIELD(Species, Neck5),
       SPECIES_FIELD(Species, Neck6)});
}

}  // namespace

void BuildQuetTemplate(engine::SceneObject& root) {
  QuetLP& quet = BuildQuetLike<QuetLP>(
      root, "Quet", true, {SPECIES_FIELD(QuetLP, Quet1), SPECIES_FIELD(QuetLP, Quet2), SPECIES_FIELD(QuetLP, Quet3)});
  quet.creatureSize = Creature::CreatureSize::LARGE;
  quet.creatureScore = 2500;
}

void BuildPteraTemplate(engine::SceneObject& root) {
  PteraLP& ptera = BuildQuetLike<PteraLP>(
      root, "Ptera", false,
      {SPECIES_FIELD(PteraLP, Ptera1), SPECIES_FIELD(PteraLP, Ptera2), SPECIES_FIELD(PteraLP, Ptera3)});
  ptera.creatureSize = Creature::CreatureSize::MEDIUM;
  ptera.creatureScore = 1500;
}

void BuildDimoTemplate(engine::SceneObject& root) {
  std::vector<std::string> states = WingedStates(true);
  DimoLP& dimo = BuildWinged<DimoLP>(
      root, "Dimo", states, {"Neck0", "Neck1", "Neck2", "Neck3"},
      {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5"},
      {SPECIES_FIELD(DimoLP, Smallstep), SPECIES_FIELD(DimoLP, Smallsplash), SPECIES_FIELD(DimoLP, Bite),
       SPECIES_FIELD(DimoLP, Dimo1), SPECIES_FIELD(DimoLP, Dimo2), SPECIES_FIELD(DimoLP, Dimo3)},
      {SPECIES_FIELD(DimoLP, Neck0), SPECIES_FIELD(DimoLP, Neck1), SPECIES_FIELD(DimoLP, Neck2),
       SPECIES_FIELD(DimoLP, Neck3), SPECIES_FIELD(DimoLP, Tail0), SPECIES_FIELD(DimoLP, Tail1),
       SPECIES_FIELD(DimoLP, Tail2), SPECIES_FIELD(DimoLP, Tail3), SPECIES_FIELD(DimoLP, Tail4),
       SPECIES_FIELD(DimoLP, Tail5)});
  dimo.creatureSize = Creature::CreatureSize::SMALL;
  dimo.creatureScore = 800;
}

// A meganeura, 2 wide: its root half a unit up, its axes as the flight reads them (minus its up
// axis ahead, its x axis to the left, so that turning it by a positive pitch lowers the flight);
// two spine bones and the head (with the jaw) ahead, the tail behind and six hips under the root.
void BuildMegaTemplate(engine::SceneObject& root) {
  Skeleton skeleton(root, "Mega", 0.5f);
  engine::Transform& body = skeleton.root();
  body.SetLocalRotation(engine::LookRotation({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}));
  skeleton.Chain(body, {"Spine0", "Spine1", "Head", "Jaw"}, {0.0f, -0.2f, 0.0f});
  skeleton.Chain(body, {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5"}, {0.0f, 0.2f, 0.0f});
  for (const char* hip :
       {"Right_Front_Hip", "Left_Front_Hip", "Right_Mid_Hip", "Left_Mid_Hip", "Right_Back_Hip", "Left_Back_Hip"}) {
    skeleton.Chain(body, {hip}, {0.0f, 0.0f, 0.2f});
  }
  const std::vector<std::string> states = {"IdleA",      "Die1",    "Die2",     "Fall",     "Walk",    "Run",
                                           "Walk-",      "Strafe+", "Strafe-",  "Takeoff",  "Flight",  "FlightForw",
                                           "FlightBack", "FlyAtk",  "FlyIdleA", "FlyIdleB", "Landing", "IdleB",
                                           "IdleC",      "Eat",     "Drink",    "Sleep",    "Die-"};
  MegaLP& mega = EquipSpecies<MegaLP>(
      root, skeleton, FlierController("Mega", states, "Flight", "FlyIdleA"),
      engine::Bounds(engine::Vector3(0.0f, 0.5f, 0.0f), engine::Vector3(2.0f, 1.0f, 2.0f)),
      {SPECIES_FIELD(MegaLP, Waterflush), SPECIES_FIELD(MegaLP, Hit_jaw), SPECIES_FIELD(MegaLP, Hit_head),
       SPECIES_FIELD(MegaLP, Hit_tail), SPECIES_FIELD(MegaLP, Smallstep), SPECIES_FIELD(MegaLP, Smallsplash),
       SPECIES_FIELD(MegaLP, Bite), SPECIES_FIELD(MegaLP, Ammo2), SPECIES_FIELD(MegaLP, Ammo3)},
      {SPECIES_FIELD(MegaLP, Root), SPECIES_FIELD(MegaLP, Spine0), SPECIES_FIELD(MegaLP, Spine1),
       SPECIES_FIELD(MegaLP, Tail0), SPECIES_FIELD(MegaLP, Tail1), SPECIES_FIELD(MegaLP, Tail2),
       SPECIES_FIELD(MegaLP, Tail3), SPECIES_FIELD(MegaLP, Tail4), SPECIES_FIELD(MegaLP, Tail5),
       SPECIES_FIELD(MegaLP, Right_Front_Hip), SPECIES_FIELD(MegaLP, Left_Front_Hip),
       SPECIES_FIELD(MegaLP, Right_Mid_Hip), SPECIES_FIELD(MegaLP, Left_Mid_Hip), SPECIES_FIELD(MegaLP, Right_Back_Hip),
       SPECIES_FIELD(MegaLP, Left_Back_Hip)});
  mega.CanFly = true;
  mega.creatureSize = Creature::CreatureSize::SMALL;
  mega.creatureScore = 500;
}

}  // namespace content
