#pragma once

#include <utility>
#include <vector>

#include "runner/creatures/species.h"

// The bones of an upright plant eater on two legs.
struct UprightBipedBones {
  Creature::Bone Spine0, Spine1, Spine2, Spine3, Spine4;
  Creature::Bone Neck0, Neck1, Neck2, Neck3;
  Creature::Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  Creature::Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot, Right_Foot;
};

// The bones of an upright plant eater on four legs: its arms too.
struct UprightQuadrupedBones : UprightBipedBones {
  Creature::Bone Left_Arm0, Right_Arm0, Left_Arm1, Right_Arm1, Left_Hand, Right_Hand;
};

// The upright body that the ouranosaurus and its kin share, read from a species' bone fields:
// the spine bends with the body, the tail against it, `neck` turns the neck and head, the hips
// and the right arm roll, the left arm yaws, the jaw drops while hit; then the hit sounds and the
// feet, legs first. A species without arm bones has only its legs placed.
template <class Species>
void AddUprightBody(SpeciesDescription& d, const Species& s, std::vector<SpeciesDescription::BoneTurn> neck) {
  using Bone = Creature::Bone;
  using Turn = SpeciesDescription::Turn;
  for (const Bone& bone : {s.Spine0, s.Spine1, s.Spine2, s.Spine3, s.Spine4})
    d.boneTurns.push_back({bone, Turn::Spine});
  for (SpeciesDescription::BoneTurn& turn : neck) d.boneTurns.push_back(std::move(turn));
  for (const Bone& bone : {s.Tail0, s.Tail1, s.Tail2, s.Tail3, s.Tail4, s.Tail5, s.Tail6, s.Tail7, s.Tail8}) {
    d.boneTurns.push_back({bone, Turn::Tail});
  }
  d.boneTurns.push_back({s.Right_Hips, Turn::Hip});
  d.boneTurns.push_back({s.Left_Hips, Turn::Hip});
  if constexpr (requires { s.Right_Arm0; }) {
    d.boneTurns.push_back({s.Right_Arm0, Turn::Hip});
    d.boneTurns.push_back({s.Left_Arm1, Turn::HipYaw});
    d.SetLegs({s.Right_Hips, s.Right_Leg, s.Right_Foot, s.Left_Hips, s.Left_Leg, s.Left_Foot, s.Right_Arm0,
               s.Right_Arm1, s.Right_Hand, s.Left_Arm0, s.Left_Arm1, s.Left_Hand});
  } else {
    d.SetLegs({s.Right_Hips, s.Right_Leg, s.Right_Foot, s.Left_Hips, s.Left_Leg, s.Left_Foot});
  }
  d.AddJaw(s.Head, Turn::JawDown);
  d.HitSoundsOf(s);
}

// The same neck and head turn on each of these bones.
inline std::vector<SpeciesDescription::BoneTurn> TurnsOf(std::vector<Creature::Bone> bones,
                                                         SpeciesDescription::Turn turn) {
  std::vector<SpeciesDescription::BoneTurn> turns;
  for (Creature::Bone& bone : bones) turns.push_back({std::move(bone), turn});
  return turns;
}
