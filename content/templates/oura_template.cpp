// The ouranosaurus' template: a four-legged plant eater that sits, rises and never attacks.
#include <string>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "runner/creatures/oura_lp.h"

namespace content {

using namespace creature_kit;

// Its root 1.5 up; spine, neck and head (with the jaw and its tip) forward; the tail backward;
// two arms under the last spine bone and two legs under the root, each down to the ground.
void BuildOuraTemplate(engine::SceneObject& root) {
  Skeleton skeleton(root, "Oura", 1.5f);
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
  OuraLP& oura = EquipSpecies<OuraLP>(
      root, skeleton, SpeciesController("Oura", states),
      engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(1.5f, 2.0f, 5.0f)),
      {{&OuraLP::Waterflush, "Waterflush"},
       {&OuraLP::Hit_jaw, "Hit_jaw"},
       {&OuraLP::Hit_head, "Hit_head"},
       {&OuraLP::Hit_tail, "Hit_tail"},
       {&OuraLP::Medstep, "Medstep"},
       {&OuraLP::Medsplash, "Medsplash"},
       {&OuraLP::Sniff2, "Sniff2"},
       {&OuraLP::Chew, "Chew"},
       {&OuraLP::Largestep, "Largestep"},
       {&OuraLP::Largesplash, "Largesplash"},
       {&OuraLP::Idleherb, "Idleherb"},
       {&OuraLP::Oura1, "Oura1"},
       {&OuraLP::Oura2, "Oura2"},
       {&OuraLP::Oura3, "Oura3"}},
      {{&OuraLP::Spine0, "Spine0"},         {&OuraLP::Spine1, "Spine1"},         {&OuraLP::Spine2, "Spine2"},
       {&OuraLP::Spine3, "Spine3"},         {&OuraLP::Spine4, "Spine4"},         {&OuraLP::Neck0, "Neck0"},
       {&OuraLP::Neck1, "Neck1"},           {&OuraLP::Neck2, "Neck2"},           {&OuraLP::Neck3, "Neck3"},
       {&OuraLP::Tail0, "Tail0"},           {&OuraLP::Tail1, "Tail1"},           {&OuraLP::Tail2, "Tail2"},
       {&OuraLP::Tail3, "Tail3"},           {&OuraLP::Tail4, "Tail4"},           {&OuraLP::Tail5, "Tail5"},
       {&OuraLP::Tail6, "Tail6"},           {&OuraLP::Tail7, "Tail7"},           {&OuraLP::Tail8, "Tail8"},
       {&OuraLP::Left_Arm0, "Left_Arm0"},   {&OuraLP::Right_Arm0, "Right_Arm0"}, {&OuraLP::Left_Arm1, "Left_Arm1"},
       {&OuraLP::Right_Arm1, "Right_Arm1"}, {&OuraLP::Left_Hand, "Left_Hand"},   {&OuraLP::Right_Hand, "Right_Hand"},
       {&OuraLP::Left_Hips, "Left_Hips"},   {&OuraLP::Right_Hips, "Right_Hips"}, {&OuraLP::Left_Leg, "Left_Leg"},
       {&OuraLP::Right_Leg, "Right_Leg"},   {&OuraLP::Left_Foot, "Left_Foot"},   {&OuraLP::Right_Foot, "Right_Foot"}});
  oura.CanAttack = false;
  oura.Herbivorous = true;
  oura.creatureSize = Creature::CreatureSize::MEDIUM;
  oura.creatureScore = 3000;
}

}  // namespace content
