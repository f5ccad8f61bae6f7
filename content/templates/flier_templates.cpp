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
  clips.insert(clips.end(), {{&Species::Waterflush, "Waterflush"},
                             {&Species::Hit_jaw, "Hit_jaw"},
                             {&Species::Hit_head, "Hit_head"},
                             {&Species::Hit_tail, "Hit_tail"},
                             {&Species::Medstep, "Medstep"},
                             {&Species::Medsplash, "Medsplash"},
                             {&Species::Swallow, "Swallow"},
                             {&Species::Idlecarn, "Idlecarn"},
                             {&Species::Sniff2, "Sniff2"}});
  bones.insert(bones.end(), {{&Species::Root, "Root"},
                             {&Species::Right_Wing0, "Right_Wing0"},
                             {&Species::Left_Wing0, "Left_Wing0"},
                             {&Species::Right_Wing1, "Right_Wing1"},
                             {&Species::Left_Wing1, "Left_Wing1"},
                             {&Species::Right_Hand, "Right_Hand"},
                             {&Species::Left_Hand, "Left_Hand"},
                             {&Species::Left_Hips, "Left_Hips"},
                             {&Species::Right_Hips, "Right_Hips"},
                             {&Species::Left_Leg, "Left_Leg"},
                             {&Species::Right_Leg, "Right_Leg"},
                             {&Species::Left_Foot, "Left_Foot"},
                             {&Species::Right_Foot, "Right_Foot"}});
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
               {{&Species::Wind, "Wind"}, {&Species::Bigstep, "Bigstep"}, {&Species::Largesplash, "Largesplash"}});
  return BuildWinged<Species>(root, prefix, WingedStates(glideGrowls),
                              {"Neck0", "Neck1", "Neck2", "Neck3", "Neck4", "Neck5", "Neck6"}, {}, voice,
                              {{&Species::Neck0, "Neck0"},
                               {&Species::Neck1, "Neck1"},
                               {&Species::Neck2, "Neck2"},
                               {&Species::Neck3, "Neck3"},
                               {&Species::Neck4, "Neck4"},
                               {&Species::Neck5, "Neck5"},
                               {&Species::Neck6, "Neck6"}});
}

}  // namespace

void BuildQuetTemplate(engine::SceneObject& root) {
  QuetLP& quet = BuildQuetLike<QuetLP>(
      root, "Quet", true, {{&QuetLP::Quet1, "Quet1"}, {&QuetLP::Quet2, "Quet2"}, {&QuetLP::Quet3, "Quet3"}});
  quet.creatureSize = Creature::CreatureSize::LARGE;
  quet.creatureScore = 2500;
}

void BuildPteraTemplate(engine::SceneObject& root) {
  PteraLP& ptera = BuildQuetLike<PteraLP>(
      root, "Ptera", false, {{&PteraLP::Ptera1, "Ptera1"}, {&PteraLP::Ptera2, "Ptera2"}, {&PteraLP::Ptera3, "Ptera3"}});
  ptera.creatureSize = Creature::CreatureSize::MEDIUM;
  ptera.creatureScore = 1500;
}

void BuildDimoTemplate(engine::SceneObject& root) {
  std::vector<std::string> states = WingedStates(true);
  DimoLP& dimo = BuildWinged<DimoLP>(root, "Dimo", states, {"Neck0", "Neck1", "Neck2", "Neck3"},
                                     {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5"},
                                     {{&DimoLP::Smallstep, "Smallstep"},
                                      {&DimoLP::Smallsplash, "Smallsplash"},
                                      {&DimoLP::Bite, "Bite"},
                                      {&DimoLP::Dimo1, "Dimo1"},
                                      {&DimoLP::Dimo2, "Dimo2"},
                                      {&DimoLP::Dimo3, "Dimo3"}},
                                     {{&DimoLP::Neck0, "Neck0"},
                                      {&DimoLP::Neck1, "Neck1"},
                                      {&DimoLP::Neck2, "Neck2"},
                                      {&DimoLP::Neck3, "Neck3"},
                                      {&DimoLP::Tail0, "Tail0"},
                                      {&DimoLP::Tail1, "Tail1"},
                                      {&DimoLP::Tail2, "Tail2"},
                                      {&DimoLP::Tail3, "Tail3"},
                                      {&DimoLP::Tail4, "Tail4"},
                                      {&DimoLP::Tail5, "Tail5"}});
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
  MegaLP& mega =
      EquipSpecies<MegaLP>(root, skeleton, FlierController("Mega", states, "Flight", "FlyIdleA"),
                           engine::Bounds(engine::Vector3(0.0f, 0.5f, 0.0f), engine::Vector3(2.0f, 1.0f, 2.0f)),
                           {{&MegaLP::Waterflush, "Waterflush"},
                            {&MegaLP::Hit_jaw, "Hit_jaw"},
                            {&MegaLP::Hit_head, "Hit_head"},
                            {&MegaLP::Hit_tail, "Hit_tail"},
                            {&MegaLP::Smallstep, "Smallstep"},
                            {&MegaLP::Smallsplash, "Smallsplash"},
                            {&MegaLP::Bite, "Bite"},
                            {&MegaLP::Ammo2, "Ammo2"},
                            {&MegaLP::Ammo3, "Ammo3"}},
                           {{&MegaLP::Root, "Root"},
                            {&MegaLP::Spine0, "Spine0"},
                            {&MegaLP::Spine1, "Spine1"},
                            {&MegaLP::Tail0, "Tail0"},
                            {&MegaLP::Tail1, "Tail1"},
                            {&MegaLP::Tail2, "Tail2"},
                            {&MegaLP::Tail3, "Tail3"},
                            {&MegaLP::Tail4, "Tail4"},
                            {&MegaLP::Tail5, "Tail5"},
                            {&MegaLP::Right_Front_Hip, "Right_Front_Hip"},
                            {&MegaLP::Left_Front_Hip, "Left_Front_Hip"},
                            {&MegaLP::Right_Mid_Hip, "Right_Mid_Hip"},
                            {&MegaLP::Left_Mid_Hip, "Left_Mid_Hip"},
                            {&MegaLP::Right_Back_Hip, "Right_Back_Hip"},
                            {&MegaLP::Left_Back_Hip, "Left_Back_Hip"}});
  mega.CanFly = true;
  mega.creatureSize = Creature::CreatureSize::SMALL;
  mega.creatureScore = 500;
}

}  // namespace content
