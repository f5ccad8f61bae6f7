// The large bipeds' templates: the tyrannosaur and the baryonyx share one body and one set of
// states and differ in their voices.
#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "content/templates/large_biped_body.h"
#include "runner/creatures/bary_lp.h"
#include "runner/creatures/rex_lp.h"

namespace content {

void BuildRexTemplate(engine::SceneObject& root) {
  RexLP& rex =
      BuildLargeBiped<RexLP>(root, "Rex",
                             {SPECIES_FIELD(RexLP, Rex1), SPECIES_FIELD(RexLP, Rex2), SPECIES_FIELD(RexLP, Rex3),
                              SPECIES_FIELD(RexLP, Rex4), SPECIES_FIELD(RexLP, Rex5)});
  rex.creatureSize = Creature::CreatureSize::GIANT;
  rex.creatureScore = 2000;
}

void BuildBaryTemplate(engine::SceneObject& root) {
  BaryLP& bary = BuildLargeBiped<BaryLP>(root, "Bary",
                                         {SPECIES_FIELD(BaryLP, Bary1), SPECIES_FIELD(BaryLP, Bary2),
                                          SPECIES_FIELD(BaryLP, Bary3), SPECIES_FIELD(BaryLP, Bary4)});
  bary.creatureSize = Creature::CreatureSize::LARGE;
  bary.creatureScore = 1500;
}

}  // namespace content
