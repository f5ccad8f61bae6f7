// The swimmers' templates. Their bones lie along the body with each bone's up axis pointing to the
// tail, so that the swim axis' opposite is the way the swimmer faces: the root is pitched a right
// angle forward and every chain runs along the root's frame.
#include <string>
#include <type_traits>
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
  std::vector<std::string> front;
  std::vector<std::string> back;
  bool arms = false;
};

// The names `stem` first to `stem` last, then `more`.
std::vector<std::string> Named(const std::string& stem, int first, int last, std::vector<std::string> more = {}) {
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
  skeleton.root().SetLocalRotation(engine::FromEuler(-90.0f, 0.0f, 0.0f));
  // Forward and sideways in the root's pitched frame.
  const engine::Vector3 ahead(0.0f, -0.3f, 0.0f);
  std::vector<std::string> front = layout.front;
  front.insert(front.end(), {"Head", "Jaw", "JawTip"});
  skeleton.Chain(skeleton.root(), front, ahead);
  if (!layout.back.empty()) skeleton.Chain(skeleton.root(), layout.back, -ahead);
  if (layout.arms) {
    engine::Transform& first = *FindBone(root, layout.front.front());
    skeleton.Chain(first, Named("Right", 0, 8), {0.1f, -0.1f, 0.0f});
    skeleton.Chain(first, Named("Left", 0, 8), {-0.1f, -0.1f, 0.0f});
  }
  const float length = 0.3f * static_cast<float>(front.size() + layout.back.size());
  Species& species = EquipSpecies<Species>(
      root, skeleton, SpeciesController(prefix, states),
      engine::Bounds(engine::Vector3(0.0f, 0.5f, 0.0f), engine::Vector3(0.5f, 0.5f, length * 0.5f)), clips, bones);
  species.CanWalk = false;
  species.CanSwim = true;
  species.creatureSize = size;
  species.creatureScore = score;
  return species;
}

// The clips of the swimmers that bite, then their splash on the surface over ground.
template <class Species>
ClipFields<Species> BitingClips(std::type_identity_t<engine::AudioClipPtr Species::*> splash, const char* splashName) {
  return {{&Species::Waterflush, "Waterflush"},
          {&Species::Hit_jaw, "Hit_jaw"},
          {&Species::Hit_head, "Hit_head"},
          {&Species::Hit_tail, "Hit_tail"},
          {&Species::Slip, "Slip"},
          {&Species::Bite, "Bite"},
          {&Species::Swallow, "Swallow"},
          {splash, splashName}};
}

template <class Species>
void AddTail(BoneFields<Species>& bones) {
  bones.insert(bones.end(), {{&Species::Tail0, "Tail0"},
                             {&Species::Tail1, "Tail1"},
                             {&Species::Tail2, "Tail2"},
                             {&Species::Tail3, "Tail3"},
                             {&Species::Tail4, "Tail4"},
                             {&Species::Tail5, "Tail5"},
                             {&Species::Tail6, "Tail6"},
                             {&Species::Tail7, "Tail7"},
                             {&Species::Tail8, "Tail8"}});
}

// The long fishes: eight spine bones ahead of the root, nine tail bones behind it.
template <class Species>
Species& BuildLongFish(engine::SceneObject& root, const std::string& prefix, std::vector<std::string> extraStates,
                       ClipFields<Species> clips, Size size, int score) {
  BoneFields<Species> bones = {
      {&Species::Root, "Root"},     {&Species::Spine0, "Spine0"}, {&Species::Spine1, "Spine1"},
      {&Species::Spine2, "Spine2"}, {&Species::Spine3, "Spine3"}, {&Species::Spine4, "Spine4"},
      {&Species::Spine5, "Spine5"}, {&Species::Spine6, "Spine6"}, {&Species::Spine7, "Spine7"}};
  AddTail(bones);
  std::vector<std::string> states = {"Swim",     "Swim-", "SwimFast", "SwimFastAtk", "SwimAtk",
                                     "OnGround", "Eat",   "Die",      "DieOnGround", "Die-"};
  states.insert(states.end(), extraStates.begin(), extraStates.end());
  return BuildSwimmer<Species>(root, prefix, {Named("Spine", 0, 7), Named("Tail", 0, 8)}, states, clips, bones, size,
                               score);
}

// The fishes with a neck, the mosasaur and the crawlers: `spines` spine bones and three neck bones
// ahead of the root, nine tail bones behind it.
template <class Species>
Species& BuildNeckedSwimmer(engine::SceneObject& root, const std::string& prefix, int spines,
                            const std::vector<std::string>& states, ClipFields<Species> clips, Size size, int score) {
  BoneFields<Species> bones = {{&Species::Root, "Root"},     {&Species::Spine0, "Spine0"}, {&Species::Spine1, "Spine1"},
                               {&Species::Spine2, "Spine2"}, {&Species::Spine3, "Spine3"}, {&Species::Neck0, "Neck0"},
                               {&Species::Neck1, "Neck1"},   {&Species::Neck2, "Neck2"}};
  if constexpr (requires { &Species::Spine4; }) bones.push_back({&Species::Spine4, "Spine4"});
  AddTail(bones);
  return BuildSwimmer<Species>(root, prefix, {Named("Spine", 0, spines - 1, Named("Neck", 0, 2)), Named("Tail", 0, 8)},
                               states, clips, bones, size, score);
}

const std::vector<std::string> kFishWithNeckStates = {"Swim",        "Swim-",       "SwimFast", "SwimGlide",
                                                      "SwimFastAtk", "SwimAtk",     "OnGround", "EatA",
                                                      "Die",         "DieOnGround", "Die-"};
const std::vector<std::string> kCrawlerStates = {"Swim",        "Swim-",       "SwimStrafe-", "SwimStrafe+", "SwimFast",
                                                 "SwimInpulse", "Atk",         "SwimAtk",     "OnGround",    "Eat",
                                                 "Die",         "DieOnGround", "Die-"};
const std::vector<std::string> kVoicedStates = {"Swim",          "SwimGlide",   "Swim-",       "SwimFast", "SwimGrowl",
                                                "SwimFastGrowl", "SwimFastAtk", "SwimAtk",     "OnGround", "EatA",
                                                "IdleC",         "Die",         "DieOnGround", "Die-"};

// The shelled swimmers: shell and tentacles ahead of the root, nine arms on each side of the
// shell, the head at the tentacles' end.
template <class Species>
Species& BuildShelled(engine::SceneObject& root, const std::string& prefix, ClipFields<Species> clips, Size size,
                      int score) {
  using S = Species;
  const BoneFields<Species> bones = {{&S::Root, "Root"},     {&S::Body, "Body"},     {&S::Tentacles, "Tentacles"},
                                     {&S::Right0, "Right0"}, {&S::Right1, "Right1"}, {&S::Right2, "Right2"},
                                     {&S::Right3, "Right3"}, {&S::Right4, "Right4"}, {&S::Right5, "Right5"},
                                     {&S::Right6, "Right6"}, {&S::Right7, "Right7"}, {&S::Right8, "Right8"},
                                     {&S::Left0, "Left0"},   {&S::Left1, "Left1"},   {&S::Left2, "Left2"},
                                     {&S::Left3, "Left3"},   {&S::Left4, "Left4"},   {&S::Left5, "Left5"},
                                     {&S::Left6, "Left6"},   {&S::Left7, "Left7"},   {&S::Left8, "Left8"}};
  const std::vector<std::string> states = {"Swim", "Swim-",  "SwimFast", "Atk", "IdleC",     "OnGround",
                                           "Eat",  "ToHide", "ToHide-",  "Die", "DieGround", "Die-"};
  return BuildSwimmer<Species>(root, prefix, {{"Body", "Tentacles"}, {}, true}, states, clips, bones, size, score);
}

}  // namespace

void BuildTriloTemplate(engine::SceneObject& root) {
  BuildNeckedSwimmer<TriloLP>(root, "Trilo", 5, kCrawlerStates, BitingClips<TriloLP>(&TriloLP::MedSplash, "MedSplash"),
                              Size::TINY, 100);
}

void BuildAnomTemplate(engine::SceneObject& root) {
  BuildNeckedSwimmer<AnomLP>(root, "Anom", 5, kCrawlerStates, BitingClips<AnomLP>(&AnomLP::MedSplash, "MedSplash"),
                             Size::SMALL, 400);
}

void BuildAmmoTemplate(engine::SceneObject& root) {
  BuildShelled<AmmoLP>(root, "Ammo",
                       {{&AmmoLP::Waterflush, "Waterflush"},
                        {&AmmoLP::Hit_jaw, "Hit_jaw"},
                        {&AmmoLP::Hit_head, "Hit_head"},
                        {&AmmoLP::Hit_tail, "Hit_tail"},
                        {&AmmoLP::Smallstep, "Smallstep"},
                        {&AmmoLP::Smallsplash, "Smallsplash"},
                        {&AmmoLP::Ammo1, "Ammo1"},
                        {&AmmoLP::Ammo2, "Ammo2"},
                        {&AmmoLP::Ammo3, "Ammo3"}},
                       Size::TINY, 150);
}

void BuildCameTemplate(engine::SceneObject& root) {
  BuildShelled<CameLP>(root, "Came",
                       {{&CameLP::Waterflush, "Waterflush"},
                        {&CameLP::Hit_jaw, "Hit_jaw"},
                        {&CameLP::Hit_head, "Hit_head"},
                        {&CameLP::Hit_tail, "Hit_tail"},
                        {&CameLP::Bigstep, "Bigstep"},
                        {&CameLP::Largesplash, "Largesplash"},
                        {&CameLP::Ammo1, "Ammo1"},
                        {&CameLP::Ammo2, "Ammo2"},
                        {&CameLP::Ammo3, "Ammo3"}},
                       Size::LARGE, 1200);
}

void BuildHeliTemplate(engine::SceneObject& root) {
  BuildLongFish<HeliLP>(root, "Heli", {}, BitingClips<HeliLP>(&HeliLP::Smallsplash, "Smallsplash"), Size::MEDIUM, 800);
}

void BuildLeedTemplate(engine::SceneObject& root) {
  BuildLongFish<LeedLP>(root, "Leed", {}, BitingClips<LeedLP>(&LeedLP::Largesplash, "Largesplash"), Size::GIANT, 2500);
}

void BuildXenaTemplate(engine::SceneObject& root) {
  BuildLongFish<XenaLP>(root, "Xena", {}, BitingClips<XenaLP>(&XenaLP::Smallsplash, "Smallsplash"), Size::SMALL, 300);
}

void BuildDunkTemplate(engine::SceneObject& root) {
  BuildLongFish<DunkLP>(root, "Dunk", {"IdleC"}, BitingClips<DunkLP>(&DunkLP::Smallsplash, "Smallsplash"), Size::LARGE,
                        1500);
}

void BuildIchthyTemplate(engine::SceneObject& root) {
  BuildNeckedSwimmer<IchthyLP>(root, "Ichthy", 4, kFishWithNeckStates,
                               BitingClips<IchthyLP>(&IchthyLP::Largesplash, "Largesplash"), Size::MEDIUM, 900);
}

void BuildOnchoTemplate(engine::SceneObject& root) {
  BuildNeckedSwimmer<OnchoLP>(root, "Oncho", 4, kFishWithNeckStates,
                              BitingClips<OnchoLP>(&OnchoLP::Largesplash, "Largesplash"), Size::MEDIUM, 700);
}

void BuildMosaTemplate(engine::SceneObject& root) {
  ClipFields<MosaLP> clips = BitingClips<MosaLP>(&MosaLP::Largesplash, "Largesplash");
  clips.insert(clips.end(), {{&MosaLP::Mosa1, "Mosa1"}, {&MosaLP::Mosa2, "Mosa2"}, {&MosaLP::Mosa3, "Mosa3"}});
  BuildNeckedSwimmer<MosaLP>(root, "Mosa", 4, kVoicedStates, clips, Size::GIANT, 2500);
}

void BuildPlesioTemplate(engine::SceneObject& root) {
  ClipFields<PlesioLP> clips = BitingClips<PlesioLP>(&PlesioLP::Largesplash, "Largesplash");
  clips.insert(clips.end(),
               {{&PlesioLP::Plesio1, "Plesio1"}, {&PlesioLP::Plesio2, "Plesio2"}, {&PlesioLP::Plesio3, "Plesio3"}});
  using P = PlesioLP;
  const BoneFields<PlesioLP> bones = {
      {&P::Root, "Root"},     {&P::Spine0, "Spine0"}, {&P::Spine1, "Spine1"}, {&P::Spine2, "Spine2"},
      {&P::Spine3, "Spine3"}, {&P::Neck0, "Neck0"},   {&P::Neck1, "Neck1"},   {&P::Neck2, "Neck2"},
      {&P::Neck3, "Neck3"},   {&P::Neck4, "Neck4"},   {&P::Neck5, "Neck5"},   {&P::Neck6, "Neck6"},
      {&P::Neck7, "Neck7"},   {&P::Neck8, "Neck8"},   {&P::Neck9, "Neck9"},   {&P::Neck10, "Neck10"},
      {&P::Neck11, "Neck11"}, {&P::Tail0, "Tail0"},   {&P::Tail1, "Tail1"},   {&P::Tail2, "Tail2"},
      {&P::Tail3, "Tail3"},   {&P::Tail4, "Tail4"}};
  BuildSwimmer<PlesioLP>(root, "Plesio", {Named("Spine", 0, 3, Named("Neck", 0, 11)), Named("Tail", 0, 4)},
                         kVoicedStates, clips, bones, Size::LARGE, 1800);
}

void BuildArcheTemplate(engine::SceneObject& root) {
  ClipFields<ArcheLP> clips = BitingClips<ArcheLP>(&ArcheLP::Largesplash, "Largesplash");
  clips.insert(clips.end(), {{&ArcheLP::Arche1, "Arche1"}, {&ArcheLP::Arche2, "Arche2"}, {&ArcheLP::Arche3, "Arche3"}});
  using A = ArcheLP;
  const BoneFields<ArcheLP> bones = {{&A::Root, "Root"},     {&A::Spine0, "Spine0"}, {&A::Spine1, "Spine1"},
                                     {&A::Spine2, "Spine2"}, {&A::Spine3, "Spine3"}, {&A::Neck0, "Neck0"},
                                     {&A::Neck1, "Neck1"},   {&A::Neck2, "Neck2"},   {&A::Neck3, "Neck3"},
                                     {&A::Neck4, "Neck4"},   {&A::Tail0, "Tail0"},   {&A::Tail1, "Tail1"},
                                     {&A::Tail2, "Tail2"},   {&A::Tail3, "Tail3"}};
  std::vector<std::string> states = kVoicedStates;
  states.insert(states.end(), {"Walk", "IdleOnGround", "AtkOnGround", "ToHide", "ToHide-"});
  ArcheLP& arche =
      BuildSwimmer<ArcheLP>(root, "Arche", {Named("Spine", 0, 3, Named("Neck", 0, 4)), Named("Tail", 0, 3)}, states,
                            clips, bones, Size::LARGE, 1600);
  // A turtle walks ashore too.
  arche.CanWalk = true;
}

}  // namespace content
