#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/oura_lp.h"

// The parasaurolophus: a four-legged plant eater of the ground made like the ouranosaurus, with a
// trumpeting voice of its own. Every bone and clip field is set on its template.
class ParaLP : public OuraFrame {
  ENGINE_COMPONENT(ParaLP)

 public:
  ParaLP() = default;

  engine::AudioClipPtr Para1, Para2, Para3;

  void Start() override;
};
