#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species.h"

// The styracosaurus: a horned plant eater of the ground, kin of the dimetrodon, that also butts
// from its stand and its run and sits. Every bone and clip field is set on its template.
class StyraLP : public CreatureSpecies, public DimeBones, public DimeBiteClips {
  ENGINE_COMPONENT(StyraLP)

 public:
  StyraLP() = default;

  engine::AudioClipPtr Styra1, Styra2, Styra3, Styra4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
