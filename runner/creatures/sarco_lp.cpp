/*
 * Extends the rows and description of a land predator so that it can also swim, bite, eat and die
 * afloat. SarcoRows edits the borrowed rows, Rows keeps one shared list of them, and Start
 * overrides the animation numbers and head limits before Describe.
 */
#include "runner/creatures/sarco_lp.h"

#include <utility>

#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species_rows.h"

namespace {

// The dimetrodon's rows without sleep, with the same walk, run, bite, meal, growl and death
// afloat.
std::vector<SpeciesDescription::StateRow> SarcoRows() {
  using namespace species_rows;
  const Cues strokes = {{"Step", 6}, {"Step", 13}};
  // SwimAtk pushes with the same 18 as Swim, so a bite at that pace does not slow the swimmer
  // down.
  return With(Without(DimeRows(), {"Sleep", "ToSleep1", "ToSleep2", "ToSleep-"}),
              {
                  {{Plain("Swim", strokes)}, Motion::Forward, 18.0f},
                  {{Plain("SwimFast", strokes)}, Motion::Forward, 60.0f},
                  {{Plain("Swim-", {{"Step", 8}})}, Motion::Backward, 15.0f},
                  {{Attack(Plain("SwimAtk", {{"Atk", 2}, {"Bite", 4}}))}, Motion::Forward, 18.0f},
                  {{Rested(Plain("SwimEat", {{"Food", 4}}))}, Motion::None},
                  {{Plain("SwimIdle"), Dying(Plain("SwimDie", {{"Atk", 1}, {"Die", 12}}))}, Motion::Stop},
                  {{Plain("SwimGrowl", {{"Growl", 2}})}, Motion::Stop},
                  {{Rising(Constrained(Plain("SwimDie-", {{"Growl", 3}})))}, Motion::None},
              });
}

}  // namespace

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> SarcoLP::Rows() {
  static const auto rows = species_rows::Shared(SarcoRows());
  return rows;
}

void SarcoLP::Start() {
  SpeciesDescription d = DimeDescription(*this, {Sarco1, Sarco2, Sarco3, Sarco4});
  d.prefix = "Sarco";
  // FixedUpdate hands these numbers to AICore and GetUserInputs. Sleep is 0 in keeping with the
  // sleep rows taken out above; a species that sleeps needs both.
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 0, d.eat = 4, d.drink = 0, d.sleep = 0, d.rise = 0;
  d.headMaxY = 20.0f;
  // Afloat, only its body steers.
  d.headTurnsOnlyOnGround = true;
  d.rows = Rows();
  Describe(std::move(d));
  Creature::Start();
}
