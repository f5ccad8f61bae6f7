/*
 * Turns a creature's current activity into animator parameters, with the random draws supplied by
 * the caller picking between variants. The heading goes out through AnmTurn as "Turn", which
 * TurnToGround later reads into normAng and Move then rotates the body toward. AnmTurn may also
 * replace "Move" when turning on the spot, so a method that sets "Move" for a standing creature
 * does so before calling it. Eating, drinking and sleeping also refill the matching need a little
 * on each call.
 */
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "engine/math/vector_math.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_move_values.h"

namespace {

using namespace creature_move;
// The "Pitch" a flier takes to lift off, and the one it holds while eating, drinking or sleeping
// in the air.
constexpr float kTakeOffPitch = -0.75f;
constexpr float kHoverPitch = 0.25f;

// Needs stay within 0 to 100, so 99.98 plus 0.05 ends at 100.
void Restore(float& need, float by) { need = engine::Clamp(need + by, 0.0f, 100.0f); }

}  // namespace

void Creature::anmStop() {
  if (!anm) return;
  if (CanAttack) anm->SetBool("Attack", false);
  anm->SetInt("Move", kStand);
  anm->SetInt("Idle", 0);
}

// The draw indexes a table whose slot 0 is the plain stand; a draw outside 0 to 4 also gives 0
// instead of reading past the array.
void Creature::AnmIdles(int rndIdle, int idle1, int idle2, int idle3, int idle4) {
  if (!anm) return;
  if (CanAttack) anm->SetBool("Attack", false);
  anm->SetInt("Move", kStand);
  const int idles[] = {0, idle1, idle2, idle3, idle4};
  anm->SetInt("Idle", rndIdle >= 0 && rndIdle < 5 ? idles[rndIdle] : 0);
}

// The angle is measured from straight up to the line from target to body, then mapped to -1 to 1.
// A target directly below gives 0 degrees and pitch 1, a level one 90 and 0, one directly above
// 180 and -1. There is no animator check here, so callers make it first.
void Creature::PitchTowardTarget() {
  const engine::Vector3 centre = body ? body->worldCenterOfMass() : transform().position();
  const float elevation = engine::Angle(engine::Vector3(0.0f, 1.0f, 0.0f), centre - targetPosition);
  anm->SetFloat("Pitch", (elevation - 90.0f) / -90.0f);
}

void Creature::anmWalk(int rndMove, int rndIdle, int idle1, int idle2, int idle3, int idle4) {
  if (!anm) return;
  anm->SetBool("Attack", false);
  if (CanWalk && rndMove < 99) {
    anm->SetInt("Move", kWalk);
    anm->SetInt("Idle", rndMove > 96 ? 1 : 0);
    AnmTurn(Vect::forward);
  } else {
    AnmIdles(rndIdle, idle1, idle2, idle3, idle4);
  }
  if (FliesInTheAir() || CanSwim) PitchTowardTarget();
}

void Creature::AnmRun(int rndMove) {
  if (!anm) return;
  if (CanAttack) anm->SetBool("Attack", false);
  if (FliesInTheAir() || CanSwim) {
    PitchTowardTarget();
  } else if (CanFly) {
    anm->SetFloat("Pitch", kTakeOffPitch);
  } else {
    anm->SetInt("Idle", rndMove > 98 ? 1 : 0);
  }
  anm->SetInt("Move", kRun);
  AnmTurn(Vect::forward);
}

void Creature::AnmEat(int rndMove, int eat, int rndIdle, int idle1, int idle2, int idle3, int idle4) {
  if (!anm) return;
  anm->SetInt("Move", kStand);
  if (FliesInTheAir()) {
    anm->SetFloat("Pitch", kHoverPitch);
    AnmTurn(Vect::zero);
  } else if (CanSwim && IsInWater) {
    GlideHeadToward(targetPosition);
  }
  // A walker, or a flier on the ground, faces its food before it eats.
  if (!FliesInTheAir() && !(CanSwim && IsInWater) && (CanWalk || CanFly) && std::abs(delta) > 45.0f) {
    anm->SetInt("Idle", 0);
    return;
  }
  // Food counts only while "Idle" still holds the eating value from an earlier call, so this test
  // has to come before the new value is written below.
  if (anm->GetInt("Idle") == eat) {
    Restore(Nutrition, 0.05f);
    if (Hydration < 25.0f) Restore(Hydration, 0.1f);
  }
  // Draws under 26 pick an idle, 26 to 50 pause with 0, and higher ones eat.
  if (rndMove < 26) {
    AnmIdles(rndIdle, idle1, idle2, idle3, idle4);
  } else {
    anm->SetInt("Idle", rndMove <= 50 ? 0 : eat);
  }
}

void Creature::AnmDrink(int drink) {
  if (!anm) return;
  anm->SetBool("Attack", false);
  anm->SetInt("Move", kStand);
  anm->SetInt("Idle", drink);
  if (FliesInTheAir()) anm->SetFloat("Pitch", kHoverPitch);
  Restore(Hydration, 0.025f);
}

void Creature::AnmSleep(int sleep) {
  if (!anm) return;
  anm->SetBool("Attack", false);
  anm->SetInt("Move", kStand);
  Restore(Stamina, 0.01f);
  if (FliesInTheAir()) anm->SetFloat("Pitch", kHoverPitch);
  // Until the sitting state is reached, "Idle" keeps asking for sleep. After that, draws of 91 to
  // 95 give a herbivore 1 and lower ones 0, while higher draws leave "Idle" unchanged.
  if (!AnimatorStateInfo.IsName(species + "|SitIdle")) {
    anm->SetInt("Idle", sleep);
  } else if (Herbivorous && rndMove <= 95) {
    // A sitting herbivore now and then looks up before it lies down.
    anm->SetInt("Idle", rndMove > 90 ? 1 : 0);
  }
}

void Creature::AnmTurn(Vect type) {
  if (!anm) return;
  const float yaw = engine::ToEuler(angTGT).y;
  const float side = delta <= 0.0f ? -1.0f : 1.0f;
  switch (type) {
    case Vect::forward:
      anm->SetFloat("Turn", yaw + avoidAdd);
      return;
    case Vect::strafe:
      anm->SetFloat("Turn", yaw + 90.0f * side);
      return;
    case Vect::backward:
      anm->SetFloat("Turn", yaw + 180.0f * side);
      return;
    // Stepping back wins over turning: a delta of 150 steps back, 60 turns right and -60 turns
    // left. "Turn" is written only within 45 degrees either way.
    case Vect::zero:
      if (std::abs(delta) > 135.0f || (CanSwim && distTGT < 0.9f * actionDist) ||
          (CanWalk && distTGT < 0.4f * actionDist)) {
        anm->SetInt("Move", kStepBack);
      } else if (delta > 45.0f) {
        anm->SetInt("Move", kTurnRight);
      } else if (delta < -45.0f) {
        anm->SetInt("Move", kTurnLeft);
      } else {
        anm->SetFloat("Turn", yaw);
      }
      return;
  }
}
