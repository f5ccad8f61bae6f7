/*
 * Describes a winged glider with three voices whose gliding rows carry no growl.
 */
#include "runner/creatures/ptera_lp.h"

void PteraLP::Start() {
  DescribeLikeQuet("Ptera", {Ptera1, Ptera2, Ptera3}, false);
  Creature::Start();
}
