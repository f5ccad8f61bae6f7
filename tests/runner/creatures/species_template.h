#pragma once

#include <string>

#include "content/templates/creature_templates.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector.h"
#include "runner/creatures/bary_lp.h"
#include "runner/creatures/carn_lp.h"
#include "runner/creatures/comp_lp.h"
#include "runner/creatures/dilo_lp.h"
#include "runner/creatures/galli_lp.h"
#include "runner/creatures/oura_lp.h"
#include "runner/creatures/ovi_lp.h"
#include "runner/creatures/para_lp.h"
#include "runner/creatures/rap_lp.h"
#include "runner/creatures/rex_lp.h"
#include "runner/creatures/spino_lp.h"
#include "runner/creatures/troo_lp.h"

namespace creatures_test {

// A species' creature made in the scene by its content template's builder, under an anchor at
// `position`, autonomous unless told otherwise.
template <class Species>
Species& AddSpecies(void (*build)(engine::SceneObject&), const std::string& name, engine::Vector3 position, bool ai) {
  engine::SceneObject& anchor = engine::CreateObject(name + " Anchor");
  engine::SceneObject& object = engine::CreateObject(name + " Creature", anchor.transform());
  object.transform().SetPosition(position);
  build(object);
  auto& species = *object.GetComponent<Species>();
  species.useAI = ai;
  return species;
}

inline RexLP& AddRex(engine::Vector3 position, bool ai = true) {
  return AddSpecies<RexLP>(&content::BuildRexTemplate, "Rex", position, ai);
}
inline BaryLP& AddBary(engine::Vector3 position, bool ai = true) {
  return AddSpecies<BaryLP>(&content::BuildBaryTemplate, "Bary", position, ai);
}
inline TrooLP& AddTroo(engine::Vector3 position, bool ai = true) {
  return AddSpecies<TrooLP>(&content::BuildTrooTemplate, "Troo", position, ai);
}
inline CompLP& AddComp(engine::Vector3 position, bool ai = true) {
  return AddSpecies<CompLP>(&content::BuildCompTemplate, "Comp", position, ai);
}
inline OuraLP& AddOura(engine::Vector3 position, bool ai = true) {
  return AddSpecies<OuraLP>(&content::BuildOuraTemplate, "Oura", position, ai);
}
inline CarnLP& AddCarn(engine::Vector3 position, bool ai = true) {
  return AddSpecies<CarnLP>(&content::BuildCarnTemplate, "Carn", position, ai);
}
inline SpinoLP& AddSpino(engine::Vector3 position, bool ai = true) {
  return AddSpecies<SpinoLP>(&content::BuildSpinoTemplate, "Spino", position, ai);
}
inline DiloLP& AddDilo(engine::Vector3 position, bool ai = true) {
  return AddSpecies<DiloLP>(&content::BuildDiloTemplate, "Dilo", position, ai);
}
inline RapLP& AddRap(engine::Vector3 position, bool ai = true) {
  return AddSpecies<RapLP>(&content::BuildRapTemplate, "Rap", position, ai);
}
inline OviLP& AddOvi(engine::Vector3 position, bool ai = true) {
  return AddSpecies<OviLP>(&content::BuildOviTemplate, "Ovi", position, ai);
}
inline GalliLP& AddGalli(engine::Vector3 position, bool ai = true) {
  return AddSpecies<GalliLP>(&content::BuildGalliTemplate, "Galli", position, ai);
}
inline ParaLP& AddPara(engine::Vector3 position, bool ai = true) {
  return AddSpecies<ParaLP>(&content::BuildParaTemplate, "Para", position, ai);
}

}  // namespace creatures_test
