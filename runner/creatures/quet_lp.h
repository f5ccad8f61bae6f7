#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "runner/creatures/winged_flier.h"

// The body of the quetzalcoatlus and of the species built like it: a giant winged reptile that
// walks on its folded wings, takes off, glides and hovers, with the wind rushing past it in
// flight. Every bone and clip field is set on its template; its third audio source carries the
// wind. Each species adds its voice.
class QuetBody : public AirSpecies {
 public:
  Bone Root, Neck0, Neck1, Neck2, Neck3, Neck4, Neck5, Neck6;
  Bone Right_Wing0, Left_Wing0, Right_Wing1, Left_Wing1, Right_Hand, Left_Hand;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot, Right_Foot;
  engine::AudioClipPtr Waterflush, Wind, Hit_jaw, Hit_head, Hit_tail, Medstep, Medsplash, Swallow, Idlecarn, Sniff2,
      Bigstep, Largesplash;

 protected:
  QuetBody() = default;
  // Describes the species by its prefix and its three voice clips; the second one is also its
  // growl and its fall cry. Without `glideGrowls` its gliders do not growl.
  void DescribeLikeQuet(std::string prefix, const engine::AudioClipPtr (&voice)[3], bool glideGrowls);
};

class QuetLP : public QuetBody {
  ENGINE_COMPONENT(QuetLP)

 public:
  QuetLP() = default;

  engine::AudioClipPtr Quet1, Quet2, Quet3;

  void Start() override;
};
