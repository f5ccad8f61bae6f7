/*
 * Sets the creature up from the shared sauropod description, with its own clips, prefix and state
 * rows.
 */
#include "runner/creatures/arge_lp.h"

#include <utility>

#include "runner/creatures/sauropod.h"
#include "runner/creatures/species_rows.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> ArgeLP::Rows() {
  // Built on the first call and shared by every later one.
  static const auto rows = species_rows::Shared(SauropodRows());
  return rows;
}

void ArgeLP::Start() {
  SpeciesDescription d = SauropodDescription(*this, {Arge1, Arge2, Arge3, Arge4}, 0.1f);
  d.prefix = "Arge";
  d.rows = Rows();
  Describe(std::move(d));
  Creature::Start();
}
