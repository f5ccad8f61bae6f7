#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/quet_lp.h"

// The pteranodon: built like the quetzalcoatlus, with its own voice, it glides without growling.
class PteraLP : public QuetBody {
  ENGINE_COMPONENT(PteraLP)

 public:
  PteraLP() = default;

  engine::AudioClipPtr Ptera1, Ptera2, Ptera3;

  void Start() override;
};
