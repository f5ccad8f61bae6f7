/*
 * Describes a flying creature as data: a table of animation states with their motions and sound
 * cues, then the sounds, bone turns and flight settings read from the object's own fields.
 * MegaRows builds the table once, and the instances share it. Start fills an AirDescription around
 * that table, hands it to Describe and then runs Creature::Start. The bone turns are functions of
 * a creature's pitch, roll and spine values, so they hold no pose of their own.
 */
#include "runner/creatures/mega_lp.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;
using engine::Vector3;

// Past this share of its clip a take-off leaves the ground.
constexpr float kTakeOffAfter = 0.6f;

// The static is initialised on the first call, and later calls return the same pointer. The rows
// are const because the instances share them.
std::shared_ptr<const std::vector<Row>> MegaRows() {
  static const auto rows = [] {
    State die1 = Plain("Die1", {{"Growl", 1}, {"Die", 11}});
    State die2 = Plain("Die2", {{"Die", 0}});
    // The flags must be set before the states go into the rows below, since the initializer lists
    // take copies.
    die1.dying = die2.dying = true;
    // Joins the two marks that other species' tables apply separately as reset and constrained.
    const auto rested = [](State state) { return Marked(std::move(state), false, true, true); };
    const Cues steps = {{"Step", 5}, {"Step", 12}};
    const Cues whirs = {{"Fly", 3}, {"Fly", 6}, {"Fly", 9}, {"Fly", 12}, {"Fly", 15}};
    const Cues flying = {{"Fly", 4}, {"Fly", 7}, {"Fly", 10}, {"Fly", 13}, {"Fly", 1}};
    const Cues idling = {{"Fly", 2}, {"Fly", 4}, {"Fly", 6}, {"Fly", 8}, {"Fly", 10}};
    Cues attack = {{"Atk", 2}, {"Bite", 5}, {"Bite", 10}};
    // The strike keeps the wings sounding: its three cues are followed by the five of flying,
    // eight in all.
    attack.insert(attack.end(), flying.begin(), flying.end());
    const auto hovering = [](const char* name, Cues sounds) {
      return Operated(Plain(name, std::move(sounds)), AirSpecies::kHover);
    };
    State rise = Marked(Plain("Die-", {{"Atk", 10}}), false, false, true);
    rise.rises = true;
    std::vector<Row> rows{
        {{Plain("IdleA"), die1, die2, Operated(Marked(Plain("Fall"), false, true, false), AirSpecies::kFall)},
         Motion::Stop},
        {{Plain("Walk", steps)}, Motion::Forward, 5.0f},
        {{Operated(Plain("Run", steps), AirSpecies::kLevitate)}, Motion::Forward, 10.0f},
        {{Plain("Walk-", steps)}, Motion::Backward, 5.0f},
        {{Plain("Strafe+", steps)}, Motion::Right, 5.0f},
        {{Plain("Strafe-", steps)}, Motion::Left, 5.0f},
    };
    // These rows are moved in between the ground rows and the flight rows, with the whir cues as
    // their sound.
    for (Row& row : TakeOffRows(kTakeOffAfter, whirs, true)) rows.push_back(std::move(row));
    rows.insert(rows.end(),
                {
                    {{hovering("Flight", flying), hovering("FlightForw", flying), hovering("FlightBack", flying),
                      Marked(Operated(Plain("FlyAtk", attack), AirSpecies::kHoverAttack), true, false, false),
                      hovering("FlyIdleA", idling), hovering("FlyIdleB", idling)},
                     Motion::None},
                    {{Operated(Plain("Landing", {{"Step", 9}, {"Step", 10}}), AirSpecies::kLevitate)}, Motion::None},
                    {{rested(Plain("IdleB")), rested(Plain("IdleC")), rested(Plain("Eat")), rested(Plain("Drink")),
                      rested(Plain("Sleep"))},
                     Motion::None},
                    {{rise}, Motion::None},
                });
    return std::make_shared<const std::vector<Row>>(std::move(rows));
  }();
  return rows;
}

}  // namespace

void MegaLP::Start() {
  using Kind = SpeciesDescription::SoundKind;
  AirDescription air;
  // d refers to the species part inside air, so filling it fills air. It must not be used once air
  // has been moved into Describe.
  SpeciesDescription& d = air.species;
  d.prefix = "Mega";
  d.kind = IkType::None;
  d.medium = SpeciesDescription::Medium::Air;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 0, d.eat = 4, d.drink = 5, d.sleep = 6, d.rise = 0;
  d.airGravity = 0.4f;
  d.headMaxX = 30.0f;
  d.headMaxY = 20.0f;
  d.canMoveHead = false;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  d.headTipDepth = 1;
  d.rows = MegaRows();
  // The names here are the ones the cues in MegaRows use, so a cue renamed there needs the same
  // change here.
  d.sounds = {
      {"Step", 1, 1.25f, 1.5f, {Waterflush, Smallsplash, Smallstep}, 0.1f, 0.25f, Kind::Step},
      {"Bite", 1, 1.25f, 1.5f, {Bite}, 1.0f, 1.0f},
      // The wings' whir: a splash in water.
      {"Fly", 1, 0.4f, 0.6f, {Smallsplash, Bite}, 0.1f, 0.25f, Kind::Wet},
      {"Die", 1, 0.5f, 0.6f, {Smallsplash, Smallstep}, 1.0f, 1.0f, Kind::Die},
      {"Atk", 0, 1.0f, 1.75f, {Ammo2}, 0.25f, 0.25f},
      {"Growl", 0, 1.0f, 1.75f, {Ammo3}, 0.25f, 0.25f},
  };
  // The functions take the creature as an argument and capture nothing. A pitch of 10 with a roll
  // of 20 turns the root by (-10, 20, 0).
  d.boneTurns.push_back(TurnedBy(Root, [](const Creature& c) { return Vector3(-c.pitch, c.roll, 0.0f); }));
  // The legs splay with the bank, the ones of each side alternately about two axes.
  const auto splayed = [](const Creature& c) { return Vector3(c.roll, 0.0f, 0.0f); };
  const auto swung = [](const Creature& c) { return Vector3(0.0f, c.roll, 0.0f); };
  d.boneTurns.push_back(TurnedBy(Right_Front_Hip, splayed));
  d.boneTurns.push_back(TurnedBy(Left_Front_Hip, swung));
  d.boneTurns.push_back(TurnedBy(Right_Mid_Hip, splayed));
  d.boneTurns.push_back(TurnedBy(Left_Mid_Hip, swung));
  // The back pair is the other way round from the front and middle pairs: here the right hip
  // swings and the left one splays. A loop by side would lose this.
  d.boneTurns.push_back(TurnedBy(Right_Back_Hip, swung));
  d.boneTurns.push_back(TurnedBy(Left_Back_Hip, splayed));
  for (const Bone& bone : {Spine0, Spine1, Head}) {
    d.boneTurns.push_back(TurnedBy(bone, [](const Creature& c) { return Vector3(c.spineY, 0.0f, c.spineX); }));
  }
  // The tail takes the spine's turn negated, so it bends against the body: spineX 5 and spineY 3
  // give (3, 0, 5) above and (-3, 0, -5) here.
  for (const Bone& bone : {Tail0, Tail1, Tail2, Tail3, Tail4, Tail5}) {
    d.boneTurns.push_back(TurnedBy(bone, [](const Creature& c) { return Vector3(-c.spineY, 0.0f, -c.spineX); }));
  }
  AddSideJaw(d, Head);
  d.contactCries = {Ammo2, Ammo3};
  d.HitSoundsOf(*this);
  air.flight.root = Root;
  air.flight.winged = false;
  air.flight.fallCry = Ammo3;
  air.flight.fallCryVolume = 0.5f;
  air.flight.fallCryWindow = 0.05f;
  // The description has to be complete by now, as air is moved away here, and it is handed over
  // before the common start runs.
  Describe(std::move(air));
  Creature::Start();
}
