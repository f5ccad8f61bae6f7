/*
 * Puts its own prefix and four voice clips into the shared horned description before the base
 * start, and passes on the shared horned rows.
 */
#include "runner/creatures/tric_lp.h"

#include <utility>

#include "runner/creatures/dime_kin.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> TricLP::Rows() { return HornedRows(); }

void TricLP::Start() {
  SpeciesDescription d = HornedDescription(*this, {Tric1, Tric2, Tric3, Tric4});
  d.prefix = "Tric";
  Describe(std::move(d));
  Creature::Start();
}
