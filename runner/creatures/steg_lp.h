#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species.h"

// The stegosaurus: an armoured plant eater of the ground, as the kentrosaurus. Every bone and clip
// field is set on its template.
class StegLP : public CreatureSpecies, public DimeBones, public DimeClips {
  ENGINE_COMPONENT(StegLP)

 public:
  StegLP() = default;

  engine::AudioClipPtr Steg1, Steg2, Steg3, Steg4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
