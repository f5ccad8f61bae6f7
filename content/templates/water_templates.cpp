// The swimmers' templates. Their bones lie along the body with each bone's up axis pointing to the
// tail, so that the swim axis' opposite is the way the swimmer faces: the root is pitched a right
// angle forward and every chain runs along the root's frame.
#include <string>
#include <utility>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "engine/math/rotation.h"
#include "runner/creatures/plesio_lp.h"
#include "runner/creatures/shelled_swimmer.h"
#include "runner/creatures/swimming_fish.h"
#include "runner/creatures/trilo_lp.h"

namespace content {
namespace {

using namespace creature_kit;
using Size = Creature::CreatureSize;

// Where a swimmer's bones lie: `front` runs forward from the root and ends in the head, its jaw
// and the jaw's tip; `back` runs backward; with `arms`, nine bones on each side of the first front
// bone ("Right0" to "Right8", "Left0" to "Left8").
struct Layout {
  // Only the bones between the root and the head: BuildSwimmer appends Head, Jaw and JawTip
  // itself. With `arms` this must not be empty, since its first name is the bone the arms grow
  // from.
  std::vector<std::string> front;
  std::vector<std::string> back;
  bool arms = false;
};

// The names `stem` first to `stem` last, then `more`.
std::vector<std::string> Named(const std::string& stem, int first, int last, std::vector<std::string> more = {}) {
  // Both ends count: the stem Spine with 0 and 7 gives eight names, Spine0 to Spine7. A `last`
  // below `first` gives `more` alone.
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(stem + std::to_string(i));
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// The swimmer's template on `root`: an autonomous swimmer that cannot walk, of the given size and
// score, 0.5 long per bone, its states played by a controller with `states` (the first at the
// start), its bone fields found by name.
template <class Species>
Species& BuildSwimmer(engine::SceneObject& root, const std::string& prefix, const Layout& layout,
                      const std::vector<std::string>& states, const ClipFields<Species>& clips,
                      const BoneFields<Species>& bones, Size size, int score) {
  Skeleton skeleton(root, prefix, 0.5f);
  // The pitch has to match `ahead`: with the root's up axis pointing to the tail, minus Y in its
  // frame is the way forward and `-ahead` leads to the tail. Change one only together with the
  // other.
  skeleton.root().SetLocalRotation(engine::FromEuler(-90.0f, 0.0f, 0.0f));
  // Forward and sideways in the root's pitched frame.
  const engine::Vector3 ahead(0.0f, -0.3f, 0.0f);
  std::vector<std::string> front = layout.front;
  front.insert(front.end(), {"Head", "Jaw", "JawTip"});
  skeleton.Chain(skeleton.root(), front, ahead);
  if (!layout.back.empty()) skeleton.Chain(skeleton.root(), layout.back, -ahead);
  if (layout.arms) {
    // The arms start at a bone of the front chain, so that chain must already stand when the bone
    // is looked up. For the shelled swimmers it is Body.
    engine::Transform& first = *FindBone(root, layout.front.front());
    // Each offset goes as far sideways as forward, so the two arms spread in a V, mirrored in X.
    skeleton.Chain(first, Named("Right", 0, 8), {0.1f, -0.1f, 0.0f});
    skeleton.Chain(first, Named("Left", 0, 8), {-0.1f, -0.1f, 0.0f});
  }
  // Counts 0.3 for each bone of both chains, the three head bones included but not the root or the
  // arms. A long fish has 8 + 3 + 9 = 20 bones, so 6.0, of which 3.0 goes into the bounds; a
  // shelled swimmer has 2 + 3 + 0 = 5, so 1.5 and 0.75.
  const float length = 0.3f * static_cast<float>(front.size() + layout.back.size());
  // The bone fields are found by name, so every chain, the arms included, has to be built before
  // this call.
  Species& species = EquipSpecies<Species>(
      root, skeleton, SpeciesController(prefix, states),
      engine::Bounds(engine::Vector3(0.0f, 0.5f, 0.0f), engine::Vector3(0.5f, 0.5f, length * 0.5f)), clips, bones);
  // Written after the species is equipped and the same for each swimmer. A builder that needs
  // another value sets it on the returned species, as BuildArcheTemplate does with CanWalk.
  species.CanWalk = false;
  species.CanSwim = true;
  species.creatureSize = size;
  species.creatureScore = score;
  return species;
}

// The clips of the swimmers that bite, then their splash on the surface over ground.
template <class Species>
ClipFields<Species> BitingClips(typename ClipFields<Species>::value_type splash) {
  // The splash is a parameter because the species name that field differently (MedSplash,
  // Smallsplash, Largesplash), while the other seven fields go by the same names in each species
  // that uses this list. The result is a fresh list, so a caller may append its own clips.
  return {SPECIES_FIELD(Species, Waterflush), SPECIES_FIELD(Species, Hit_jaw),
          SPECIES_FIELD(Species, Hit_head),   SPECIES_FIELD(Species, Hit_tail),
          SPECIES_FIELD(Species, Slip),       SPECIES_FIELD(Species, Bite),
          SPECIES_FIELD(Species, Swallow),    splash};
}

// Appends the fields for Tail0 to Tail8, the nine names that its callers also put in their
// layouts. Species with shorter tails, PlesioLP and ArcheLP, list their tail fields themselves.
template <class Species>
void AddTail(BoneFields<Species>& bones) {
  bones.insert(bones.end(),
               {SPECIES_FIELD(Species, Tail0), SPECIES_FIELD(Species, Tail1), SPECIES_FIELD(Species, Tail2),
                SPECIES_FIELD(Species, Tail3), SPECIES_FIELD(Species, Tail4), SPECIES_FIELD(Species, Tail5),
                SPECIES_FIELD(Species, Tail6), SPECIES_FIELD(Species, Tail7), SPECIES_FIELD(Species, Tail8)});
}

// The long fishes: eight spine bones ahead of the root, nine tail bones behind it.
template <class Species>
Species& BuildLongFish(engine::SceneObject& root, const std::string& prefix, std::vector<std::string> extraStates,
                       ClipFields<Species> clips, Size size, int score) {
  // The root and the eight spine bones; the tail brings the list to 18 fields. Each must name a
  // bone of the layout below. The head and jaw bones are in the skeleton but have no field here.
  BoneFields<Species> bones = {
      SPECIES_FIELD(Species, Root),   SPECIES_FIELD(Species, Spine0), SPECIES_FIELD(Species, Spine1),
      SPECIES_FIELD(Species, Spine2), SPECIES_FIELD(Species, Spine3), SPECIES_FIELD(Species, Spine4),
      SPECIES_FIELD(Species, Spine5), SPECIES_FIELD(Species, Spine6), SPECIES_FIELD(Species, Spine7)};
  AddTail(bones);
  std::vector<std::string> states = {"Swim",     "Swim-", "SwimFast", "SwimFastAtk", "SwimAtk",
                                     "OnGround", "Eat",   "Die",      "DieOnGround", "Die-"};
  // Extra states go to the end, so that Swim stays first and remains the start state.
  states.insert(states.end(), extraStates.begin(), extraStates.end());
  return BuildSwimmer<Species>(root, prefix, {Named("Spine", 0, 7), Named("Tail", 0, 8)}, states, clips, bones, size,
                               score);
}

// The fishes with a neck, the mosasaur and the crawlers: `spines` spine bones and three neck bones
// ahead of the root, nine tail bones behind it.
template <class Species>
Species& BuildNeckedSwimmer(engine::SceneObject& root, const std::string& prefix, int spines,
                            const std::vector<std::string>& states, ClipFields<Species> clips, Size size, int score) {
  BoneFields<Species> bones = {SPECIES_FIELD(Species, Root),   SPECIES_FIELD(Species, Spine0),
                               SPECIES_FIELD(Species, Spine1), SPECIES_FIELD(Species, Spine2),
                               SPECIES_FIELD(Species, Spine3), SPECIES_FIELD(Species, Neck0),
                               SPECIES_FIELD(Species, Neck1),  SPECIES_FIELD(Species, Neck2)};
  // The field list follows the class while the bone chain follows `spines`: a class with a Spine4
  // needs `spines` to be 5, or the field would have no bone to find. Inside a template a failed
  // requirement is simply false, so a class without the member still compiles.
  if constexpr (requires { &Species::Spine4; }) bones.push_back(SPECIES_FIELD(Species, Spine4));
  AddTail(bones);
  // Named counts both ends, hence `spines - 1`: 5 gives Spine0 to Spine4, then Neck0 to Neck2, and
  // BuildSwimmer puts the head after the neck.
  return BuildSwimmer<Species>(root, prefix, {Named("Spine", 0, spines - 1, Named("Neck", 0, 2)), Named("Tail", 0, 8)},
                               states, clips, bones, size, score);
}

// Swim leads each of these three lists because a controller starts in its first state. The lists
// are filled during static initialization, so no builder may run before that is done.
const std::vector<std::string> kFishWithNeckStates = {"Swim",        "Swim-",       "SwimFast", "SwimGlide",
                                                      "SwimFastAtk", "SwimAtk",     "OnGround", "EatA",
                                                      "Die",         "DieOnGround", "Die-"};
const std::vector<std::string> kCrawlerStates = {"Swim",        "Swim-",       "SwimStrafe-", "SwimStrafe+", "SwimFast",
                                                 "SwimInpulse", "Atk",         "SwimAtk",     "OnGround",    "Eat",
                                                 "Die",         "DieOnGround", "Die-"};
// BuildMosaTemplate and BuildPlesioTemplate use this list as it stands and BuildArcheTemplate
// extends a copy, so a state added here reaches all three.
const std::vector<std::string> kVoicedStates = {"Swim",          "SwimGlide",   "Swim-",       "SwimFast", "SwimGrowl",
                                                "SwimFastGrowl", "SwimFastAtk", "SwimAtk",     "OnGround", "EatA",
                                                "IdleC",         "Die",         "DieOnGround", "Die-"};

// The shelled swimmers: shell and tentacles ahead of the root, nine arms on each side of the
// shell, the head at the tentacles' end.
template <class Species>
Species& BuildShelled(engine::SceneObject& root, const std::string& prefix, ClipFields<Species> clips, Size size,
                      int score) {
  using S = Species;
  // The root, the two front bones and 2 x 9 arm bones, 21 fields. The arm names must match those
  // BuildSwimmer gives the arms.
  const BoneFields<Species> bones = {SPECIES_FIELD(S, Root),   SPECIES_FIELD(S, Body),   SPECIES_FIELD(S, Tentacles),
                                     SPECIES_FIELD(S, Right0), SPECIES_FIELD(S, Right1), SPECIES_FIELD(S, Right2),
                                     SPECIES_FIELD(S, Right3), SPECIES_FIELD(S, Right4), SPECIES_FIELD(S, Right5),
                                     SPECIES_FIELD(S, Right6), SPECIES_FIELD(S, Right7), SPECIES_FIELD(S, Right8),
                                     SPECIES_FIELD(S, Left0),  SPECIES_FIELD(S, Left1),  SPECIES_FIELD(S, Left2),
                                     SPECIES_FIELD(S, Left3),  SPECIES_FIELD(S, Left4),  SPECIES_FIELD(S, Left5),
                                     SPECIES_FIELD(S, Left6),  SPECIES_FIELD(S, Left7),  SPECIES_FIELD(S, Left8)};
  const std::vector<std::string> states = {"Swim", "Swim-",  "SwimFast", "Atk", "IdleC",     "OnGround",
                                           "Eat",  "ToHide", "ToHide-",  "Die", "DieGround", "Die-"};
  // The empty second list means no backward chain, and `true` makes BuildSwimmer grow the arms
  // from Body, the first front name.
  return BuildSwimmer<Species>(root, prefix, {{"Body", "Tentacles"}, {}, true}, states, clips, bones, size, score);
}

}  // namespace

// Five spine, three neck and three head bones in front and nine tail bones behind make 20, a
// length of 6.0.
void BuildTriloTemplate(engine::SceneObject& root) {
  BuildNeckedSwimmer<TriloLP>(root, "Trilo", 5, kCrawlerStates, BitingClips<TriloLP>(SPECIES_FIELD(TriloLP, MedSplash)),
                              Size::TINY, 100);
}

void BuildAnomTemplate(engine::SceneObject& root) {
  BuildNeckedSwimmer<AnomLP>(root, "Anom", 5, kCrawlerStates, BitingClips<AnomLP>(SPECIES_FIELD(AnomLP, MedSplash)),
                             Size::SMALL, 400);
}

// The clip fields are listed in full because BitingClips would also bind Slip, Bite and Swallow,
// which are not among the nine used here.
void BuildAmmoTemplate(engine::SceneObject& root) {
  BuildShelled<AmmoLP>(
      root, "Ammo",
      {SPECIES_FIELD(AmmoLP, Waterflush), SPECIES_FIELD(AmmoLP, Hit_jaw), SPECIES_FIELD(AmmoLP, Hit_head),
       SPECIES_FIELD(AmmoLP, Hit_tail), SPECIES_FIELD(AmmoLP, Smallstep), SPECIES_FIELD(AmmoLP, Smallsplash),
       SPECIES_FIELD(AmmoLP, Ammo1), SPECIES_FIELD(AmmoLP, Ammo2), SPECIES_FIELD(AmmoLP, Ammo3)},
      Size::TINY, 150);
}

// The same bones and states as in BuildAmmoTemplate. Only the step and splash fields differ; the
// last three are called Ammo1 to Ammo3 in CameLP too.
void BuildCameTemplate(engine::SceneObject& root) {
  BuildShelled<CameLP>(
      root, "Came",
      {SPECIES_FIELD(CameLP, Waterflush), SPECIES_FIELD(CameLP, Hit_jaw), SPECIES_FIELD(CameLP, Hit_head),
       SPECIES_FIELD(CameLP, Hit_tail), SPECIES_FIELD(CameLP, Bigstep), SPECIES_FIELD(CameLP, Largesplash),
       SPECIES_FIELD(CameLP, Ammo1), SPECIES_FIELD(CameLP, Ammo2), SPECIES_FIELD(CameLP, Ammo3)},
      Size::LARGE, 1200);
}

void BuildHeliTemplate(engine::SceneObject& root) {
  BuildLongFish<HeliLP>(root, "Heli", {}, BitingClips<HeliLP>(SPECIES_FIELD(HeliLP, Smallsplash)), Size::MEDIUM, 800);
}

void BuildLeedTemplate(engine::SceneObject& root) {
  BuildLongFish<LeedLP>(root, "Leed", {}, BitingClips<LeedLP>(SPECIES_FIELD(LeedLP, Largesplash)), Size::GIANT, 2500);
}

void BuildXenaTemplate(engine::SceneObject& root) {
  BuildLongFish<XenaLP>(root, "Xena", {}, BitingClips<XenaLP>(SPECIES_FIELD(XenaLP, Smallsplash)), Size::SMALL, 300);
}

void BuildDunkTemplate(engine::SceneObject& root) {
  // The one long fish with an extra state: IdleC lands after "Die-" in the list.
  BuildLongFish<DunkLP>(root, "Dunk", {"IdleC"}, BitingClips<DunkLP>(SPECIES_FIELD(DunkLP, Smallsplash)), Size::LARGE,
                        1500);
}

void BuildIchthyTemplate(engine::SceneObject& root) {
  // Four spine bones against the crawlers' five: 4 + 3 + 3 + 9 = 19 bones, a length of 5.7.
  BuildNeckedSwimmer<IchthyLP>(root, "Ichthy", 4, kFishWithNeckStates,
                               BitingClips<IchthyLP>(SPECIES_FIELD(IchthyLP, Largesplash)), Size::MEDIUM, 900);
}

void BuildOnchoTemplate(engine::SceneObject& root) {
  BuildNeckedSwimmer<OnchoLP>(root, "Oncho", 4, kFishWithNeckStates,
                              BitingClips<OnchoLP>(SPECIES_FIELD(OnchoLP, Largesplash)), Size::MEDIUM, 700);
}

void BuildMosaTemplate(engine::SceneObject& root) {
  ClipFields<MosaLP> clips = BitingClips<MosaLP>(SPECIES_FIELD(MosaLP, Largesplash));
  clips.insert(clips.end(), {SPECIES_FIELD(MosaLP, Mosa1), SPECIES_FIELD(MosaLP, Mosa2), SPECIES_FIELD(MosaLP, Mosa3)});
  BuildNeckedSwimmer<MosaLP>(root, "Mosa", 4, kVoicedStates, clips, Size::GIANT, 2500);
}

void BuildPlesioTemplate(engine::SceneObject& root) {
  ClipFields<PlesioLP> clips = BitingClips<PlesioLP>(SPECIES_FIELD(PlesioLP, Largesplash));
  clips.insert(clips.end(),
               {SPECIES_FIELD(PlesioLP, Plesio1), SPECIES_FIELD(PlesioLP, Plesio2), SPECIES_FIELD(PlesioLP, Plesio3)});
  using P = PlesioLP;
  // BuildNeckedSwimmer binds three neck and nine tail bones, so this species, with twelve and
  // five, lists its own. This list and the layout passed below must change together.
  const BoneFields<PlesioLP> bones = {
      SPECIES_FIELD(P, Root),   SPECIES_FIELD(P, Spine0), SPECIES_FIELD(P, Spine1), SPECIES_FIELD(P, Spine2),
      SPECIES_FIELD(P, Spine3), SPECIES_FIELD(P, Neck0),  SPECIES_FIELD(P, Neck1),  SPECIES_FIELD(P, Neck2),
      SPECIES_FIELD(P, Neck3),  SPECIES_FIELD(P, Neck4),  SPECIES_FIELD(P, Neck5),  SPECIES_FIELD(P, Neck6),
      SPECIES_FIELD(P, Neck7),  SPECIES_FIELD(P, Neck8),  SPECIES_FIELD(P, Neck9),  SPECIES_FIELD(P, Neck10),
      SPECIES_FIELD(P, Neck11), SPECIES_FIELD(P, Tail0),  SPECIES_FIELD(P, Tail1),  SPECIES_FIELD(P, Tail2),
      SPECIES_FIELD(P, Tail3),  SPECIES_FIELD(P, Tail4)};
  BuildSwimmer<PlesioLP>(root, "Plesio", {Named("Spine", 0, 3, Named("Neck", 0, 11)), Named("Tail", 0, 4)},
                         kVoicedStates, clips, bones, Size::LARGE, 1800);
}

void BuildArcheTemplate(engine::SceneObject& root) {
  ClipFields<ArcheLP> clips = BitingClips<ArcheLP>(SPECIES_FIELD(ArcheLP, Largesplash));
  clips.insert(clips.end(),
               {SPECIES_FIELD(ArcheLP, Arche1), SPECIES_FIELD(ArcheLP, Arche2), SPECIES_FIELD(ArcheLP, Arche3)});
  using A = ArcheLP;
  const BoneFields<ArcheLP> bones = {SPECIES_FIELD(A, Root),   SPECIES_FIELD(A, Spine0), SPECIES_FIELD(A, Spine1),
                                     SPECIES_FIELD(A, Spine2), SPECIES_FIELD(A, Spine3), SPECIES_FIELD(A, Neck0),
                                     SPECIES_FIELD(A, Neck1),  SPECIES_FIELD(A, Neck2),  SPECIES_FIELD(A, Neck3),
                                     SPECIES_FIELD(A, Neck4),  SPECIES_FIELD(A, Tail0),  SPECIES_FIELD(A, Tail1),
                                     SPECIES_FIELD(A, Tail2),  SPECIES_FIELD(A, Tail3)};
  // A copy, since the shared list is const and the states added next belong to this species alone.
  std::vector<std::string> states = kVoicedStates;
  states.insert(states.end(), {"Walk", "IdleOnGround", "AtkOnGround", "ToHide", "ToHide-"});
  ArcheLP& arche =
      BuildSwimmer<ArcheLP>(root, "Arche", {Named("Spine", 0, 3, Named("Neck", 0, 4)), Named("Tail", 0, 3)}, states,
                            clips, bones, Size::LARGE, 1600);
  // A turtle walks ashore too.
  arche.CanWalk = true;
}

}  // namespace content
