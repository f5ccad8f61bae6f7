#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/proto_lp.h"
#include "runner/creatures/species.h"

// The argentinosaurus: a giant long-necked plant eater of the ground, kin of the protoceratops,
// that rears on its hind legs and never attacks. Every bone and clip field is set on its template.
class ArgeLP : public CreatureSpecies, public UprightQuadrupedBones, public ProtoClips {
  ENGINE_COMPONENT(ArgeLP)

 public:
  ArgeLP() = default;

  engine::AudioClipPtr Arge1, Arge2, Arge3, Arge4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
