#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/large_biped.h"

// The baryonyx: a large biped of the ground built like the tyrannosaur, whose idles sound without
// holding it to its heading and whose head turns under the player too. Every bone and clip field
// is set on its template.
class BaryLP : public LargeBiped {
  ENGINE_COMPONENT(BaryLP)

 public:
  BaryLP() = default;

  engine::AudioClipPtr Bary1, Bary2, Bary3, Bary4;

  void Start() override;
};
