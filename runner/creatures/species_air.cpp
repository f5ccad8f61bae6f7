#include "runner/creatures/species_air.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar_math.h"
#include "runner/creatures/creature_move_values.h"
#include "runner/creatures/species_rows.h"

namespace {

constexpr engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
// Drag on ground, in water and for a falling corpse; in flight.
constexpr float kHeldDrag = 4.0f;
constexpr float kFlightDrag = 1.0f;
// On ground the flight attitude settles this share of the way to level each step.
constexpr float kLanding = 0.1f;
// Below this "Pitch" a flight dives at a fixed angle.
constexpr float kDiveLift = -0.75f;
constexpr float kDivePitch = -67.5f;
constexpr float kRightAngle = 90.0f;
// The extra lift of an attack launched from the ground.
constexpr float kAttackLift = 50.0f;
// A glide leans into its turn by this many times the spine's bend.
constexpr float kGlideLean = -10.0f;
// The winged hover: its lift per unit of "Pitch" and its push along the body's axes.
constexpr float kWingLift = -100.0f;
constexpr float kWingPush = 100.0f;
// The insect hover: its lift per unit of "Pitch", its flight forward at a walk and beyond, its
// push along the body's axes, its lean into a turn and its bank while sidling.
constexpr float kInsectLift = -50.0f;
constexpr float kInsectWalk = 50.0f;
constexpr float kInsectRun = 100.0f;
constexpr float kInsectPush = 75.0f;
constexpr float kInsectLean = -16.0f;
constexpr float kInsectBank = 45.0f;
// A take-off leaves the ground with this push.
constexpr float kTakeOffLift = 50.0f;
// The wind sounds at full volume and pitch at 40 body sizes per second.
constexpr float kWindSpeed = 40.0f;

bool Flying(int move) { return move >= creature_move::kWalk && move <= 3; }

}  // namespace

float AirSpecies::PitchAim(float lift) { return lift < kDiveLift ? kDivePitch : std::min(lift, 1.0f) * kRightAngle; }

float AirSpecies::TurnRate() const { return engine::Clamp(Ang_T, 0.0f, 1.0f); }

void AirSpecies::AimPitch(float lift) { pitch += TurnRate() * (PitchAim(lift) - pitch); }

void AirSpecies::EaseAttitude(float toPitch, float toRoll, float rate) {
  pitch += rate * (toPitch - pitch);
  roll += rate * (toRoll - roll);
}

void AirSpecies::Describe(AirDescription description) {
  flight_ = std::move(description.flight);
  CreatureSpecies::Describe(std::move(description.species));
}

void AirSpecies::StepStarts() {
  if (anm) anm->SetBool("OnGround", IsOnGround);
}

void AirSpecies::ApplyMedium() {
  const auto drag = [this](float value) {
    if (!body) return;
    body->SetDrag(value);
    body->SetAngularDrag(value);
  };
  if (IsInWater) {
    drag(kHeldDrag);
    ApplyYPos();
    // A flier that came down in water paddles to the shore.
    if (anm) anm->SetInt("Move", creature_move::kWalk);
  } else if (IsOnGround) {
    EaseAttitude(0.0f, 0.0f, kLanding);
    drag(kHeldDrag);
    ApplyYPos();
  } else if (Health != 0.0f) {
    // Flight holds the body up: no gravity while alive.
    drag(kFlightDrag);
  } else {
    drag(kHeldDrag);
    ApplyGravity(description().airGravity);
  }
}

void AirSpecies::RowOperation(int operation, float time) {
  const float lift = anm ? anm->GetFloat("Pitch") : 0.0f;
  switch (operation) {
    case kLevitate:
      IsOnLevitation = true;
      break;
    case kTakeOff:
      IsOnLevitation = OnJump = true;
      break;
    case kFall:
      IsOnLevitation = true;
      if (IsInWater && anm) anm->SetBool("OnGround", true);
      if (time < flight_.fallCryWindow && !source.empty() && source[0] && flight_.fallCry) {
        source[0]->PlayOneShot(flight_.fallCry, flight_.fallCryVolume);
      }
      break;
    case kHalt:
      if (body) body->SetVelocity(engine::Vector3(0.0f));
      break;
    case kGlide:
      IsOnLevitation = true;
      roll += TurnRate() * (spineX * kGlideLean - roll);
      AimPitch(lift);
      if (flight_.root) Move(-flight_.root->right(), std::abs(lift * flight_.glideGain) + flight_.glideBase, false);
      break;
    case kHover:
    case kHoverAttack:
      IsOnLevitation = true;
      if (flight_.winged) {
        HoverOnWings(operation == kHoverAttack, lift);
      } else {
        HoverOnInsectWings(operation == kHoverAttack, lift);
      }
      break;
    default:
      break;
  }
}

void AirSpecies::HoverOnWings(bool attacking, float lift) {
  EaseAttitude(0.0f, 0.0f, TurnRate());
  Move(kUp, lift * kWingLift, false);
  if (attacking && IsOnGround) Move(kUp, kAttackLift, false);
  const int move = anm ? anm->GetInt("Move") : creature_move::kStand;
  const engine::Vector3 forward = transform().forward();
  const engine::Vector3 right = transform().right();
  // A "Move" of -10 sidles to the right, 10 to the left.
  if (Flying(move)) {
    Move(forward, kWingPush, false);
  } else if (move == creature_move::kStepBack) {
    Move(-forward, kWingPush, false);
  } else if (move == creature_move::kTurnLeft) {
    Move(right, kWingPush, false);
  } else if (move == creature_move::kTurnRight) {
    Move(-right, kWingPush, false);
  }
}

void AirSpecies::HoverOnInsectWings(bool attacking, float lift) {
  if (attacking && IsOnGround) Move(kUp, kAttackLift, false);
  Move(kUp, lift * kInsectLift, false);
  const int move = anm ? anm->GetInt("Move") : creature_move::kStand;
  const engine::Vector3 forward = transform().forward();
  const engine::Vector3 right = transform().right();
  const float rate = TurnRate();
  if (Flying(move)) {
    if (flight_.root) Move(-flight_.root->up(), move == creature_move::kWalk ? kInsectWalk : kInsectRun, false);
    AimPitch(lift);
    roll += rate * (spineX * kInsectLean - roll);
  } else if (move == creature_move::kStepBack) {
    Move(-forward, kInsectPush, false);
    EaseAttitude(0.0f, 0.0f, rate);
  } else if (move == creature_move::kTurnLeft) {
    Move(right, kInsectPush, false);
    EaseAttitude(0.0f, kInsectBank, rate);
  } else if (move == creature_move::kTurnRight) {
    Move(-right, kInsectPush, false);
    EaseAttitude(0.0f, -kInsectBank, rate);
  } else if (move == creature_move::kStand) {
    EaseAttitude(0.0f, 0.0f, rate);
  }
}

void AirSpecies::FixedUpdate() {
  CreatureSpecies::FixedUpdate();
  // The wind follows the state table of an active step; nothing after it reads or moves the body.
  if (IsActive && AnimSpeed != 0.0f) Wind();
}

void AirSpecies::Wind() {
  engine::AudioSource* wind = source.size() > 2 ? source[2].get() : nullptr;
  if (!flight_.wind || wind == nullptr) return;
  if (!IsOnLevitation) {
    if (wind->isPlaying()) wind->Pause();
    return;
  }
  if (!wind->isPlaying()) {
    wind->clip = flight_.wind;
    wind->Play();
  }
  const float loudness = body && size > 0.0f ? glm::length(body->velocity()) / (size * kWindSpeed) : 0.0f;
  wind->volume = wind->pitch = loudness;
}

void AirSpecies::LateUpdate() {
  CreatureSpecies::LateUpdate();
  if (IsActive && anm) anm->SetBool("OnGround", IsOnGround);
}

void AddSideJaw(SpeciesDescription& d, const Creature::Bone& head) {
  if (!head || head->childCount() == 0) return;
  d.boneTurns.push_back(TurnedBy(Creature::Bone(head->GetChild(0)), [](const Creature& c) {
    return c.IsDead ? engine::Vector3(0.0f) : engine::Vector3(0.0f, c.lastHit, 0.0f);
  }));
}

std::vector<SpeciesDescription::StateRow> TakeOffRows(float after, std::vector<SpeciesDescription::SoundCue> sounds,
                                                      bool levitatesEarly) {
  using namespace species_rows;
  State early = Plain("Takeoff", sounds);
  if (levitatesEarly) early.operation = AirSpecies::kTakeOff;
  return {
      {{Operated(Between("Takeoff", after, INFINITY, std::move(sounds)), AirSpecies::kTakeOff)},
       Motion::Up,
       kTakeOffLift},
      {{std::move(early)}, Motion::None},
  };
}
