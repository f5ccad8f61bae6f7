#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/troo_lp.h"

// The oviraptor: a small biped of the ground made like the troodon, with a calling idle of its
// own. Every bone and clip field is set on its template.
class OviLP : public TrooFrame {
  ENGINE_COMPONENT(OviLP)

 public:
  OviLP() = default;

  engine::AudioClipPtr Ovi1, Ovi2, Ovi3, Ovi4, Ovi5, Ovi6;

  void Start() override;
};
