/*
 * Defines how the dimetrodon's animator states move, sound and constrain it, and sets the creature
 * up from that table. Start fills a description from the bones and clips, adds the prefix and rows
 * that DimeDescription leaves out, and hands it to Describe before the base start runs. DimeRows
 * returns a new list per call, which lets the kin alter their copy freely.
 */
#include "runner/creatures/dime_lp.h"

#include <utility>

#include "runner/creatures/species_rows.h"

std::vector<SpeciesDescription::StateRow> DimeRows() {
  using namespace species_rows;
  // Cue names refer to the sounds that DimeDescription lists, so a new name here needs an entry
  // there.
  const Cues dying = {{"Atk", 1}, {"Die", 12}};
  const Cues step6and13 = {{"Step", 6}, {"Step", 13}};
  const Cues step8 = {{"Step", 8}};
  const Cues bite = {{"Atk", 2}, {"Bite", 4}};
  // The short steps and step attacks push only for the first part of their clip.
  const auto early = [](const char* name, Cues sounds) { return Between(name, -INFINITY, 0.7f, std::move(sounds)); };
  // Each row groups states that share a motion and, where given, a speed. The signs in the names
  // do not tell the side: "Strafe1-" and "Strafe2+" both go right. Likewise "ToIdle1C" pushes
  // forward while "ToIdle2C" pushes backward.
  return {
      {{Plain("Idle1A"), Plain("Idle2A"), Dying(Plain("Die1", dying)), Dying(Plain("Die2", dying))}, Motion::Stop},
      {{Plain("Walk", step6and13), Plain("WalkGrowl", {{"Growl", 2}, {"Step", 6}, {"Step", 13}}), early("Step1", step8),
        early("Step2", step8), Attack(early("StepAtk1", bite)), Attack(early("StepAtk2", bite)),
        early("ToIdle1C", step8)},
       Motion::Forward,
       18.0f},
      {{Plain("Run", step6and13), Plain("RunGrowl", {{"Growl", 2}, {"Step", 6}, {"Step", 13}}),
        Attack(Plain("WalkAtk", bite))},
       Motion::Forward,
       60.0f},
      {{Plain("Step1-", step8), Plain("Step2-", step8), Plain("ToSleep2", step8), Plain("ToIdle2C", step8),
        Plain("ToEatA", step8), Plain("ToEatC", step8)},
       Motion::Backward,
       15.0f},
      {{Plain("Strafe1-", step6and13), Plain("Strafe2+", step6and13)}, Motion::Right, 8.0f},
      {{Plain("Strafe1+", step6and13), Plain("Strafe2-", step6and13)}, Motion::Left, 8.0f},
      {{Rested(Plain("EatA", {{"Food", 4}}))}, Motion::None},
      {{Rested(Plain("EatB")), Rested(Plain("EatC"))}, Motion::None},
      {{Rested(Plain("Sleep", {{"Repose", 2}}))}, Motion::None},
      {{Reset(Plain("ToSleep1"))}, Motion::None},
      {{Constrained(Plain("ToSleep-", {{"Sniff", 2}}))}, Motion::None},
      {{Plain("Idle1B", {{"Growl", 1}}), Plain("Idle2B", {{"Growl", 1}})}, Motion::None},
      {{Plain("Idle1C", {{"Sniff", 4}, {"Sniff", 7}, {"Sniff", 10}})}, Motion::None},
      {{Reset(Plain("Idle2C", {{"Sniff", 1}}))}, Motion::None},
      {{Rising(Constrained(Plain("Die1-", {{"Growl", 3}}))), Rising(Constrained(Plain("Die2-", {{"Growl", 3}})))},
       Motion::None},
  };
}

// One table serves every dimetrodon, built when first asked for.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> DimeLP::Rows() {
  static const auto rows = species_rows::Shared(DimeRows());
  return rows;
}

void DimeLP::Start() {
  SpeciesDescription d = DimeDescription(*this, {Dime1, Dime2, Dime3, Dime4});
  d.prefix = "Dime";
  d.rows = Rows();
  Describe(std::move(d));
  Creature::Start();
}
