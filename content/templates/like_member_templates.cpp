// The templates of the species built like the tyrannosaur, the troodon and the ouranosaurus: each
// takes its member's body and states under its own prefix, with its own voice and extra states.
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

void Rate(Creature& creature, Creature::CreatureSize size, int score) {
  creature.creatureSize = size;
  creature.creatureScore = score;
}

}  // namespace

void BuildCarnTemplate(engine::SceneObject& root) {
  Rate(BuildLargeBiped<CarnLP>(root, "Carn",
                               {{&CarnLP::Carn1, "Carn1"},
                                {&CarnLP::Carn2, "Carn2"},
                                {&CarnLP::Carn3, "Carn3"},
                                {&CarnLP::Carn4, "Carn4"},
                                {&CarnLP::Carn5, "Carn5"}}),
       Creature::CreatureSize::LARGE, 1500);
}

void BuildSpinoTemplate(engine::SceneObject& root) {
  Rate(BuildLargeBiped<SpinoLP>(root, "Spino",
                                {{&SpinoLP::Spino1, "Spino1"},
                                 {&SpinoLP::Spino2, "Spino2"},
                                 {&SpinoLP::Spino3, "Spino3"},
                                 {&SpinoLP::Spino4, "Spino4"},
                                 {&SpinoLP::Spino5, "Spino5"}}),
       Creature::CreatureSize::GIANT, 2000);
}

void BuildDiloTemplate(engine::SceneObject& root) {
  Rate(BuildTrooLike<DiloLP>(root, "Dilo", {},
                             {{&DiloLP::Dilo1, "Dilo1"},
                              {&DiloLP::Dilo2, "Dilo2"},
                              {&DiloLP::Dilo3, "Dilo3"},
                              {&DiloLP::Dilo4, "Dilo4"},
                              {&DiloLP::Dilo5, "Dilo5"},
                              {&DiloLP::Dilo6, "Dilo6"}}),
       Creature::CreatureSize::MEDIUM, 5000);
}

void BuildRapTemplate(engine::SceneObject& root) {
  Rate(BuildTrooLike<RapLP>(root, "Rap", {},
                            {{&RapLP::Rap1, "Rap1"},
                             {&RapLP::Rap2, "Rap2"},
                             {&RapLP::Rap3, "Rap3"},
                             {&RapLP::Rap4, "Rap4"},
                             {&RapLP::Rap5, "Rap5"},
                             {&RapLP::Rap6, "Rap6"}}),
       Creature::CreatureSize::MEDIUM, 7000);
}

void BuildOviTemplate(engine::SceneObject& root) {
  Rate(BuildTrooLike<OviLP>(root, "Ovi", {"IdleB"},
                            {{&OviLP::Ovi1, "Ovi1"},
                             {&OviLP::Ovi2, "Ovi2"},
                             {&OviLP::Ovi3, "Ovi3"},
                             {&OviLP::Ovi4, "Ovi4"},
                             {&OviLP::Ovi5, "Ovi5"},
                             {&OviLP::Ovi6, "Ovi6"}}),
       Creature::CreatureSize::SMALL, 1000);
}

// A plant eater that flees rather than fights.
void BuildGalliTemplate(engine::SceneObject& root) {
  GalliLP& galli = BuildTrooLike<GalliLP>(root, "Galli", {"ToSit", "SitIdle", "SitGrowl"},
                                          {{&GalliLP::Galli1, "Galli1"},
                                           {&GalliLP::Galli2, "Galli2"},
                                           {&GalliLP::Galli3, "Galli3"},
                                           {&GalliLP::Galli4, "Galli4"},
                                           {&GalliLP::Galli5, "Galli5"},
                                           {&GalliLP::Galli6, "Galli6"}});
  galli.CanAttack = false;
  galli.Herbivorous = true;
  Rate(galli, Creature::CreatureSize::MEDIUM, 3000);
}

void BuildParaTemplate(engine::SceneObject& root) {
  Rate(BuildOuraLike<ParaLP>(root, "Para",
                             {{&ParaLP::Para1, "Para1"}, {&ParaLP::Para2, "Para2"}, {&ParaLP::Para3, "Para3"}}),
       Creature::CreatureSize::LARGE, 3000);
}

}  // namespace content
