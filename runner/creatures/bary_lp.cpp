/*
 * Sets the creature up from the shared large-biped description, then overrides its gravity and
 * death settings and adds its own sounds before the base start runs.
 */
#include "runner/creatures/bary_lp.h"

#include <utility>

#include "runner/creatures/large_biped.h"

void BaryLP::Start() {
  SpeciesDescription d = LargeBipedDescription(*this, false);
  d.prefix = "Bary";
  d.airGravity = 1.0f;
  d.dyingRaisesDeath = false;
  d.sounds.push_back({"Growl", 0, 1.0f, 1.25f, {Bary1, Bary2}, 1.0f, 1.0f});
  // Each attack cry has its own loudness.
  SpeciesDescription::Sound attack{"Atk", 0, 0.75f, 1.75f, {Bary3, Bary4}};
  // The volumes follow the order of the clips: Bary3 has 0.5 and Bary4 0.6.
  attack.clipVolumes = {0.5f, 0.6f};
  d.sounds.push_back(std::move(attack));
  d.contactCries = {Bary1, Bary2, Bary3, Bary4};
  Describe(std::move(d));
  Creature::Start();
}
