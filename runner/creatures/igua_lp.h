#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/oura_lp.h"

// The iguanodon: as the ouranosaurus, with its own voice and a neck that swings and twists
// while the head only nods. Every bone and clip field is set on its template.
class IguaLP : public OuraFrame {
  ENGINE_COMPONENT(IguaLP)

 public:
  IguaLP() = default;

  engine::AudioClipPtr Igua1, Igua2, Igua3;

  void Start() override;
};
