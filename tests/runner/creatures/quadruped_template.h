#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runner/creatures/dime_lp.h"
#include "runner/creatures/igua_lp.h"
#include "runner/creatures/oura_lp.h"
#include "runner/creatures/proto_lp.h"
#include "tests/runner/creatures/species_template.h"

namespace creatures_test {

// The bone fields of a four-legged species (or of a two-legged one of the same build), those it
// has of each: five or four spine bones, four or three neck bones, nine tail bones, two arms and
// two legs of three bones each.
template <class Species>
std::vector<std::pair<Creature::Bone Species::*, const char*>> QuadrupedBones() {
  using S = Species;
  std::vector<std::pair<Creature::Bone S::*, const char*>> bones = {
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

// The clip fields a four-legged species has besides its voices, each named after its field.
template <class Species>
std::vector<std::pair<engine::AudioClipPtr Species::*, const char*>> QuadrupedClips() {
  using S = Species;
  std::vector<std::pair<engine::AudioClipPtr S::*, const char*>> clips = {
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

// A four-legged species as EquipSpecies, with the states `states` and the voice clips `voices`:
// its root 1.5 up; spine, neck and head (with the jaw and its tip) forward; the tail backward;
// the arms under the last spine bone and two legs under the root, each down to the ground.
template <class Species>
Species& AddQuadruped(const std::string& prefix, engine::Vector3 position, bool ai,
                      const std::vector<std::string>& states,
                      const std::vector<std::pair<engine::AudioClipPtr Species::*, const char*>>& voices) {
  SpeciesObject made = MakeSpeciesObject(prefix, position, 1.5f);
  std::vector<std::string>& skeleton = made.skeleton;
  std::vector<std::string> spineNames = {"Spine0", "Spine1", "Spine2", "Spine3"};
  std::vector<std::string> neckNames = {"Neck0", "Neck1", "Neck2"};
  if constexpr (requires { &Species::Spine4; }) spineNames.push_back("Spine4");
  if constexpr (requires { &Species::Neck3; }) neckNames.push_back("Neck3");
  neckNames.insert(neckNames.end(), {"Head", "Jaw", "JawTip"});
  engine::Transform& spine = Chain(made.root, spineNames, {0.0f, 0.0f, 0.3f}, skeleton);
  Chain(spine, neckNames, {0.0f, 0.0f, 0.2f}, skeleton);
  Chain(made.root, {"Tail0", "Tail1", "Tail2", "Tail3", "Tail4", "Tail5", "Tail6", "Tail7", "Tail8"},
        {0.0f, 0.0f, -0.3f}, skeleton);
  if constexpr (requires { &Species::Right_Arm0; }) {
    Chain(spine, {"Right_Arm0", "Right_Arm1", "Right_Hand"}, {0.3f, -0.5f, 0.0f}, skeleton);
    Chain(spine, {"Left_Arm0", "Left_Arm1", "Left_Hand"}, {-0.3f, -0.5f, 0.0f}, skeleton);
  }
  Chain(made.root, {"Right_Hips", "Right_Leg", "Right_Foot"}, {0.3f, -0.5f, 0.0f}, skeleton);
  Chain(made.root, {"Left_Hips", "Left_Leg", "Left_Foot"}, {-0.3f, -0.5f, 0.0f}, skeleton);
  std::vector<std::pair<engine::AudioClipPtr Species::*, const char*>> clips = QuadrupedClips<Species>();
  clips.insert(clips.end(), voices.begin(), voices.end());
  Species& species = EquipSpecies<Species>(
      made, SpeciesController(prefix, states), ai,
      engine::Bounds(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(1.5f, 2.0f, 5.0f)), clips);
  FindBones<Species>(species, QuadrupedBones<Species>());
  return species;
}

// An ouranosaurus, as AddQuadruped; it never attacks.
inline OuraLP& AddOura(engine::Vector3 position, bool ai = true) {
  OuraLP& oura =
      AddQuadruped<OuraLP>("Oura", position, ai, {"Idle1A", "Step1", "ToRise1-", "Die1"},
                           {{&OuraLP::Oura1, "Oura1"}, {&OuraLP::Oura2, "Oura2"}, {&OuraLP::Oura3, "Oura3"}});
  oura.CanAttack = false;
  return oura;
}

// An iguanodon, as AddQuadruped; it never attacks.
inline IguaLP& AddIgua(engine::Vector3 position, bool ai, const std::vector<std::string>& states) {
  IguaLP& igua = AddQuadruped<IguaLP>(
      "Igua", position, ai, states, {{&IguaLP::Igua1, "Igua1"}, {&IguaLP::Igua2, "Igua2"}, {&IguaLP::Igua3, "Igua3"}});
  igua.CanAttack = false;
  return igua;
}

// A protoceratops, as AddQuadruped.
inline ProtoLP& AddProto(engine::Vector3 position, bool ai, const std::vector<std::string>& states) {
  return AddQuadruped<ProtoLP>("Proto", position, ai, states,
                               {{&ProtoLP::Proto1, "Proto1"},
                                {&ProtoLP::Proto2, "Proto2"},
                                {&ProtoLP::Proto3, "Proto3"},
                                {&ProtoLP::Proto4, "Proto4"}});
}

// A dimetrodon, as AddQuadruped.
inline DimeLP& AddDime(engine::Vector3 position, bool ai, const std::vector<std::string>& states) {
  return AddQuadruped<DimeLP>(
      "Dime", position, ai, states,
      {{&DimeLP::Dime1, "Dime1"}, {&DimeLP::Dime2, "Dime2"}, {&DimeLP::Dime3, "Dime3"}, {&DimeLP::Dime4, "Dime4"}});
}

}  // namespace creatures_test
