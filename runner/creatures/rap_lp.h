#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/troo_lp.h"

// The raptor: a small biped of the ground made and voiced like the troodon. Every bone and clip
// field is set on its template.
class RapLP : public TrooFrame {
  ENGINE_COMPONENT(RapLP)

 public:
  RapLP() = default;

  engine::AudioClipPtr Rap1, Rap2, Rap3, Rap4, Rap5, Rap6;

  void Start() override;
};
