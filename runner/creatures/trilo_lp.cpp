/*
 * Gives two crawlers the same rows, sounds, pushes and bone turns, with the prefix as the argument
 * that tells them apart. CrawlerDescription reads the bones and clips of the starting instance and
 * returns a species description paired with a swim description. Each Start hands that pair to
 * DescribeSwimmer and then calls Creature::Start.
 */
#include "runner/creatures/trilo_lp.h"

#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;
using Turn = SwimDescription::Turn;

// The lambda runs on the first call alone; both species then share the one const list.
std::shared_ptr<const std::vector<Row>> CrawlerRows() {
  static const auto rows = [] {
    const SpeciesDescription::SoundCue swim{"Swim", SpeciesDescription::kEachFrame};
    State die = Plain("Die", {{"Die", 2}});
    State dieOnGround = Plain("DieOnGround", {{"Die", 2}});
    die.dying = dieOnGround.dying = true;
    State impulse = Plain("SwimInpulse", {swim});
    // The row of this state has no motion, so the burst depends on this operation reaching the
    // swimmer's RowOperation.
    impulse.operation = WaterSpecies::kImpulse;
    const auto attack = [](State state) { return Marked(std::move(state), true, false, false); };
    State rise = Plain("Die-");
    rise.rises = true;
    return std::make_shared<const std::vector<Row>>(std::vector<Row>{
        {{die, dieOnGround}, Motion::None},
        {{Plain("Swim", {swim}), Plain("Swim-", {swim}), Plain("SwimStrafe-", {swim}), Plain("SwimStrafe+", {swim}),
          Plain("SwimFast", {swim})},
         Motion::None},
        {{impulse}, Motion::None},
        {{attack(Plain("Atk", {{"Flush", 1}, {"Bite", 10}, swim})),
          attack(Plain("SwimAtk", {{"Flush", 2}, {"Bite", 7}, swim}))},
         Motion::None},
        {{Plain("OnGround", {{"Swim", 5}, {"Swim", 10}})}, Motion::Forward, 25.0f},
        {{Marked(Plain("Eat", {{"Food", 2}}), false, true, true)}, Motion::None},
        {{rise}, Motion::None},
    });
  }();
  return rows;
}

// What the crawlers share, read from a species' bone and clip fields.
template <class Species>
std::pair<SpeciesDescription, SwimDescription> CrawlerDescription(const Species& s, const char* prefix) {
  using Kind = SpeciesDescription::SoundKind;
  SpeciesDescription d = SwimmerDescription({prefix, 1, 2, 0, 0, 3, 0, 0, 30.0f, 20.0f});
  d.rows = CrawlerRows();
  d.sounds = {
      SwimSound(0.75f, 1.0f, s.MedSplash, s.Waterflush, s.Slip, 0.1f),
      {"Bite", 0, 0.25f, 0.5f, {s.Bite}, 0.5f, 0.5f},
      {"Flush", 1, 1.25f, 1.5f, {s.Waterflush}, 0.25f, 0.25f},
      {"Food", 0, 0.25f, 0.5f, {s.Swallow}, 0.25f, 0.25f},
      {"Die", 0, 0.5f, 0.75f, {s.Swallow}, 0.5f, 0.5f, Kind::DyingCry},
  };
  d.contactCries = {s.Bite};
  d.HitSoundsOf(s);
  SwimDescription swim;
  swim.axisBone = s.Neck0;
  // In order: backward, forward and side 30, other 60, and an air drag of 1.
  swim.pushes = {30.0f, 30.0f, 30.0f, 60.0f, 1.0f};
  swim.root = s.Root;
  // A roll of 5 turns the root by 30.
  swim.rootRoll = 6.0f;
  swim.Add({s.Neck0, s.Neck1, s.Neck2, s.Head, s.Spine0, s.Spine1, s.Spine2, s.Spine3, s.Spine4}, Turn::Bend);
  swim.Add({s.Tail0, s.Tail1, s.Tail2, s.Tail3, s.Tail4, s.Tail5, s.Tail6, s.Tail7, s.Tail8}, Turn::Tail);
  // The jaw turns by yaw here, where the fishes pitch theirs.
  swim.AddJaw(s.Head, Turn::JawSide);
  return {std::move(d), std::move(swim)};
}

}  // namespace

void TriloLP::Start() {
  DescribeSwimmer(CrawlerDescription(*this, "Trilo"));
  Creature::Start();
}

void AnomLP::Start() {
  DescribeSwimmer(CrawlerDescription(*this, "Anom"));
  Creature::Start();
}
