#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/large_biped.h"

// The carnotaurus: a large biped of the ground made and voiced like the tyrannosaur, falling with
// plain gravity, turning its head under the player too and raising nothing while it dies. Every
// bone and clip field is set on its template.
class CarnLP : public LargeBiped {
  ENGINE_COMPONENT(CarnLP)

 public:
  CarnLP() = default;

  engine::AudioClipPtr Carn1, Carn2, Carn3, Carn4, Carn5;

  void Start() override;
};
