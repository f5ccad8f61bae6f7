#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string_view>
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

// A member's rows for a species built like it: without the `dropped` states (a row left with
// none goes too), followed by the species' own `extra` rows.
inline std::shared_ptr<const std::vector<Row>> Adapted(const std::vector<Row>& member, std::vector<Row> extra,
                                                       std::initializer_list<std::string_view> dropped = {}) {
  std::vector<Row> rows;
  for (Row row : member) {
    std::erase_if(row.states, [&dropped](const State& state) {
      return std::find(dropped.begin(), dropped.end(), state.name) != dropped.end();
    });
    if (!row.states.empty()) rows.push_back(std::move(row));
  }
  rows.insert(rows.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
  return std::make_shared<const std::vector<Row>>(std::move(rows));
}

}  // namespace species_rows
