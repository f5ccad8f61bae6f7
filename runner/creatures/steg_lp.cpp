/*
 * Puts its own prefix and four voice clips into the shared armoured description before the base
 * start, and passes on the shared armoured rows.
 */
#include "runner/creatures/steg_lp.h"

#include <utility>

#include "runner/creatures/dime_kin.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> StegLP::Rows() { return ArmouredRows(); }

void StegLP::Start() {
  SpeciesDescription d = ArmouredDescription(*this, {Steg1, Steg2, Steg3, Steg4});
  d.prefix = "Steg";
  Describe(std::move(d));
  Creature::Start();
}
