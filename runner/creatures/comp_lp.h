#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/jumping_biped.h"

// The compsognathus: the smallest biped of the ground, a light jumper that sleeps in silence.
// Every bone and clip field is set on its template.
class CompLP : public JumpingBiped {
  ENGINE_COMPONENT(CompLP)

 public:
  CompLP() = default;

  Bone Spine0, Spine1, Spine2, Spine3, Spine4, Spine5;
  Bone Neck0, Neck1, Neck2, Neck3;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  Bone Arm1, Arm2;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot0, Right_Foot0;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Smallstep, Smallsplash, Bite, Comp1, Comp2, Comp3,
      Comp4, Comp5;

  void Start() override;
};
