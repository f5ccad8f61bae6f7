/*
 * Sets up a species as a variation on another: the rows of TrooRows adapted with a calling idle,
 * plus its own prefix and six voice clips.
 */
#include "runner/creatures/ovi_lp.h"

#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> OviRows() {
  using namespace species_rows;
  // The calling idle must play through before the posture changes.
  static const auto rows =
      Adapted(*TrooRows(), {{{Marked(Plain("IdleB", {{"Call", 2}, {"Call", 7}}), false, true, false)}, Motion::None}});
  return rows;
}

}  // namespace

void OviLP::Start() {
  SpeciesDescription d = TrooLike("Ovi", {Ovi1, Ovi2, Ovi3, Ovi4, Ovi5, Ovi6});
  // Must come before d is moved into BeginLikeTroo.
  d.rows = OviRows();
  BeginLikeTroo(std::move(d));
}
