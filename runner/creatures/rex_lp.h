#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/large_biped.h"

// The tyrannosaur: a large biped of the ground with a roaring voice, run by the species runtime
// from its description; it alone raises onDeath while it dies, and turns its head only under AI.
// Every bone and clip field is set on its template.
class RexLP : public LargeBiped {
  ENGINE_COMPONENT(RexLP)

 public:
  RexLP() = default;

  engine::AudioClipPtr Rex1, Rex2, Rex3, Rex4, Rex5;

  void Start() override;
};
