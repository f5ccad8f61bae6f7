#include "runner/creatures/kent_lp.h"

#include <utility>

#include "runner/creatures/armoured_quadruped.h"

void KentLP::Start() {
  SpeciesDescription d = ArmouredDescription(*this, {Kent1, Kent2, Kent3, Kent4});
  d.prefix = "Kent";
  Describe(std::move(d));
  Creature::Start();
}
