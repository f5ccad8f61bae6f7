#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/troo_lp.h"

// The dilophosaurus: a small biped of the ground made and voiced like the troodon. Every bone
// and clip field is set on its template.
class DiloLP : public TrooFrame {
  ENGINE_COMPONENT(DiloLP)

 public:
  DiloLP() = default;

  engine::AudioClipPtr Dilo1, Dilo2, Dilo3, Dilo4, Dilo5, Dilo6;

  void Start() override;
};
