/*
 * Assembles a complete large biped on a given root: it lays out the bones, joins the common clips
 * with the species' voice, and hands both to EquipSpecies with a controller made from the shared
 * state list. The prefix goes to the skeleton and to the controller alike, so one string ties a
 * species' bones and states together. The Species type must have a member for each clip and bone
 * field named here.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/templates/creature_kit.h"

// The body and states of the tyrannosaur's templates and of every large biped built like it.
namespace content {

// Built on the first call and then shared by reference, so the 41 names exist once for all species
// and callers can't alter them.
inline const std::vector<std::string>& LargeBipedStates() {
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
Species& BuildLargeBiped(engine::SceneObject& root, const std::string& prefix,
                         creature_kit::ClipFields<Species> voice) {
  creature_kit::Skeleton skeleton(root, prefix, 2.0f);
  // One unbroken chain, so each neck bone follows from the spine. Head, Jaw and JawTip exist in
  // the skeleton but are not among the bone fields passed below.
  skeleton.Chain(skeleton.root(), {"Spine0", "Spine1", "Spine2", "Neck0", "Neck1", "Neck2", "Head", "Jaw", "JawTip"},
                 {0.0f, 0.0f, 0.3f});
  // The tail numbering starts at 2 and must match the Tail2 to Tail6 fields listed below.
  skeleton.Chain(skeleton.root(), {"Tail2", "Tail3", "Tail4", "Tail5", "Tail6"}, {0.0f, 0.0f, -0.4f});
  // The inner call sets the hip to one side of the root, and the leg then hangs from its result.
  // The left leg mirrors this with -0.5 sideways.
  skeleton.Chain(skeleton.Chain(skeleton.root(), {"Right_Hips"}, {0.5f, 0.0f, 0.0f}),
                 {"Right_Leg", "Right_Foot0", "Right_Toe"}, {0.0f, -1.0f, 0.0f});
  skeleton.Chain(skeleton.Chain(skeleton.root(), {"Left_Hips"}, {-0.5f, 0.0f, 0.0f}),
                 {"Left_Leg", "Left_Foot0", "Left_Toe"}, {0.0f, -1.0f, 0.0f});
  creature_kit::ClipFields<Species> clips = {
      SPECIES_FIELD(Species, Waterflush), SPECIES_FIELD(Species, Hit_jaw),  SPECIES_FIELD(Species, Hit_head),
      SPECIES_FIELD(Species, Hit_tail),   SPECIES_FIELD(Species, Bigstep),  SPECIES_FIELD(Species, Largesplash),
      SPECIES_FIELD(Species, Largestep),  SPECIES_FIELD(Species, Idlecarn), SPECIES_FIELD(Species, Bite),
      SPECIES_FIELD(Species, Swallow),    SPECIES_FIELD(Species, Sniff1)};
  // The voice comes after the 11 common clips: five voice clips give 16 entries, four give 15.
  clips.insert(clips.end(), voice.begin(), voice.end());
  // The bounds are fixed numbers, not measured from the bones, so a change to the skeleton's size
  // needs a matching change here.
  return creature_kit::EquipSpecies<Species>(
      root, skeleton, creature_kit::SpeciesController(prefix, LargeBipedStates()),
      engine::Bounds(engine::Vector3(0.0f, 1.5f, 0.0f), engine::Vector3(2.0f, 3.0f, 6.0f)), clips,
      {SPECIES_FIELD(Species, Spine0), SPECIES_FIELD(Species, Spine1), SPECIES_FIELD(Species, Spine2),
       SPECIES_FIELD(Species, Neck0), SPECIES_FIELD(Species, Neck1), SPECIES_FIELD(Species, Neck2),
       SPECIES_FIELD(Species, Tail2), SPECIES_FIELD(Species, Tail3), SPECIES_FIELD(Species, Tail4),
       SPECIES_FIELD(Species, Tail5), SPECIES_FIELD(Species, Tail6), SPECIES_FIELD(Species, Right_Hips),
       SPECIES_FIELD(Species, Left_Hips), SPECIES_FIELD(Species, Right_Leg), SPECIES_FIELD(Species, Left_Leg),
       SPECIES_FIELD(Species, Right_Foot0), SPECIES_FIELD(Species, Left_Foot0)});
}

}  // namespace content
