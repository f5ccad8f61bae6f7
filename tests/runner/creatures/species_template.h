/*
 * Gives tests one Add function per species, each returning a creature built by the same content
 * template builder. The macro is defined just before the template list is included, so each entry
 * there becomes a function: Rex yields AddRex, which calls AddSpecies<RexLP> with
 * content::BuildRexTemplate. A new entry therefore needs both a matching LP class and a matching
 * Build function.
 */
#pragma once

#include <string>

#include "content/templates/creature_templates.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector.h"
#include "runner/creatures/anky_lp.h"
#include "runner/creatures/arge_lp.h"
#include "runner/creatures/bary_lp.h"
#include "runner/creatures/brach_lp.h"
#include "runner/creatures/carn_lp.h"
#include "runner/creatures/comp_lp.h"
#include "runner/creatures/dilo_lp.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/dimo_lp.h"
#include "runner/creatures/galli_lp.h"
#include "runner/creatures/igua_lp.h"
#include "runner/creatures/kent_lp.h"
#include "runner/creatures/mega_lp.h"
#include "runner/creatures/oura_lp.h"
#include "runner/creatures/ovi_lp.h"
#include "runner/creatures/pachy_lp.h"
#include "runner/creatures/para_lp.h"
#include "runner/creatures/plesio_lp.h"
#include "runner/creatures/proto_lp.h"
#include "runner/creatures/ptera_lp.h"
#include "runner/creatures/quet_lp.h"
#include "runner/creatures/rap_lp.h"
#include "runner/creatures/rex_lp.h"
#include "runner/creatures/sarco_lp.h"
#include "runner/creatures/shelled_swimmer.h"
#include "runner/creatures/spino_lp.h"
#include "runner/creatures/steg_lp.h"
#include "runner/creatures/styra_lp.h"
#include "runner/creatures/swimming_fish.h"
#include "runner/creatures/tric_lp.h"
#include "runner/creatures/trilo_lp.h"
#include "runner/creatures/troo_lp.h"

namespace creatures_test {

// A species' creature made in the scene by its content template's builder, under an anchor at
// `position`, autonomous unless told otherwise.
template <class Species>
Species& AddSpecies(void (*build)(engine::SceneObject&), const std::string& name, engine::Vector3 position, bool ai) {
  // The name only labels the objects: "Rex" gives "Rex Anchor" with the child "Rex Creature".
  engine::SceneObject& anchor = engine::CreateObject(name + " Anchor");
  engine::SceneObject& object = engine::CreateObject(name + " Creature", anchor.transform());
  // The creature itself is moved, not its anchor, and before `build` runs, so the builder already
  // finds it in place.
  object.transform().SetPosition(position);
  build(object);
  // The result is dereferenced at once, so `build` must have added a component of type Species.
  auto& species = *object.GetComponent<Species>();
  // Set after `build`, so the caller's choice replaces whatever the template left there.
  species.useAI = ai;
  return species;
}

// AddRex, AddBary, ...: each listed species' creature, as Species& Add<Name>(position, ai = true).
#define CREATURE_TEMPLATE(Name)                                                        \
  inline Name##LP& Add##Name(engine::Vector3 position, bool ai = true) {               \
    return AddSpecies<Name##LP>(&content::Build##Name##Template, #Name, position, ai); \
  }
#include "content/templates/creature_template_list.h"
#undef CREATURE_TEMPLATE

}  // namespace creatures_test
