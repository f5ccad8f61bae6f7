#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/quadruped.h"
#include "runner/creatures/species.h"

// The clips of the protoceratops and its kin besides their voices.
struct ProtoClips {
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Smallstep, Medsplash, Sniff2, Chew, Slip, Largestep,
      Largesplash, Idleherb;
};

// The protoceratops: a small four-legged plant eater of the ground that sits, sleeps and charges
// with its head low. Every bone and clip field is set on its template.
class ProtoLP : public CreatureSpecies, public UprightQuadrupedBones, public ProtoClips {
  ENGINE_COMPONENT(ProtoLP)

 public:
  ProtoLP() = default;

  engine::AudioClipPtr Proto1, Proto2, Proto3, Proto4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};

// The protoceratops' rows, which its kin take in part.
std::vector<SpeciesDescription::StateRow> ProtoRows();

// What the protoceratops and its kin share, read from a species' bone and clip fields: all but
// the prefix and the rows. `voices` are its voice clips.
template <class Species>
SpeciesDescription ProtoDescription(const Species& s, std::vector<engine::AudioClipPtr> voices) {
  using Kind = SpeciesDescription::SoundKind;
  SpeciesDescription d;
  d.kind = Creature::IkType::Quad;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7, d.rise = 0;
  d.airGravity = 1.0f;
  d.headMaxX = 55.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  d.lean = {10.0f, 0.1f, 20.0f};
  d.sounds = {
      {"Chew", 0, 2.0f, 2.25f, {s.Chew}, 0.5f, 0.5f},
      {"Growl", 0, 1.0f, 1.25f, voices, 1.0f, 1.0f},
      {"Repose", 0, 3.5f, 3.75f, {s.Idleherb}, 0.25f, 0.25f},
      {"Die", 1, 1.0f, 1.25f, {s.Medsplash, s.Smallstep}, 0.5f, 0.75f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {s.Waterflush, s.Medsplash, s.Smallstep}, 0.25f, 0.5f, Kind::Step},
      {"Sniff", 0, 2.0f, 2.5f, {s.Sniff2}, 0.25f, 0.25f},
      {"Slip", 1, 2.0f, 2.25f, {s.Largesplash, s.Slip}, 0.5f, 0.5f, Kind::Fall},
  };
  AddUprightBody(d, s, TurnsOf({s.Neck0, s.Neck1, s.Neck2, s.Neck3, s.Head}, SpeciesDescription::Turn::LongHead));
  d.contactCries = std::move(voices);
  d.feetOffsetBySize = -0.25f;
  return d;
}
