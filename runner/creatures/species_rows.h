#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "runner/creatures/species.h"

// Short ways to write a species' state rows.
namespace species_rows {

using Row = SpeciesDescription::StateRow;
using State = SpeciesDescription::RowState;
using Motion = SpeciesDescription::Motion;
using Cues = std::vector<SpeciesDescription::SoundCue>;

// A state that applies only strictly between two normalised times.
inline State Between(const char* name, float after, float before, Cues sounds = {}) {
  State state{name, after, before, std::move(sounds)};
  return state;
}

inline State Plain(const char* name, Cues sounds = {}) { return State{name, -INFINITY, INFINITY, std::move(sounds)}; }

inline State Marked(State state, bool attack, bool reset, bool constrained) {
  state.attack = attack;
  state.reset = reset;
  state.constrained = constrained;
  return state;
}

// A state that hands `operation` to the species after its row's motion.
inline State Operated(State state, int operation) {
  state.operation = operation;
  return state;
}

}  // namespace species_rows
