/*
 * Turns a table of constants for each fish into the two descriptions that the swimmer base runs
 * on. Each Start builds its species' rows once in a function static, and FishDescription joins
 * them with the bones and clips of the starting instance. The resulting pair goes to
 * DescribeSwimmer before Creature::Start is called. Rows are thus shared within a species, while
 * bones and clips are read per instance and have to be set before Start.
 */
#include "runner/creatures/swimming_fish.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;
using Bone = Creature::Bone;
using Turn = SwimDescription::Turn;

// Shared by the swimming and striking states; OnGround gives its own "Swim" cues at frames 5 and
// 10 instead.
const SpeciesDescription::SoundCue kSwimEachFrame{"Swim", SpeciesDescription::kEachFrame};

// Where the fishes' state rows differ.
struct FishRows {
  // Glides as it swims.
  bool glides = false;
  // The frame of the fast strike's bite.
  int fastBite = 8;
  // The flop forward on dry ground.
  float groundForce = 32.0f;
  const char* eat = "Eat";
  // Eating holds the goal until it is done.
  bool eatResets = true;
  // A third idle that snaps the jaws.
  bool snaps = false;
};

// One fish: its settings, rows, pushes and the roll its root takes.
struct Fish {
  SwimmerSettings settings;
  FishRows rows;
  SwimDescription::Pushes pushes;
  // Where a fish leaves this out it stays 0, and the root takes the pitch without any roll.
  float rootRoll = 0.0f;
};

// Read by position: idles 1 and 2, no third or fourth, eating 3, drinking and sleeping 0, head
// limits 30 and 20. The last group is the pushes: backward 20, forward 40, side 20, other 120 and
// an air drag of 0.75.
const Fish kHeli{{"Heli", 1, 2, 0, 0, 3, 0, 0, 30.0f, 20.0f}, {}, {20.0f, 40.0f, 20.0f, 120.0f, 0.75f}};
const Fish kLeed{
    {"Leed", 1, 2, 0, 0, 3, 0, 0, 30.0f, 20.0f}, {.groundForce = 60.0f}, {20.0f, 40.0f, 20.0f, 100.0f, 1.0f}};
const Fish kXena{{"Xena", 1, 2, 0, 0, 3, 0, 0, 30.0f, 20.0f},
                 {.groundForce = 15.0f, .eatResets = false},
                 {30.0f, 30.0f, 30.0f, 60.0f, 0.5f}};
const Fish kDunk{{"Dunk", 1, 2, 0, 0, 3, 0, 0, 30.0f, 20.0f},
                 {.groundForce = 15.0f, .eatResets = false, .snaps = true},
                 {30.0f, 30.0f, 30.0f, 60.0f, 0.5f}};
// The trailing 3 is the root's roll factor. Row fields that are not named keep their defaults, so
// the fast strike still bites at frame 8.
const Fish kIchthy{{"Ichthy", 1, 2, 0, 0, 3, 0, 0, 40.0f, 20.0f},
                   {.glides = true, .eat = "EatA"},
                   {20.0f, 50.0f, 20.0f, 120.0f, 0.5f},
                   3.0f};
const Fish kOncho{{"Oncho", 1, 2, 0, 0, 3, 0, 0, 30.0f, 15.0f},
                  {.glides = true, .fastBite = 10, .eat = "EatA"},
                  {20.0f, 50.0f, 20.0f, 120.0f, 0.75f}};

// Builds the rows of one fish, with the glide and the snapping idle added where its settings ask
// for them.
std::shared_ptr<const std::vector<Row>> FishRowsOf(const FishRows& fish) {
  State die = Plain("Die", {{"Die", 2}});
  State dieOnGround = Plain("DieOnGround", {{"Die", 2}});
  // Both deaths get the same cue and mark, so it makes no difference to them which one the
  // animator enters.
  die.dying = dieOnGround.dying = true;
  std::vector<State> swimming = {Plain("Swim", {kSwimEachFrame}), Plain("Swim-", {kSwimEachFrame}),
                                 Plain("SwimFast", {kSwimEachFrame})};
  // Has to happen before the list is copied into the rows below; a state pushed later would not
  // reach them.
  if (fish.glides) swimming.push_back(Plain("SwimGlide", {kSwimEachFrame}));
  // Strikes set the first of Marked's flags; eating sets the third and, through eatResets, the
  // second.
  const auto attack = [](State state) { return Marked(std::move(state), true, false, false); };
  State rise = Plain("Die-");
  rise.rises = true;
  // A row holds its states, a motion and, where it moves, a force. OnGround is the one row here
  // with a motion, forward by groundForce; in water the push comes from the swim description.
  std::vector<Row> rows{
      {{die, dieOnGround}, Motion::None},
      {swimming, Motion::None},
      {{attack(Plain("SwimFastAtk", {{"Bite", fish.fastBite}, kSwimEachFrame})),
        attack(Plain("SwimAtk", {{"Bite", 3}, {"Bite", 8}, kSwimEachFrame}))},
       Motion::None},
      {{Plain("OnGround", {{"Swim", 5}, {"Swim", 10}})}, Motion::Forward, fish.groundForce},
      {{Marked(Plain(fish.eat, {{"Food", 2}}), false, fish.eatResets, true)}, Motion::None},
  };
  if (fish.snaps) rows.push_back({{Plain("IdleC", {{"Bite", 4}})}, Motion::None});
  rows.push_back({{rise}, Motion::None});
  // The rows become const here because the creatures of a species share them.
  return std::make_shared<const std::vector<Row>>(std::move(rows));
}

// What the fishes share, read from a species' tail, root and clip fields: the sounds (with its
// splash on the surface over ground), the cry, the swim axis along `axis`, the bend of `bend`, the
// tail and the jaw.
template <class Species>
std::pair<SpeciesDescription, SwimDescription> FishDescription(const Species& s, const Fish& fish,
                                                               std::shared_ptr<const std::vector<Row>> rows,
                                                               const engine::AudioClipPtr& splash, const Bone& axis,
                                                               std::initializer_list<Bone> bend) {
  using Kind = SpeciesDescription::SoundKind;
  SpeciesDescription d = SwimmerDescription(fish.settings);
  // The pointer came by value, so moving it leaves the caller's static intact.
  d.rows = std::move(rows);
  // The "Bite", "Food" and "Die" cues of the rows match these entries by name, so a rename has to
  // be made in both places.
  d.sounds = {
      SwimSound(0.75f, 1.0f, splash, s.Waterflush, s.Slip, 0.1f),
      {"Bite", 0, 0.25f, 0.5f, {s.Bite}, 0.5f, 0.5f},
      {"Food", 0, 0.25f, 0.5f, {s.Swallow}, 0.1f, 0.1f},
      {"Die", 0, 0.5f, 0.75f, {s.Swallow}, 0.5f, 0.5f, Kind::DyingCry},
  };
  d.contactCries = {s.Bite};
  d.HitSoundsOf(s);
  SwimDescription swim;
  swim.axisBone = axis;
  swim.pushes = fish.pushes;
  swim.root = s.Root;
  swim.rootRoll = fish.rootRoll;
  swim.Add(bend, Turn::Bend);
  swim.Add({s.Tail0, s.Tail1, s.Tail2, s.Tail3, s.Tail4, s.Tail5, s.Tail6, s.Tail7, s.Tail8}, Turn::Tail);
  // The jaw is a child of the head, which is in each fish's bend list, so it follows the head's
  // bend and adds its own turn.
  swim.AddJaw(s.Head, Turn::JawDown);
  return {std::move(d), std::move(swim)};
}

}  // namespace

// The long fishes swim along Root and bend from Spine0 up to Head. The static copies no instance
// data, which is why later instances can share it.
void HeliLP::Start() {
  static const auto rows = FishRowsOf(kHeli.rows);
  DescribeSwimmer(FishDescription(*this, kHeli, rows, Smallsplash, Root,
                                  {Spine0, Spine1, Spine2, Spine3, Spine4, Spine5, Spine6, Spine7, Head}));
  Creature::Start();
}

// Differs from HeliLP in its constants and in passing the large splash; the splash is a parameter
// because the long fishes declare it under different names.
void LeedLP::Start() {
  static const auto rows = FishRowsOf(kLeed.rows);
  DescribeSwimmer(FishDescription(*this, kLeed, rows, Largesplash, Root,
                                  {Spine0, Spine1, Spine2, Spine3, Spine4, Spine5, Spine6, Spine7, Head}));
  Creature::Start();
}

void XenaLP::Start() {
  static const auto rows = FishRowsOf(kXena.rows);
  DescribeSwimmer(FishDescription(*this, kXena, rows, Smallsplash, Root,
                                  {Spine0, Spine1, Spine2, Spine3, Spine4, Spine5, Spine6, Spine7, Head}));
  Creature::Start();
}

void DunkLP::Start() {
  static const auto rows = FishRowsOf(kDunk.rows);
  DescribeSwimmer(FishDescription(*this, kDunk, rows, Smallsplash, Root,
                                  {Spine0, Spine1, Spine2, Spine3, Spine4, Spine5, Spine6, Spine7, Head}));
  Creature::Start();
}

// Swims along Neck0 rather than Root, though Root still takes the pitch and three times the roll:
// a roll of 10 turns it by 30.
void IchthyLP::Start() {
  static const auto rows = FishRowsOf(kIchthy.rows);
  DescribeSwimmer(FishDescription(*this, kIchthy, rows, Largesplash, Neck0,
                                  {Neck0, Neck1, Neck2, Head, Spine0, Spine1, Spine2, Spine3}));
  Creature::Start();
}

// Uses the same bones and splash as the ichthyosaur; the differences lie in kOncho, with no root
// roll and the fast bite at frame 10.
void OnchoLP::Start() {
  static const auto rows = FishRowsOf(kOncho.rows);
  DescribeSwimmer(FishDescription(*this, kOncho, rows, Largesplash, Neck0,
                                  {Neck0, Neck1, Neck2, Head, Spine0, Spine1, Spine2, Spine3}));
  Creature::Start();
}
