// The jumping bipeds' templates: the troodon and the compsognathus share one body, differing in
// their tails, their voices and a few states.
#include <string>
#include <utility>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "runner/creatures/comp_lp.h"
#include "runner/creatures/troo_lp.h"

namespace content {
namespace {

using namespace creature_kit;

// The states both have; `own` adds the species' others.
std::vector<std::string> JumpingBipedStates(const std::vector<std::string>& own) {
  std::vector<std::string> states = {
      "IdleA",   "Die",       "IdleJumpStart", "RunJumpStart", "IdleJumpEnd", "RunJumpEnd", "JumpAtk", "JumpIdle",
      "Walk",    "Run",       "RunGrowl",      "RunAtk1",      "RunAtk2",     "IdleAtk3",   "Walk-",   "Strafe-",
      "Strafe+", "GroundAtk", "IdleAtk1",      "IdleAtk2",     "ToSleep",     "Sleep",      "EatA",    "EatB",
      "EatC",    "IdleC",     "IdleD",         "IdleE",        "Die-"};
  states.insert(states.end(), own.begin(), own.end());
  return states;
}

// Its root a unit up; spine, neck and head (with the jaw and its tip) forward, the arms under the
// last spine bone; the tail backward; two legs down to the ground. `tails` lists the tail's bone
// fields, `voice` the species' own clips besides the water, hit, step and bite sounds.
template <class Species>
Species& BuildJumpingBiped(engine::SceneObject& root, const std::string& prefix, const std::vector<std::string>& own,
                           const BoneFields<Species>& tails, const ClipFields<Species>& voice) {
  Skeleton skeleton(root, prefix, 1.0f);
  engine::Transform& spine =
      skeleton.Chain(skeleton.root(), {"Spine0", "Spine1", "Spine2", "Spine3", "Spine4", "Spine5"}, {0.0f, 0.0f, 0.1f});
  skeleton.Chain(spine, {"Neck0", "Neck1", "Neck2", "Neck3", "Head", "Jaw", "JawTip"}, {0.0f, 0.0f, 0.1f});
  skeleton.Chain(spine, {"Arm1", "Arm2"}, {0.0f, -0.1f, 0.0f});
  std::vector<std::string> tailNames;
  for (const auto& tail : tails) tailNames.push_back(tail.second);
  skeleton.Chain(skeleton.root(), tailNames, {0.0f, 0.0f, -0.1f});
  skeleton.Chain(skeleton.Chain(skeleton.root(), {"Right_Hips"}, {0.2f, 0.0f, 0.0f}),
                 {"Right_Leg", "Right_Foot0", "Right_Toe"}, {0.0f, -0.5f, 0.0f});
  skeleton.Chain(skeleton.Chain(skeleton.root(), {"Left_Hips"}, {-0.2f, 0.0f, 0.0f}),
                 {"Left_Leg", "Left_Foot0", "Left_Toe"}, {0.0f, -0.5f, 0.0f});
  ClipFields<Species> clips = voice;
  clips.insert(clips.end(), {{&Species::Waterflush, "Waterflush"},
                             {&Species::Hit_jaw, "Hit_jaw"},
                             {&Species::Hit_head, "Hit_head"},
                             {&Species::Hit_tail, "Hit_tail"},
                             {&Species::Smallstep, "Smallstep"},
                             {&Species::Smallsplash, "Smallsplash"},
                             {&Species::Bite, "Bite"}});
  BoneFields<Species> bones = {{&Species::Spine0, "Spine0"},
                               {&Species::Spine1, "Spine1"},
                               {&Species::Spine2, "Spine2"},
                               {&Species::Spine3, "Spine3"},
                               {&Species::Spine4, "Spine4"},
                               {&Species::Spine5, "Spine5"},
                               {&Species::Neck0, "Neck0"},
                               {&Species::Neck1, "Neck1"},
                               {&Species::Neck2, "Neck2"},
                               {&Species::Neck3, "Neck3"},
                               {&Species::Arm1, "Arm1"},
                               {&Species::Arm2, "Arm2"},
                               {&Species::Left_Hips, "Left_Hips"},
                               {&Species::Right_Hips, "Right_Hips"},
                               {&Species::Left_Leg, "Left_Leg"},
                               {&Species::Right_Leg, "Right_Leg"},
                               {&Species::Left_Foot0, "Left_Foot0"},
                               {&Species::Right_Foot0, "Right_Foot0"}};
  bones.insert(bones.end(), tails.begin(), tails.end());
  return EquipSpecies<Species>(root, skeleton, SpeciesController(prefix, JumpingBipedStates(own)),
                               engine::Bounds(engine::Vector3(0.0f, 0.75f, 0.0f), engine::Vector3(0.5f, 1.5f, 2.0f)),
                               clips, bones);
}

}  // namespace

void BuildTrooTemplate(engine::SceneObject& root) {
  TrooLP& troo = BuildJumpingBiped<TrooLP>(root, "Troo", {"WalkGrowl", "WalkGrowl-"},
                                           {{&TrooLP::Tail0, "Tail0"},
                                            {&TrooLP::Tail1, "Tail1"},
                                            {&TrooLP::Tail2, "Tail2"},
                                            {&TrooLP::Tail3, "Tail3"},
                                            {&TrooLP::Tail4, "Tail4"},
                                            {&TrooLP::Tail5, "Tail5"},
                                            {&TrooLP::Tail6, "Tail6"},
                                            {&TrooLP::Tail7, "Tail7"},
                                            {&TrooLP::Tail8, "Tail8"},
                                            {&TrooLP::Tail9, "Tail9"},
                                            {&TrooLP::Tail10, "Tail10"},
                                            {&TrooLP::Tail11, "Tail11"}},
                                           {{&TrooLP::Idlecarn, "Idlecarn"},
                                            {&TrooLP::Swallow, "Swallow"},
                                            {&TrooLP::Troo1, "Troo1"},
                                            {&TrooLP::Troo2, "Troo2"},
                                            {&TrooLP::Troo3, "Troo3"},
                                            {&TrooLP::Troo4, "Troo4"},
                                            {&TrooLP::Troo5, "Troo5"},
                                            {&TrooLP::Troo6, "Troo6"}});
  troo.creatureSize = Creature::CreatureSize::MEDIUM;
  troo.creatureScore = 9000;
}

void BuildCompTemplate(engine::SceneObject& root) {
  CompLP& comp = BuildJumpingBiped<CompLP>(root, "Comp", {"IdleB"},
                                           {{&CompLP::Tail0, "Tail0"},
                                            {&CompLP::Tail1, "Tail1"},
                                            {&CompLP::Tail2, "Tail2"},
                                            {&CompLP::Tail3, "Tail3"},
                                            {&CompLP::Tail4, "Tail4"},
                                            {&CompLP::Tail5, "Tail5"},
                                            {&CompLP::Tail6, "Tail6"},
                                            {&CompLP::Tail7, "Tail7"},
                                            {&CompLP::Tail8, "Tail8"}},
                                           {{&CompLP::Comp1, "Comp1"},
                                            {&CompLP::Comp2, "Comp2"},
                                            {&CompLP::Comp3, "Comp3"},
                                            {&CompLP::Comp4, "Comp4"},
                                            {&CompLP::Comp5, "Comp5"}});
  comp.creatureSize = Creature::CreatureSize::SMALL;
  comp.creatureScore = 1000;
}

}  // namespace content
