#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species_water.h"
#include "runner/creatures/swimming_fish.h"

// The reptiles of the sea with a voice: they swim along their first neck bone, growl, strike and
// eat in the water and heave themselves forward on dry ground. Every bone and clip field is set
// on their templates.

// The plesiosaur: a long-necked swimmer.
class PlesioLP : public WaterSpecies {
  ENGINE_COMPONENT(PlesioLP)

 public:
  PlesioLP() = default;

  Bone Root, Spine0, Spine1, Spine2, Spine3;
  Bone Neck0, Neck1, Neck2, Neck3, Neck4, Neck5, Neck6, Neck7, Neck8, Neck9, Neck10, Neck11;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Slip, Bite, Swallow, Largesplash, Plesio1, Plesio2,
      Plesio3;

  void Start() override;
};

// The mosasaur: as the plesiosaur, with a short neck and a long tail.
class MosaLP : public NeckedFish {
  ENGINE_COMPONENT(MosaLP)

 public:
  MosaLP() = default;

  engine::AudioClipPtr Mosa1, Mosa2, Mosa3;

  void Start() override;
};

// The archelon: a sea turtle that also walks, idles and bites on the ground and hides in its
// shell, where it neither swims nor turns.
class ArcheLP : public WaterSpecies {
  ENGINE_COMPONENT(ArcheLP)

 public:
  ArcheLP() = default;

  Bone Root, Spine0, Spine1, Spine2, Spine3, Neck0, Neck1, Neck2, Neck3, Neck4;
  Bone Tail0, Tail1, Tail2, Tail3;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Slip, Bite, Swallow, Largesplash, Arche1, Arche2,
      Arche3;

  void Start() override;
};
