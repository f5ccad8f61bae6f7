/*
 * Sets up a small jumping biped from two parts: a table of animation states with their sound cues,
 * and a list of the sounds themselves. CompRows builds the table once, and Start puts it into the
 * shared jumping-biped description along with the sounds, then hands that over before the base
 * start runs. Cues and sounds meet by name, so a sound renamed in one place must be renamed in the
 * other.
 */
#include "runner/creatures/comp_lp.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;

std::shared_ptr<const std::vector<Row>> CompRows() {
  // The lambda runs on the first call only. Later calls get the same table, which is const because
  // all instances share it.
  static const auto rows = [] {
    // The death state needs its dying flag set after Plain has made it, so it is a named variable
    // rather than written inside the table; the rising state below is handled likewise.
    State die = Plain("Die", {{"Die", 12}});
    die.dying = true;
    const auto attack = [](State state) { return Marked(std::move(state), true, false, false); };
    const auto rested = [](State state) { return Marked(std::move(state), false, true, true); };
    const auto reset = [](State state) { return Marked(std::move(state), false, true, false); };
    // The same cues as growlRun with a bite added at 9, for the two run attacks that bite.
    const Cues runAttack = {{"Atk", 2}, {"Step", 4}, {"Bite", 9}, {"Step", 12}};
    const Cues growlRun = {{"Atk", 2}, {"Step", 4}, {"Step", 12}};
    const Cues step8and9 = {{"Step", 8}, {"Step", 9}};
    State rise = reset(Plain("Die-", {{"Atk", 1}}));
    rise.rises = true;
    std::vector<Row> rows{{{Plain("IdleA"), die}, Motion::Stop}};
    // The jump rows go in straight after the idle and death row, ahead of the walking and running
    // rows.
    for (Row& row : JumpRows({{"Bite", 9}})) rows.push_back(std::move(row));
    // IdleAtk3 stands in two rows: with the running states, where it has the bounds 0.5 and 0.9
    // and the full bite cues, and later alone with Motion::Stop and a single cry. A change to that
    // state has to consider both. RunAtk2 passes -INFINITY, so only its upper bound of 0.9 limits
    // it.
    rows.insert(rows.end(),
                {
                    {{Plain("Walk", step8and9)}, Motion::Forward, 20.0f, true},
                    {{Plain("Run", {{"Step", 4}, {"Step", 12}}), Plain("RunGrowl", growlRun),
                      attack(Plain("RunAtk1", growlRun)), attack(Between("RunAtk2", -INFINITY, 0.9f, runAttack)),
                      attack(Between("IdleAtk3", 0.5f, 0.9f, runAttack))},
                     Motion::Forward,
                     80.0f,
                     true},
                    {{Plain("Walk-", step8and9)}, Motion::Backward, 16.0f},
                    {{Plain("Strafe-", step8and9)}, Motion::Right, 16.0f},
                    {{Plain("Strafe+", step8and9)}, Motion::Left, 16.0f},
                    {{attack(Plain("IdleAtk3", {{"Atk", 1}}))}, Motion::Stop},
                    {{attack(Plain("GroundAtk", {{"Atk", 2}, {"Bite", 4}}))}, Motion::None},
                    {{attack(Plain("IdleAtk1", {{"Atk", 2}, {"Bite", 9}})),
                      attack(Plain("IdleAtk2", {{"Atk", 2}, {"Bite", 9}}))},
                     Motion::Stop},
                    {{rested(Plain("ToSleep")), rested(Plain("Sleep")), rested(Plain("EatA"))}, Motion::None},
                    {{rested(Plain("EatB", {{"Bite", 3}}))}, Motion::None},
                    {{reset(Plain("EatC"))}, Motion::None},
                    {{reset(Plain("IdleB", {{"Atk", 1}}))}, Motion::None},
                    {{rested(Plain("IdleC", {{"Step", 2}}))}, Motion::None},
                    {{Plain("IdleD", {{"Growl", 1}})}, Motion::None},
                    {{Plain("IdleE", {{"Call", 1}, {"Call", 4}, {"Call", 8}})}, Motion::None},
                    {{rise}, Motion::None},
                });
    return std::make_shared<const std::vector<Row>>(std::move(rows));
  }();
  return rows;
}

}  // namespace

void CompLP::Start() {
  using Kind = SpeciesDescription::SoundKind;
  SpeciesDescription d =
      JumpingBipedDescription(*this, {Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8});
  d.prefix = "Comp";
  d.airGravity = 0.5f;
  d.rows = CompRows();
  // Each of these six names is used by a cue in CompRows. Only Step and Die name a kind of their
  // own; the other four keep the default.
  d.sounds = {
      {"Step", 1, 0.75f, 1.25f, {Waterflush, Smallsplash, Smallstep}, 0.25f, 0.5f, Kind::Step},
      {"Bite", 1, 1.0f, 1.25f, {Bite}, 0.5f, 0.5f},
      {"Die", 1, 0.8f, 1.0f, {Smallsplash, Smallstep}, 1.0f, 1.0f, Kind::Die},
      {"Call", 0, 1.0f, 1.25f, {Comp4}, 1.0f, 1.0f},
      {"Atk", 0, 1.0f, 1.75f, {Comp2, Comp3, Comp5}, 1.0f, 1.0f},
      {"Growl", 0, 1.0f, 1.75f, {Comp1, Comp2, Comp3, Comp4, Comp5}, 1.0f, 1.0f},
  };
  // Comp5 is left out here, though Atk and Growl both use it.
  d.contactCries = {Comp1, Comp2, Comp3, Comp4};
  Jumps({1.5f, 80.0f, 32.0f});
  Describe(std::move(d));
  Creature::Start();
}
