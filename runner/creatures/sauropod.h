#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/proto_lp.h"
#include "runner/creatures/species.h"

// The long-necked giants' rows: the protoceratops' without its attacks and its later idles, and
// rearing on the hind legs in their place.
std::vector<SpeciesDescription::StateRow> SauropodRows();

// What the long-necked giants share, read from a species' bone and clip fields: the
// protoceratops' body and sounds with their own animation values, a slower head turn blending by
// `headBlend`, no attacks, and the thud of coming down from rearing. The species adds its prefix
// and rows.
template <class Species>
SpeciesDescription SauropodDescription(const Species& s, std::vector<engine::AudioClipPtr> voices, float headBlend) {
  SpeciesDescription d = ProtoDescription(s, std::move(voices));
  d.idle1 = 1, d.idle2 = 4, d.idle3 = 0, d.idle4 = 0, d.eat = 2, d.drink = 3, d.sleep = 5, d.rise = 4;
  d.headMaxX = 40.0f;
  d.headBlend = headBlend;
  d.attacks = false;
  d.sounds.push_back(
      {"Hit", 1, 1.0f, 1.25f, {s.Largesplash, s.Largestep}, 1.0f, 1.0f, SpeciesDescription::SoundKind::Fall});
  return d;
}
