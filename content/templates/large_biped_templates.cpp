// The large bipeds' templates: the tyrannosaur and the baryonyx share one body and one set of
// states and differ in their voices.
#include <string>
#include <utility>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "runner/creatures/bary_lp.h"
#include "runner/creatures/rex_lp.h"

namespace content {
namespace {

using namespace creature_kit;

const std::vector<std::string>& LargeBipedStates() {
  static const std::vector<std::string> states = {
      "Idle1A",   "Idle2A", "Die1",     "Die2",     "Step1+",   "Step2+",    "ToIdle1C", "ToIdle2B", "ToIdle2D",
      "ToEatA",   "ToEatC", "StepAtk1", "StepAtk2", "Walk",     "WalkGrowl", "Run",      "RunGrowl", "WalkAtk1",
      "WalkAtk2", "Step1-", "Step2-",   "ToSleep2", "Strafe1-", "Strafe2+",  "Strafe1+", "Strafe2-", "IdleAtk1",
      "IdleAtk2", "EatA",   "EatB",     "EatC",     "Sleep",    "ToSleep1",  "ToIdle2A", "Idle1B",   "Idle1C",
      "Idle2B",   "Idle2C", "Idle2D",   "Die1-",    "Die2-"};
  return states;
}

// Its root 2 units up; spine, neck and head (with the jaw and its tip) forward; the tail
// backward; two legs down to the ground, each with a toe. `voice` lists the species' own clips.
template <class Species>
Species& BuildLargeBiped(engine::SceneObject& root, const std::string& prefix, ClipFields<Species> voice) {
  Skeleton skeleton(root, prefix, 2.0f);
  skeleton.Chain(skeleton.root(), {"Spine0", "Spine1", "Spine2", "Neck0", "Neck1", "Neck2", "Head", "Jaw", "JawTip"},
                 {0.0f, 0.0f, 0.3f});
  skeleton.Chain(skeleton.root(), {"Tail2", "Tail3", "Tail4", "Tail5", "Tail6"}, {0.0f, 0.0f, -0.4f});
  skeleton.Chain(skeleton.Chain(skeleton.root(), {"Right_Hips"}, {0.5f, 0.0f, 0.0f}),
                 {"Right_Leg", "Right_Foot0", "Right_Toe"}, {0.0f, -1.0f, 0.0f});
  skeleton.Chain(skeleton.Chain(skeleton.root(), {"Left_Hips"}, {-0.5f, 0.0f, 0.0f}),
                 {"Left_Leg", "Left_Foot0", "Left_Toe"}, {0.0f, -1.0f, 0.0f});
  ClipFields<Species> clips = {
      {&Species::Waterflush, "Waterflush"}, {&Species::Hit_jaw, "Hit_jaw"},   {&Species::Hit_head, "Hit_head"},
      {&Species::Hit_tail, "Hit_tail"},     {&Species::Bigstep, "Bigstep"},   {&Species::Largesplash, "Largesplash"},
      {&Species::Largestep, "Largestep"},   {&Species::Idlecarn, "Idlecarn"}, {&Species::Bite, "Bite"},
      {&Species::Swallow, "Swallow"},       {&Species::Sniff1, "Sniff1"}};
  clips.insert(clips.end(), voice.begin(), voice.end());
  return EquipSpecies<Species>(root, skeleton, SpeciesController(prefix, LargeBipedStates()),
                               engine::Bounds(engine::Vector3(0.0f, 1.5f, 0.0f), engine::Vector3(2.0f, 3.0f, 6.0f)),
                               clips,
                               {{&Species::Spine0, "Spine0"},
                                {&Species::Spine1, "Spine1"},
                                {&Species::Spine2, "Spine2"},
                                {&Species::Neck0, "Neck0"},
                                {&Species::Neck1, "Neck1"},
                                {&Species::Neck2, "Neck2"},
                                {&Species::Tail2, "Tail2"},
                                {&Species::Tail3, "Tail3"},
                                {&Species::Tail4, "Tail4"},
                                {&Species::Tail5, "Tail5"},
                                {&Species::Tail6, "Tail6"},
                                {&Species::Right_Hips, "Right_Hips"},
                                {&Species::Left_Hips, "Left_Hips"},
                                {&Species::Right_Leg, "Right_Leg"},
                                {&Species::Left_Leg, "Left_Leg"},
                                {&Species::Right_Foot0, "Right_Foot0"},
                                {&Species::Left_Foot0, "Left_Foot0"}});
}

}  // namespace

void BuildRexTemplate(engine::SceneObject& root) {
  RexLP& rex = BuildLargeBiped<RexLP>(root, "Rex",
                                      {{&RexLP::Rex1, "Rex1"},
                                       {&RexLP::Rex2, "Rex2"},
                                       {&RexLP::Rex3, "Rex3"},
                                       {&RexLP::Rex4, "Rex4"},
                                       {&RexLP::Rex5, "Rex5"}});
  rex.creatureSize = Creature::CreatureSize::GIANT;
  rex.creatureScore = 2000;
}

void BuildBaryTemplate(engine::SceneObject& root) {
  BaryLP& bary = BuildLargeBiped<BaryLP>(
      root, "Bary",
      {{&BaryLP::Bary1, "Bary1"}, {&BaryLP::Bary2, "Bary2"}, {&BaryLP::Bary3, "Bary3"}, {&BaryLP::Bary4, "Bary4"}});
  bary.creatureSize = Creature::CreatureSize::LARGE;
  bary.creatureScore = 1500;
}

}  // namespace content
