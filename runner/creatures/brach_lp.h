#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/proto_lp.h"
#include "runner/creatures/species.h"

// The brachiosaurus: as the argentinosaurus, and it lies down to sleep. Every bone and clip field
// is set on its template.
class BrachLP : public CreatureSpecies, public UprightQuadrupedBones, public ProtoClips {
  ENGINE_COMPONENT(BrachLP)

 public:
  BrachLP() = default;

  engine::AudioClipPtr Brach1, Brach2, Brach3, Brach4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
