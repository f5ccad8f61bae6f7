/*
 * Builds a creature's body in two stages: first the named bones under the given root, then the
 * Species component, which EquipSpecies fits out with an animator controller, bounds, sound clips
 * and bone fields. The skeleton has to be complete before that call, because it is handed over
 * together with the fields. Species differ here only in type, name prefix and voice clips; size
 * and score are left to the caller, who gets the component back by reference.
 */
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
  // The height fits the limbs: three bones dropping 0.5 each bring a foot to 1.5 - 3 * 0.5 = 0, so
  // the two values must change together.
  creature_kit::Skeleton skeleton(root, prefix, 1.5f);
  // Chain returns the last bone it made, here Spine4, 5 * 0.3 = 1.5 in front of the root; the neck
  // and arms hang from it.
  engine::Transform& spine =
      skeleton.Chain(skeleton.root(), {"Spine0", "Spine1", "Spine2", "Spine3", "Spine4"}, {0.0f, 0.0f, 0.3f});
  skeleton.Chain(spine, {"Neck0", "Neck1", "Neck2", "Neck3", "Head", "Jaw", "JawTip"}, {0.0f, 0.0f, 0.2f});
  skeleton.Chain(skeleton.root(), {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5", "Tail6", "Tail7", "Tail8"},
                 {0.0f, 0.0f, -0.3f});
  skeleton.Chain(spine, {"Right_Arm0", "Right_Arm1", "Right_Hand"}, {0.3f, -0.5f, 0.0f});
  skeleton.Chain(spine, {"Left_Arm0", "Left_Arm1", "Left_Hand"}, {-0.3f, -0.5f, 0.0f});
  skeleton.Chain(skeleton.root(), {"Right_Hips", "Right_Leg", "Right_Foot"}, {0.3f, -0.5f, 0.0f});
  skeleton.Chain(skeleton.root(), {"Left_Hips", "Left_Leg", "Left_Foot"}, {-0.3f, -0.5f, 0.0f});
  // Written out by hand, whereas BuildQuadruped reads its states from the species' rows, so a
  // state added for a species built here must be added to this list too.
  const std::vector<std::string> states = {
      "Idle1A",    "Idle2A",    "Die1",       "Die2",       "Walk",   "WalkGrowl", "Step1",   "Step2",    "ToEatA",
      "ToEatC",    "ToIdle1D",  "Run",        "RunGrowl",   "Step1-", "Step2-",    "ToSit1",  "Strafe1+", "Strafe2+",
      "Strafe1-",  "Strafe2-",  "EatA",       "EatB",       "EatC",   "ToSit",     "SitIdle", "Sleep",    "SitGrowl",
      "Idle1B",    "Idle1C",    "Idle1D",     "Idle2B",     "Idle2C", "ToRise1",   "ToRise2", "ToRise1-", "ToRise2-",
      "Rise1Idle", "Rise2Idle", "Rise1Growl", "Rise2Growl", "Die1-",  "Die2-"};
  // Every field named here must exist in Species, or the template does not compile for it.
  creature_kit::ClipFields<Species> clips = {
      SPECIES_FIELD(Species, Waterflush),  SPECIES_FIELD(Species, Hit_jaw), SPECIES_FIELD(Species, Hit_head),
      SPECIES_FIELD(Species, Hit_tail),    SPECIES_FIELD(Species, Medstep), SPECIES_FIELD(Species, Medsplash),
      SPECIES_FIELD(Species, Sniff2),      SPECIES_FIELD(Species, Chew),    SPECIES_FIELD(Species, Largestep),
      SPECIES_FIELD(Species, Largesplash), SPECIES_FIELD(Species, Idleherb)};
  // Voices differ in name from species to species, so they join the shared clips before
  // EquipSpecies takes the whole list.
  clips.insert(clips.end(), voice.begin(), voice.end());
  Species& species = creature_kit::EquipSpecies<Species>(
      root, skeleton, creature_kit::SpeciesController(prefix, states),
      engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(1.5f, 2.0f, 5.0f)), clips,
      {SPECIES_FIELD(Species, Spine0),     SPECIES_FIELD(Species, Spine1),     SPECIES_FIELD(Species, Spine2),
       SPECIES_FIELD(Species, Spine3),     SPECIES_FIELD(Species, Spine4),     SPECIES_FIELD(Species, Neck0),
       SPECIES_FIELD(Species, Neck1),      SPECIES_FIELD(Species, Neck2),      SPECIES_FIELD(Species, Neck3),
       SPECIES_FIELD(Species, Tail0),      SPECIES_FIELD(Species, Tail1),      SPECIES_FIELD(Species, Tail2),
       SPECIES_FIELD(Species, Tail3),      SPECIES_FIELD(Species, Tail4),      SPECIES_FIELD(Species, Tail5),
       SPECIES_FIELD(Species, Tail6),      SPECIES_FIELD(Species, Tail7),      SPECIES_FIELD(Species, Tail8),
       SPECIES_FIELD(Species, Left_Arm0),  SPECIES_FIELD(Species, Right_Arm0), SPECIES_FIELD(Species, Left_Arm1),
       SPECIES_FIELD(Species, Right_Arm1), SPECIES_FIELD(Species, Left_Hand),  SPECIES_FIELD(Species, Right_Hand),
       SPECIES_FIELD(Species, Left_Hips),  SPECIES_FIELD(Species, Right_Hips), SPECIES_FIELD(Species, Left_Leg),
       SPECIES_FIELD(Species, Right_Leg),  SPECIES_FIELD(Species, Left_Foot),  SPECIES_FIELD(Species, Right_Foot)});
  // Set last, on the component that EquipSpecies returns.
  species.CanAttack = false;
  species.Herbivorous = true;
  return species;
}

}  // namespace content
