#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species.h"

// The triceratops: a horned plant eater of the ground, as the styracosaurus. Every bone and clip
// field is set on its template.
class TricLP : public CreatureSpecies, public DimeBones, public DimeBiteClips {
  ENGINE_COMPONENT(TricLP)

 public:
  TricLP() = default;

  engine::AudioClipPtr Tric1, Tric2, Tric3, Tric4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
