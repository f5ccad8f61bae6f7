// The large bipeds' templates: the tyrannosaur and the baryonyx share one body and one set of
// states and differ in their voices.
#include "content/templates/creature_templates.h"
#include "content/templates/large_biped_body.h"
#include "runner/creatures/bary_lp.h"
#include "runner/creatures/rex_lp.h"

namespace content {

void BuildRexTemplate(engine::SceneObject& root) {
  RexLP& rex = BuildLargeBiped<RexLP>(root, "Rex",
                                      {{&RexLP::Rex1, "Rex1"},
                                       {&RexLP::Rex2, "Rex2"},
                                       {&RexLP::Rex3, "Rex3"},
                                       {&RexLP::Rex4, "Rex4"},
                                       {&RexLP::Rex5, "Rex5"}});
  rex.creatureSize = Creature::CreatureSize::GIANT;
  rex.creatureScore = 2000;
}

void BuildBaryTemplate(engine::SceneObject& root) {
  BaryLP& bary = BuildLargeBiped<BaryLP>(
      root, "Bary",
      {{&BaryLP::Bary1, "Bary1"}, {&BaryLP::Bary2, "Bary2"}, {&BaryLP::Bary3, "Bary3"}, {&BaryLP::Bary4, "Bary4"}});
  bary.creatureSize = Creature::CreatureSize::LARGE;
  bary.creatureScore = 1500;
}

}  // namespace content
