/*
 * Gives tests one call for each swimming species: it builds the species from its content template
 * through AddSpecies and hands back the component as its own concrete type. Each function binds
 * three things that have to agree: the class, the template builder and the name, which is also the
 * prefix of the animator states the tests ask for, as in "Heli|Swim". The position and the `ai`
 * flag pass through unchanged. The functions are inline so that several test files can include
 * them without defining them twice.
 */
#pragma once

#include "content/templates/creature_templates.h"
#include "engine/math/vector.h"
#include "runner/creatures/plesio_lp.h"
#include "runner/creatures/shelled_swimmer.h"
#include "runner/creatures/swimming_fish.h"
#include "runner/creatures/trilo_lp.h"
#include "tests/runner/creatures/species_template.h"

namespace creatures_test {

// The swimmers from their content templates, player-driven unless told otherwise.
inline TriloLP& AddTrilo(engine::Vector3 at, bool ai = false) {
  // The builder is passed by address and not called here, so when the template is built is up to
  // AddSpecies.
  return AddSpecies<TriloLP>(&content::BuildTriloTemplate, "Trilo", at, ai);
}
inline AnomLP& AddAnom(engine::Vector3 at, bool ai = false) {
  return AddSpecies<AnomLP>(&content::BuildAnomTemplate, "Anom", at, ai);
}
inline AmmoLP& AddAmmo(engine::Vector3 at, bool ai = false) {
  return AddSpecies<AmmoLP>(&content::BuildAmmoTemplate, "Ammo", at, ai);
}
inline CameLP& AddCame(engine::Vector3 at, bool ai = false) {
  return AddSpecies<CameLP>(&content::BuildCameTemplate, "Came", at, ai);
}
inline HeliLP& AddHeli(engine::Vector3 at, bool ai = false) {
  return AddSpecies<HeliLP>(&content::BuildHeliTemplate, "Heli", at, ai);
}
inline LeedLP& AddLeed(engine::Vector3 at, bool ai = false) {
  return AddSpecies<LeedLP>(&content::BuildLeedTemplate, "Leed", at, ai);
}
inline XenaLP& AddXena(engine::Vector3 at, bool ai = false) {
  return AddSpecies<XenaLP>(&content::BuildXenaTemplate, "Xena", at, ai);
}
inline DunkLP& AddDunk(engine::Vector3 at, bool ai = false) {
  return AddSpecies<DunkLP>(&content::BuildDunkTemplate, "Dunk", at, ai);
}
inline IchthyLP& AddIchthy(engine::Vector3 at, bool ai = false) {
  return AddSpecies<IchthyLP>(&content::BuildIchthyTemplate, "Ichthy", at, ai);
}
inline OnchoLP& AddOncho(engine::Vector3 at, bool ai = false) {
  return AddSpecies<OnchoLP>(&content::BuildOnchoTemplate, "Oncho", at, ai);
}
inline PlesioLP& AddPlesio(engine::Vector3 at, bool ai = false) {
  return AddSpecies<PlesioLP>(&content::BuildPlesioTemplate, "Plesio", at, ai);
}
inline MosaLP& AddMosa(engine::Vector3 at, bool ai = false) {
  return AddSpecies<MosaLP>(&content::BuildMosaTemplate, "Mosa", at, ai);
}
inline ArcheLP& AddArche(engine::Vector3 at, bool ai = false) {
  return AddSpecies<ArcheLP>(&content::BuildArcheTemplate, "Arche", at, ai);
}

}  // namespace creatures_test
