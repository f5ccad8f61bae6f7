// The templates of the species built like the tyrannosaur, the troodon and the ouranosaurus: each
// takes its member's body and states under its own prefix, with its own voice and extra states.
#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "content/templates/jumping_biped_body.h"
#include "content/templates/large_biped_body.h"
#include "content/templates/oura_body.h"
#include "runner/creatures/carn_lp.h"
#include "runner/creatures/dilo_lp.h"
#include "runner/creatures/galli_lp.h"
#include "runner/creatures/ovi_lp.h"
#include "runner/creatures/para_lp.h"
#include "runner/creatures/rap_lp.h"
#include "runner/creatures/spino_lp.h"

namespace content {
namespace {

// Takes the base class, so the result of any species' builder can be passed straight in. The
// builder runs first as the argument, and these values are therefore written onto a finished
// creature.
void Rate(Creature& creature, Creature::CreatureSize size, int score) {
  creature.creatureSize = size;
  creature.creatureScore = score;
}

}  // namespace

// Uses the large body with all 41 shared states; five voice clips and the 11 common ones make 16.
void BuildCarnTemplate(engine::SceneObject& root) {
  Rate(
      BuildLargeBiped<CarnLP>(root, "Carn",
                              {SPECIES_FIELD(CarnLP, Carn1), SPECIES_FIELD(CarnLP, Carn2), SPECIES_FIELD(CarnLP, Carn3),
                               SPECIES_FIELD(CarnLP, Carn4), SPECIES_FIELD(CarnLP, Carn5)}),
      Creature::CreatureSize::LARGE, 1500);
}

// Differs from the other large biped here in prefix, voice and rating only; the body and the
// states are identical.
void BuildSpinoTemplate(engine::SceneObject& root) {
  Rate(BuildLargeBiped<SpinoLP>(
           root, "Spino",
           {SPECIES_FIELD(SpinoLP, Spino1), SPECIES_FIELD(SpinoLP, Spino2), SPECIES_FIELD(SpinoLP, Spino3),
            SPECIES_FIELD(SpinoLP, Spino4), SPECIES_FIELD(SpinoLP, Spino5)}),
       Creature::CreatureSize::GIANT, 2000);
}

// The empty list means no states beyond the 29 of the jumping bipeds and the two growling walks.
void BuildDiloTemplate(engine::SceneObject& root) {
  Rate(
      BuildTrooLike<DiloLP>(root, "Dilo", {},
                            {SPECIES_FIELD(DiloLP, Dilo1), SPECIES_FIELD(DiloLP, Dilo2), SPECIES_FIELD(DiloLP, Dilo3),
                             SPECIES_FIELD(DiloLP, Dilo4), SPECIES_FIELD(DiloLP, Dilo5), SPECIES_FIELD(DiloLP, Dilo6)}),
      Creature::CreatureSize::MEDIUM, 5000);
}

// The same build as the Dilo template, with its own prefix and voice and a score of 7000 instead
// of 5000.
void BuildRapTemplate(engine::SceneObject& root) {
  Rate(BuildTrooLike<RapLP>(root, "Rap", {},
                            {SPECIES_FIELD(RapLP, Rap1), SPECIES_FIELD(RapLP, Rap2), SPECIES_FIELD(RapLP, Rap3),
                             SPECIES_FIELD(RapLP, Rap4), SPECIES_FIELD(RapLP, Rap5), SPECIES_FIELD(RapLP, Rap6)}),
       Creature::CreatureSize::MEDIUM, 7000);
}

// BuildTrooLike puts its two growling walks ahead of "IdleB", so the species ends with 29 + 3 = 32
// states.
void BuildOviTemplate(engine::SceneObject& root) {
  Rate(BuildTrooLike<OviLP>(root, "Ovi", {"IdleB"},
                            {SPECIES_FIELD(OviLP, Ovi1), SPECIES_FIELD(OviLP, Ovi2), SPECIES_FIELD(OviLP, Ovi3),
                             SPECIES_FIELD(OviLP, Ovi4), SPECIES_FIELD(OviLP, Ovi5), SPECIES_FIELD(OviLP, Ovi6)}),
       Creature::CreatureSize::SMALL, 1000);
}

// A plant eater that flees rather than fights.
void BuildGalliTemplate(engine::SceneObject& root) {
  // Three sitting states follow the two growling walks, for 29 + 2 + 3 = 34 states. The reference
  // is kept because more than the size and score must be set.
  GalliLP& galli = BuildTrooLike<GalliLP>(
      root, "Galli", {"ToSit", "SitIdle", "SitGrowl"},
      {SPECIES_FIELD(GalliLP, Galli1), SPECIES_FIELD(GalliLP, Galli2), SPECIES_FIELD(GalliLP, Galli3),
       SPECIES_FIELD(GalliLP, Galli4), SPECIES_FIELD(GalliLP, Galli5), SPECIES_FIELD(GalliLP, Galli6)});
  // Written after the build, so these values replace whatever the component held until then.
  galli.CanAttack = false;
  galli.Herbivorous = true;
  Rate(galli, Creature::CreatureSize::MEDIUM, 3000);
}

// The one species here on the ouranosaurus body. It passes three voice clips and no extra states.
void BuildParaTemplate(engine::SceneObject& root) {
  Rate(BuildOuraLike<ParaLP>(
           root, "Para", {SPECIES_FIELD(ParaLP, Para1), SPECIES_FIELD(ParaLP, Para2), SPECIES_FIELD(ParaLP, Para3)}),
       Creature::CreatureSize::LARGE, 3000);
}

}  // namespace content
