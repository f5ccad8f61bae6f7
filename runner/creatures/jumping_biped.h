#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/vector.h"
#include "runner/creatures/species.h"

// The small bipeds that jump: they tell their animator whether they stand, and keep their flat
// facing while they do, so a jump carries on the way they faced when it left the ground.
class JumpingBiped : public CreatureSpecies {
 public:
  // The creature's flat facing, stored while it stands on ground or in or on water.
  engine::Vector3 dir{0.0f};

  // The jump's row operations.
  enum Jump { kJumpStart = 1, kJumpEnd, kRunJumpEnd, kJumpAttack, kJumpIdle };
  // The jump's forces: the rise, the push of a running and of a walking start.
  struct JumpForces {
    float rise = 0.0f;
    float run = 0.0f;
    float walk = 0.0f;
  };

 protected:
  JumpingBiped() = default;
  void Jumps(JumpForces forces) { forces_ = forces; }

 private:
  void Supported(bool supported) override;
  void RowOperation(int operation, float time) override;

  JumpForces forces_;
};

// The jump's rows, from its start to its landing; `attack` is the leaping attack's sounds.
std::vector<SpeciesDescription::StateRow> JumpRows(std::vector<SpeciesDescription::SoundCue> attack);

// What the jumping bipeds share, read from a species' bone fields and its hit sounds: the ground
// medium and its animation values, the head, the lean, the bone turns (`tail` listing the tail's
// bones) and the foot placement. The species adds its prefix, gravity, rows, sounds and cries.
template <class Species>
SpeciesDescription JumpingBipedDescription(const Species& s, std::initializer_list<Creature::Bone> tail) {
  using Bone = Creature::Bone;
  using Turn = SpeciesDescription::Turn;
  SpeciesDescription d;
  d.kind = Creature::IkType::SmBiped;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7, d.rise = 0;
  d.headMaxX = 60.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  d.lean = {15.0f, 0.1f, 30.0f};
  for (const Bone& bone :
       {s.Spine0, s.Spine1, s.Spine2, s.Spine3, s.Spine4, s.Spine5, s.Neck0, s.Neck1, s.Neck2, s.Neck3, s.Head}) {
    d.boneTurns.push_back({bone, Turn::SmallHead});
  }
  d.boneTurns.push_back({s.Arm1, Turn::ArmPitch});
  d.boneTurns.push_back({s.Arm2, Turn::ArmYaw});
  for (const Bone& bone : tail) d.boneTurns.push_back({bone, Turn::Tail});
  d.boneTurns.push_back({s.Right_Hips, Turn::Hip});
  d.boneTurns.push_back({s.Left_Hips, Turn::HipYaw});
  d.AddJaw(s.Head, Turn::Jaw);
  d.HitSoundsOf(s);
  d.SetLegs({s.Right_Hips, s.Right_Leg, s.Right_Foot0, s.Left_Hips, s.Left_Leg, s.Left_Foot0});
  return d;
}
