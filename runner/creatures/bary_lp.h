#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species.h"

// The baryonyx: a large biped of the ground built like the tyrannosaur, whose idles sound without
// holding it to its heading and whose head turns under the player too. Every bone and clip field
// is set on its template.
class BaryLP : public CreatureSpecies {
  ENGINE_COMPONENT(BaryLP)

 public:
  BaryLP() = default;

  Bone Spine0, Spine1, Spine2;
  Bone Neck0, Neck1, Neck2;
  Bone Tail2, Tail3, Tail4, Tail5, Tail6;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot0, Right_Foot0;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Bigstep, Largesplash, Largestep, Idlecarn, Bite,
      Swallow, Sniff1, Bary1, Bary2, Bary3, Bary4;

  void Start() override;
};
