/*
 * Drives swimming creatures through the hooks that the shared species runtime calls in each step.
 * DescribeSwimmer has to come first, because the hooks read the swim settings and hide hashes it
 * stores. ApplyMedium then chooses drag, pitch and push by medium and refreshes axis_, which Swim
 * and the jet in RowOperation push along. OnInvert ties the rest together: ApplyMedium sets it
 * under AI, a row operation clears it, and the push, the spine's sign and the late bone turns
 * follow it.
 */
#include "runner/creatures/species_water.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"

namespace {

constexpr float kGroundDrag = 4.0f;
constexpr float kWaterDrag = 1.0f;
// The "Move" values that pick a push; any other value but none swims fast along -u.
constexpr int kMoveNone = 0;
constexpr int kMoveBack = -1;
constexpr int kMoveOn = 1;
constexpr int kMoveRight = 10;
constexpr int kMoveLeft = -10;
// A head axis shorter than this gives no sideways push.
constexpr float kShortestAxis = 1e-5f;
// The impulse and the jet push only early in their stroke.
constexpr float kStrokeEnd = 0.4f;
constexpr float kImpulseForce = 80.0f;
constexpr float kJetForce = 60.0f;
constexpr int kImpulseFlushFrame = 2;
constexpr float kRightAngle = 90.0f;
constexpr float kReversed = 180.0f;

}  // namespace

// The state rows stay null and the sounds and bone turns empty here, so the caller adds them
// before handing the description on.
SpeciesDescription SwimmerDescription(const SwimmerSettings& settings) {
  SpeciesDescription d;
  d.prefix = settings.prefix;
  d.kind = Creature::IkType::None;
  d.medium = SpeciesDescription::Medium::Water;
  d.idle1 = settings.idle1, d.idle2 = settings.idle2, d.idle3 = settings.idle3, d.idle4 = settings.idle4;
  d.eat = settings.eat, d.drink = settings.drink, d.sleep = settings.sleep, d.rise = 0;
  d.airGravity = 1.0f;
  d.headMaxX = settings.headMaxX;
  d.headMaxY = settings.headMaxY;
  d.canMoveHead = false;
  d.headBlend = 0.5f;
  d.dyingRaisesDeath = false;
  return d;
}

// The Swim kind picks its clip by index, so the order splash, flush, dry must hold. Passing one
// volume as both ends makes it fixed.
SpeciesDescription::Sound SwimSound(float pitchLow, float pitchHigh, engine::AudioClipPtr splash,
                                    engine::AudioClipPtr flush, engine::AudioClipPtr dry, float volume) {
  return {"Swim",
          1,
          pitchLow,
          pitchHigh,
          {std::move(splash), std::move(flush), std::move(dry)},
          volume,
          volume,
          SpeciesDescription::SoundKind::Swim};
}

void WaterSpecies::DescribeSwimmer(SpeciesDescription description, SwimDescription swim) {
  // Cleared so that describing the creature again does not pile up hashes of an earlier prefix.
  hideHashes_.clear();
  for (const char* state : {"|ToHide", "|ToHide-"}) {
    // The prefix is read here because the description is moved away at the end.
    hideHashes_.push_back(engine::Animator::StringToHash(description.prefix + state));
  }
  swim_ = std::move(swim);
  Describe(std::move(description));
}

bool WaterSpecies::Hiding() const {
  return std::find(hideHashes_.begin(), hideHashes_.end(), AnimatorStateInfo.shortNameHash) != hideHashes_.end();
}

void WaterSpecies::SetOnGround(bool onGround) {
  if (anm) anm->SetBool("OnGround", onGround);
}

void WaterSpecies::ApplyMedium() {
  const bool alive = Health != 0.0f;
  // Without AI, or once dead, OnInvert keeps the value it had.
  if (swim_.inverts && useAI && alive) {
    OnInvert = behavior.ends_with("Hunt") || behavior.ends_with("Food") || behavior == "Battle";
  }
  // Taken in every medium, before any branch, so that row operations later in the step find a
  // current axis.
  axis_ = swim_.axisBone ? swim_.axisBone->up() : transform().up();
  const auto drag = [this](float value) {
    if (!body) return;
    body->SetDrag(value);
    body->SetAngularDrag(value);
  };
  // The surface counts as water: a swimmer there swims on, and the water lets go of it only there.
  if (IsInWater || IsOnWater) {
    drag(kWaterDrag);
    // A dead or hiding swimmer still gets water drag but no turning, pitch or push.
    const bool swims = alive && !(swim_.hides && Hiding());
    if (swims || swim_.tellsGroundAlways) SetOnGround(false);
    if (swims) {
      if (swim_.inverts) transform().SetRotation(engine::Lerp(transform().rotation(), normAng, Ang_T));
      AimPitch(swim_.inverts && OnInvert);
      Swim();
      IsOnLevitation = true;
    }
    // Gravity acts at the surface on top of the swim push, for the living and the dead alike.
    if (IsOnWater) ApplyGravity(1.0f);
  } else if (IsOnGround) {
    drag(kGroundDrag);
    SetOnGround(true);
    ApplyYPos();
  } else {
    if (alive) {
      Move(engine::Vector3(0.0f), 0.0f, false);
      // Out of water the pitch ignores OnInvert.
      AimPitch(false);
    }
    OnJump = true;
    drag(swim_.pushes.airDrag);
    ApplyGravity(1.0f);
    if (swim_.tellsGroundAlways) SetOnGround(false);
  }
}

void WaterSpecies::AimPitch(bool invert) {
  // A "Pitch" of 0.5 aims at 45 degrees, or -45 when inverted; without an animator the aim is
  // level.
  const float aim = (anm ? anm->GetFloat("Pitch") : 0.0f) * (invert ? -kRightAngle : kRightAngle);
  // With Ang_T at 0.1 and an aim of 45, a pitch of 0 becomes 4.5. The clamp keeps a large Ang_T
  // from overshooting the aim.
  pitch += engine::Clamp(Ang_T, 0.0f, 1.0f) * (aim - pitch);
}

void WaterSpecies::Swim() {
  const SwimDescription::Pushes& pushes = swim_.pushes;
  engine::Vector3 direction(0.0f);
  float force = 0.0f;
  const auto sideways = [this]() {
    // Without a head, or with a degenerate axis, the push is zero instead of a division by almost
    // nothing. Normalising keeps the bone's scale out of the force.
    const engine::Vector3 right = Head ? Head->right() : engine::Vector3(0.0f);
    const float length = glm::length(right);
    return length < kShortestAxis ? engine::Vector3(0.0f) : right / length;
  };
  switch (anm ? anm->GetInt("Move") : kMoveNone) {
    case kMoveNone:
      break;
    case kMoveBack:
      direction = axis_, force = pushes.backward;
      break;
    case kMoveOn:
      direction = -axis_, force = pushes.forward;
      break;
    case kMoveRight:
      direction = sideways(), force = pushes.side;
      break;
    case kMoveLeft:
      direction = -sideways(), force = pushes.side;
      break;
    default:
      direction = -axis_, force = pushes.other;
      break;
  }
  // Flips the sideways pushes too: inverted, a "Move" of 10 pushes along minus the head's right.
  if (swim_.inverts && OnInvert) direction = -direction;
  Move(direction, force, false);
}

void WaterSpecies::HeadTurned() {
  // Must follow the head turning that sets spineY, so that the late bone turns see the flipped
  // sign.
  if (swim_.inverts && OnInvert) spineY = -spineY;
}

void WaterSpecies::RowOperation(int operation, float time) {
  const bool early = (IsInWater || IsOnWater) && time < kStrokeEnd;
  switch (operation) {
    case kImpulse:
      if (!early) break;
      Move(transform().forward(), kImpulseForce, false);
      // Asked for on every early step, yet it sounds only when the frame counter equals 2.
      PlaySound("Flush", kImpulseFlushFrame);
      break;
    case kJet:
      if (early) Move(swim_.inverts && OnInvert ? axis_ : -axis_, kJetForce, false);
      break;
    case kRiseForward:
      // Under AI, ApplyMedium decides OnInvert anew in the next step while the creature lives.
      OnInvert = false;
      break;
    default:
      break;
  }
}

void WaterSpecies::TurnOwnBones() {
  // Eases the half turn instead of snapping: at Ang_T 0.1, reverse goes 0, 18, 34.2 toward 180.
  if (swim_.inverts) reverse += ((OnInvert ? kReversed : 0.0f) - reverse) * engine::Clamp(Ang_T, 0.0f, 1.0f);
  if (swim_.root) {
    // Comes before the attitude, which builds on the local rotation this leaves.
    if (swim_.inverts) swim_.root->RotateAround(transform().position(), engine::Vector3(0.0f, 1.0f, 0.0f), reverse);
    // The negated pitch stays within a right angle either way, so a pitch of 120 tilts the root by
    // -90.
    const engine::Quaternion attitude =
        engine::FromEuler(engine::Clamp(-pitch, -kRightAngle, kRightAngle), swim_.rootRoll * roll, 0.0f);
    // Multiplying on the right turns the bone about its own axes, on top of the animated pose.
    swim_.root->SetLocalRotation(swim_.root->localRotation() * attitude);
  }
  for (const SwimDescription::BoneTurn& entry : swim_.turns) {
    if (!entry.bone) continue;
    engine::Quaternion turn = engine::Identity();
    switch (entry.turn) {
      case SwimDescription::Turn::Bend:
        turn = engine::FromEuler(spineY, 0.0f, spineX);
        break;
      case SwimDescription::Turn::Tail:
        turn = engine::FromEuler(-spineY, 0.0f, -spineX);
        break;
      case SwimDescription::Turn::JawSide:
        // Skipping the entry leaves a dead creature's jaw as animated, while the other turns go
        // on.
        if (IsDead) continue;
        turn = engine::FromEuler(0.0f, lastHit, 0.0f);
        break;
      case SwimDescription::Turn::JawDown:
        if (IsDead) continue;
        turn = engine::FromEuler(-lastHit, 0.0f, 0.0f);
        break;
      case SwimDescription::Turn::Shell:
        turn = engine::FromEuler(0.0f, 0.0f, -spineX);
        break;
      case SwimDescription::Turn::Tentacles:
        // A spineX of 5 and spineY of 3 give the angles (12, 0, -10).
        turn = engine::FromEuler(spineY * 4.0f, 0.0f, -spineX * 2.0f);
        break;
      case SwimDescription::Turn::RightArm:
        turn = engine::FromEuler(0.0f, -spineY, -spineX);
        break;
      case SwimDescription::Turn::LeftArm:
        turn = engine::FromEuler(spineY, 0.0f, -spineX);
        break;
    }
    entry.bone->SetLocalRotation(entry.bone->localRotation() * turn);
  }
}
