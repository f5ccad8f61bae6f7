#include "runner/creatures/anky_lp.h"

#include <utility>

#include "runner/creatures/armoured_quadruped.h"

void AnkyLP::Start() {
  SpeciesDescription d = ArmouredDescription(*this, {Anky1, Anky2, Anky3, Anky4});
  d.prefix = "Anky";
  Describe(std::move(d));
  Creature::Start();
}
