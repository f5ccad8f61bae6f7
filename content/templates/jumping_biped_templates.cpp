// The jumping bipeds' templates: the troodon and the compsognathus share one body, differing in
// their tails, their voices and a few states.
#include "content/templates/creature_templates.h"
#include "content/templates/jumping_biped_body.h"
#include "runner/creatures/comp_lp.h"
#include "runner/creatures/troo_lp.h"

namespace content {

void BuildTrooTemplate(engine::SceneObject& root) {
  TrooLP& troo = BuildTrooLike<TrooLP>(root, "Troo", {},
                                       {{&TrooLP::Troo1, "Troo1"},
                                        {&TrooLP::Troo2, "Troo2"},
                                        {&TrooLP::Troo3, "Troo3"},
                                        {&TrooLP::Troo4, "Troo4"},
                                        {&TrooLP::Troo5, "Troo5"},
                                        {&TrooLP::Troo6, "Troo6"}});
  troo.creatureSize = Creature::CreatureSize::MEDIUM;
  troo.creatureScore = 9000;
}

void BuildCompTemplate(engine::SceneObject& root) {
  CompLP& comp = BuildJumpingBiped<CompLP>(root, "Comp", {"IdleB"},
                                           {{&CompLP::Tail0, "Tail0"},
                                            {&CompLP::Tail1, "Tail1"},
                                            {&CompLP::Tail2, "Tail2"},
                                            {&CompLP::Tail3, "Tail3"},
                                            {&CompLP::Tail4, "Tail4"},
                                            {&CompLP::Tail5, "Tail5"},
                                            {&CompLP::Tail6, "Tail6"},
                                            {&CompLP::Tail7, "Tail7"},
                                            {&CompLP::Tail8, "Tail8"}},
                                           {{&CompLP::Comp1, "Comp1"},
                                            {&CompLP::Comp2, "Comp2"},
                                            {&CompLP::Comp3, "Comp3"},
                                            {&CompLP::Comp4, "Comp4"},
                                            {&CompLP::Comp5, "Comp5"}});
  comp.creatureSize = Creature::CreatureSize::SMALL;
  comp.creatureScore = 1000;
}

}  // namespace content
