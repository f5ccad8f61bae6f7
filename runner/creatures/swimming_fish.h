#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species_water.h"

// The fishes of the water: they swim, strike and eat in the water and flop forward on dry
// ground. Every bone and clip field is set on their templates.

// The long fishes, swimming along their root.
class LongFish : public WaterSpecies {
 public:
  Bone Root, Spine0, Spine1, Spine2, Spine3, Spine4, Spine5, Spine6, Spine7;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Slip, Bite, Swallow;

 protected:
  LongFish() = default;
};

// The helicoprion.
class HeliLP : public LongFish {
  ENGINE_COMPONENT(HeliLP)

 public:
  HeliLP() = default;

  engine::AudioClipPtr Smallsplash;

  void Start() override;
};

// The leedsichthys: a huge long fish with a large splash.
class LeedLP : public LongFish {
  ENGINE_COMPONENT(LeedLP)

 public:
  LeedLP() = default;

  engine::AudioClipPtr Largesplash;

  void Start() override;
};

// The xenacanthus: a small long fish that eats without holding its goal.
class XenaLP : public LongFish {
  ENGINE_COMPONENT(XenaLP)

 public:
  XenaLP() = default;

  engine::AudioClipPtr Smallsplash;

  void Start() override;
};

// The dunkleosteus: as the xenacanthus, with a third idle that snaps its jaws.
class DunkLP : public LongFish {
  ENGINE_COMPONENT(DunkLP)

 public:
  DunkLP() = default;

  engine::AudioClipPtr Smallsplash;

  void Start() override;
};

// The swimmers with a short neck, swimming along its first bone.
class NeckedFish : public WaterSpecies {
 public:
  Bone Root, Spine0, Spine1, Spine2, Spine3, Neck0, Neck1, Neck2;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Slip, Bite, Swallow, Largesplash;

 protected:
  NeckedFish() = default;
};

// The ichthyosaur, which rolls its root as it turns.
class IchthyLP : public NeckedFish {
  ENGINE_COMPONENT(IchthyLP)

 public:
  IchthyLP() = default;

  void Start() override;
};

// The onchopristis, whose fast strike bites late.
class OnchoLP : public NeckedFish {
  ENGINE_COMPONENT(OnchoLP)

 public:
  OnchoLP() = default;

  void Start() override;
};
