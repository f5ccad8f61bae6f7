#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species_water.h"

// The shelled swimmers with tentacles: shell first as they roam, tentacles first while they hunt,
// eat or fight, turning their root through a half turn about the vertical; they jet, hide in the
// shell and crawl on dry ground. Every bone and clip field is set on their templates.
class ShelledSwimmer : public WaterSpecies {
 public:
  Bone Root, Body, Tentacles;
  Bone Right0, Right1, Right2, Right3, Right4, Right5, Right6, Right7, Right8;
  Bone Left0, Left1, Left2, Left3, Left4, Left5, Left6, Left7, Left8;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Ammo1, Ammo2, Ammo3;

 protected:
  ShelledSwimmer() = default;
};

// The ammonite.
class AmmoLP : public ShelledSwimmer {
  ENGINE_COMPONENT(AmmoLP)

 public:
  AmmoLP() = default;

  engine::AudioClipPtr Smallstep, Smallsplash;

  void Start() override;
};

// The cameroceras: a large ammonite that holds still while it eats.
class CameLP : public ShelledSwimmer {
  ENGINE_COMPONENT(CameLP)

 public:
  CameLP() = default;

  engine::AudioClipPtr Bigstep, Largesplash;

  void Start() override;
};
