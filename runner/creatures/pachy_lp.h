#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "runner/creatures/proto_lp.h"
#include "runner/creatures/species.h"

// The pachycephalosaurus: a plant eater of the ground on two legs, kin of the protoceratops, that
// charges head first and lies down to sleep. Every bone and clip field is set on its template.
class PachyLP : public CreatureSpecies, public UprightBipedBones, public ProtoClips {
  ENGINE_COMPONENT(PachyLP)

 public:
  PachyLP() = default;

  engine::AudioClipPtr Pachy1, Pachy2, Pachy3, Pachy4;

  // Its state rows, which its animator's states are named after.
  static std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> Rows();

  void Start() override;
};
