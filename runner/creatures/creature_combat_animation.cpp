#include <cmath>

#include "engine/math/random.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_move_values.h"

namespace {

using namespace creature_move;
// "Idle" during a fight: a step back.
constexpr int kBackOff = -1;
// A running prey is chased only while it lies within this yaw of the heading.
constexpr float kChaseCone = 25.0f;
// A swimmer's head closes this share of the way to its prey or food each step.
constexpr float kGlideShare = 0.01f;
// The draws of a fight: a creature's rndMove above this is bold; a fight step draws 0 to 9.
constexpr int kBoldDraw = 50;
constexpr int kFightDraws = 10;

}  // namespace

engine::Vector3 Creature::HeadPosition() const {
  if (Head) return Head->position();
  return transform().position() + transform().forward() * boxscale.z;
}

void Creature::GlideHeadToward(engine::Vector3 point) {
  transform().SetPosition(transform().position() + (point - HeadPosition()) * kGlideShare);
}

void Creature::AnmHunt(int rndMove, Creature& other) {
  if (!anm) return;
  if (CanSwim && IsInWater) {
    GlideHeadToward(other.body ? other.body->worldCenterOfMass() : other.transform().position());
    anm->SetInt("Idle", 0);
    return;
  }
  if (collisionObject && collisionObject == targetObject) {
    anm->SetBool("Attack", true);
    AnmTurn(Vect::zero);
  } else if (distTGT < actionDist) {
    anm->SetInt("Move", kStand);
    anm->SetBool("Attack", false);
    AnmTurn(Vect::zero);
  } else if (distTGT < 1.25f * actionDist) {
    anm->SetInt("Move", rndMove > 49 ? kRun : kWalk);
    anm->SetBool("Attack", true);
    AnmTurn(Vect::forward);
  } else if (other.anm && other.anm->GetInt("Move") == kRun && std::abs(delta) < kChaseCone) {
    anm->SetInt("Move", kRun);
    AnmTurn(Vect::forward);
  } else {
    anm->SetInt("Move", kStand);
    AnmTurn(Vect::zero);
  }
}

// Beyond five reaches it closes in running. Within a reach it bites, or steps back when the rival
// is the bolder; up to 1.25 reaches it lunges; up to two it circles the rival, bold creatures
// sidestepping and feinting with an attack variant; farther it walks in.
void Creature::AnmBattle(int rndMove, int idle1, int idle2, int idle3, int idle4, Creature& other) {
  if (!anm) return;
  const bool bold = rndMove > kBoldDraw;
  const bool rivalBold = other.rndMove > kBoldDraw;
  const int draw = engine::Random::Range(0, kFightDraws);
  if (distTGT > 5.0f * actionDist) {
    anm->SetInt("Move", kRun);
    anm->SetBool("Attack", false);
    AnmTurn(Vect::forward);
  } else if (distTGT <= actionDist) {
    const bool backOff = rivalBold && !bold && draw < 3;
    anm->SetInt("Move", kStand);
    anm->SetInt("Idle", backOff ? kBackOff : 0);
    anm->SetBool("Attack", !backOff);
    AnmTurn(Vect::zero);
  } else if (distTGT <= 1.25f * actionDist) {
    anm->SetInt("Move", bold ? kRun : kWalk);
    anm->SetInt("Idle", 0);
    anm->SetBool("Attack", true);
    AnmTurn(Vect::forward);
  } else if (distTGT <= 2.0f * actionDist) {
    if (draw == 0) {
      AnmIdles(rndIdle, idle1, idle2, idle3, idle4);
    } else {
      anm->SetInt("Move", bold ? kWalk : kStand);
      anm->SetInt("Idle", draw > 7 ? 1 : 0);
      anm->SetBool("Attack", draw > 7);
      AnmTurn(bold ? Vect::strafe : Vect::zero);
    }
  } else {
    anm->SetInt("Move", kWalk);
    anm->SetBool("Attack", false);
    AnmTurn(Vect::forward);
  }
  if (CanFly || CanSwim) {
    PitchTowardTarget();
    anm->SetBool("OnGround", false);
  }
}
