#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species.h"

// The sarcosuchus: a predator of the ground and the water, kin of the dimetrodon, that also swims,
// bites and eats afloat. Every bone and clip field is set on its template.
class SarcoLP : public CreatureSpecies, public DimeBones, public DimeBiteClips {
  ENGINE_COMPONENT(SarcoLP)

 public:
  SarcoLP() = default;

  engine::AudioClipPtr Sarco1, Sarco2, Sarco3, Sarco4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
