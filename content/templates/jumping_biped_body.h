#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/templates/creature_kit.h"

// The body and states of the jumping bipeds' templates, and the troodon's build that the small
// bipeds made like it share.
namespace content {

// The states both have; `own` adds the species' others.
inline std::vector<std::string> JumpingBipedStates(const std::vector<std::string>& own) {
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
                           const creature_kit::BoneFields<Species>& tails,
                           const creature_kit::ClipFields<Species>& voice) {
  creature_kit::Skeleton skeleton(root, prefix, 1.0f);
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
  creature_kit::ClipFields<Species> clips = voice;
  clips.insert(clips.end(), {{&Species::Waterflush, "Waterflush"},
                             {&Species::Hit_jaw, "Hit_jaw"},
                             {&Species::Hit_head, "Hit_head"},
                             {&Species::Hit_tail, "Hit_tail"},
                             {&Species::Smallstep, "Smallstep"},
                             {&Species::Smallsplash, "Smallsplash"},
                             {&Species::Bite, "Bite"}});
  creature_kit::BoneFields<Species> bones = {{&Species::Spine0, "Spine0"},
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
  return creature_kit::EquipSpecies<Species>(
      root, skeleton, creature_kit::SpeciesController(prefix, JumpingBipedStates(own)),
      engine::Bounds(engine::Vector3(0.0f, 0.75f, 0.0f), engine::Vector3(0.5f, 1.5f, 2.0f)), clips, bones);
}

// A small biped built like the troodon: its twelve tail bones, its sleeping and swallowing clips
// and its growling walks; `own` adds the species' other states, `voice` its six voice clips.
template <class Species>
Species& BuildTrooLike(engine::SceneObject& root, const std::string& prefix, std::vector<std::string> own,
                       creature_kit::ClipFields<Species> voice) {
  own.insert(own.begin(), {"WalkGrowl", "WalkGrowl-"});
  voice.insert(voice.begin(), {{&Species::Idlecarn, "Idlecarn"}, {&Species::Swallow, "Swallow"}});
  return BuildJumpingBiped<Species>(root, prefix, own,
                                    {{&Species::Tail0, "Tail0"},
                                     {&Species::Tail1, "Tail1"},
                                     {&Species::Tail2, "Tail2"},
                                     {&Species::Tail3, "Tail3"},
                                     {&Species::Tail4, "Tail4"},
                                     {&Species::Tail5, "Tail5"},
                                     {&Species::Tail6, "Tail6"},
                                     {&Species::Tail7, "Tail7"},
                                     {&Species::Tail8, "Tail8"},
                                     {&Species::Tail9, "Tail9"},
                                     {&Species::Tail10, "Tail10"},
                                     {&Species::Tail11, "Tail11"}},
                                    voice);
}

}  // namespace content
