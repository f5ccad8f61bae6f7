// The ouranosaurus' template: a four-legged plant eater that sits, rises and never attacks.
#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "content/templates/oura_body.h"
#include "runner/creatures/oura_lp.h"

namespace content {

void BuildOuraTemplate(engine::SceneObject& root) {
  OuraLP& oura = BuildOuraLike<OuraLP>(
      root, "Oura", {SPECIES_FIELD(OuraLP, Oura1), SPECIES_FIELD(OuraLP, Oura2), SPECIES_FIELD(OuraLP, Oura3)});
  oura.creatureSize = Creature::CreatureSize::MEDIUM;
  oura.creatureScore = 3000;
}

}  // namespace content
