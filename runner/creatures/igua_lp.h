#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/oura_lp.h"
#include "runner/creatures/species.h"

// The iguanodon: as the ouranosaurus, with its own voice and a neck that swings and twists
// while the head only nods. Every bone and clip field is set on its template.
class IguaLP : public CreatureSpecies, public UprightQuadrupedBones, public OuraClips {
  ENGINE_COMPONENT(IguaLP)

 public:
  IguaLP() = default;

  engine::AudioClipPtr Igua1, Igua2, Igua3;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
