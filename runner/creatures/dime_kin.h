#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/dime_lp.h"
#include "runner/creatures/species.h"

// The horned plant eaters' rows: the dimetrodon's, with butts from the stand and the run, and
// sitting.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> HornedRows();

// The armoured plant eaters' rows: the dimetrodon's without its bites and its lying down, with
// tail swings in their place, and sitting down to sleep.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> ArmouredRows();

// The dimetrodon's kin on four upright legs, read from a species' bone and clip fields: the
// dimetrodon's body and sounds with their own rows and head turn. The species adds its prefix.
template <class Species>
SpeciesDescription UprightDimeKin(const Species& s, std::vector<engine::AudioClipPtr> voices,
                                  std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> rows,
                                  float headMaxX) {
  SpeciesDescription d = DimeDescription(s, std::move(voices));
  d.kind = Creature::IkType::Quad;
  d.headMaxX = headMaxX;
  d.rows = std::move(rows);
  return d;
}

// The horned ones also sit as a fourth idle.
template <class Species>
SpeciesDescription HornedDescription(const Species& s, std::vector<engine::AudioClipPtr> voices) {
  SpeciesDescription d = UprightDimeKin(s, std::move(voices), HornedRows(), 55.0f);
  d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7;
  return d;
}

template <class Species>
SpeciesDescription ArmouredDescription(const Species& s, std::vector<engine::AudioClipPtr> voices) {
  return UprightDimeKin(s, std::move(voices), ArmouredRows(), 40.0f);
}
