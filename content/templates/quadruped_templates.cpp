// The four-legged species' templates, and the pachycephalosaurus', which shares their build on
// two legs: one skeleton with the spine, neck and arm bones each species has, every clip field it
// has, and the states of its rows.
#include <string>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "runner/creatures/anky_lp.h"
#include "runner/creatures/arge_lp.h"
#include "runner/creatures/brach_lp.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/igua_lp.h"
#include "runner/creatures/kent_lp.h"
#include "runner/creatures/pachy_lp.h"
#include "runner/creatures/proto_lp.h"
#include "runner/creatures/sarco_lp.h"
#include "runner/creatures/species_rows.h"
#include "runner/creatures/steg_lp.h"
#include "runner/creatures/styra_lp.h"
#include "runner/creatures/tric_lp.h"

namespace content {
namespace {

using namespace creature_kit;
using Size = Creature::CreatureSize;

template <class Species>
BoneFields<Species> QuadrupedBones() {
  using S = Species;
  BoneFields<S> bones = {
      {&S::Spine0, "Spine0"},         {&S::Spine1, "Spine1"},       {&S::Spine2, "Spine2"},
      {&S::Spine3, "Spine3"},         {&S::Neck0, "Neck0"},         {&S::Neck1, "Neck1"},
      {&S::Neck2, "Neck2"},           {&S::Tail0, "Tail0"},         {&S::Tail1, "Tail1"},
      {&S::Tail2, "Tail2"},           {&S::Tail3, "Tail3"},         {&S::Tail4, "Tail4"},
      {&S::Tail5, "Tail5"},           {&S::Tail6, "Tail6"},         {&S::Tail7, "Tail7"},
      {&S::Tail8, "Tail8"},           {&S::Left_Hips, "Left_Hips"}, {&S::Right_Hips, "Right_Hips"},
      {&S::Left_Leg, "Left_Leg"},     {&S::Right_Leg, "Right_Leg"}, {&S::Left_Foot, "Left_Foot"},
      {&S::Right_Foot, "Right_Foot"},
  };
  if constexpr (requires { &S::Spine4; }) bones.emplace_back(&S::Spine4, "Spine4");
  if constexpr (requires { &S::Neck3; }) bones.emplace_back(&S::Neck3, "Neck3");
  if constexpr (requires { &S::Right_Arm0; }) {
    bones.insert(bones.end(), {{&S::Left_Arm0, "Left_Arm0"},
                               {&S::Right_Arm0, "Right_Arm0"},
                               {&S::Left_Arm1, "Left_Arm1"},
                               {&S::Right_Arm1, "Right_Arm1"},
                               {&S::Left_Hand, "Left_Hand"},
                               {&S::Right_Hand, "Right_Hand"}});
  }
  return bones;
}

template <class Species>
ClipFields<Species> QuadrupedClips() {
  using S = Species;
  ClipFields<S> clips = {
      {&S::Waterflush, "Waterflush"}, {&S::Hit_jaw, "Hit_jaw"},         {&S::Hit_head, "Hit_head"},
      {&S::Hit_tail, "Hit_tail"},     {&S::Medsplash, "Medsplash"},     {&S::Sniff2, "Sniff2"},
      {&S::Largestep, "Largestep"},   {&S::Largesplash, "Largesplash"},
  };
  if constexpr (requires { &S::Medstep; }) clips.emplace_back(&S::Medstep, "Medstep");
  if constexpr (requires { &S::Smallstep; }) clips.emplace_back(&S::Smallstep, "Smallstep");
  if constexpr (requires { &S::Chew; }) clips.emplace_back(&S::Chew, "Chew");
  if constexpr (requires { &S::Slip; }) clips.emplace_back(&S::Slip, "Slip");
  if constexpr (requires { &S::Idleherb; }) clips.emplace_back(&S::Idleherb, "Idleherb");
  if constexpr (requires { &S::Idlecarn; }) clips.emplace_back(&S::Idlecarn, "Idlecarn");
  if constexpr (requires { &S::Bite; }) clips.emplace_back(&S::Bite, "Bite");
  if constexpr (requires { &S::Swallow; }) clips.emplace_back(&S::Swallow, "Swallow");
  return clips;
}

// Its root 1.5 up; spine, neck and head (with the jaw and its tip) forward; the tail backward;
// the arms under the last spine bone and two legs under the root, each down to the ground.
// `voices` lists its own clips; a plant eater never hunts.
template <class Species>
Species& BuildQuadruped(engine::SceneObject& root, const std::string& prefix, const ClipFields<Species>& voices,
                        Size size, int score, bool plantEater) {
  Skeleton skeleton(root, prefix, 1.5f);
  std::vector<std::string> spineNames = {"Spine0", "Spine1", "Spine2", "Spine3"};
  std::vector<std::string> neckNames = {"Neck0", "Neck1", "Neck2"};
  if constexpr (requires { &Species::Spine4; }) spineNames.push_back("Spine4");
  if constexpr (requires { &Species::Neck3; }) neckNames.push_back("Neck3");
  neckNames.insert(neckNames.end(), {"Head", "Jaw", "JawTip"});
  engine::Transform& spine = skeleton.Chain(skeleton.root(), spineNames, {0.0f, 0.0f, 0.3f});
  skeleton.Chain(spine, neckNames, {0.0f, 0.0f, 0.2f});
  skeleton.Chain(skeleton.root(), {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5", "Tail6", "Tail7", "Tail8"},
                 {0.0f, 0.0f, -0.3f});
  if constexpr (requires { &Species::Right_Arm0; }) {
    skeleton.Chain(spine, {"Right_Arm0", "Right_Arm1", "Right_Hand"}, {0.3f, -0.5f, 0.0f});
    skeleton.Chain(spine, {"Left_Arm0", "Left_Arm1", "Left_Hand"}, {-0.3f, -0.5f, 0.0f});
  }
  skeleton.Chain(skeleton.root(), {"Right_Hips", "Right_Leg", "Right_Foot"}, {0.3f, -0.5f, 0.0f});
  skeleton.Chain(skeleton.root(), {"Left_Hips", "Left_Leg", "Left_Foot"}, {-0.3f, -0.5f, 0.0f});
  ClipFields<Species> clips = QuadrupedClips<Species>();
  clips.insert(clips.end(), voices.begin(), voices.end());
  Species& species =
      EquipSpecies<Species>(root, skeleton, SpeciesController(prefix, species_rows::StateNames(*Species::Rows())),
                            engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(1.5f, 2.0f, 5.0f)), clips,
                            QuadrupedBones<Species>());
  species.creatureSize = size;
  species.creatureScore = score;
  species.Herbivorous = plantEater;
  return species;
}

}  // namespace

void BuildIguaTemplate(engine::SceneObject& root) {
  BuildQuadruped<IguaLP>(root, "Igua",
                         {{&IguaLP::Igua1, "Igua1"}, {&IguaLP::Igua2, "Igua2"}, {&IguaLP::Igua3, "Igua3"}},
                         Size::MEDIUM, 3000, true)
      .CanAttack = false;
}

void BuildProtoTemplate(engine::SceneObject& root) {
  BuildQuadruped<ProtoLP>(root, "Proto",
                          {{&ProtoLP::Proto1, "Proto1"},
                           {&ProtoLP::Proto2, "Proto2"},
                           {&ProtoLP::Proto3, "Proto3"},
                           {&ProtoLP::Proto4, "Proto4"}},
                          Size::SMALL, 1000, true);
}

void BuildDimeTemplate(engine::SceneObject& root) {
  BuildQuadruped<DimeLP>(
      root, "Dime",
      {{&DimeLP::Dime1, "Dime1"}, {&DimeLP::Dime2, "Dime2"}, {&DimeLP::Dime3, "Dime3"}, {&DimeLP::Dime4, "Dime4"}},
      Size::MEDIUM, 1500, false);
}

void BuildPachyTemplate(engine::SceneObject& root) {
  BuildQuadruped<PachyLP>(root, "Pachy",
                          {{&PachyLP::Pachy1, "Pachy1"},
                           {&PachyLP::Pachy2, "Pachy2"},
                           {&PachyLP::Pachy3, "Pachy3"},
                           {&PachyLP::Pachy4, "Pachy4"}},
                          Size::SMALL, 1500, true);
}

void BuildArgeTemplate(engine::SceneObject& root) {
  BuildQuadruped<ArgeLP>(
      root, "Arge",
      {{&ArgeLP::Arge1, "Arge1"}, {&ArgeLP::Arge2, "Arge2"}, {&ArgeLP::Arge3, "Arge3"}, {&ArgeLP::Arge4, "Arge4"}},
      Size::GIANT, 8000, true)
      .CanAttack = false;
}

void BuildBrachTemplate(engine::SceneObject& root) {
  BuildQuadruped<BrachLP>(root, "Brach",
                          {{&BrachLP::Brach1, "Brach1"},
                           {&BrachLP::Brach2, "Brach2"},
                           {&BrachLP::Brach3, "Brach3"},
                           {&BrachLP::Brach4, "Brach4"}},
                          Size::GIANT, 7000, true)
      .CanAttack = false;
}

void BuildStyraTemplate(engine::SceneObject& root) {
  BuildQuadruped<StyraLP>(root, "Styra",
                          {{&StyraLP::Styra1, "Styra1"},
                           {&StyraLP::Styra2, "Styra2"},
                           {&StyraLP::Styra3, "Styra3"},
                           {&StyraLP::Styra4, "Styra4"}},
                          Size::LARGE, 4000, true);
}

void BuildTricTemplate(engine::SceneObject& root) {
  BuildQuadruped<TricLP>(
      root, "Tric",
      {{&TricLP::Tric1, "Tric1"}, {&TricLP::Tric2, "Tric2"}, {&TricLP::Tric3, "Tric3"}, {&TricLP::Tric4, "Tric4"}},
      Size::LARGE, 5000, true);
}

void BuildKentTemplate(engine::SceneObject& root) {
  BuildQuadruped<KentLP>(
      root, "Kent",
      {{&KentLP::Kent1, "Kent1"}, {&KentLP::Kent2, "Kent2"}, {&KentLP::Kent3, "Kent3"}, {&KentLP::Kent4, "Kent4"}},
      Size::MEDIUM, 3000, true)
      .CanTailAttack = true;
}

void BuildAnkyTemplate(engine::SceneObject& root) {
  BuildQuadruped<AnkyLP>(
      root, "Anky",
      {{&AnkyLP::Anky1, "Anky1"}, {&AnkyLP::Anky2, "Anky2"}, {&AnkyLP::Anky3, "Anky3"}, {&AnkyLP::Anky4, "Anky4"}},
      Size::LARGE, 4000, true)
      .CanTailAttack = true;
}

void BuildStegTemplate(engine::SceneObject& root) {
  BuildQuadruped<StegLP>(
      root, "Steg",
      {{&StegLP::Steg1, "Steg1"}, {&StegLP::Steg2, "Steg2"}, {&StegLP::Steg3, "Steg3"}, {&StegLP::Steg4, "Steg4"}},
      Size::LARGE, 4000, true)
      .CanTailAttack = true;
}

void BuildSarcoTemplate(engine::SceneObject& root) {
  BuildQuadruped<SarcoLP>(root, "Sarco",
                          {{&SarcoLP::Sarco1, "Sarco1"},
                           {&SarcoLP::Sarco2, "Sarco2"},
                           {&SarcoLP::Sarco3, "Sarco3"},
                           {&SarcoLP::Sarco4, "Sarco4"}},
                          Size::LARGE, 2500, false)
      .CanSwim = true;
}

}  // namespace content
