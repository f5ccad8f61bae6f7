/*
 * Eases the creature's procedural pose, with RotateBone as the entry point. It derives speed from
 * how well the body faces "Turn", eases the legs toward the angles PlaceLegs solved, counts down
 * the hit reaction, updates the dodge, chooses what to look at and finally turns spine and head.
 * The results are kept in members, such as the leg angles PlaceLegs applies, so each call
 * continues from the pose left by the last.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "engine/math/vector_math.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_goals.h"
#include "runner/creatures/manager.h"

namespace goals = creature_goals;

namespace {

// How far the legs may bend on uneven ground and how fast they follow it, by kind.
struct LegLimits {
  // Largest hip bend in degrees; the knee may fold twice as far.
  float front = 0.0f;
  float hind = 0.0f;
  float easing = 0.1f;       // hip and knee, per call
  float ankleEasing = 0.1f;  // per call
};

LegLimits LimitsOf(Creature::IkType kind) {
  switch (kind) {
    case Creature::IkType::Convex:
      return {55.0f, 55.0f, 0.1f, 0.1f};
    case Creature::IkType::Quad:
      return {50.0f, 50.0f, 0.1f, 0.1f};
    case Creature::IkType::Flying:
      return {100.0f, 60.0f, 0.25f, 0.25f};
    case Creature::IkType::SmBiped:
      return {60.0f, 60.0f, 0.1f, 0.25f};
    case Creature::IkType::LgBiped:
      return {55.0f, 55.0f, 0.1f, 0.25f};
    case Creature::IkType::None:
      break;
  }
  return {};
}

constexpr float kRestEasing = 0.1f;
// The side an obstacle is dodged by, and the dodge past which the contact is forgotten.
constexpr float kDodge = 135.0f;
constexpr float kDodgeForgotten = 90.0f;
// A creature looking at nothing glances elsewhere, on average every fourth status tick.
constexpr int kGlanceChance = 4;

// Radians to degrees.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Covers a share of the remaining gap, so from 0 toward 10 a share of 0.1 gives 1, then 1.9. It
// nears the target without jumping.
float Ease(float value, float target, float share) { return value + (target - value) * share; }

}  // namespace

void Creature::RotateBone(IkType ikType, float maxX, float maxY, bool CanMoveHead, float t) {
  // With animation speed at zero the whole pose freezes, including the countdown in lastHit.
  if (AnimSpeed == 0.0f) return;
  const float turn = anm ? anm->GetFloat("Turn") : 0.0f;
  const float off = engine::DeltaAngle(engine::ToEuler(transform().rotation()).y, turn);
  if (!OnAttack && !OnJump) {
    // Full push only when facing the way it wants to go; none from 67.5 degrees off.
    speed = size * (anm ? anm->speed : 1.0f) * std::max(0.0f, 0.5f - std::abs(off) / 135.0f);
  }
  EaseLegs(ikType);

  // While a hit lasts, a living walker sinks toward half its full crouch; afterwards the crouch
  // eases back to zero.
  if (lastHit != 0.0f) {
    if (CanWalk && !IsDead && Health > 0.0f) crouch = Ease(crouch, Crouch_Max * size * 0.5f, t);
    lastHit -= 1.0f;
  } else if (!OnReset) {
    crouch = Ease(crouch, 0.0f, t);
  }
  if (OnReset) {
    for (float* angle : {&pitch, &roll, &crouch, &spineX, &spineY, &headX, &headY}) *angle = Ease(*angle, 0.0f, t);
  }

  // The dodge swings to the side opposite the sign of avoidDelta, and AnmTurn adds it to the
  // forward heading. Once it passes 90 degrees the contact is dropped, so later calls bring the
  // dodge back to zero.
  avoidAdd = engine::MoveTowards(avoidAdd, avoidDelta != 0.0f ? (avoidDelta > 0.0f ? -kDodge : kDodge) : 0.0f, t);
  if (std::abs(avoidAdd) > kDodgeForgotten) avoidDelta = 0.0f;

  if (goals::Fights(behavior) || behavior == goals::kContest) {
    if (targetObject) {
      const engine::Ref<Creature> other = targetObject->GetComponent<Creature>();
      lookTarget = other && targetObject->CompareTag(kTag) ? other->transform().position()
                                                           : targetObject->transform().position();
    }
  } else if (Herbivorous && goals::Eats(behavior)) {
    // Outside fights and grazing, the gaze is cleared only on a status tick, so a point set by a
    // collision holds until then.
    lookTarget = targetPosition;
  } else if (statusTicked_) {
    lookTarget = engine::Vector3(0.0f);
  }
  if (CanMoveHead) TurnSpineAndHead(maxX, maxY, t);
}

void Creature::EaseLegs(IkType ikType) {
  const LegLimits limits = LimitsOf(ikType);
  const bool alive = !IsDead && Health > 0.0f;
  bool applies = ikType != IkType::None && main && main->UseIK && alive && IsOnGround;
  switch (ikType) {
    case IkType::Convex:
      applies = applies && !IsConstrained && !IsInWater;
      break;
    case IkType::Flying:
      applies = applies && !IsConstrained && !IsOnLevitation;
      break;
    case IkType::Quad:
    case IkType::SmBiped:
      applies = applies && !IsConstrained;
      break;
    case IkType::LgBiped:
    case IkType::None:
      break;
  }
  for (int leg = 0; leg < 4; ++leg) {
    LegState& state = legs[leg];
    // Legs that no longer follow the ground ease back to zero instead of snapping to the animated
    // pose.
    if (!applies) {
      state.hip = Ease(state.hip, 0.0f, kRestEasing);
      state.knee = Ease(state.knee, 0.0f, kRestEasing);
      state.ankle = Ease(state.ankle, 0.0f, kRestEasing);
      continue;
    }
    // Legs 0 and 1 are the front pair.
    const float limit = leg <= kFrontLeft ? limits.front : limits.hind;
    // The hip bends only to the negative side and the knee only to the positive. With a solved
    // bend of 20 and an easing of 0.1, a leg at rest moves to hip -2 and knee 4 on the first call.
    state.hip = engine::Clamp(Ease(state.hip, -state.alt, limits.easing), -limit, 0.0f);
    state.knee = engine::Clamp(Ease(state.knee, state.kneeAngle, limits.easing), 0.0f, 2.0f * limit);
    state.ankle = Ease(state.ankle, state.ankleAngle, limits.ankleEasing);
  }
}

void Creature::TurnSpineAndHead(float maxX, float maxY, float t) {
  const bool moving = anm && anm->GetInt("Move") != 0;
  if (!OnTailAttack) {
    const float turn = anm ? anm->GetFloat("Turn") : 0.0f;
    const float off = engine::DeltaAngle(engine::ToEuler(transform().rotation()).y, turn);
    // The spine takes a fraction of the turn still to make: 90 degrees off with maxX 40 aims for
    // 10. A standing creature straightens ten times more slowly.
    spineX =
        moving ? engine::MoveTowards(spineX, off / 360.0f * maxX, t) : engine::MoveTowards(spineX, 0.0f, t / 10.0f);
    const float lift = anm ? anm->GetFloat("Pitch") : 0.0f;
    spineY = engine::MoveTowards(spineY, engine::Clamp(pitch - 90.0f * lift, -maxY, maxY), t);
    roll = engine::MoveTowards(roll, moving ? -spineX : 0.0f, t);
  }
  // The zero vector means there is nothing to look at, so the head falls through to the random
  // glance below.
  if (lookTarget != engine::Vector3(0.0f)) {
    // The inverse rotation brings the direction into the body's own frame, so the angles are
    // relative to its heading: equal x and z give a yaw of 45 degrees before clamping.
    const engine::Vector3 local = glm::inverse(transform().rotation()) * (lookTarget - HeadPosition());
    const float yaw = std::atan2(local.x, local.z) * kDegrees;
    const float rise = std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * kDegrees;
    headX = engine::MoveTowards(headX, engine::Clamp(yaw, -maxX, maxX), t);
    headY = engine::MoveTowards(headY, engine::Clamp(rise, -maxY, maxY), t);
    return;
  }
  if (statusTicked_ && engine::Random::Range(0, kGlanceChance) == 0) {
    // The upper bound of the draw is exclusive, hence the added 1: a maxX of 30 gives -30 to 30.
    rndX = engine::Random::Range(-static_cast<int>(maxX), static_cast<int>(maxX) + 1);
    rndY = engine::Random::Range(-static_cast<int>(maxY), static_cast<int>(maxY) + 1);
  }
  // Between glances the head keeps moving toward the last drawn angles, by at most t per call.
  headX = engine::MoveTowards(headX, static_cast<float>(rndX), t);
  headY = engine::MoveTowards(headY, static_cast<float>(rndY), t);
}
