#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species_water.h"

// The crawlers of the sea floor: they swim along their first neck bone, burst forward with an
// impulse stroke and crawl on dry ground. Every bone and clip field is set on their templates.
class Crawler : public WaterSpecies {
 public:
  Bone Root, Spine0, Spine1, Spine2, Spine3, Spine4, Neck0, Neck1, Neck2;
  Bone Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Slip, Bite, Swallow, MedSplash;

 protected:
  Crawler() = default;
};

// The trilobite.
class TriloLP : public Crawler {
  ENGINE_COMPONENT(TriloLP)

 public:
  TriloLP() = default;

  void Start() override;
};

// The anomalocaris: as the trilobite.
class AnomLP : public Crawler {
  ENGINE_COMPONENT(AnomLP)

 public:
  AnomLP() = default;

  void Start() override;
};
