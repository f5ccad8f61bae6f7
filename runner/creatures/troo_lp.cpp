/*
 * Builds the rows, sounds and jump of the troodon in a form that other bipeds on the same frame
 * can reuse. TrooLike turns a prefix and six voice clips into a description, which a species may
 * change before giving it to BeginLikeTroo. That call sets the jump, hands over the description
 * and starts the creature, in this order. The cues in the rows refer by name to the sound entries
 * made in TrooLike.
 */
#include "runner/creatures/troo_lp.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runner/creatures/species_rows.h"

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> TrooRows() {
  using namespace species_rows;
  // Built on the first call and shared from then on. A species that needs other rows has to point
  // its description at a list of its own, since this one is const.
  static const auto rows = [] {
    State die = Plain("Die", {{"AtkB", 2}, {"Die", 12}});
    die.dying = true;
    const auto attack = [](State state) { return Marked(std::move(state), true, false, false); };
    // Gives the backward walks two windows of movement, 0.25 to 0.45 and 0.75 to 0.9, so they
    // advance in steps rather than steadily.
    const auto backward = [](State state) {
      state.moving = {{0.25f, 0.45f}, {0.75f, 0.9f}};
      return state;
    };
    // Shared by RunAtk2 and the windowed part of IdleAtk3, so both bite at frame 9 between the
    // same two steps.
    const Cues runAttack = {{"AtkA", 2}, {"Step", 4}, {"Bite", 9}, {"Step", 12}};
    const Cues step6and14 = {{"Step", 6}, {"Step", 14}};
    // Both this and `reset` set Marked's second flag; the third is what sets resting states apart.
    const auto rested = [](State state) { return Marked(std::move(state), false, true, true); };
    const auto reset = [](State state) { return Marked(std::move(state), false, true, false); };
    State rise = reset(Plain("Die-", {{"AtkA", 1}}));
    rise.rises = true;
    std::vector<Row> rows{{{Plain("IdleA"), die}, Motion::Stop}};
    // The returned list lives until the loop ends, so its rows can be moved out. They land between
    // the standing row and the walking rows.
    for (Row& row : JumpRows({{"AtkB", 1}, {"Bite", 9}})) rows.push_back(std::move(row));
    // IdleAtk3 stands in two rows: from 0.5 to 0.9 it goes forward at 160 with the run, and by
    // itself further down it has Motion::Stop. RunAtk2 has minus infinity as its lower bound, so
    // 0.9 is its one limit.
    rows.insert(
        rows.end(),
        {
            {{Plain("Walk", step6and14), Plain("WalkGrowl", {{"Growl", 2}, {"Step", 6}, {"Step", 14}})},
             Motion::Forward,
             32.0f},
            {{Plain("Run", {{"Step", 4}, {"Step", 12}}), Plain("RunGrowl", {{"AtkB", 2}, {"Step", 4}, {"Step", 12}}),
              attack(Plain("RunAtk1", {{"AtkB", 2}, {"Step", 4}, {"Step", 12}})),
              attack(Between("RunAtk2", -INFINITY, 0.9f, runAttack)),
              attack(Between("IdleAtk3", 0.5f, 0.9f, runAttack))},
             Motion::Forward,
             160.0f,
             true},
            {{backward(Plain("Walk-", {{"Step", 6}, {"Step", 13}})),
              backward(Plain("WalkGrowl-", {{"Growl", 1}, {"Step", 6}, {"Step", 13}}))},
             Motion::Backward,
             32.0f},
            {{Plain("Strafe-", step6and14)}, Motion::Right, 16.0f},
            {{Plain("Strafe+", step6and14)}, Motion::Left, 16.0f},
            {{attack(Plain("IdleAtk3", {{"AtkB", 1}}))}, Motion::Stop},
            {{attack(Plain("GroundAtk", {{"AtkB", 2}, {"Bite", 4}}))}, Motion::None},
            {{attack(Plain("IdleAtk1", {{"AtkB", 2}, {"Bite", 9}})),
              attack(Plain("IdleAtk2", {{"AtkB", 2}, {"Bite", 9}}))},
             Motion::Stop},
            {{rested(Plain("ToSleep"))}, Motion::None},
            {{rested(Plain("Sleep", {{"Repose", 1}}))}, Motion::None},
            {{rested(Plain("EatA", {{"Food", 1}}))}, Motion::None},
            {{rested(Plain("EatB", {{"Bite", 3}}))}, Motion::None},
            {{reset(Plain("EatC"))}, Motion::None},
            {{Plain("IdleC", {{"Growl", 1}})}, Motion::None},
            {{Plain("IdleD", {{"Call", 1}, {"Call", 4}, {"Call", 8}})}, Motion::None},
            {{reset(Plain("IdleE", {{"Bite", 4}, {"Bite", 7}, {"Bite", 9}}))}, Motion::None},
            {{rise}, Motion::None},
        });
    return std::make_shared<const std::vector<Row>>(std::move(rows));
  }();
  return rows;
}

SpeciesDescription TrooFrame::TrooLike(std::string prefix, const Voice& voice) const {
  using Kind = SpeciesDescription::SoundKind;
  SpeciesDescription d = JumpingBipedDescription(
      *this, {Tail0, Tail1, Tail2, Tail3, Tail4, Tail5, Tail6, Tail7, Tail8, Tail9, Tail10, Tail11});
  d.prefix = std::move(prefix);
  d.airGravity = 1.0f;
  d.rows = TrooRows();
  // Voice indexes are one below the clip numbers: "Growl" draws on the fifth and sixth clips,
  // "AtkB" on the first, sixth and fourth.
  d.sounds = {
      {"Growl", 0, 1.0f, 1.25f, {voice[4], voice[5]}, 1.0f, 1.0f},
      {"Bite", 1, 1.0f, 1.25f, {Bite}, 0.5f, 0.5f},
      {"Call", 0, 0.9f, 1.1f, {voice[3]}, 1.0f, 1.0f},
      {"Repose", 0, 3.0f, 3.5f, {Idlecarn}, 0.01f, 0.01f},
      {"Die", 1, 0.8f, 1.0f, {Smallsplash, Smallstep}, 1.0f, 1.0f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {Waterflush, Smallsplash, Smallstep}, 0.25f, 0.5f, Kind::Step},
      {"Food", 0, 3.0f, 3.5f, {Swallow}, 0.025f, 0.025f},
      {"AtkA", 0, 1.0f, 1.25f, {voice[1], voice[2]}, 1.0f, 1.0f},
      {"AtkB", 0, 1.0f, 1.25f, {voice[0], voice[5], voice[3]}, 1.0f, 1.0f},
  };
  // The fourth and sixth voices, indexes 3 and 5, are left out of the contact cries.
  d.contactCries = {voice[0], voice[1], voice[2], voice[4]};
  return d;
}

// The jump and the description go in before Creature::Start so that they are in place when the
// creature starts. The description is taken by value, so a species alters its own copy and moves
// it in.
void TrooFrame::BeginLikeTroo(SpeciesDescription description) {
  Jumps({3.0f, 160.0f, 32.0f});
  Describe(std::move(description));
  Creature::Start();
}

void TrooLP::Start() { BeginLikeTroo(TrooLike("Troo", {Troo1, Troo2, Troo3, Troo4, Troo5, Troo6})); }
