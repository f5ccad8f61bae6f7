#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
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

inline State Reset(State state) { return Marked(std::move(state), false, true, false); }
inline State Constrained(State state) { return Marked(std::move(state), false, false, true); }
inline State Rested(State state) { return Marked(std::move(state), false, true, true); }
inline State Attack(State state) { return Marked(std::move(state), true, false, false); }
inline State Dying(State state) {
  state.dying = true;
  return state;
}
inline State Rising(State state) {
  state.rises = true;
  return state;
}

// A related species' rows without the named states; rows left without a state go.
inline std::vector<Row> Without(std::vector<Row> rows, std::initializer_list<std::string_view> names) {
  for (Row& row : rows) {
    std::erase_if(row.states, [names](const State& state) {
      return std::find(names.begin(), names.end(), state.name) != names.end();
    });
  }
  std::erase_if(rows, [](const Row& row) { return row.states.empty(); });
  return rows;
}

// `rows` followed by `more`.
inline std::vector<Row> With(std::vector<Row> rows, std::vector<Row> more) {
  rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return rows;
}

// Every state name of the rows, once each, in row order.
inline std::vector<std::string> StateNames(const std::vector<Row>& rows) {
  std::vector<std::string> names;
  for (const Row& row : rows) {
    for (const State& state : row.states) {
      if (std::find(names.begin(), names.end(), state.name) == names.end()) names.push_back(state.name);
    }
  }
  return names;
}

inline std::shared_ptr<const std::vector<Row>> Shared(std::vector<Row> rows) {
  return std::make_shared<const std::vector<Row>>(std::move(rows));
}

// A state that hands `operation` to the species after its row's motion.
inline State Operated(State state, int operation) {
  state.operation = operation;
  return state;
}

// A member's rows for a species built like it: without the `dropped` states (a row left with
// none goes too), followed by the species' own `extra` rows.
inline std::shared_ptr<const std::vector<Row>> Adapted(const std::vector<Row>& member, std::vector<Row> extra,
                                                       std::initializer_list<std::string_view> dropped = {}) {
  return Shared(With(Without(member, dropped), std::move(extra)));
}

}  // namespace species_rows
