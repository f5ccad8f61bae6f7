/*
 * Sets the creature up entirely from the shared tyrannosaur-like description.
 */
#include "runner/creatures/carn_lp.h"

void CarnLP::Start() {
  Describe(RexLikeDescription(*this, "Carn", {Carn1, Carn2, Carn3, Carn4, Carn5}, 1.0f));
  Creature::Start();
}
