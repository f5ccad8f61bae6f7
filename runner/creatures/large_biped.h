#pragma once

#include <memory>
#include <vector>

#include "runner/creatures/species.h"

// The state rows of the large bipeds. With `idlesStop` the plain idles hold the body to its
// heading; without, they only sound and mark.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> LargeBipedRows(bool idlesStop);

// What the large bipeds share, read from a species' bone and clip fields: the ground medium and
// its animation values, the head, rows, every sound but the voice's "Growl" and "Atk", the bone
// turns, the hit sounds and the foot placement. The species adds its prefix and voice.
template <class Species>
SpeciesDescription LargeBipedDescription(const Species& s, bool idlesStop) {
  using Bone = Creature::Bone;
  using Kind = SpeciesDescription::SoundKind;
  using Turn = SpeciesDescription::Turn;
  SpeciesDescription d;
  d.kind = Creature::IkType::LgBiped;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7, d.rise = 0;
  d.headMaxX = 65.0f;
  d.headMaxY = 0.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.rows = LargeBipedRows(idlesStop);
  d.sounds = {
      {"Bite", 1, 0.5f, 0.75f, {s.Bite}, 2.0f, 2.0f},
      {"Repose", 0, 0.75f, 1.25f, {s.Idlecarn}, 0.25f, 0.25f},
      {"Die", 1, 1.0f, 1.25f, {s.Largesplash, s.Largestep}, 1.0f, 1.0f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {s.Waterflush, s.Largesplash, s.Bigstep}, 0.25f, 0.5f, Kind::Step},
      {"Sniff", 0, 1.0f, 1.25f, {s.Sniff1}, 0.5f, 0.5f},
      {"Food", 0, 1.0f, 1.25f, {s.Swallow}, 0.5f, 0.5f},
  };
  for (const Bone& bone : {s.Spine0, s.Spine2, s.Neck0, s.Neck1, s.Neck2, s.Head}) {
    d.boneTurns.push_back({bone, Turn::Head});
  }
  for (const Bone& bone : {s.Tail2, s.Tail3, s.Tail4, s.Tail5, s.Tail6}) d.boneTurns.push_back({bone, Turn::Tail});
  d.boneTurns.push_back({s.Right_Hips, Turn::Hip});
  d.boneTurns.push_back({s.Left_Hips, Turn::Hip});
  d.AddJaw(s.Head, Turn::Jaw);
  d.HitSoundsOf(s);
  d.SetLegs({s.Right_Hips, s.Right_Leg, s.Right_Foot0, s.Left_Hips, s.Left_Leg, s.Left_Foot0});
  return d;
}
