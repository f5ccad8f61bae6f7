#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/jumping_biped.h"

// The troodon: a small biped of the ground that jumps and leaps on its prey. Every bone and clip
// field is set on its template.
class TrooLP : public JumpingBiped {
  ENGINE_COMPONENT(TrooLP)

 public:
  TrooLP() = default;

  Bone Spine0, Spine1, Spine2, Spine3, Spine4, Spine5;
  Bone Neck0, Neck1, Neck2, Neck3;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8, Tail9, Tail10, Tail11;
  Bone Arm1, Arm2;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot0, Right_Foot0;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Smallstep, Smallsplash, Idlecarn, Swallow, Bite, Troo1,
      Troo2, Troo3, Troo4, Troo5, Troo6;

  void Start() override;
};
