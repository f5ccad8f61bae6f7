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
#include "runner/creatures/comp_lp.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/igua_lp.h"
#include "runner/creatures/kent_lp.h"
#include "runner/creatures/oura_lp.h"
#include "runner/creatures/pachy_lp.h"
#include "runner/creatures/proto_lp.h"
#include "runner/creatures/rex_lp.h"
#include "runner/creatures/sarco_lp.h"
#include "runner/creatures/steg_lp.h"
#include "runner/creatures/styra_lp.h"
#include "runner/creatures/tric_lp.h"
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
inline IguaLP& AddIgua(engine::Vector3 position, bool ai = true) {
  return AddSpecies<IguaLP>(&content::BuildIguaTemplate, "Igua", position, ai);
}
inline ProtoLP& AddProto(engine::Vector3 position, bool ai = true) {
  return AddSpecies<ProtoLP>(&content::BuildProtoTemplate, "Proto", position, ai);
}
inline DimeLP& AddDime(engine::Vector3 position, bool ai = true) {
  return AddSpecies<DimeLP>(&content::BuildDimeTemplate, "Dime", position, ai);
}
inline PachyLP& AddPachy(engine::Vector3 position, bool ai = true) {
  return AddSpecies<PachyLP>(&content::BuildPachyTemplate, "Pachy", position, ai);
}
inline ArgeLP& AddArge(engine::Vector3 position, bool ai = true) {
  return AddSpecies<ArgeLP>(&content::BuildArgeTemplate, "Arge", position, ai);
}
inline BrachLP& AddBrach(engine::Vector3 position, bool ai = true) {
  return AddSpecies<BrachLP>(&content::BuildBrachTemplate, "Brach", position, ai);
}
inline StyraLP& AddStyra(engine::Vector3 position, bool ai = true) {
  return AddSpecies<StyraLP>(&content::BuildStyraTemplate, "Styra", position, ai);
}
inline TricLP& AddTric(engine::Vector3 position, bool ai = true) {
  return AddSpecies<TricLP>(&content::BuildTricTemplate, "Tric", position, ai);
}
inline KentLP& AddKent(engine::Vector3 position, bool ai = true) {
  return AddSpecies<KentLP>(&content::BuildKentTemplate, "Kent", position, ai);
}
inline AnkyLP& AddAnky(engine::Vector3 position, bool ai = true) {
  return AddSpecies<AnkyLP>(&content::BuildAnkyTemplate, "Anky", position, ai);
}
inline StegLP& AddSteg(engine::Vector3 position, bool ai = true) {
  return AddSpecies<StegLP>(&content::BuildStegTemplate, "Steg", position, ai);
}
inline SarcoLP& AddSarco(engine::Vector3 position, bool ai = true) {
  return AddSpecies<SarcoLP>(&content::BuildSarcoTemplate, "Sarco", position, ai);
}

}  // namespace creatures_test
