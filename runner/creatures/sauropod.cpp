/*
 * Turns the protoceratops' rows into those of a giant that rears instead of attacking. The Hit cue
 * on frame 7 of ToRise- sounds the thud that SauropodDescription adds.
 */
#include "runner/creatures/sauropod.h"

#include "runner/creatures/species_rows.h"

std::vector<SpeciesDescription::StateRow> SauropodRows() {
  using namespace species_rows;
  return With(Without(ProtoRows(), {"IdleC", "IdleD", "IdleE", "RunAtk1", "RunAtk2", "IdleAtk"}),
              {
                  {{Reset(Plain("ToRise", {{"Sniff", 3}, {"Growl", 1}}))}, Motion::None},
                  {{Plain("ToRise-", {{"Hit", 7}})}, Motion::None},
                  {{Reset(Plain("RiseIdle"))}, Motion::None},
                  {{Reset(Plain("RiseGrowl", {{"Growl", 1}}))}, Motion::None},
              });
}
