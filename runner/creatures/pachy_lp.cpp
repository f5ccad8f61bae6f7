#include "runner/creatures/pachy_lp.h"

#include <utility>

#include "runner/creatures/proto_lp.h"
#include "runner/creatures/species_rows.h"

namespace {

// The protoceratops' rows without its sitting, its last idle and its two run attacks, with one
// head-first charge in their place and lying down to sleep and getting up.
std::vector<SpeciesDescription::StateRow> PachyRows() {
  using namespace species_rows;
  return With(Without(ProtoRows(), {"IdleE", "RunAtk1", "RunAtk2", "ToSit", "SitIdle", "ToSit-", "SitGrowl"}),
              {
                  {{Attack(Plain("RunAtk", {{"Growl", 2}, {"Step", 3}, {"Step", 6}}))}, Motion::Forward, 80.0f, true},
                  {{Rested(Plain("ToSleep"))}, Motion::None},
                  {{Constrained(Plain("ToSleep-", {{"Sniff", 2}}))}, Motion::None},
              });
}

}  // namespace

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> PachyLP::Rows() {
  static const auto rows = species_rows::Shared(PachyRows());
  return rows;
}

void PachyLP::Start() {
  SpeciesDescription d = ProtoDescription(*this, {Pachy1, Pachy2, Pachy3, Pachy4});
  d.prefix = "Pachy";
  d.kind = IkType::LgBiped;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 0, d.eat = 4, d.drink = 5, d.sleep = 6, d.rise = 0;
  d.headMaxX = 65.0f;
  d.rows = Rows();
  Describe(std::move(d));
  Creature::Start();
}
