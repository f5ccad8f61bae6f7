/*
 * Adds a voice and a prefix to the armoured kin's shared description, and describes itself before
 * the base start.
 */
#include "runner/creatures/kent_lp.h"

#include <utility>

#include "runner/creatures/dime_kin.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> KentLP::Rows() { return ArmouredRows(); }

void KentLP::Start() {
  SpeciesDescription d = ArmouredDescription(*this, {Kent1, Kent2, Kent3, Kent4});
  d.prefix = "Kent";
  Describe(std::move(d));
  Creature::Start();
}
