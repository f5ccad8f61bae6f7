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

// The clips of the ouranosaurus and its kin besides their voices.
struct OuraClips {
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Medstep, Medsplash, Sniff2, Chew, Largestep,
      Largesplash, Idleherb;
};

// The ouranosaurus: a four-legged plant eater of the ground that sits and rises and never
// attacks. Every bone and clip field is set on its template.
class OuraLP : public CreatureSpecies, public UprightQuadrupedBones, public OuraClips {
  ENGINE_COMPONENT(OuraLP)

 public:
  OuraLP() = default;

  engine::AudioClipPtr Oura1, Oura2, Oura3;

  void Start() override;
};

// The rows of the plant eaters that sit and rise on their hind legs.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> OuraRows();

// What the ouranosaurus and its kin share, read from a species' bone and clip fields: all but
// the prefix. `voices` are its voice clips, `neck` its neck and head turns.
template <class Species>
SpeciesDescription OuraDescription(const Species& s, std::vector<engine::AudioClipPtr> voices,
                                   std::vector<SpeciesDescription::BoneTurn> neck) {
  using Kind = SpeciesDescription::SoundKind;
  SpeciesDescription d;
  d.kind = Creature::IkType::Quad;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7, d.rise = 4;
  d.airGravity = 1.0f;
  d.headMaxX = 50.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  d.attacks = false;
  d.lean = {10.0f, 0.0f, 20.0f, true};
  d.rows = OuraRows();
  d.sounds = {
      {"Chew", 0, 1.0f, 1.25f, {s.Chew}, 0.5f, 0.5f},
      {"Growl", 0, 1.0f, 1.25f, voices, 1.0f, 1.0f},
      {"Repose", 0, 1.0f, 1.25f, {s.Idleherb}, 0.25f, 0.25f},
      {"Die", 1, 1.0f, 1.25f, {s.Largesplash, s.Largestep}, 1.0f, 1.0f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {s.Waterflush, s.Medsplash, s.Medstep}, 0.25f, 0.5f, Kind::Step},
      {"Hit", 1, 1.0f, 1.25f, {s.Largesplash, s.Largestep}, 1.0f, 1.0f, Kind::Fall},
      {"Sniff", 0, 1.0f, 1.25f, {s.Sniff2}, 0.5f, 0.5f},
  };
  AddUprightBody(d, s, std::move(neck));
  d.contactCries = std::move(voices);
  d.feetOffsetBySize = -0.5f;
  return d;
}
