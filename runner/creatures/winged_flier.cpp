/*
 * Supplies the state rows and the late bone turns that winged fliers share. WingedRows fills a
 * list of ground, take-off, flight and resting states with a species' forces and cues, and tags
 * the airborne ones with AirSpecies operations. AddWingedTurns appends turns for the root, both
 * wings and the neck to a description. Those turns are functions that read the creature's roll,
 * pitch and head angles when they are called, so nothing about the pose is fixed at the time they
 * are added.
 */
#include "runner/creatures/winged_flier.h"

#include <cmath>
#include <utility>

#include "engine/math/scalar_math.h"
#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;
using engine::Clamp;
using engine::Vector3;

// A wing's fold follows the pitch up to these angles at the shoulder and beyond it.
constexpr float kShoulderFold = 35.0f;
constexpr float kWingFold = 90.0f;
// Past half its clip a take-off leaves the ground.
constexpr float kTakeOffAfter = 0.5f;

// A pitch of 50 folds the shoulder by 35 and the joints beyond it by 50; a negative pitch folds
// neither.
float Shoulder(const Creature& c) { return Clamp(c.pitch, 0.0f, kShoulderFold); }
float Fold(const Creature& c) { return Clamp(c.pitch, 0.0f, kWingFold); }

}  // namespace

// Builds a new list on each call, since forces, cues and optional states come from the settings; a
// caller that wants to share it has to keep it.
std::vector<SpeciesDescription::StateRow> WingedRows(const WingedRowSettings& w) {
  const auto reset = [](State state) { return Marked(std::move(state), false, true, false); };
  const auto rested = [](State state) { return Marked(std::move(state), false, true, true); };
  // For states that run or land with the body held up: the run, the changes between run and
  // flight, and the landing.
  const auto levitating = [](const char* name, Cues sounds) {
    return Operated(Plain(name, std::move(sounds)), AirSpecies::kLevitate);
  };
  State die1 = Plain("Die1", {{"Growl", 1}, {"Die", 11}});
  State die2 = Plain("Die2", {{"Die", 0}});
  die1.dying = die2.dying = true;
  // Set before die2 is copied into the rows; the first death never gets the halt.
  if (w.haltsInSecondDeath) die2.operation = AirSpecies::kHalt;
  const Cues steps = {{"Step", 5}, {"Step", 12}};
  const Cues run = {{"Step", 5}, {"Step", 6}, {"Sniff", 7}, {"Sniff", 8}};
  const Cues beats = {{"Sniff", 7}, {"Sniff", 8}};
  // Kept in a separate list because the growling glide is optional. Their row has Motion::None, so
  // the glide operation is what acts on the body in these states.
  std::vector<State> glides = {Operated(Plain("Flight", {{"Sniff", 5}, {"Sniff", 6}}), AirSpecies::kGlide),
                               Operated(Plain("FlightGrowl", {{"Atk", 2}, {"Sniff", 5}}), AirSpecies::kGlide),
                               Operated(Plain("Glide"), AirSpecies::kGlide)};
  if (w.glideGrowls) glides.push_back(Operated(Plain("GlideGrowl", {{"Growl", 2}}), AirSpecies::kGlide));
  // Sets Marked's third flag alone, unlike `reset` and `rested`, which both set the second.
  State rise = Marked(Plain("Die-", {{"Atk", 2}}), false, false, true);
  rise.rises = true;
  // Forces come from the settings, with one strafe force for both sides. Strafe+ goes right here,
  // whereas in the troodon's rows it goes left.
  std::vector<Row> rows{
      {{Plain("IdleA"), die1, die2, Operated(reset(Plain("Fall")), AirSpecies::kFall)}, Motion::Stop},
      {{Plain("Walk", steps)}, Motion::Forward, w.walk},
      {{levitating("Run", run), levitating("FlightToRun", run), levitating("RunToFlight", run)},
       Motion::Forward,
       w.run},
      {{Plain("Walk-", steps)}, Motion::Backward, w.back},
      {{Plain("Strafe+", steps)}, Motion::Right, w.strafe},
      {{Plain("Strafe-", steps)}, Motion::Left, w.strafe},
  };
  // Take-offs stand between the ground rows and the flight rows, with "Sniff" cues at frames 7 and
  // 8.
  for (Row& row : TakeOffRows(kTakeOffAfter, beats, false)) rows.push_back(std::move(row));
  // The glide list is moved from here and is empty or unspecified afterwards, so it must not be
  // used below this point. FlyAtk is the one state marked as a strike, and it has a hover
  // operation of its own.
  rows.insert(rows.end(),
              {
                  {std::move(glides), Motion::None},
                  {{Operated(Plain("Statio", {{"Sniff", 5}, {"Sniff", 6}}), AirSpecies::kHover),
                    Operated(Plain("StatioGrowl", w.hoverGrowl), AirSpecies::kHover),
                    Operated(Plain("IdleD", {{"Atk", 2}, {"Step", 10}}), AirSpecies::kHover),
                    Marked(Operated(Plain("FlyAtk", w.hoverAttack), AirSpecies::kHoverAttack), true, false, false)},
                   Motion::None},
                  {{levitating("Landing", {{"Step", 2}, {"Step", 3}})}, Motion::None},
                  {{Plain("IdleB", w.idleB)}, Motion::None},
                  {{reset(Plain("IdleC")), reset(Plain("EatC")), reset(Plain("ToSleep"))}, Motion::None},
                  {{rested(Plain("EatA", {{"Food", 1}}))}, Motion::None},
                  {{rested(Plain("EatB", w.eatB))}, Motion::None},
                  {{rested(Plain("Sleep", {{"Repose", 1}}))}, Motion::None},
                  {{rise}, Motion::None},
              });
  return rows;
}

// Adds the turns from the root outward along each wing, then the neck. The fold changes sign at
// each joint, so a wing closes in a zigzag: at pitch 50 and roll 0 the right shoulder turns by
// -35, the arm by 50 and the hand by -50. The left wing takes the opposite signs.
void AddWingedTurns(SpeciesDescription& d, const Creature::Bone& root, const Creature::Bone& rightWing,
                    const Creature::Bone& leftWing, const Creature::Bone& rightHand, const Creature::Bone& leftHand,
                    std::initializer_list<Creature::Bone> neck, WingTurns wings) {
  // An unset or childless wing bone gives an empty arm bone, for which a turn is still added
  // below.
  const auto firstChild = [](const Creature::Bone& bone) {
    return bone && bone->childCount() > 0 ? Creature::Bone(bone->GetChild(0)) : Creature::Bone();
  };
  const Creature::Bone rightArm = firstChild(rightWing);
  const Creature::Bone leftArm = firstChild(leftWing);
  d.boneTurns.push_back(TurnedBy(root, [](const Creature& c) { return Vector3(c.roll, c.pitch, 0.0f); }));
  if (wings == WingTurns::Folding) {
    d.boneTurns.push_back(
        TurnedBy(rightWing, [](const Creature& c) { return Vector3(c.roll * 0.5f, 0.0f, -Shoulder(c)); }));
    d.boneTurns.push_back(
        TurnedBy(leftWing, [](const Creature& c) { return Vector3(c.roll * 0.5f, 0.0f, Shoulder(c)); }));
    // The twist limits are uneven, so the arms differ in a roll: at 20 the right arm twists by -15
    // and the left by 10. Half the size of the roll also adds to the fold of both.
    d.boneTurns.push_back(TurnedBy(rightArm, [](const Creature& c) {
      return Vector3(0.0f, Clamp(-c.roll, -15.0f, 10.0f), std::abs(c.roll) * 0.5f + Fold(c));
    }));
    d.boneTurns.push_back(TurnedBy(leftArm, [](const Creature& c) {
      return Vector3(0.0f, Clamp(c.roll, -15.0f, 10.0f), -Fold(c) - std::abs(c.roll) * 0.5f);
    }));
    // The hands take the full size of the roll, twice the arms' share, and bend against the arms
    // whichever way the body rolls.
    d.boneTurns.push_back(
        TurnedBy(rightHand, [](const Creature& c) { return Vector3(0.0f, 0.0f, -Fold(c) - std::abs(c.roll)); }));
    d.boneTurns.push_back(
        TurnedBy(leftHand, [](const Creature& c) { return Vector3(0.0f, 0.0f, std::abs(c.roll) + Fold(c)); }));
  } else {
    // Here the twist sits at the shoulder and affects one wing at a time: a roll of -20 turns the
    // right wing by -20 and leaves the left at 0, while a roll of 20 turns the left by -20.
    d.boneTurns.push_back(TurnedBy(rightWing, [](const Creature& c) {
      return Vector3(c.roll * 0.5f, Clamp(c.roll, -kShoulderFold, 0.0f), -Shoulder(c));
    }));
    d.boneTurns.push_back(TurnedBy(leftWing, [](const Creature& c) {
      return Vector3(c.roll * 0.5f, -Clamp(c.roll, 0.0f, kShoulderFold), Shoulder(c));
    }));
    // The roll adds less than in the folding case: at pitch 0 and a roll of 30 the right arm bends
    // by 10 and the right hand by -15.
    d.boneTurns.push_back(
        TurnedBy(rightArm, [](const Creature& c) { return Vector3(0.0f, 0.0f, Fold(c) + std::abs(c.roll) / 3.0f); }));
    d.boneTurns.push_back(
        TurnedBy(leftArm, [](const Creature& c) { return Vector3(0.0f, 0.0f, -Fold(c) - std::abs(c.roll) / 3.0f); }));
    d.boneTurns.push_back(
        TurnedBy(rightHand, [](const Creature& c) { return Vector3(0.0f, 0.0f, -Fold(c) - std::abs(c.roll) * 0.5f); }));
    d.boneTurns.push_back(
        TurnedBy(leftHand, [](const Creature& c) { return Vector3(0.0f, 0.0f, Fold(c) + std::abs(c.roll) * 0.5f); }));
  }
  for (const Creature::Bone& bone : neck) {
    // Each neck bone takes the whole turn, so the bend adds up along the neck and a longer list
    // bends further.
    d.boneTurns.push_back(TurnedBy(bone, [](const Creature& c) {
      // Rolls the neck when the head is turned both ways at once: headY 10, headX 20 and Yaw_Max
      // 40 give -5. The test avoids a division by zero when the yaw limit is 0.
      const float neckRoll = c.Yaw_Max != 0.0f ? -c.headY * c.headX / c.Yaw_Max : 0.0f;
      return Vector3(neckRoll, -c.headY, c.headX);
    }));
  }
}
