#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/jumping_biped.h"

// The frame of the troodon and of the small bipeds built like it: every bone and every clip but
// the voice, all set on the template.
class TrooFrame : public JumpingBiped {
 public:
  Bone Spine0, Spine1, Spine2, Spine3, Spine4, Spine5;
  Bone Neck0, Neck1, Neck2, Neck3;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8, Tail9, Tail10, Tail11;
  Bone Arm1, Arm2;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot0, Right_Foot0;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Smallstep, Smallsplash, Idlecarn, Swallow, Bite;

  // Six voice clips in the roles of the troodon's Troo1 to Troo6.
  using Voice = std::array<engine::AudioClipPtr, 6>;

 protected:
  TrooFrame() = default;
  TrooFrame(const TrooFrame&) = default;
  // The troodon's description under `prefix` with the given voice: its rows, sounds, cries and
  // animation values. The species changes what it does otherwise before it begins.
  SpeciesDescription TrooLike(std::string prefix, const Voice& voice) const;
  // Starts with the troodon's jump and the description.
  void BeginLikeTroo(SpeciesDescription description);
};

// The troodon's state rows.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> TrooRows();

// The troodon: a small biped of the ground that jumps and leaps on its prey. Every bone and clip
// field is set on its template.
class TrooLP : public TrooFrame {
  ENGINE_COMPONENT(TrooLP)

 public:
  TrooLP() = default;

  engine::AudioClipPtr Troo1, Troo2, Troo3, Troo4, Troo5, Troo6;

  void Start() override;
};
