/*
 * Sets the creature up from the shared armoured description, adding its own four clips and prefix
 * before the base start runs.
 */
#include "runner/creatures/anky_lp.h"

#include <utility>

#include "runner/creatures/dime_kin.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> AnkyLP::Rows() { return ArmouredRows(); }

void AnkyLP::Start() {
  SpeciesDescription d = ArmouredDescription(*this, {Anky1, Anky2, Anky3, Anky4});
  d.prefix = "Anky";
  Describe(std::move(d));
  Creature::Start();
}
