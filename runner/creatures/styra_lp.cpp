#include "runner/creatures/styra_lp.h"

#include <utility>

#include "runner/creatures/horned_quadruped.h"

void StyraLP::Start() {
  SpeciesDescription d = HornedDescription(*this, {Styra1, Styra2, Styra3, Styra4});
  d.prefix = "Styra";
  Describe(std::move(d));
  Creature::Start();
}
