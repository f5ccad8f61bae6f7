#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species_air.h"

// The dimorphodon: a small winged reptile with a long tail that spreads its wings into a turn,
// walks, takes off, glides and hovers. Every bone and clip field is set on its template.
class DimoLP : public AirSpecies {
  ENGINE_COMPONENT(DimoLP)

 public:
  DimoLP() = default;

  Bone Root, Neck0, Neck1, Neck2, Neck3, Tail0, Tail1, Tail2, Tail3, Tail4, Tail5;
  Bone Right_Wing0, Left_Wing0, Right_Wing1, Left_Wing1, Right_Hand, Left_Hand;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot, Right_Foot;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Smallstep, Smallsplash, Idlecarn, Bite, Sniff2, Swallow,
      Medstep, Medsplash, Dimo1, Dimo2, Dimo3;

  void Start() override;
};
