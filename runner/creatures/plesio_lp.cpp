/*
 * Describes three swimming creatures from one template, which reads the root, neck, head and clip
 * fields that they have in common. VoicedRows builds the animation table in two forms, with and
 * without ground states, and VoicedRowsOf keeps one shared copy of each. The Start methods supply
 * the settings, the voice and the lists of bones that bend, pass the resulting pair to
 * DescribeSwimmer and then run Creature::Start.
 */
#include "runner/creatures/plesio_lp.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;
using Bone = Creature::Bone;
using Turn = SwimDescription::Turn;

// The rows of the voiced swimmers; `onGround` adds the walker's ground states and its hiding.
std::vector<Row> VoicedRows(bool onGround) {
  // Uses kEachFrame where other cues give a number, so the swimming states carry a continuous cue
  // and the heaves on the ground two separate ones.
  const SpeciesDescription::SoundCue swim{"Swim", SpeciesDescription::kEachFrame};
  State die = Plain("Die", {{"Die", 2}});
  State dieOnGround = Plain("DieOnGround", {{"Die", 2}});
  // Both flags must be set before the states are copied into the rows.
  die.dying = dieOnGround.dying = true;
  const auto attack = [](State state) { return Marked(std::move(state), true, false, false); };
  const auto reset = [](State state) { return Marked(std::move(state), false, true, false); };
  const Cues heave = {{"Swim", 5}, {"Swim", 10}};
  State rise = Plain("Die-", {{"Growl", 2}});
  rise.rises = true;
  // OnGround has two rows below: the Forward one covers 0.4 to 0.9 of the clip and the Stop one
  // names no window. At 0.5 the body is pushed ahead, and at 0.95 it rests.
  std::vector<Row> rows{
      {{die, dieOnGround}, Motion::None},
      {{Plain("Swim", {swim}), Plain("SwimGlide", {swim}), Plain("Swim-", {swim}), Plain("SwimFast", {swim})},
       Motion::None},
      {{Plain("SwimGrowl", {{"Growl", 3}, swim}), Plain("SwimFastGrowl", {{"Growl", 3}, swim})}, Motion::None},
      {{attack(Plain("SwimFastAtk", {{"Growl", 3}, {"Bite", 11}, swim})),
        attack(Plain("SwimAtk", {{"Growl", 3}, {"Bite", 12}, swim}))},
       Motion::None},
      // Heaving itself forward on dry ground, it rests between the pushes.
      {{Between("OnGround", 0.4f, 0.9f, heave)}, Motion::Forward, 60.0f},
      {{Plain("OnGround", heave)}, Motion::Stop},
      {{Marked(Plain("EatA", {{"Food", 2}}), false, true, true)}, Motion::None},
      {{Plain("IdleC", {{"Growl", 2}})}, Motion::None},
  };
  if (onGround) {
    // Added for the walker alone, so these state names are missing from the swimmer's table.
    rows.insert(rows.end(), {
                                {{Plain("Walk", heave)}, Motion::Forward, 30.0f},
                                {{Plain("IdleOnGround")}, Motion::Stop},
                                {{attack(Plain("AtkOnGround", {{"Growl", 3}, {"Bite", 8}}))}, Motion::Stop},
                                {{reset(Plain("ToHide")), reset(Plain("ToHide-"))}, Motion::None},
                            });
  }
  rows.push_back({{rise}, Motion::None});
  return rows;
}

std::shared_ptr<const std::vector<Row>> VoicedRowsOf(bool onGround) {
  // The first call builds both tables, whichever is asked for. Later calls just hand out one of
  // the two pointers.
  static const auto swimmer = std::make_shared<const std::vector<Row>>(VoicedRows(false));
  static const auto walker = std::make_shared<const std::vector<Row>>(VoicedRows(true));
  return onGround ? walker : swimmer;
}

// What the voiced swimmers share, read from a species' root, first neck bone and clip fields:
// the sounds with its voice, the cries, the swim axis, the bend of `bend`, the tail and the jaw.
template <class Species>
std::pair<SpeciesDescription, SwimDescription> VoicedDescription(const Species& s, const SwimmerSettings& settings,
                                                                 bool onGround, std::vector<engine::AudioClipPtr> voice,
                                                                 std::initializer_list<Bone> bend,
                                                                 std::initializer_list<Bone> tail) {
  using Kind = SpeciesDescription::SoundKind;
  // The settings give the base, and the fields assigned below are laid over it.
  SpeciesDescription d = SwimmerDescription(settings);
  d.rows = VoicedRowsOf(onGround);
  // voice is copied into both Growl and Die here, so these entries must come before it is moved
  // from.
  d.sounds = {
      SwimSound(0.75f, 1.0f, s.Largesplash, s.Waterflush, s.Slip, 0.1f),
      {"Bite", 1, 0.25f, 0.5f, {s.Bite}, 0.5f, 0.5f},
      {"Growl", 0, 0.5f, 0.75f, voice, 0.5f, 0.5f},
      {"Food", 0, 0.5f, 0.75f, {s.Swallow}, 0.25f, 0.25f},
      {"Die", 0, 0.5f, 0.75f, voice, 0.5f, 0.5f, Kind::DyingCry},
  };
  // The last use of voice, which is why it can be moved.
  d.contactCries = std::move(voice);
  d.HitSoundsOf(s);
  SwimDescription swim;
  swim.axisBone = s.Neck0;
  swim.pushes = {40.0f, 40.0f, 20.0f, 100.0f, 1.0f};
  // One flag drives both settings along with the choice of rows, so hiding is switched on just
  // where the table has the ToHide states.
  swim.hides = swim.tellsGroundAlways = onGround;
  swim.root = s.Root;
  // The bone lists are read during this call; their storage ends with the caller's statement, so
  // they must not be kept.
  swim.Add(bend, Turn::Bend);
  swim.Add(tail, Turn::Tail);
  swim.AddJaw(s.Head, Turn::JawDown);
  return {std::move(d), std::move(swim)};
}

}  // namespace

// The bones of the neck, head and spine form one bending chain here, and the tail is passed apart
// because it gets its own kind of turn.
void PlesioLP::Start() {
  DescribeSwimmer(VoicedDescription(*this, {"Plesio", 1, 2, 0, 0, 3, 0, 0, 32.0f, 16.0f}, false,
                                    {Plesio1, Plesio2, Plesio3},
                                    {Neck0, Neck1, Neck2, Neck3, Neck4, Neck5, Neck6, Neck7, Neck8, Neck9, Neck10,
                                     Neck11, Head, Spine0, Spine1, Spine2, Spine3},
                                    {Tail0, Tail1, Tail2, Tail3, Tail4}));
  Creature::Start();
}

void MosaLP::Start() {
  DescribeSwimmer(VoicedDescription(*this, {"Mosa", 1, 2, 0, 0, 3, 0, 0, 30.0f, 20.0f}, false, {Mosa1, Mosa2, Mosa3},
                                    {Neck0, Neck1, Neck2, Head, Spine0, Spine1, Spine2, Spine3},
                                    {Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8}));
  Creature::Start();
}

// The one species here that passes true, so it gets the walking, hiding and ground attack rows as
// well as those for swimming.
void ArcheLP::Start() {
  DescribeSwimmer(VoicedDescription(*this, {"Arche", 1, 2, 4, 0, 3, 0, 4, 30.0f, 20.0f}, true, {Arche1, Arche2, Arche3},
                                    {Neck0, Neck1, Neck2, Neck3, Neck4, Head, Spine0, Spine1, Spine2, Spine3},
                                    {Tail0, Tail1, Tail2, Tail3}));
  Creature::Start();
}
