/*
 * Sets the creature up from the shared sauropod description, replacing its rows with a table that
 * adds a sleeping state to the common ones; that table is built once and shared by all instances.
 */
#include "runner/creatures/brach_lp.h"

#include <utility>

#include "runner/creatures/sauropod.h"
#include "runner/creatures/species_rows.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> BrachLP::Rows() {
  using namespace species_rows;
  // It lies down to sleep where the argentinosaurus only sits.
  static const auto rows = Shared(With(SauropodRows(), {{{Rested(Plain("ToSleep"))}, Motion::None}}));
  return rows;
}

void BrachLP::Start() {
  SpeciesDescription d = SauropodDescription(*this, {Brach1, Brach2, Brach3, Brach4}, 0.25f);
  d.prefix = "Brach";
  d.rows = Rows();
  Describe(std::move(d));
  Creature::Start();
}
