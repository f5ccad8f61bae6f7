/*
 * Builds the state table and the species description that large bipeds share. BuildRows ties
 * animator states to a motion and to sound cues, and LargeBipedRows keeps one finished table for
 * each value of idlesStop. LargeBipedDescription joins the chosen table with sounds, bone turns
 * and legs read from the frame, and RexLikeDescription adds a prefix, gravity and voice on top.
 * Cues find their sounds by name, and the rows cue "Growl" and "Atk", which LargeBipedDescription
 * leaves for its caller to add.
 */
#include "runner/creatures/large_biped.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "runner/creatures/species_rows.h"

namespace {

using namespace species_rows;

// The flag changes only the motion of the six idle rows from ToIdle2A to Idle2D; Idle1A and Idle2A
// stop the body in both tables.
std::vector<Row> BuildRows(bool idlesStop) {
  State die1 = Plain("Die1", {{"Atk", 2}, {"Die", 12}});
  State die2 = Plain("Die2", {{"Atk", 2}, {"Die", 10}});
  die1.dying = die2.dying = true;
  const Cues step8and12 = {{"Step", 8}, {"Step", 12}};
  const Cues walkAttack = {{"Atk", 2}, {"Step", 6}, {"Bite", 9}, {"Step", 13}};
  const Cues stepAttack = {{"Atk", 2}, {"Bite", 5}};
  State rise1 = Marked(Plain("Die1-", {{"Growl", 3}}), false, false, true);
  State rise2 = Marked(Plain("Die2-", {{"Growl", 3}}), false, false, true);
  // The rising states are entries of their own, named as the deaths with a trailing minus. They
  // carry rises, not dying, so the two flags stay on separate states.
  rise1.rises = rise2.rises = true;
  const auto still = [](const char* name, float after, Cues sounds) { return Between(name, after, INFINITY, sounds); };
  // Together with `still` this splits one clip between two rows. Step1+ at time 0.3 falls in the
  // forward row with steps at 8 and 12; at 0.7 it falls in the row without motion, with a step at
  // 9. StepAtk1 and StepAtk2 run to 0.6 here but count as still from 0.5, so their windows
  // overlap, and the still row stands earlier in the table.
  const auto early = [](const char* name, float before, Cues sounds) {
    return Between(name, -INFINITY, before, sounds);
  };
  const auto rested = [](State state) { return Marked(std::move(state), false, true, true); };
  const Cues step9 = {{"Step", 9}};
  const Motion idle = idlesStop ? Motion::Stop : Motion::None;
  // The sign in a strafe's name does not give its side: Strafe1- and Strafe2+ go right, Strafe1+
  // and Strafe2- go left. Keep the pairs crossed when editing these rows.
  return std::vector<Row>{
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
      {{Plain("ToIdle2A", {{"Sniff", 1}})}, idle},
      {{Plain("Idle1B", {{"Growl", 2}})}, idle},
      {{Plain("Idle1C", {{"Sniff", 4}, {"Sniff", 7}, {"Sniff", 10}})}, idle},
      {{Marked(Plain("Idle2B", {{"Bite", 4}, {"Bite", 6}, {"Bite", 8}}), false, true, false)}, idle},
      {{Plain("Idle2C", {{"Growl", 2}})}, idle},
      {{Marked(Plain("Idle2D", {{"Atk", 2}}), false, true, false)}, idle},
      {{rise1, rise2}, Motion::None},
  };
}

}  // namespace

// The frame's bones and clips are read during this call, so the template must have set them before
// a species asks for its description.
SpeciesDescription LargeBipedDescription(const LargeBiped& s, bool idlesStop) {
  using Bone = Creature::Bone;
  using Kind = SpeciesDescription::SoundKind;
  using Turn = SpeciesDescription::Turn;
  SpeciesDescription d;
  d.kind = Creature::IkType::LgBiped;
  d.medium = SpeciesDescription::Medium::Ground;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 4, d.eat = 5, d.drink = 6, d.sleep = 7, d.rise = 0;
  d.headMaxX = 65.0f;
  d.headMaxY = 0.0f;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  // The table is shared and const: a species that needs other rows puts its own pointer here
  // instead of editing the entries.
  d.rows = LargeBipedRows(idlesStop);
  d.sounds = {
      {"Bite", 1, 0.5f, 0.75f, {s.Bite}, 2.0f, 2.0f},
      {"Repose", 0, 0.75f, 1.25f, {s.Idlecarn}, 0.25f, 0.25f},
      {"Die", 1, 1.0f, 1.25f, {s.Largesplash, s.Largestep}, 1.0f, 1.0f, Kind::Die},
      {"Step", 1, 0.75f, 1.25f, {s.Waterflush, s.Largesplash, s.Bigstep}, 0.25f, 0.5f, Kind::Step},
      {"Sniff", 0, 1.0f, 1.25f, {s.Sniff1}, 0.5f, 0.5f},
      {"Food", 0, 1.0f, 1.25f, {s.Swallow}, 0.5f, 0.5f},
  };
  // The turns are listed from the spine out to the head. Spine1 is part of the frame but gets no
  // turn.
  for (const Bone& bone : {s.Spine0, s.Spine2, s.Neck0, s.Neck1, s.Neck2, s.Head}) {
    d.boneTurns.push_back({bone, Turn::Head});
  }
  for (const Bone& bone : {s.Tail2, s.Tail3, s.Tail4, s.Tail5, s.Tail6}) d.boneTurns.push_back({bone, Turn::Tail});
  d.boneTurns.push_back({s.Right_Hips, Turn::Hip});
  d.boneTurns.push_back({s.Left_Hips, Turn::Hip});
  d.AddJaw(s.Head, Turn::Jaw);
  d.HitSoundsOf(s);
  d.SetLegs({s.Right_Hips, s.Right_Leg, s.Right_Foot0, s.Left_Hips, s.Left_Leg, s.Left_Foot0});
  return d;
}

SpeciesDescription RexLikeDescription(const LargeBiped& s, std::string prefix,
                                      const std::array<engine::AudioClipPtr, 5>& voice, float airGravity) {
  SpeciesDescription d = LargeBipedDescription(s, true);
  d.prefix = std::move(prefix);
  d.airGravity = airGravity;
  d.dyingRaisesDeath = false;
  // The array counts from 0, so voice[4] is the fifth clip. "Growl" and "Atk" divide the five
  // clips between them, while the contact cries reuse three of them.
  d.sounds.push_back({"Growl", 0, 1.0f, 1.25f, {voice[0], voice[1], voice[4]}, 1.0f, 1.0f});
  d.sounds.push_back({"Atk", 0, 0.75f, 1.75f, {voice[2], voice[3]}, 0.5f, 0.5f});
  d.contactCries = {voice[1], voice[2], voice[3]};
  return d;
}

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> LargeBipedRows(bool idlesStop) {
  // The first call builds both tables, whichever one it asks for, because both statics are set up
  // before the choice. Later calls only hand out a pointer, so species that pass the same flag
  // share the same rows.
  static const auto stopping = std::make_shared<const std::vector<Row>>(BuildRows(true));
  static const auto sounding = std::make_shared<const std::vector<Row>>(BuildRows(false));
  return idlesStop ? stopping : sounding;
}
