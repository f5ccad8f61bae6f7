#include <array>
#include <cmath>
#include <numbers>

#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"

namespace {

constexpr engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
// The fastest a body is pushed out of an overlap: a corpse drifts, a free body recovers briskly
// and one held in place (eating, sleeping) is not pushed at all.
constexpr float kCorpseDepenetration = 0.25f;
constexpr float kFreeDepenetration = 5.0f;
// A creature that cannot fly tilts with the ground at most this much.
constexpr float kMaxGroundPitch = 45.0f;
constexpr float kMaxGroundRoll = 10.0f;
// Feet look for ground this many withers heights below their raised start.
constexpr float kFootReach = 4.0f;
// Solver angles this small count as none.
constexpr float kNoAngle = 1e-15f;

// An Euler angle as a signed turn, -180 .. 180.
float Signed(float degrees) { return engine::DeltaAngle(0.0f, degrees); }

// The hip's angle between the thigh and the line to the foot, for a leg of `reach` between hip
// and foot (law of cosines on the two bone lengths), in degrees.
float HipAngle(float thigh, float shin, float reach) {
  const float cosine = (thigh * thigh + reach * reach - shin * shin) / (2.0f * thigh * reach);
  return std::acos(engine::Clamp(cosine, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

bool Creature::SenseGround(engine::Vector3 at, float reach, float& height, engine::Vector3& groundNormal) const {
  if (main && main->UseRaycast) {
    std::array<engine::PhysicsHit, 8> hits;
    const engine::Vector3 from = at + kUp * withersSize;
    const int count = engine::Physics::RaycastNonAlloc(from, -kUp, hits, reach);
    for (int i = 0; i < count; ++i) {
      const engine::PhysicsHit& hit = hits[static_cast<std::size_t>(i)];
      if (hit.collider && hit.collider->transform().IsChildOf(transform())) continue;
      height = hit.point.y;
      groundNormal = hit.normal;
      return true;
    }
    return false;
  }
  if (!main || !main->terrain || !main->tdata) return false;
  const engine::Vector3 local = at - main->terrain->GetPosition();
  const engine::Vector2 extent = main->tdata->size();
  if (local.x < 0.0f || local.z < 0.0f || local.x > extent.x || local.z > extent.y) return false;
  height = main->terrain->SampleHeight(at) + main->terrain->GetPosition().y;
  groundNormal = main->terrain->SampleNormal(at);
  return true;
}

void Creature::GetGroundPos(IkType ikType, const Bone& RLeg1, const Bone& RLeg2, const Bone& RLeg3, const Bone& LLeg1,
                            const Bone& LLeg2, const Bone& LLeg3, const Bone& RArm1, const Bone& RArm2,
                            const Bone& RArm3, const Bone& LArm1, const Bone& LArm2, const Bone& LArm3,
                            float FeetOffset) {
  const engine::Vector3 position = transform().position();
  posY = -position.y;
  const bool alive = !IsDead && Health > 0.0f;
  const float bodyReach = main && main->UseRaycast ? engine::Physics::kInfinity : 0.0f;
  engine::Vector3 found = normal;
  float height = posY;
  if (SenseGround(position, bodyReach, height, found)) {
    posY = height;
    normal = found;
  }
  // Bones by leg: front right, front left, back right, back left, each hip, knee, ankle.
  const Bone bones[12] = {RArm1, RArm2, RArm3, LArm1, LArm2, LArm3, RLeg1, RLeg2, RLeg3, LLeg1, LLeg2, LLeg3};
  if (alive && ikType != IkType::None && !IsInWater && IsOnGround) {
    for (int leg = 0; leg < 4; ++leg) {
      const Bone& ankle = bones[leg * 3 + 2];
      if (!ankle) continue;
      LegState& state = legs[leg];
      const engine::Vector3 foot = ankle->position();
      float footHeight = 0.0f;
      engine::Vector3 footNormal = normal;
      if (SenseGround(foot, kFootReach * withersSize, footHeight, footNormal)) {
        state.hit = {foot.x, footHeight, foot.z};
        state.norm = footNormal;
      } else {
        // Over a hole: the foot keeps the body's ground.
        state.hit = {foot.x, posY, foot.z};
        state.norm = normal;
      }
    }
  }
  IsOnGround = position.y - size <= posY;

  const float waterAlt = main ? main->WaterAlt : 0.0f;
  waterY = waterAlt - crouch;
  const engine::Vector3 centre = body ? body->worldCenterOfMass() : position;
  IsOnWater = position.y < waterY && centre.y > waterY;
  IsInWater = centre.y < waterY;

  HoldBody();
  TurnToGround();
  if (IsInWater) posY = waterY - (centre.y - position.y);
  posY -= crouch;
  if (IsVisible && main && main->UseIK && ikType != IkType::None) PlaceLegs(ikType, bones, FeetOffset);
}

void Creature::HoldBody() {
  if (!body) return;
  if (IsDead || Health <= 0.0f) {
    body->SetMaxDepenetrationVelocity(kCorpseDepenetration);
    body->SetConstraints(engine::kConstraintsNone);
  } else if (IsConstrained) {
    body->SetMaxDepenetrationVelocity(0.0f);
    crouch = 0.0f;
    body->SetConstraints(engine::kFreezePositionX | engine::kFreezePositionZ | engine::kFreezeRotation);
  } else {
    body->SetMaxDepenetrationVelocity(kFreeDepenetration);
    body->SetConstraints(lastHit != 0.0f ? engine::kConstraintsNone : engine::kFreezeRotationZ);
  }
}

void Creature::TurnToGround() {
  const float yaw = anm ? anm->GetFloat("Turn") : engine::ToEuler(transform().rotation()).y;
  if (!IsOnGround || IsInWater) {
    normAng = engine::FromEuler(0.0f, yaw, 0.0f);
    return;
  }
  const engine::Vector3 forward = glm::cross(transform().right(), normal);
  const engine::Vector3 slope = engine::ToEuler(engine::LookRotation(forward, normal));
  float pitchAngle = Signed(slope.x);
  float rollAngle = Signed(slope.z);
  if (!CanFly) {
    pitchAngle = engine::Clamp(pitchAngle, -kMaxGroundPitch, kMaxGroundPitch);
    rollAngle = engine::Clamp(rollAngle, -kMaxGroundRoll, kMaxGroundRoll);
  }
  normAng = engine::FromEuler(pitchAngle, yaw, rollAngle);
}

// One two-bone solver for every kind: the hip bends so the foot reaches its ground point, the
// knee folds back twice as far (the shin keeps the foot under the hip) and the ankle lays the
// foot along the ground normal; toes follow the knee. The amounts applied are those eased by
// RotateBone, so the legs change smoothly from frame to frame.
void Creature::PlaceLegs(IkType, const Bone* bones, float FeetOffset) {
  for (int leg = 0; leg < 4; ++leg) {
    const Bone& hip = bones[leg * 3];
    const Bone& knee = bones[leg * 3 + 1];
    const Bone& ankle = bones[leg * 3 + 2];
    if (!hip || !knee || !ankle) continue;
    LegState& state = legs[leg];
    const float thigh = glm::distance(hip->position(), knee->position());
    const float shin = glm::distance(knee->position(), ankle->position());
    if (thigh <= 0.0f || shin <= 0.0f) continue;
    const engine::Vector3 foot = ankle->position();
    const float reach = glm::distance(hip->position(), foot);
    const engine::Vector3 wanted(foot.x, state.hit.y + FeetOffset + state.add, foot.z);
    const float shortest = std::abs(thigh - shin) + 1e-4f;
    const float target = engine::Clamp(glm::distance(hip->position(), wanted), shortest, thigh + shin);
    float bend = HipAngle(thigh, shin, target) - HipAngle(thigh, shin, engine::Clamp(reach, shortest, thigh + shin));
    if (std::abs(bend) < kNoAngle) bend = 0.0f;
    state.alt = bend;
    state.kneeAngle = 2.0f * bend;
    float tilt = engine::Angle(ankle->forward(), state.norm) - 90.0f;
    if (std::abs(tilt) < kNoAngle) tilt = 0.0f;
    state.ankleAngle = tilt;
    const engine::Vector3 right(1.0f, 0.0f, 0.0f);
    hip->SetLocalRotation(hip->localRotation() * engine::AngleAxis(state.hip, right));
    knee->SetLocalRotation(knee->localRotation() * engine::AngleAxis(state.knee, right));
    ankle->SetLocalRotation(ankle->localRotation() * engine::AngleAxis(state.ankle, right));
    for (int toe = 0; toe < ankle->childCount(); ++toe) {
      engine::Transform& bone = ankle->GetChild(toe);
      bone.SetLocalRotation(bone.localRotation() * engine::AngleAxis(state.knee, right));
    }
  }
}
