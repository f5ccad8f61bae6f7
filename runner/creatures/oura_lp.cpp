/*
 * Describes a four-legged ground creature whose name prefix and three voice clips are parameters,
 * so that species with the same frame can share the rest. A Start method passes these two to
 * BeginLikeOura, which joins them with the frame's bones and clips and the table from OuraRows. It
 * then hands the result to Describe and runs Creature::Start itself, so the caller must not run
 * that again. The row table depends on neither parameter and is built once for all who use it.
 */
#include "runner/creatures/oura_lp.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;

std::shared_ptr<const std::vector<Row>> OuraRows() {
  static const auto rows = [] {
    State die1 = Plain("Die1", {{"Growl", 2}, {"Die", 12}});
    State die2 = Plain("Die2", {{"Growl", 2}, {"Die", 10}});
    // Set before the rows are built, because the states are copied into them; a flag set later
    // would not reach the table.
    die1.dying = die2.dying = true;
    // The second mark of Marked resets and the third constrains; Sleep below takes both at once.
    const auto reset = [](State state) { return Marked(std::move(state), false, true, false); };
    const auto constrained = [](State state) { return Marked(std::move(state), false, false, true); };
    // The short steps stand still for the last fifth of their clip, sounding all the same.
    const auto stepping = [](const char* name) {
      State state = Plain(name, {{"Step", 9}});
      // The window has no lower limit, and its upper end is the next float above 0.8, so 0.8
      // itself still lies inside under a strict comparison. At 0.5 of the clip the body moves, and
      // at 0.9 it stands.
      state.moving = {{-INFINITY, std::nextafter(0.8f, 1.0f)}};
      return state;
    };
    const Cues step9 = {{"Step", 9}};
    const Cues step5and12 = {{"Step", 5}, {"Step", 12}};
    State rise1 = Plain("Die1-", {{"Growl", 3}});
    State rise2 = Plain("Die2-", {{"Growl", 3}});
    rise1.rises = rise2.rises = true;
    // States in one row share its motion and speed, such as 15 for walking, 80 for running and 8
    // for strafing, so a state that needs another speed needs a row of its own.
    return std::make_shared<const std::vector<Row>>(std::vector<Row>{
        {{Plain("Idle1A"), Plain("Idle2A"), die1, die2}, Motion::Stop},
        {{Plain("Walk", {{"Step", 6}, {"Step", 13}}), Plain("WalkGrowl", {{"Growl", 1}, {"Step", 6}, {"Step", 13}}),
          stepping("Step1"), stepping("Step2"), Plain("ToEatA", step9), Plain("ToEatC", step9),
          Plain("ToIdle1D", step9)},
         Motion::Forward,
         15.0f},
        {{Plain("Run", step5and12), Plain("RunGrowl", {{"Growl", 2}, {"Step", 5}, {"Step", 12}})},
         Motion::Forward,
         80.0f,
         true},
        {{Plain("Step1-", step9), Plain("Step2-", step9), Plain("ToSit1", step9)}, Motion::Backward, 15.0f},
        {{Plain("Strafe1+", step5and12), Plain("Strafe2+", step5and12)}, Motion::Right, 8.0f},
        {{Plain("Strafe1-", step5and12), Plain("Strafe2-", step5and12)}, Motion::Left, 8.0f},
        {{Plain("EatA", {{"Chew", 10}})}, Motion::None},
        {{Plain("EatB", {{"Chew", 1}, {"Chew", 4}, {"Chew", 8}, {"Chew", 12}})}, Motion::None},
        {{reset(Plain("EatC"))}, Motion::None},
        {{constrained(Plain("ToSit")), constrained(Plain("SitIdle"))}, Motion::None},
        {{Marked(Plain("Sleep", {{"Repose", 2}}), false, true, true)}, Motion::None},
        {{constrained(Plain("SitGrowl", {{"Growl", 2}}))}, Motion::None},
        {{Plain("Idle1B", {{"Growl", 2}})}, Motion::None},
        {{Plain("Idle1C", {{"Growl", 1}})}, Motion::None},
        {{reset(Plain("Idle1D", {{"Sniff", 1}}))}, Motion::None},
        {{Plain("Idle2B", {{"Growl", 2}}), Plain("Idle2C", {{"Growl", 2}})}, Motion::None},
        {{reset(Plain("ToRise1", {{"Sniff", 3}, {"Growl", 1}})), reset(Plain("ToRise2", {{"Sniff", 3}, {"Growl", 1}}))},
         Motion::None},
        {{Plain("ToRise1-", {{"Hit", 7}}), Plain("ToRise2-", {{"Hit", 7}})}, Motion::None},
        {{reset(Plain("Rise1Idle")), reset(Plain("Rise2Idle"))}, Motion::None},
        {{reset(Plain("Rise1Growl", {{"Growl", 1}})), reset(Plain("Rise2Growl", {{"Growl", 1}}))}, Motion::None},
        {{rise1, rise2}, Motion::None},
    });
  }();
  return rows;
}

}  // namespace

void OuraFrame::BeginLikeOura(std::string prefix, const std::array<engine::AudioClipPtr, 3>& voice) {
  using Kind = SpeciesDescription::SoundKind;
  using Turn = SpeciesDescription::Turn;
  // Built afresh for each creature that starts, since the bones and clips differ by object, while
  // the rows are shared through a pointer.
  SpeciesDescription d;
  d.prefix = std::move(prefix);
  d.kind = IkType::Quad;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7, d.rise = 4;
  d.airGravity = 1.0f;
  d.headMaxX = 50.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  // In keeping with the table, which marks no state as an attack.
  d.attacks = false;
  d.lean = {10.0f, 0.0f, 20.0f, true};
  d.rows = OuraRows();
  // The seven names are those used by the cues in OuraRows, so keep the two in step. Just Growl
  // depends on the species; the other clips come from the frame.
  d.sounds = {
      {"Chew", 0, 1.0f, 1.25f, {Chew}, 0.5f, 0.5f},
      {"Growl", 0, 1.0f, 1.25f, {voice[0], voice[1], voice[2]}, 1.0f, 1.0f},
      {"Repose", 0, 1.0f, 1.25f, {Idleherb}, 0.25f, 0.25f},
      {"Die", 1, 1.0f, 1.25f, {Largesplash, Largestep}, 1.0f, 1.0f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {Waterflush, Medsplash, Medstep}, 0.25f, 0.5f, Kind::Step},
      {"Hit", 1, 1.0f, 1.25f, {Largesplash, Largestep}, 1.0f, 1.0f, Kind::Fall},
      {"Sniff", 0, 1.0f, 1.25f, {Sniff2}, 0.5f, 0.5f},
  };
  for (const Bone& bone : {Spine0, Spine1, Spine2, Spine3, Spine4}) d.boneTurns.push_back({bone, Turn::Spine});
  // Head turns along with the four neck bones, and the jaw is added to the same bone further down.
  for (const Bone& bone : {Neck0, Neck1, Neck2, Neck3, Head}) d.boneTurns.push_back({bone, Turn::QuadHead});
  for (const Bone& bone : {Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8}) {
    d.boneTurns.push_back({bone, Turn::Tail});
  }
  for (const Bone& bone : {Right_Hips, Left_Hips, Right_Arm0}) d.boneTurns.push_back({bone, Turn::Hip});
  d.boneTurns.push_back({Left_Arm1, Turn::HipYaw});
  d.AddJaw(Head, Turn::JawDown);
  // The braces hold two iterators, so all three voice clips are copied in, not a list of two
  // elements.
  d.contactCries = {voice.begin(), voice.end()};
  d.HitSoundsOf(*this);
  // The order carries the meaning: right hind, left hind, right fore, left fore, with three bones
  // each from the body outwards.
  d.SetLegs({Right_Hips, Right_Leg, Right_Foot, Left_Hips, Left_Leg, Left_Foot, Right_Arm0, Right_Arm1, Right_Hand,
             Left_Arm0, Left_Arm1, Left_Hand});
  d.feetOffsetBySize = -0.5f;
  // d is moved away here, so settings must be made above this line.
  Describe(std::move(d));
  Creature::Start();
}

void OuraLP::Start() { BeginLikeOura("Oura", {Oura1, Oura2, Oura3}); }
