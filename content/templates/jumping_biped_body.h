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
  clips.insert(clips.end(),
               {SPECIES_FIELD(Species, Waterflush), SPECIES_FIELD(Species, Hit_jaw), SPECIES_FIELD(Species, Hit_head),
                SPECIES_FIELD(Species, Hit_tail), SPECIES_FIELD(Species, Smallstep),
                SPECIES_FIELD(Species, Smallsplash), SPECIES_FIELD(Species, Bite)});
  creature_kit::BoneFields<Species> bones = {
      SPECIES_FIELD(Species, Spine0),    SPECIES_FIELD(Species, Spine1),     SPECIES_FIELD(Species, Spine2),
      SPECIES_FIELD(Species, Spine3),    SPECIES_FIELD(Species, Spine4),     SPECIES_FIELD(Species, Spine5),
      SPECIES_FIELD(Species, Neck0),     SPECIES_FIELD(Species, Neck1),      SPECIES_FIELD(Species, Neck2),
      SPECIES_FIELD(Species, Neck3),     SPECIES_FIELD(Species, Arm1),       SPECIES_FIELD(Species, Arm2),
      SPECIES_FIELD(Species, Left_Hips), SPECIES_FIELD(Species, Right_Hips), SPECIES_FIELD(Species, Left_Leg),
      SPECIES_FIELD(Species, Right_Leg), SPECIES_FIELD(Species, Left_Foot0), SPECIES_FIELD(Species, Right_Foot0)};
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
  voice.insert(voice.begin(), {SPECIES_FIELD(Species, Idlecarn), SPECIES_FIELD(Species, Swallow)});
  return BuildJumpingBiped<Species>(
      root, prefix, own,
      {SPECIES_FIELD(Species, Tail0), SPECIES_FIELD(Species, Tail1), SPECIES_FIELD(Species, Tail2),
       SPECIES_FIELD(Species, Tail3), SPECIES_FIELD(Species, Tail4), SPECIES_FIELD(Species, Tail5),
       SPECIES_FIELD(Species, Tail6), SPECIES_FIELD(Species, Tail7), SPECIES_FIELD(Species, Tail8),
       SPECIES_FIELD(Species, Tail9), SPECIES_FIELD(Species, Tail10), SPECIES_FIELD(Species, Tail11)},
      voice);
}

}  // namespace content
