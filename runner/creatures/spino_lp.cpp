/*
 * Starts the creature on the rex-like description, given its own five voice clips.
 */
#include "runner/creatures/spino_lp.h"

void SpinoLP::Start() {
  Describe(RexLikeDescription(*this, "Spino", {Spino1, Spino2, Spino3, Spino4, Spino5}, 1.0f));
  Creature::Start();
}
