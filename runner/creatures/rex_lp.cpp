/*
 * Builds the shared large-biped description, then switches on the death event and keeps head turns
 * to AI control.
 */
#include "runner/creatures/rex_lp.h"

#include <utility>

void RexLP::Start() {
  SpeciesDescription d = RexLikeDescription(*this, "Rex", {Rex1, Rex2, Rex3, Rex4, Rex5}, 2.0f);
  d.dyingRaisesDeath = true;
  d.headTurnsOnlyUnderAI = true;
  Describe(std::move(d));
  Creature::Start();
}
