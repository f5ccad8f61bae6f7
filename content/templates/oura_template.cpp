// The ouranosaurus' template: a four-legged plant eater that sits, rises and never attacks.
#include "content/templates/creature_templates.h"
#include "content/templates/oura_body.h"
#include "runner/creatures/oura_lp.h"

namespace content {

void BuildOuraTemplate(engine::SceneObject& root) {
  OuraLP& oura = BuildOuraLike<OuraLP>(
      root, "Oura", {{&OuraLP::Oura1, "Oura1"}, {&OuraLP::Oura2, "Oura2"}, {&OuraLP::Oura3, "Oura3"}});
  oura.creatureSize = Creature::CreatureSize::MEDIUM;
  oura.creatureScore = 3000;
}

}  // namespace content
