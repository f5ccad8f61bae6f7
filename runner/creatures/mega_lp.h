#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/species_air.h"

// The meganeura: a giant dragonfly that crawls on six legs and flies on whirring wings, banking as
// it sidles; it places no feet. Every bone and clip field is set on its template.
class MegaLP : public AirSpecies {
  ENGINE_COMPONENT(MegaLP)

 public:
  MegaLP() = default;

  Bone Root, Spine0, Spine1, Tail0, Tail1, Tail2, Tail3, Tail4, Tail5;
  Bone Right_Front_Hip, Left_Front_Hip, Right_Mid_Hip, Left_Mid_Hip, Right_Back_Hip, Left_Back_Hip;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Smallstep, Smallsplash, Bite, Ammo2, Ammo3;

  void Start() override;
};
