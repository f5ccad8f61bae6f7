// The jumping bipeds' templates: the troodon and the compsognathus share one body, differing in
// their tails, their voices and a few states.
#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "content/templates/jumping_biped_body.h"
#include "runner/creatures/comp_lp.h"
#include "runner/creatures/troo_lp.h"

namespace content {

// No states of its own are passed, so the troodon ends with the 29 shared states plus the two
// growling walks, 31 in all. Its six voice clips join two from BuildTrooLike and seven from
// BuildJumpingBiped, making 15.
void BuildTrooTemplate(engine::SceneObject& root) {
  TrooLP& troo =
      BuildTrooLike<TrooLP>(root, "Troo", {},
                            {SPECIES_FIELD(TrooLP, Troo1), SPECIES_FIELD(TrooLP, Troo2), SPECIES_FIELD(TrooLP, Troo3),
                             SPECIES_FIELD(TrooLP, Troo4), SPECIES_FIELD(TrooLP, Troo5), SPECIES_FIELD(TrooLP, Troo6)});
  troo.creatureSize = Creature::CreatureSize::MEDIUM;
  troo.creatureScore = 9000;
}

void BuildCompTemplate(engine::SceneObject& root) {
  // Calls the general builder directly, because BuildTrooLike would bring twelve tail bones, the
  // growling walks and two more clips. Nine tail fields and the 18 body bones give 27 bones;
  // "IdleB" makes 30 states.
  CompLP& comp = BuildJumpingBiped<CompLP>(
      root, "Comp", {"IdleB"},
      {SPECIES_FIELD(CompLP, Tail0), SPECIES_FIELD(CompLP, Tail1), SPECIES_FIELD(CompLP, Tail2),
       SPECIES_FIELD(CompLP, Tail3), SPECIES_FIELD(CompLP, Tail4), SPECIES_FIELD(CompLP, Tail5),
       SPECIES_FIELD(CompLP, Tail6), SPECIES_FIELD(CompLP, Tail7), SPECIES_FIELD(CompLP, Tail8)},
      {SPECIES_FIELD(CompLP, Comp1), SPECIES_FIELD(CompLP, Comp2), SPECIES_FIELD(CompLP, Comp3),
       SPECIES_FIELD(CompLP, Comp4), SPECIES_FIELD(CompLP, Comp5)});
  comp.creatureSize = Creature::CreatureSize::SMALL;
  comp.creatureScore = 1000;
}

}  // namespace content
