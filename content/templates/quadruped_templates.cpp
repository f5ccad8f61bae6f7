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

// Collects the bone fields for EquipSpecies: first those every species here has, then those a
// species may lack. The optional ones are found at compile time, so a species takes one on merely
// by declaring the member.
template <class Species>
BoneFields<Species> QuadrupedBones() {
  using S = Species;
  // No test guards this part, so a species without one of these fields fails to compile.
  BoneFields<S> bones = {
      SPECIES_FIELD(S, Spine0),     SPECIES_FIELD(S, Spine1),    SPECIES_FIELD(S, Spine2),
      SPECIES_FIELD(S, Spine3),     SPECIES_FIELD(S, Neck0),     SPECIES_FIELD(S, Neck1),
      SPECIES_FIELD(S, Neck2),      SPECIES_FIELD(S, Tail0),     SPECIES_FIELD(S, Tail1),
      SPECIES_FIELD(S, Tail2),      SPECIES_FIELD(S, Tail3),     SPECIES_FIELD(S, Tail4),
      SPECIES_FIELD(S, Tail5),      SPECIES_FIELD(S, Tail6),     SPECIES_FIELD(S, Tail7),
      SPECIES_FIELD(S, Tail8),      SPECIES_FIELD(S, Left_Hips), SPECIES_FIELD(S, Right_Hips),
      SPECIES_FIELD(S, Left_Leg),   SPECIES_FIELD(S, Right_Leg), SPECIES_FIELD(S, Left_Foot),
      SPECIES_FIELD(S, Right_Foot),
  };
  // The requires expression is false when S has no such member, and if constexpr then discards the
  // statement, so the missing name causes no error.
  if constexpr (requires { &S::Spine4; }) bones.push_back(SPECIES_FIELD(S, Spine4));
  if constexpr (requires { &S::Neck3; }) bones.push_back(SPECIES_FIELD(S, Neck3));
  // Right_Arm0 stands for both arms: a species that declares it must declare the other five fields
  // as well. BuildQuadruped makes the arm bones on the same test, so the two places must change
  // together.
  if constexpr (requires { &S::Right_Arm0; }) {
    bones.insert(bones.end(),
                 {SPECIES_FIELD(S, Left_Arm0), SPECIES_FIELD(S, Right_Arm0), SPECIES_FIELD(S, Left_Arm1),
                  SPECIES_FIELD(S, Right_Arm1), SPECIES_FIELD(S, Left_Hand), SPECIES_FIELD(S, Right_Hand)});
  }
  return bones;
}

// Gathers the clips the same way, a common list and then the optional ones. Each optional clip is
// tested on its own, so a species may have Bite without Swallow, or both Medstep and Smallstep.
// The species' voices are not included; BuildQuadruped appends them.
template <class Species>
ClipFields<Species> QuadrupedClips() {
  using S = Species;
  ClipFields<S> clips = {
      SPECIES_FIELD(S, Waterflush), SPECIES_FIELD(S, Hit_jaw),     SPECIES_FIELD(S, Hit_head),
      SPECIES_FIELD(S, Hit_tail),   SPECIES_FIELD(S, Medsplash),   SPECIES_FIELD(S, Sniff2),
      SPECIES_FIELD(S, Largestep),  SPECIES_FIELD(S, Largesplash),
  };
  if constexpr (requires { &S::Medstep; }) clips.push_back(SPECIES_FIELD(S, Medstep));
  if constexpr (requires { &S::Smallstep; }) clips.push_back(SPECIES_FIELD(S, Smallstep));
  if constexpr (requires { &S::Chew; }) clips.push_back(SPECIES_FIELD(S, Chew));
  if constexpr (requires { &S::Slip; }) clips.push_back(SPECIES_FIELD(S, Slip));
  if constexpr (requires { &S::Idleherb; }) clips.push_back(SPECIES_FIELD(S, Idleherb));
  if constexpr (requires { &S::Idlecarn; }) clips.push_back(SPECIES_FIELD(S, Idlecarn));
  if constexpr (requires { &S::Bite; }) clips.push_back(SPECIES_FIELD(S, Bite));
  if constexpr (requires { &S::Swallow; }) clips.push_back(SPECIES_FIELD(S, Swallow));
  return clips;
}

// Its root 1.5 up; spine, neck and head (with the jaw and its tip) forward; the tail backward;
// the arms under the last spine bone and two legs under the root, each down to the ground.
// `voices` lists its own clips; a plant eater never hunts.
template <class Species>
Species& BuildQuadruped(engine::SceneObject& root, const std::string& prefix, const ClipFields<Species>& voices,
                        Size size, int score, bool plantEater) {
  // From 1.5 up, three limb bones dropping 0.5 each end at 1.5 - 3 * 0.5 = 0, the ground.
  Skeleton skeleton(root, prefix, 1.5f);
  std::vector<std::string> spineNames = {"Spine0", "Spine1", "Spine2", "Spine3"};
  std::vector<std::string> neckNames = {"Neck0", "Neck1", "Neck2"};
  // Added before the chain is built, so that Spine4, where it exists, is the last bone and carries
  // the neck and arms; otherwise Spine3 does. The spine then reaches 5 * 0.3 = 1.5 forward instead
  // of 1.2.
  if constexpr (requires { &Species::Spine4; }) spineNames.push_back("Spine4");
  if constexpr (requires { &Species::Neck3; }) neckNames.push_back("Neck3");
  // The head follows the optional Neck3 because the order of names is the order from parent to
  // child; added earlier, it would leave Neck3 hanging from the jaw tip. With Neck3 the chain
  // takes 7 steps of 0.2 and reaches 1.4, without it 1.2.
  neckNames.insert(neckNames.end(), {"Head", "Jaw", "JawTip"});
  engine::Transform& spine = skeleton.Chain(skeleton.root(), spineNames, {0.0f, 0.0f, 0.3f});
  skeleton.Chain(spine, neckNames, {0.0f, 0.0f, 0.2f});
  skeleton.Chain(skeleton.root(), {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5", "Tail6", "Tail7", "Tail8"},
                 {0.0f, 0.0f, -0.3f});
  // A species without arm fields gets no arm bones, which keeps the skeleton in step with
  // QuadrupedBones.
  if constexpr (requires { &Species::Right_Arm0; }) {
    skeleton.Chain(spine, {"Right_Arm0", "Right_Arm1", "Right_Hand"}, {0.3f, -0.5f, 0.0f});
    skeleton.Chain(spine, {"Left_Arm0", "Left_Arm1", "Left_Hand"}, {-0.3f, -0.5f, 0.0f});
  }
  skeleton.Chain(skeleton.root(), {"Right_Hips", "Right_Leg", "Right_Foot"}, {0.3f, -0.5f, 0.0f});
  skeleton.Chain(skeleton.root(), {"Left_Hips", "Left_Leg", "Left_Foot"}, {-0.3f, -0.5f, 0.0f});
  ClipFields<Species> clips = QuadrupedClips<Species>();
  clips.insert(clips.end(), voices.begin(), voices.end());
  // The states come from the species' own rows, so a state added there reaches the controller with
  // no change here. Rows() must not return null, since its result is dereferenced.
  Species& species =
      EquipSpecies<Species>(root, skeleton, SpeciesController(prefix, species_rows::StateNames(*Species::Rows())),
                            engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(1.5f, 2.0f, 5.0f)), clips,
                            QuadrupedBones<Species>());
  // CanAttack, CanTailAttack and CanSwim are not touched here; a species that needs one of them
  // changed sets it on the returned reference.
  species.creatureSize = size;
  species.creatureScore = score;
  species.Herbivorous = plantEater;
  return species;
}

}  // namespace

// Being a plant eater does not by itself turn attacks off, so CanAttack is cleared separately.
void BuildIguaTemplate(engine::SceneObject& root) {
  BuildQuadruped<IguaLP>(root, "Igua",
                         {SPECIES_FIELD(IguaLP, Igua1), SPECIES_FIELD(IguaLP, Igua2), SPECIES_FIELD(IguaLP, Igua3)},
                         Size::MEDIUM, 3000, true)
      .CanAttack = false;
}

// A plant eater whose CanAttack stays as EquipSpecies left it, unlike BuildIguaTemplate.
void BuildProtoTemplate(engine::SceneObject& root) {
  BuildQuadruped<ProtoLP>(root, "Proto",
                          {SPECIES_FIELD(ProtoLP, Proto1), SPECIES_FIELD(ProtoLP, Proto2),
                           SPECIES_FIELD(ProtoLP, Proto3), SPECIES_FIELD(ProtoLP, Proto4)},
                          Size::SMALL, 1000, true);
}

// Passes false for plantEater, so Herbivorous is off.
void BuildDimeTemplate(engine::SceneObject& root) {
  BuildQuadruped<DimeLP>(root, "Dime",
                         {SPECIES_FIELD(DimeLP, Dime1), SPECIES_FIELD(DimeLP, Dime2), SPECIES_FIELD(DimeLP, Dime3),
                          SPECIES_FIELD(DimeLP, Dime4)},
                         Size::MEDIUM, 1500, false);
}

// Uses the same builder in spite of its two-legged stance; whether it gets arm bones depends only
// on the fields of PachyLP.
void BuildPachyTemplate(engine::SceneObject& root) {
  BuildQuadruped<PachyLP>(root, "Pachy",
                          {SPECIES_FIELD(PachyLP, Pachy1), SPECIES_FIELD(PachyLP, Pachy2),
                           SPECIES_FIELD(PachyLP, Pachy3), SPECIES_FIELD(PachyLP, Pachy4)},
                          Size::SMALL, 1500, true);
}

// A plant eater that cannot attack, set up as in BuildIguaTemplate but with the GIANT size and a
// score of 8000.
void BuildArgeTemplate(engine::SceneObject& root) {
  BuildQuadruped<ArgeLP>(root, "Arge",
                         {SPECIES_FIELD(ArgeLP, Arge1), SPECIES_FIELD(ArgeLP, Arge2), SPECIES_FIELD(ArgeLP, Arge3),
                          SPECIES_FIELD(ArgeLP, Arge4)},
                         Size::GIANT, 8000, true)
      .CanAttack = false;
}

// Matches BuildArgeTemplate in size and in having CanAttack off; its score is 7000.
void BuildBrachTemplate(engine::SceneObject& root) {
  BuildQuadruped<BrachLP>(root, "Brach",
                          {SPECIES_FIELD(BrachLP, Brach1), SPECIES_FIELD(BrachLP, Brach2),
                           SPECIES_FIELD(BrachLP, Brach3), SPECIES_FIELD(BrachLP, Brach4)},
                          Size::GIANT, 7000, true)
      .CanAttack = false;
}

// Both attack flags stay as the builder returns them.
void BuildStyraTemplate(engine::SceneObject& root) {
  BuildQuadruped<StyraLP>(root, "Styra",
                          {SPECIES_FIELD(StyraLP, Styra1), SPECIES_FIELD(StyraLP, Styra2),
                           SPECIES_FIELD(StyraLP, Styra3), SPECIES_FIELD(StyraLP, Styra4)},
                          Size::LARGE, 4000, true);
}

void BuildTricTemplate(engine::SceneObject& root) {
  BuildQuadruped<TricLP>(root, "Tric",
                         {SPECIES_FIELD(TricLP, Tric1), SPECIES_FIELD(TricLP, Tric2), SPECIES_FIELD(TricLP, Tric3),
                          SPECIES_FIELD(TricLP, Tric4)},
                         Size::LARGE, 5000, true);
}

// CanTailAttack is switched on in addition to CanAttack, which stays as it was.
void BuildKentTemplate(engine::SceneObject& root) {
  BuildQuadruped<KentLP>(root, "Kent",
                         {SPECIES_FIELD(KentLP, Kent1), SPECIES_FIELD(KentLP, Kent2), SPECIES_FIELD(KentLP, Kent3),
                          SPECIES_FIELD(KentLP, Kent4)},
                         Size::MEDIUM, 3000, true)
      .CanTailAttack = true;
}

void BuildAnkyTemplate(engine::SceneObject& root) {
  BuildQuadruped<AnkyLP>(root, "Anky",
                         {SPECIES_FIELD(AnkyLP, Anky1), SPECIES_FIELD(AnkyLP, Anky2), SPECIES_FIELD(AnkyLP, Anky3),
                          SPECIES_FIELD(AnkyLP, Anky4)},
                         Size::LARGE, 4000, true)
      .CanTailAttack = true;
}

// Same size, score and flags as BuildAnkyTemplate; only the type, prefix and voices differ.
void BuildStegTemplate(engine::SceneObject& root) {
  BuildQuadruped<StegLP>(root, "Steg",
                         {SPECIES_FIELD(StegLP, Steg1), SPECIES_FIELD(StegLP, Steg2), SPECIES_FIELD(StegLP, Steg3),
                          SPECIES_FIELD(StegLP, Steg4)},
                         Size::LARGE, 4000, true)
      .CanTailAttack = true;
}

// The one species here with CanSwim set; like Dime it is not a plant eater.
void BuildSarcoTemplate(engine::SceneObject& root) {
  BuildQuadruped<SarcoLP>(root, "Sarco",
                          {SPECIES_FIELD(SarcoLP, Sarco1), SPECIES_FIELD(SarcoLP, Sarco2),
                           SPECIES_FIELD(SarcoLP, Sarco3), SPECIES_FIELD(SarcoLP, Sarco4)},
                          Size::LARGE, 2500, false)
      .CanSwim = true;
}

}  // namespace content
