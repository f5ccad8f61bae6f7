#include "runner/creatures/galli_lp.h"

#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

// The troodon's rows without its attacks, its growling backward walk and its last two idles, and
// with sitting: sitting down and sitting hold the body in place.
std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> GalliRows() {
  using namespace species_rows;
  const auto sitting = [](State state) { return Marked(std::move(state), false, false, true); };
  static const auto rows = Adapted(*TrooRows(),
                                   {{{sitting(Plain("ToSit")), sitting(Plain("SitIdle"))}, Motion::None},
                                    {{sitting(Plain("SitGrowl", {{"Growl", 2}}))}, Motion::None}},
                                   {"JumpAtk", "RunAtk1", "RunAtk2", "IdleAtk3", "GroundAtk", "IdleAtk1", "IdleAtk2",
                                    "WalkGrowl-", "IdleD", "IdleE"});
  return rows;
}

}  // namespace

void GalliLP::Start() {
  SpeciesDescription d = TrooLike("Galli", {Galli1, Galli2, Galli3, Galli4, Galli5, Galli6});
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 0, d.eat = 4, d.drink = 5, d.sleep = 6;
  d.attacks = false;
  d.rows = GalliRows();
  BeginLikeTroo(std::move(d));
}
