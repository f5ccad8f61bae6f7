#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/species.h"

// The frame of the ouranosaurus and of the four-legged plant eaters built like it: every bone and
// every clip but the voice, all set on the template.
class OuraFrame : public CreatureSpecies {
 public:
  Bone Spine0, Spine1, Spine2, Spine3, Spine4;
  Bone Neck0, Neck1, Neck2, Neck3;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  Bone Left_Arm0, Right_Arm0, Left_Arm1, Right_Arm1, Left_Hand, Right_Hand;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot, Right_Foot;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Medstep, Medsplash, Sniff2, Chew, Largestep,
      Largesplash, Idleherb;

 protected:
  OuraFrame() = default;
  OuraFrame(const OuraFrame&) = default;
  // Starts as the ouranosaurus under `prefix`, its three voice clips growling and crying in pain.
  void BeginLikeOura(std::string prefix, const std::array<engine::AudioClipPtr, 3>& voice);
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
