/*
 * Builds the neck's turns in order, swings for Neck0 and Neck1, twists for Neck2 and Neck3, then
 * the head's nod, and passes them on with the voice.
 */
#include "runner/creatures/igua_lp.h"

#include <utility>
#include <vector>

void IguaLP::Start() {
  using Turn = SpeciesDescription::Turn;
  std::vector<SpeciesDescription::BoneTurn> neck = TurnsOf({Neck0, Neck1}, Turn::NeckSwing);
  for (SpeciesDescription::BoneTurn& turn : TurnsOf({Neck2, Neck3}, Turn::NeckTwist)) neck.push_back(std::move(turn));
  neck.push_back({Head, Turn::HeadNod});
  BeginLikeOura("Igua", {Igua1, Igua2, Igua3}, std::move(neck));
}
