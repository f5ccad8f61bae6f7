#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/large_biped.h"

// The spinosaurus: a large biped of the ground made and voiced like the tyrannosaur, falling with
// plain gravity, turning its head under the player too and raising nothing while it dies. Every
// bone and clip field is set on its template.
class SpinoLP : public LargeBiped {
  ENGINE_COMPONENT(SpinoLP)

 public:
  SpinoLP() = default;

  engine::AudioClipPtr Spino1, Spino2, Spino3, Spino4, Spino5;

  void Start() override;
};
