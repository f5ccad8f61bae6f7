#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species.h"

// The bones of the dimetrodon and its kin.
struct DimeBones {
  Creature::Bone Spine0, Spine1, Spine2, Spine3;
  Creature::Bone Neck0, Neck1, Neck2;
  Creature::Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  Creature::Bone Left_Arm0, Right_Arm0, Left_Arm1, Right_Arm1, Left_Hand, Right_Hand;
  Creature::Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot, Right_Foot;
};

// The clips of the dimetrodon's kin besides their voices, and of those that bite.
struct DimeClips {
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Medstep, Medsplash, Sniff2, Swallow, Largestep,
      Largesplash, Idlecarn;
};
struct DimeBiteClips : DimeClips {
  engine::AudioClipPtr Bite;
};

// The dimetrodon: a sprawling four-legged predator of the ground that bites from its walk. Every
// bone and clip field is set on its template.
class DimeLP : public CreatureSpecies, public DimeBones, public DimeBiteClips {
  ENGINE_COMPONENT(DimeLP)

 public:
  DimeLP() = default;

  engine::AudioClipPtr Dime1, Dime2, Dime3, Dime4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};

// The dimetrodon's rows, which its kin take in part.
std::vector<SpeciesDescription::StateRow> DimeRows();

// What the dimetrodon and its kin share, read from a species' bone and clip fields: all but the
// prefix and the rows. `voices` are its four voice clips: the second is the attack cry, the
// others growl; all four cry in pain. A species without a bite clip has no "Bite".
template <class Species>
SpeciesDescription DimeDescription(const Species& s, std::vector<engine::AudioClipPtr> voices) {
  using Bone = Creature::Bone;
  using Kind = SpeciesDescription::SoundKind;
  using Turn = SpeciesDescription::Turn;
  SpeciesDescription d;
  d.kind = Creature::IkType::Convex;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 0, d.eat = 4, d.drink = 5, d.sleep = 6, d.rise = 0;
  d.airGravity = 1.0f;
  d.headMaxX = 48.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  d.sounds = {
      {"Growl", 0, 1.0f, 1.25f, {voices[0], voices[2], voices[3]}, 1.0f, 1.0f},
      {"Repose", 0, 1.0f, 1.25f, {s.Idlecarn}, 0.25f, 0.25f},
      {"Die", 1, 1.0f, 1.25f, {s.Largesplash, s.Largestep}, 1.0f, 1.0f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {s.Waterflush, s.Medsplash, s.Medstep}, 0.25f, 0.5f, Kind::Step},
      {"Atk", 0, 1.0f, 1.25f, {voices[1]}, 1.0f, 1.0f},
      {"Sniff", 0, 1.0f, 1.25f, {s.Sniff2}, 0.5f, 0.5f},
      {"Food", 0, 1.0f, 1.25f, {s.Swallow}, 0.75f, 0.75f},
  };
  if constexpr (requires { s.Bite; }) d.sounds.push_back({"Bite", 1, 0.75f, 1.0f, {s.Bite}, 0.5f, 0.5f});
  for (const Bone& bone : {s.Neck0, s.Neck1, s.Neck2, s.Head}) d.boneTurns.push_back({bone, Turn::LowHead});
  // The spine bends against the body's turn and the tail with it.
  for (const Bone& bone : {s.Spine0, s.Spine1, s.Spine2, s.Spine3}) d.boneTurns.push_back({bone, Turn::Tail});
  for (const Bone& bone : {s.Tail0, s.Tail1, s.Tail2, s.Tail3, s.Tail4, s.Tail5, s.Tail6, s.Tail7, s.Tail8}) {
    d.boneTurns.push_back({bone, Turn::Spine});
  }
  d.AddJaw(s.Head, Turn::JawSide);
  d.contactCries = std::move(voices);
  d.HitSoundsOf(s);
  d.SetLegs({s.Right_Hips, s.Right_Leg, s.Right_Foot, s.Left_Hips, s.Left_Leg, s.Left_Foot, s.Right_Arm0, s.Right_Arm1,
             s.Right_Hand, s.Left_Arm0, s.Left_Arm1, s.Left_Hand});
  return d;
}
