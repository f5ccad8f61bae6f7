#include "runner/creatures/igua_lp.h"

#include <utility>

#include "runner/creatures/oura_lp.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> IguaLP::Rows() { return OuraRows(); }

void IguaLP::Start() {
  using Turn = SpeciesDescription::Turn;
  std::vector<SpeciesDescription::BoneTurn> neck = TurnsOf({Neck0, Neck1}, Turn::NeckSwing);
  for (SpeciesDescription::BoneTurn& turn : TurnsOf({Neck2, Neck3}, Turn::NeckTwist)) neck.push_back(std::move(turn));
  neck.push_back({Head, Turn::HeadNod});
  SpeciesDescription d = OuraDescription(*this, {Igua1, Igua2, Igua3}, std::move(neck));
  d.prefix = "Igua";
  Describe(std::move(d));
  Creature::Start();
}
