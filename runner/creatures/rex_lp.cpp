#include "runner/creatures/rex_lp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Row = SpeciesDescription::StateRow;
using State = SpeciesDescription::RowState;
using Motion = SpeciesDescription::Motion;
using Cues = std::vector<SpeciesDescription::SoundCue>;

// A state that applies only strictly between two normalised times.
State Between(const char* name, float after, float before, Cues sounds = {}) {
  State state{name, after, before, std::move(sounds)};
  return state;
}

State Plain(const char* name, Cues sounds = {}) { return State{name, -INFINITY, INFINITY, std::move(sounds)}; }

State Marked(State state, bool attack, bool reset, bool constrained) {
  state.attack = attack;
  state.reset = reset;
  state.constrained = constrained;
  return state;
}

std::shared_ptr<const std::vector<Row>> RexRows() {
  static const auto rows = [] {
    State die1 = Plain("Die1", {{"Atk", 2}, {"Die", 12}});
    State die2 = Plain("Die2", {{"Atk", 2}, {"Die", 10}});
    die1.dying = die2.dying = true;
    const Cues step8and12 = {{"Step", 8}, {"Step", 12}};
    const Cues walkAttack = {{"Atk", 2}, {"Step", 6}, {"Bite", 9}, {"Step", 13}};
    const Cues stepAttack = {{"Atk", 2}, {"Bite", 5}};
    State rise1 = Marked(Plain("Die1-", {{"Growl", 3}}), false, false, true);
    State rise2 = Marked(Plain("Die2-", {{"Growl", 3}}), false, false, true);
    rise1.rises = rise2.rises = true;
    const auto still = [](const char* name, float after, Cues sounds) {
      return Between(name, after, INFINITY, sounds);
    };
    const auto early = [](const char* name, float before, Cues sounds) {
      return Between(name, -INFINITY, before, sounds);
    };
    const auto rested = [](State state) { return Marked(std::move(state), false, true, true); };
    const Cues step9 = {{"Step", 9}};
    return std::make_shared<const std::vector<Row>>(std::vector<Row>{
        {{Plain("Idle1A"), Plain("Idle2A"), die1, die2}, Motion::Stop},
        {{still("Step1+", 0.5f, step9), still("Step2+", 0.5f, step9), still("ToIdle1C", 0.5f, step9),
          still("ToIdle2B", 0.5f, step9), still("ToIdle2D", 0.5f, step9), still("ToEatA", 0.5f, step9),
          still("ToEatC", 0.5f, step9), still("StepAtk1", 0.5f, step9), still("StepAtk2", 0.5f, step9)},
         Motion::None},
        {{Plain("Walk", {{"Step", 6}, {"Step", 13}}), Plain("WalkGrowl", {{"Growl", 1}, {"Step", 6}, {"Step", 13}}),
          early("Step1+", 0.5f, step8and12), early("Step2+", 0.5f, step8and12), early("ToIdle2B", 0.5f, step8and12),
          early("ToIdle1C", 0.5f, step8and12), early("ToIdle2D", 0.5f, step8and12), early("ToEatA", 0.5f, step8and12),
          early("ToEatC", 0.5f, step8and12)},
         Motion::Forward,
         50.0f},
        {{Plain("Run", {{"Step", 6}, {"Step", 13}}), Plain("RunGrowl", {{"Growl", 1}, {"Step", 6}, {"Step", 13}}),
          Marked(Plain("WalkAtk1", walkAttack), true, false, false),
          Marked(Plain("WalkAtk2", walkAttack), true, false, false),
          Marked(early("StepAtk1", 0.6f, stepAttack), true, false, false),
          Marked(early("StepAtk2", 0.6f, stepAttack), true, false, false)},
         Motion::Forward,
         128.0f,
         true},
        {{Between("Step1-", 0.4f, 0.8f, {{"Step", 12}}), Between("Step2-", 0.4f, 0.8f, {{"Step", 12}}),
          Between("ToSleep2", 0.4f, 0.8f, {{"Step", 12}})},
         Motion::Backward,
         50.0f},
        {{Plain("Strafe1-", {{"Step", 6}, {"Step", 13}}), Plain("Strafe2+", {{"Step", 6}, {"Step", 13}})},
         Motion::Right,
         25.0f},
        {{Plain("Strafe1+", {{"Step", 6}, {"Step", 13}}), Plain("Strafe2-", {{"Step", 6}, {"Step", 13}})},
         Motion::Left,
         25.0f},
        {{Marked(Plain("IdleAtk1", {{"Atk", 1}, {"Step", 3}, {"Bite", 6}}), true, false, false),
          Marked(Plain("IdleAtk2", {{"Atk", 1}, {"Step", 3}, {"Bite", 6}}), true, false, false)},
         Motion::Stop},
        {{rested(Plain("EatA", {{"Food", 4}, {"Bite", 5}}))}, Motion::None},
        {{rested(Plain("EatB")), rested(Plain("EatC"))}, Motion::None},
        {{rested(Plain("Sleep", {{"Repose", 2}}))}, Motion::None},
        {{rested(Plain("ToSleep1")), rested(Plain("ToSleep2"))}, Motion::None},
        {{Plain("ToIdle2A", {{"Sniff", 1}})}, Motion::Stop},
        {{Plain("Idle1B", {{"Growl", 2}})}, Motion::Stop},
        {{Plain("Idle1C", {{"Sniff", 4}, {"Sniff", 7}, {"Sniff", 10}})}, Motion::Stop},
        {{Marked(Plain("Idle2B", {{"Bite", 4}, {"Bite", 6}, {"Bite", 8}}), false, true, false)}, Motion::Stop},
        {{Plain("Idle2C", {{"Growl", 2}})}, Motion::Stop},
        {{Marked(Plain("Idle2D", {{"Atk", 2}}), false, true, false)}, Motion::Stop},
        {{rise1, rise2}, Motion::None},
    });
  }();
  return rows;
}

}  // namespace

void RexLP::Start() {
  using Kind = SpeciesDescription::SoundKind;
  using Turn = SpeciesDescription::Turn;
  SpeciesDescription d;
  d.prefix = "Rex";
  d.kind = IkType::LgBiped;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7, d.rise = 0;
  d.airGravity = 2.0f;
  d.headMaxX = 65.0f;
  d.headMaxY = 0.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.headTurnsOnlyUnderAI = true;
  d.rows = RexRows();
  d.sounds = {
      {"Growl", 0, 1.0f, 1.25f, {Rex1, Rex2, Rex5}, 1.0f, 1.0f},
      {"Bite", 1, 0.5f, 0.75f, {Bite}, 2.0f, 2.0f},
      {"Repose", 0, 0.75f, 1.25f, {Idlecarn}, 0.25f, 0.25f},
      {"Die", 1, 1.0f, 1.25f, {Largesplash, Largestep}, 1.0f, 1.0f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {Waterflush, Largesplash, Bigstep}, 0.25f, 0.5f, Kind::Step},
      {"Atk", 0, 0.75f, 1.75f, {Rex3, Rex4}, 0.5f, 0.5f},
      {"Sniff", 0, 1.0f, 1.25f, {Sniff1}, 0.5f, 0.5f},
      {"Food", 0, 1.0f, 1.25f, {Swallow}, 0.5f, 0.5f},
  };
  for (const Bone& bone : {Spine0, Spine2, Neck0, Neck1, Neck2, Head}) d.boneTurns.push_back({bone, Turn::Head});
  for (const Bone& bone : {Tail2, Tail3, Tail4, Tail5, Tail6}) d.boneTurns.push_back({bone, Turn::Tail});
  d.boneTurns.push_back({Right_Hips, Turn::Hip});
  d.boneTurns.push_back({Left_Hips, Turn::Hip});
  if (Head && Head->childCount() > 0) d.boneTurns.push_back({Bone(Head->GetChild(0)), Turn::Jaw});
  d.contactCries = {Rex2, Rex3, Rex4};
  d.hitJaw = Hit_jaw;
  d.hitHead = Hit_head;
  d.hitTail = Hit_tail;
  const Bone legs[12] = {Right_Hips, Right_Leg, Right_Foot0, Left_Hips, Left_Leg, Left_Foot0};
  std::copy(std::begin(legs), std::end(legs), std::begin(d.legBones));
  Describe(std::move(d));
  Creature::Start();
}
