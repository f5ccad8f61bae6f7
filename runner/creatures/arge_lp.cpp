#include "runner/creatures/arge_lp.h"

#include <utility>

#include "runner/creatures/sauropod.h"
#include "runner/creatures/species_rows.h"

void ArgeLP::Start() {
  static const auto rows = species_rows::Shared(SauropodRows());
  SpeciesDescription d = SauropodDescription(*this, {Arge1, Arge2, Arge3, Arge4}, 0.1f);
  d.prefix = "Arge";
  d.rows = rows;
  Describe(std::move(d));
  Creature::Start();
}
