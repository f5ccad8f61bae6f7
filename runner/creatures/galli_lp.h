#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/troo_lp.h"

// The gallimimus: a small biped of the ground made like the troodon that never attacks but sits
// down and growls sitting. Every bone and clip field is set on its template.
class GalliLP : public TrooFrame {
  ENGINE_COMPONENT(GalliLP)

 public:
  GalliLP() = default;

  engine::AudioClipPtr Galli1, Galli2, Galli3, Galli4, Galli5, Galli6;

  void Start() override;
};
