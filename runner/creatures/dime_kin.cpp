/*
 * Builds the state rows of the dimetrodon's horned and armoured kin by changing a fresh copy of
 * DimeRows(). Each table is made on the first call and then shared by all later callers, so it
 * must stay unchanged.
 */
#include "runner/creatures/dime_kin.h"

#include "runner/creatures/species_rows.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> HornedRows() {
  using namespace species_rows;
  // A "Bite" cue has a matching sound only in species with a Bite clip, since DimeDescription adds
  // that sound conditionally.
  const Cues butt = {{"Atk", 2}, {"Bite", 6}};
  const Cues runningButt = {{"Atk", 2}, {"Step", 6}, {"Bite", 9}, {"Step", 13}};
  static const auto rows = Shared(
      With(DimeRows(),
           {
               {{Attack(Plain("IdleAtk1", butt)), Attack(Plain("IdleAtk2", butt))}, Motion::Stop},
               {{Attack(Plain("RunAtk1", runningButt)), Attack(Plain("RunAtk2", runningButt))}, Motion::Forward, 60.0f},
               {{Constrained(Plain("ToSit")), Constrained(Plain("SitIdle"))}, Motion::None},
           }));
  return rows;
}

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> ArmouredRows() {
  using namespace species_rows;
  // The body pivots one way as the tail swings the other.
  const Cues swing = {{"Atk", 2}, {"Step", 6}, {"Step", 13}};
  // The names taken out must match those in DimeRows() exactly, so a state renamed there has to be
  // renamed here too. The two side swings push at 8, the same speed as the strafes.
  static const auto rows = Shared(With(Without(DimeRows(), {"StepAtk1", "StepAtk2", "WalkAtk", "ToSleep1", "ToSleep2"}),
                                       {
                                           {{Attack(Plain("AtkA", swing))}, Motion::Stop},
                                           {{Attack(Plain("AtkB+", swing))}, Motion::Left, 8.0f},
                                           {{Attack(Plain("AtkB-", swing))}, Motion::Right, 8.0f},
                                           {{Plain("AtkGrowl", {{"Growl", 2}})}, Motion::Stop},
                                           {{Plain("AtkIdle")}, Motion::Stop},
                                           {{Constrained(Plain("ToSit")), Constrained(Plain("SitIdle"))}, Motion::None},
                                           {{Constrained(Plain("SitGrowl", {{"Growl", 2}}))}, Motion::None},
                                       }));
  return rows;
}
