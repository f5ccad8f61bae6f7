/*
 * Assembles test creatures for the two large bipeds, RexLP and BaryLP, from named bones. AddRex
 * and AddBary hand a prefix and voice clips to AddLargeBiped, which grows the skeleton, equips it
 * with component, states and clips, and then fills the component's bone fields by name. That order
 * matters: the bones must exist before the equipping, and the component before its fields can be
 * filled.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runner/creatures/bary_lp.h"
#include "runner/creatures/rex_lp.h"
#include "tests/runner/creatures/species_template.h"

namespace creatures_test {

// The large bipeds' states the tests play.
inline engine::AnimatorControllerPtr LargeBipedController(const std::string& prefix) {
  // Both species share this list, so a state that a test plays on either must be in it: "Idle1B"
  // is played as "Rex|Idle1B" and as "Bary|Idle1B".
  return SpeciesController(prefix,
                           {"Idle1A", "Walk", "Step1+", "StepAtk1", "ToSleep2", "Die1", "Die2", "Run", "Idle1B"});
}

// A large biped as EquipSpecies: its root 2 units up; spine, neck and head (with the jaw and its
// tip) forward; the tail backward; two legs down to the ground, each with a toe. `voices` names
// the species' own voice clips.
template <class Species>
Species& AddLargeBiped(const std::string& prefix, engine::Vector3 position, bool ai,
                       std::vector<std::pair<engine::AudioClipPtr Species::*, const char*>> clips) {
  SpeciesObject made = MakeSpeciesObject(prefix, position, 2.0f);
  // A reference, not a copy, so the bones recorded by the chains below reach EquipSpecies inside
  // `made`.
  std::vector<std::string>& skeleton = made.skeleton;
  // Nine steps of 0.3 put JawTip 2.7 ahead of the root: for a creature at z = 5 that is 7.7, the
  // head position a test expects. Jaw must stay the first child of Head, where a test looks for
  // it.
  Chain(made.root, {"Spine0", "Spine1", "Spine2", "Neck0", "Neck1", "Neck2", "Head", "Jaw", "JawTip"},
        {0.0f, 0.0f, 0.3f}, skeleton);
  Chain(made.root, {"Tail2", "Tail3", "Tail4", "Tail5", "Tail6"}, {0.0f, 0.0f, -0.4f}, skeleton);
  // One call gives all its bones the same offset, so the hip, 0.5 to the side, is a chain of its
  // own and the leg hangs from the transform it returns. From a root 2 up, the leg is at height 1
  // and the foot at 0.
  Chain(Chain(made.root, {"Right_Hips"}, {0.5f, 0.0f, 0.0f}, skeleton), {"Right_Leg", "Right_Foot0", "Right_Toe"},
        {0.0f, -1.0f, 0.0f}, skeleton);
  Chain(Chain(made.root, {"Left_Hips"}, {-0.5f, 0.0f, 0.0f}, skeleton), {"Left_Leg", "Left_Foot0", "Left_Toe"},
        {0.0f, -1.0f, 0.0f}, skeleton);
  // `clips` is a by-value copy holding only the voices so far, so appending here leaves the
  // caller's list alone. A species without one of these fields does not compile.
  for (const auto& [clip, name] :
       std::vector<std::pair<engine::AudioClipPtr Species::*, const char*>>{{&Species::Waterflush, "Waterflush"},
                                                                            {&Species::Hit_jaw, "Hit_jaw"},
                                                                            {&Species::Hit_head, "Hit_head"},
                                                                            {&Species::Hit_tail, "Hit_tail"},
                                                                            {&Species::Bigstep, "Bigstep"},
                                                                            {&Species::Largesplash, "Largesplash"},
                                                                            {&Species::Largestep, "Largestep"},
                                                                            {&Species::Idlecarn, "Idlecarn"},
                                                                            {&Species::Bite, "Bite"},
                                                                            {&Species::Swallow, "Swallow"},
                                                                            {&Species::Sniff1, "Sniff1"}}) {
    clips.emplace_back(clip, name);
  }
  Species& species = EquipSpecies<Species>(
      made, LargeBipedController(prefix), ai,
      engine::Bounds(engine::Vector3(0.0f, 1.5f, 0.0f), engine::Vector3(2.0f, 3.0f, 6.0f)), clips);
  // Each string must match a bone name chained above.
  FindBones<Species>(species, {{&Species::Spine0, "Spine0"},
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
  return species;
}

// A tyrannosaur, as AddLargeBiped.
inline RexLP& AddRex(engine::Vector3 position, bool ai = true) {
  // The species is spelt out because it cannot be deduced from a braced list.
  return AddLargeBiped<RexLP>("Rex", position, ai,
                              {{&RexLP::Rex1, "Rex1"},
                               {&RexLP::Rex2, "Rex2"},
                               {&RexLP::Rex3, "Rex3"},
                               {&RexLP::Rex4, "Rex4"},
                               {&RexLP::Rex5, "Rex5"}});
}

// A baryonyx, as AddLargeBiped.
inline BaryLP& AddBary(engine::Vector3 position, bool ai = true) {
  return AddLargeBiped<BaryLP>(
      "Bary", position, ai,
      {{&BaryLP::Bary1, "Bary1"}, {&BaryLP::Bary2, "Bary2"}, {&BaryLP::Bary3, "Bary3"}, {&BaryLP::Bary4, "Bary4"}});
}

}  // namespace creatures_test
