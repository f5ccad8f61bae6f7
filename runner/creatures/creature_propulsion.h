#pragma once

// Where a creature is and what it can do, as its propulsion reads it.
struct PropulsionMedium {
  bool swimmer = false;
  bool onGround = false;
  bool inWater = false;
  bool onWater = false;
  bool flier = false;
  bool jumping = false;
};

// What Creature::Move divides its force by: the first rule that holds of a swimmer or a body on
// the ground (4 ÷ drag), one in or on water (8), a flier or a jump (4 ÷ drag), anything else (8).
float PropulsionDivisor(const PropulsionMedium& medium, float drag);
