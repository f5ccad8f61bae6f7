#include "runner/creatures/rex_lp.h"

#include <utility>

#include "runner/creatures/large_biped.h"

void RexLP::Start() {
  SpeciesDescription d = LargeBipedDescription(*this, true);
  d.prefix = "Rex";
  d.airGravity = 2.0f;
  d.headTurnsOnlyUnderAI = true;
  d.sounds.push_back({"Growl", 0, 1.0f, 1.25f, {Rex1, Rex2, Rex5}, 1.0f, 1.0f});
  d.sounds.push_back({"Atk", 0, 0.75f, 1.75f, {Rex3, Rex4}, 0.5f, 0.5f});
  d.contactCries = {Rex2, Rex3, Rex4};
  Describe(std::move(d));
  Creature::Start();
}
