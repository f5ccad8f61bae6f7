#pragma once

#include <initializer_list>
#include <vector>

#include "runner/creatures/species_air.h"

// What sets the winged fliers' state rows apart: their pushes on foot, the sounds of the hovering
// growl and attack, of the first idle and of the second eating state, whether the second death
// stops the body, and whether the flier growls while it glides.
struct WingedRowSettings {
  float walk = 0.0f;
  float run = 0.0f;
  float back = 0.0f;
  float strafe = 0.0f;
  std::vector<SpeciesDescription::SoundCue> hoverGrowl, hoverAttack, idleB, eatB;
  bool haltsInSecondDeath = false;
  bool glideGrowls = true;
};
std::vector<SpeciesDescription::StateRow> WingedRows(const WingedRowSettings& settings);

// How the wings follow the flight attitude: folding by the pitch and swept by the roll, or also
// spread up and down by the roll.
enum class WingTurns { Folding, Spreading };
// The root's attitude, the wings' turns and the neck's (the head last), in the late update's
// order.
void AddWingedTurns(SpeciesDescription& d, const Creature::Bone& root, const Creature::Bone& rightWing,
                    const Creature::Bone& leftWing, const Creature::Bone& rightHand, const Creature::Bone& leftHand,
                    std::initializer_list<Creature::Bone> neck, WingTurns wings);

// What the winged fliers share, read from a species' bone fields and its hit sounds: the air
// medium and its animation values, the head's freedom, the wing beat "Sniff", the bone turns (`neck` lists the neck's
// bones, `tail` the tail's), the jaw, the foot placement with the wings as arms, and a winged
// flight along the root. The species adds its prefix, gravity, head reach, rows, other sounds,
// cries and the rest of its flight.
template <class Species>
AirDescription WingedDescription(const Species& s, std::initializer_list<Creature::Bone> neck,
                                 std::initializer_list<Creature::Bone> tail, WingTurns wings) {
  AirDescription air;
  SpeciesDescription& d = air.species;
  d.kind = Creature::IkType::Flying;
  d.medium = SpeciesDescription::Medium::Air;
  d.idle1 = 1, d.idle2 = 2, d.idle3 = 3, d.idle4 = 0, d.eat = 4, d.drink = 5, d.sleep = 6, d.rise = 0;
  d.canMoveHead = true;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  // The wing beat: a splash in water.
  d.sounds = {{"Sniff",
               1,
               1.5f,
               1.75f,
               {s.Waterflush, s.Sniff2},
               1.0f,
               1.0f,
               SpeciesDescription::SoundKind::Wet,
               {{0.25f, 0.5f}, {0.1f, 0.2f}}}};
  AddWingedTurns(d, s.Root, s.Right_Wing0, s.Left_Wing0, s.Right_Hand, s.Left_Hand, neck, wings);
  for (const Creature::Bone& bone : tail) d.boneTurns.push_back({bone, SpeciesDescription::Turn::Tail});
  AddSideJaw(d, s.Head);
  d.HitSoundsOf(s);
  d.SetLegs({s.Right_Hips, s.Right_Leg, s.Right_Foot, s.Left_Hips, s.Left_Leg, s.Left_Foot, s.Right_Wing0,
             s.Right_Wing1, s.Right_Hand, s.Left_Wing0, s.Left_Wing1, s.Left_Hand});
  air.flight.root = s.Root;
  air.flight.winged = true;
  return air;
}
