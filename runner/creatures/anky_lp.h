#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species.h"

// The ankylosaurus: an armoured plant eater of the ground, as the kentrosaurus. Every bone and
// clip field is set on its template.
class AnkyLP : public CreatureSpecies, public DimeBones, public DimeClips {
  ENGINE_COMPONENT(AnkyLP)

 public:
  AnkyLP() = default;

  engine::AudioClipPtr Anky1, Anky2, Anky3, Anky4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
