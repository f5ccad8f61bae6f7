#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species.h"

// The ouranosaurus: a four-legged plant eater of the ground that sits and rises and never
// attacks. Every bone and clip field is set on its template.
class OuraLP : public CreatureSpecies {
  ENGINE_COMPONENT(OuraLP)

 public:
  OuraLP() = default;

  Bone Spine0, Spine1, Spine2, Spine3, Spine4;
  Bone Neck0, Neck1, Neck2, Neck3;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  Bone Left_Arm0, Right_Arm0, Left_Arm1, Right_Arm1, Left_Hand, Right_Hand;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot, Right_Foot;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Medstep, Medsplash, Sniff2, Chew, Largestep,
      Largesplash, Idleherb, Oura1, Oura2, Oura3;

  void Start() override;
};
