/*
 * Puts its own prefix and four voice clips into the shared horned description before the base
 * start, and passes on the shared horned rows.
 */
#include "runner/creatures/styra_lp.h"

#include <utility>

#include "runner/creatures/dime_kin.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> StyraLP::Rows() { return HornedRows(); }

void StyraLP::Start() {
  SpeciesDescription d = HornedDescription(*this, {Styra1, Styra2, Styra3, Styra4});
  d.prefix = "Styra";
  Describe(std::move(d));
  Creature::Start();
}
