#pragma once

#include <string>
#include <vector>

#include "content/templates/creature_kit.h"

// The body and states of the ouranosaurus' template and of every four-legged plant eater built
// like it, which sits, rises and never attacks.
namespace content {

// Its root 1.5 up; spine, neck and head (with the jaw and its tip) forward; the tail backward;
// two arms under the last spine bone and two legs under the root, each down to the ground.
template <class Species>
Species& BuildOuraLike(engine::SceneObject& root, const std::string& prefix,
                       const creature_kit::ClipFields<Species>& voice) {
  creature_kit::Skeleton skeleton(root, prefix, 1.5f);
  engine::Transform& spine =
      skeleton.Chain(skeleton.root(), {"Spine0", "Spine1", "Spine2", "Spine3", "Spine4"}, {0.0f, 0.0f, 0.3f});
  skeleton.Chain(spine, {"Neck0", "Neck1", "Neck2", "Neck3", "Head", "Jaw", "JawTip"}, {0.0f, 0.0f, 0.2f});
  skeleton.Chain(skeleton.root(), {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5", "Tail6", "Tail7", "Tail8"},
                 {0.0f, 0.0f, -0.3f});
  skeleton.Chain(spine, {"Right_Arm0", "Right_Arm1", "Right_Hand"}, {0.3f, -0.5f, 0.0f});
  skeleton.Chain(spine, {"Left_Arm0", "Left_Arm1", "Left_Hand"}, {-0.3f, -0.5f, 0.0f});
  skeleton.Chain(skeleton.root(), {"Right_Hips", "Right_Leg", "Right_Foot"}, {0.3f, -0.5f, 0.0f});
  skeleton.Chain(skeleton.root(), {"Left_Hips", "Left_Leg", "Left_Foot"}, {-0.3f, -0.5f, 0.0f});
  const std::vector<std::string> states = {
      "Idle1A",    "Idle2A",    "Die1",       "Die2",       "Walk",   "WalkGrowl", "Step1",   "Step2",    "ToEatA",
      "ToEatC",    "ToIdle1D",  "Run",        "RunGrowl",   "Step1-", "Step2-",    "ToSit1",  "Strafe1+", "Strafe2+",
      "Strafe1-",  "Strafe2-",  "EatA",       "EatB",       "EatC",   "ToSit",     "SitIdle", "Sleep",    "SitGrowl",
      "Idle1B",    "Idle1C",    "Idle1D",     "Idle2B",     "Idle2C", "ToRise1",   "ToRise2", "ToRise1-", "ToRise2-",
      "Rise1Idle", "Rise2Idle", "Rise1Growl", "Rise2Growl", "Die1-",  "Die2-"};
  creature_kit::ClipFields<Species> clips = {
      {&Species::Waterflush, "Waterflush"},   {&Species::Hit_jaw, "Hit_jaw"},  {&Species::Hit_head, "Hit_head"},
      {&Species::Hit_tail, "Hit_tail"},       {&Species::Medstep, "Medstep"},  {&Species::Medsplash, "Medsplash"},
      {&Species::Sniff2, "Sniff2"},           {&Species::Chew, "Chew"},        {&Species::Largestep, "Largestep"},
      {&Species::Largesplash, "Largesplash"}, {&Species::Idleherb, "Idleherb"}};
  clips.insert(clips.end(), voice.begin(), voice.end());
  Species& species = creature_kit::EquipSpecies<Species>(
      root, skeleton, creature_kit::SpeciesController(prefix, states),
      engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(1.5f, 2.0f, 5.0f)), clips,
      {{&Species::Spine0, "Spine0"},       {&Species::Spine1, "Spine1"},
       {&Species::Spine2, "Spine2"},       {&Species::Spine3, "Spine3"},
       {&Species::Spine4, "Spine4"},       {&Species::Neck0, "Neck0"},
       {&Species::Neck1, "Neck1"},         {&Species::Neck2, "Neck2"},
       {&Species::Neck3, "Neck3"},         {&Species::Tail0, "Tail0"},
       {&Species::Tail1, "Tail1"},         {&Species::Tail2, "Tail2"},
       {&Species::Tail3, "Tail3"},         {&Species::Tail4, "Tail4"},
       {&Species::Tail5, "Tail5"},         {&Species::Tail6, "Tail6"},
       {&Species::Tail7, "Tail7"},         {&Species::Tail8, "Tail8"},
       {&Species::Left_Arm0, "Left_Arm0"}, {&Species::Right_Arm0, "Right_Arm0"},
       {&Species::Left_Arm1, "Left_Arm1"}, {&Species::Right_Arm1, "Right_Arm1"},
       {&Species::Left_Hand, "Left_Hand"}, {&Species::Right_Hand, "Right_Hand"},
       {&Species::Left_Hips, "Left_Hips"}, {&Species::Right_Hips, "Right_Hips"},
       {&Species::Left_Leg, "Left_Leg"},   {&Species::Right_Leg, "Right_Leg"},
       {&Species::Left_Foot, "Left_Foot"}, {&Species::Right_Foot, "Right_Foot"}});
  species.CanAttack = false;
  species.Herbivorous = true;
  return species;
}

}  // namespace content
