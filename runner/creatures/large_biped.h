#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "runner/creatures/species.h"

// The frame of the tyrannosaur and of the large bipeds built like it: every bone and every clip
// but the voice, all set on the template.
class LargeBiped : public CreatureSpecies {
 public:
  Bone Spine0, Spine1, Spine2;
  Bone Neck0, Neck1, Neck2;
  Bone Tail2, Tail3, Tail4, Tail5, Tail6;
  Bone Left_Hips, Right_Hips, Left_Leg, Right_Leg, Left_Foot0, Right_Foot0;
  engine::AudioClipPtr Waterflush, Hit_jaw, Hit_head, Hit_tail, Bigstep, Largesplash, Largestep, Idlecarn, Bite,
      Swallow, Sniff1;

 protected:
  LargeBiped() = default;
  LargeBiped(const LargeBiped&) = default;
};

// The state rows of the large bipeds. With `idlesStop` the plain idles hold the body to its
// heading; without, they only sound and mark.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> LargeBipedRows(bool idlesStop);

// What the large bipeds share, read from the frame: the ground medium and its animation values,
// the head, rows, every sound but the voice's "Growl" and "Atk", the bone turns, the hit sounds and
// the foot placement. The species adds its prefix and voice.
SpeciesDescription LargeBipedDescription(const LargeBiped& s, bool idlesStop);

// A large biped voiced as the tyrannosaur, its five voice clips in the roles of Rex1 to Rex5:
// growls from the first, second and fifth, attack cries from the third and fourth, pain from the
// second to the fourth. Its plain idles hold it to its heading, its head turns under AI and
// player alike, and its dying raises nothing; the species sets what it does otherwise.
SpeciesDescription RexLikeDescription(const LargeBiped& s, std::string prefix,
                                      const std::array<engine::AudioClipPtr, 5>& voice, float airGravity);
