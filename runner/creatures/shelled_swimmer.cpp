/*
 * Describes tentacled swimmers in two sizes that share bones, rows and voice clips. ShelledRows
 * picks the row list by size, ShelledDescription pairs the general description with the swimming
 * one, and each Start puts its own sounds into the first of the pair before DescribeSwimmer takes
 * both. Apart from the crawl on the ground, the rows themselves ask for no motion.
 */
#include "runner/creatures/shelled_swimmer.h"

#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;
using Turn = SwimDescription::Turn;

// The shelled swimmers' rows; the large one holds still while it eats and ends its reversal as it
// rises again.
std::shared_ptr<const std::vector<Row>> ShelledRows(bool large) {
  // The flag changes just the meal and the rise; all other rows are the same for both sizes.
  const auto build = [](bool holdsToEat) {
    State die = Plain("Die", {{"Die", 2}});
    State dieGround = Plain("DieGround", {{"Die", 2}});
    // Both deaths need the mark: ApplyRow raises OnReset through a dying state and stops its cues
    // once IsDead holds.
    die.dying = dieGround.dying = true;
    State jet = Plain("IdleC", {{"Atk", 5}, {"Swim", 10}});
    // ApplyRow passes a nonzero operation to RowOperation on each fixed step that the state
    // matches, so a row without motion can still act.
    jet.operation = WaterSpecies::kJet;
    const auto reset = [](State state) { return Marked(std::move(state), false, true, false); };
    State rise = Plain("Die-", {{"Atk", 1}});
    // Makes ApplyRow clear IsDead as the creature gets up; if it stayed set, the cues of the next
    // death would be skipped.
    rise.rises = true;
    if (holdsToEat) rise.operation = WaterSpecies::kRiseForward;
    return std::make_shared<const std::vector<Row>>(std::vector<Row>{
        {{die, dieGround}, Motion::None},
        {{Plain("Swim", {{"Swim", 5}}), Plain("Swim-", {{"Swim", 5}})}, Motion::None},
        {{Plain("SwimFast", {{"Swim", 5}, {"Swim", 10}})}, Motion::None},
        {{Marked(Plain("Atk", {{"Atk", 5}, {"Swim", 10}}), true, false, false)}, Motion::None},
        {{jet}, Motion::None},
        {{reset(Plain("OnGround", {{"Swim", 5}, {"Swim", 10}}))}, Motion::Forward, 40.0f},
        {{Marked(Plain("Eat", {{"Atk", 1}}), false, holdsToEat, holdsToEat)}, Motion::None},
        {{reset(Plain("ToHide")), reset(Plain("ToHide-"))}, Motion::None},
        {{rise}, Motion::None},
    });
  };
  static const auto small = build(false);
  static const auto largeRows = build(true);
  return large ? largeRows : small;
}

// What the shelled swimmers share, read from a species' bone and clip fields; the species adds its
// sounds.
template <class Species>
std::pair<SpeciesDescription, SwimDescription> ShelledDescription(const Species& s, const char* prefix, bool large) {
  SpeciesDescription d = SwimmerDescription({prefix, 1, 2, 3, 0, 4, 0, 5, 60.0f, 30.0f});
  d.rows = ShelledRows(large);
  d.contactCries = {s.Ammo1, s.Ammo2, s.Ammo3};
  d.HitSoundsOf(s);
  SwimDescription swim;
  swim.axisBone = s.Root;
  swim.pushes = {25.0f, 25.0f, 25.0f, 50.0f, 0.5f};
  swim.inverts = swim.hides = swim.tellsGroundAlways = true;
  swim.root = s.Root;
  swim.rootRoll = 2.0f;
  swim.Add({s.Body}, Turn::Shell);
  swim.Add({s.Tentacles}, Turn::Tentacles);
  swim.Add({s.Right0, s.Right1, s.Right2, s.Right3, s.Right4, s.Right5, s.Right6, s.Right7, s.Right8}, Turn::RightArm);
  swim.Add({s.Left0, s.Left1, s.Left2, s.Left3, s.Left4, s.Left5, s.Left6, s.Left7, s.Left8}, Turn::LeftArm);
  return {std::move(d), std::move(swim)};
}

}  // namespace

void AmmoLP::Start() {
  using Kind = SpeciesDescription::SoundKind;
  auto descriptions = ShelledDescription(*this, "Ammo", false);
  // Replaces the whole list, so the names cued in the rows, Swim, Atk and Die, all need an entry
  // here. Without one for Die, IsDead would not be set either, since ClipFor sets it for the
  // DyingCry kind.
  descriptions.first.sounds = {
      SwimSound(0.5f, 0.75f, Smallsplash, Waterflush, Smallstep, 0.1f),
      {"Atk", 0, 0.9f, 1.1f, {Ammo1, Ammo2}, 0.1f, 0.1f},
      {"Die", 0, 0.8f, 1.0f, {Ammo3}, 0.1f, 0.1f, Kind::DyingCry},
  };
  DescribeSwimmer(std::move(descriptions));
  Creature::Start();
}

void CameLP::Start() {
  using Kind = SpeciesDescription::SoundKind;
  auto descriptions = ShelledDescription(*this, "Came", true);
  SpeciesDescription::Sound swim = SwimSound(0.5f, 0.75f, Largesplash, Waterflush, Bigstep, 0.1f);
  // The large shell splashes and steps loudly; its flush stays soft.
  swim.clipVolumes = {0.5f, 0.1f, 0.5f};
  // At a pitch of 0.6 to 0.75 instead of the ammonite's 0.9 to 1.1, the attack voice sounds deeper
  // and slower.
  descriptions.first.sounds = {
      std::move(swim),
      {"Atk", 0, 0.6f, 0.75f, {Ammo1, Ammo2}, 0.1f, 0.1f},
      {"Die", 0, 0.6f, 0.75f, {Ammo3}, 0.1f, 0.1f, Kind::DyingCry},
  };
  DescribeSwimmer(std::move(descriptions));
  Creature::Start();
}
