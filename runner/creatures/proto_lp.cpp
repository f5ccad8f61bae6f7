/*
 * Lists the states of a four-legged plant eater as rows of motion, force, sound cues and flags,
 * and hands them with its body description to the species runtime. Start fills in the prefix and
 * the rows before it calls Describe, which hashes the two together.
 */
#include "runner/creatures/proto_lp.h"

#include <cmath>
#include <utility>

#include "runner/creatures/species_rows.h"

// Returned by value so that SauropodRows can drop and add rows by state name; a state renamed here
// must be renamed there and in the animator too. RunAtk2 counts only while normalizedTime is below
// 0.5: from there on no row matches, and its push of 80 and its attack flag end.
std::vector<SpeciesDescription::StateRow> ProtoRows() {
  using namespace species_rows;
  const Cues step6and13 = {{"Step", 6}, {"Step", 13}};
  const Cues step5and12 = {{"Step", 5}, {"Step", 12}};
  // The growl has a frame to itself because PlaySound plays one sound per frame: a growl cued on
  // frame 3 ahead of the step would silence that step.
  const Cues growlRun = {{"Growl", 2}, {"Step", 3}, {"Step", 6}};
  return {
      {{Plain("IdleA"), Dying(Constrained(Plain("Die", {{"Growl", 2}, {"Die", 12}})))}, Motion::Stop},
      {{Plain("Walk", step6and13), Plain("WalkGrowl", {{"Growl", 1}, {"Step", 6}, {"Step", 13}})},
       Motion::Forward,
       15.0f},
      {{Plain("Run", {{"Step", 3}, {"Step", 6}}), Plain("RunGrowl", growlRun), Attack(Plain("RunAtk1", growlRun)),
        Attack(Between("RunAtk2", -INFINITY, 0.5f, {{"Growl", 2}, {"Slip", 6}}))},
       Motion::Forward,
       80.0f,
       true},
      {{Plain("Walk-", {{"Step", 4}, {"Step", 11}}), Plain("WalkGrowl-", {{"Growl", 1}, {"Step", 4}, {"Step", 11}})},
       Motion::Backward,
       15.0f},
      {{Plain("Strafe-", step5and12)}, Motion::Right, 8.0f},
      {{Plain("Strafe+", step5and12)}, Motion::Left, 8.0f},
      {{Plain("EatA", {{"Chew", 10}})}, Motion::None},
      {{Plain("EatB", {{"Chew", 1}, {"Chew", 4}, {"Chew", 8}, {"Chew", 12}})}, Motion::None},
      {{Reset(Plain("EatC"))}, Motion::None},
      {{Constrained(Plain("ToSit")), Constrained(Plain("SitIdle")), Constrained(Plain("ToSit-"))}, Motion::None},
      {{Rested(Plain("Sleep", {{"Repose", 2}}))}, Motion::None},
      {{Constrained(Plain("SitGrowl", {{"Growl", 2}}))}, Motion::None},
      {{Rested(Plain("IdleB", {{"Sniff", 2}, {"Sniff", 5}, {"Sniff", 8}}))}, Motion::None},
      {{Plain("IdleC", {{"Growl", 2}, {"Step", 5}, {"Step", 6}, {"Sniff", 9}})}, Motion::None},
      {{Plain("IdleD", {{"Growl", 2}, {"Slip", 3}})}, Motion::None},
      {{Plain("IdleE", {{"Sniff", 1}, {"Growl", 4}, {"Step", 9}, {"Step", 11}})}, Motion::None},
      {{Attack(Plain("IdleAtk", {{"Growl", 2}, {"Step", 5}, {"Step", 6}}))}, Motion::None},
      {{Rising(Constrained(Plain("Die-", {{"Growl", 3}})))}, Motion::None},
  };
}

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> ProtoLP::Rows() {
  // Built on the first call; later calls hand out the same constant list.
  static const auto rows = species_rows::Shared(ProtoRows());
  return rows;
}

void ProtoLP::Start() {
  SpeciesDescription d = ProtoDescription(*this, {Proto1, Proto2, Proto3, Proto4});
  d.prefix = "Proto";
  d.rows = Rows();
  // The prefix must be set by now: Describe hashes names such as Proto|Walk, and without it no row
  // would match.
  Describe(std::move(d));
  Creature::Start();
}
