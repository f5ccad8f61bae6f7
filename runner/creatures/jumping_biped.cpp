/*
 * Carries a small biped through a jump by pushes chosen from its animation state. JumpRows tags
 * the jump states with operation numbers, and RowOperation answers such a number by pushing the
 * body or holding its height. The pushes follow dir, which Supported refreshes only while the
 * creature is supported, so the heading at take-off lasts through the air.
 */
#include "runner/creatures/jumping_biped.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "runner/creatures/species_rows.h"

namespace {

// A jump starts with a crouch; past this share of its clip the creature leaves the ground.
constexpr float kTakeOff = 0.4f;

}  // namespace

void JumpingBiped::Supported(bool supported) {
  if (anm) anm->SetBool("OnGround", supported);
  if (!supported) return;
  const engine::Vector3 forward = transform().forward();
  dir = engine::Vector3(forward.x, 0.0f, forward.z);
}

void JumpingBiped::RowOperation(int operation, float time) {
  // Without an animator Move reads as 0, so the start, attack and idle operations add no push
  // along dir.
  const int move = anm ? anm->GetInt("Move") : 0;
  const auto holdHeight = [this](bool risingOnly) {
    if (!body) return;
    engine::Vector3 velocity = body->velocity();
    // A vertical speed of -3 becomes 0 either way; a speed of 2 stays 2 with risingOnly and
    // becomes 0 without.
    velocity.y = risingOnly ? std::max(velocity.y, 0.0f) : 0.0f;
    body->SetVelocity(velocity);
  };
  switch (operation) {
    case kJumpStart:
      // At time 0.3 the creature still crouches and only OnJump is set; at 0.5 the upward push
      // applies.
      if (time > kTakeOff) {
        Move(engine::Vector3(0.0f, 1.0f, 0.0f), forces_.rise, true);
      } else {
        OnJump = true;
      }
      if (move == 2) Move(dir, forces_.run, false);
      if (move == 1) Move(dir, forces_.walk, false);
      break;
    case kRunJumpEnd:
      // A running landing keeps its forward push, then falls through to end the jump as a standing
      // one does.
      Move(dir, forces_.run, false);
      [[fallthrough]];
    case kJumpEnd:
      holdHeight(false);
      OnJump = false;
      break;
    case kJumpAttack:
      if (move == 1 || move == 2) Move(dir * 0.5f, forces_.run, false);
      holdHeight(true);
      break;
    case kJumpIdle:
      if (move != 0) Move(dir * 0.5f, forces_.run, false);
      break;
    default:
      break;
  }
}

std::vector<SpeciesDescription::StateRow> JumpRows(std::vector<SpeciesDescription::SoundCue> attack) {
  using namespace species_rows;
  const auto op = [](State state, int operation) {
    state.operation = operation;
    return state;
  };
  return {
      {{op(Plain("IdleJumpStart", {{"Step", 1}, {"Step", 2}}), JumpingBiped::kJumpStart),
        op(Plain("RunJumpStart", {{"Step", 1}, {"Step", 2}}), JumpingBiped::kJumpStart)},
       Motion::None},
      {{op(Plain("IdleJumpEnd", {{"Step", 3}, {"Step", 4}}), JumpingBiped::kJumpEnd),
        op(Plain("RunJumpEnd", {{"Step", 3}, {"Step", 4}}), JumpingBiped::kRunJumpEnd)},
       Motion::None},
      {{Marked(op(Plain("JumpAtk", std::move(attack)), JumpingBiped::kJumpAttack), true, false, false)}, Motion::None},
      {{op(Plain("JumpIdle"), JumpingBiped::kJumpIdle)}, Motion::None},
  };
}
