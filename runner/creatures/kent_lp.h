#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species.h"

// The kentrosaurus: an armoured plant eater of the ground, kin of the dimetrodon, that swings its
// tail at its foes and sits. Every bone and clip field is set on its template.
class KentLP : public CreatureSpecies, public DimeBones, public DimeClips {
  ENGINE_COMPONENT(KentLP)

 public:
  KentLP() = default;

  engine::AudioClipPtr Kent1, Kent2, Kent3, Kent4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
