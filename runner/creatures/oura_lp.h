#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/quadruped.h"
#include "runner/creatures/species.h"

// The frame of the ouranosaurus and of the four-legged plant eaters built like it: every bone and
// every clip but the voice, all set on the template.
class OuraFrame : public CreatureSpecies, public UprightQuadrupedBones {
 public:
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Medstep, Medsplash, Sniff2, Chew, Largestep,
      Largesplash, Idleherb;

  // The ouranosaurus' rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

 protected:
  OuraFrame() = default;
  OuraFrame(const OuraFrame&) = default;
  // Starts as the ouranosaurus under `prefix`, its three voice clips growling and crying in pain;
  // `neck` turns the neck and head in place of the ouranosaurus' turns, when given.
  void BeginLikeOura(std::string prefix, const std::array<engine::AudioClipPtr, 3>& voice,
                     std::vector<SpeciesDescription::BoneTurn> neck = {});
};

// The ouranosaurus: a four-legged plant eater of the ground that sits and rises and never
// attacks. Every bone and clip field is set on its template.
class OuraLP : public OuraFrame {
  ENGINE_COMPONENT(OuraLP)

 public:
  OuraLP() = default;

  engine::AudioClipPtr Oura1, Oura2, Oura3;

  void Start() override;
};
