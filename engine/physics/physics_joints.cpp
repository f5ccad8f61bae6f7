#include <algorithm>

#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

// Bullet's angular rows in its XYZ order: the twist about x, the first swing about y (held below a
// right angle, where that order turns singular), the second about z. Bullet counts its angles the
// other way round from the right-hand turn of the second body: the twist range is mirrored.
constexpr int kTwistRow = 3;
constexpr int kSwing1Row = 4;
constexpr int kSwing2Row = 5;
constexpr float kMaxSwing1 = 89.0f;
// How much of a limit's overshoot the solver takes back each step (Bullet's 0.2 lets a falling
// chain sink several degrees past its limits).
constexpr float kLimitStiffness = 0.8f;

void ApplyJointLimits(btGeneric6DofSpring2Constraint& joint, const TwistSwingLimits& limits) {
  const float swing1 = std::clamp(limits.swing1, 0.0f, kMaxSwing1);
  const float swing2 = std::clamp(limits.swing2, 0.0f, 180.0f);
  joint.setLimit(kTwistRow, glm::radians(-limits.highTwist), glm::radians(-limits.lowTwist));
  joint.setLimit(kSwing1Row, glm::radians(-swing1), glm::radians(swing1));
  joint.setLimit(kSwing2Row, glm::radians(-swing2), glm::radians(swing2));
  for (int row = kTwistRow; row <= kSwing2Row; ++row) {
    joint.setParam(BT_CONSTRAINT_STOP_ERP, kLimitStiffness, row);
  }
  joint.getRotationalLimitMotor(0)->m_bounce = std::clamp(limits.twistBounciness, 0.0f, 1.0f);
  joint.getRotationalLimitMotor(1)->m_bounce = std::clamp(limits.swing1Bounciness, 0.0f, 1.0f);
  joint.getRotationalLimitMotor(2)->m_bounce = std::clamp(limits.swing2Bounciness, 0.0f, 1.0f);
}

}  // namespace

JointId PhysicsWorld::AddJoint(const TwistSwingDesc& desc) {
  BodyRecord* body = impl_->Find(desc.body);
  BodyRecord* connected = impl_->Find(desc.connected);
  if (body == nullptr || (desc.connected && connected == nullptr) || desc.body == desc.connected) {
    return {};
  }
  auto record = std::make_unique<JointRecord>();
  record->body = desc.body;
  record->connected = desc.connected;
  // Bullet measures the turn of its second body relative to its first: the connected side is
  // the first, so that the limits read as the turn of the joint's own body.
  if (connected != nullptr) {
    record->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *connected->rigid, *body->rigid, ToBullet(desc.connectedFrame), ToBullet(desc.frame));
  } else {
    record->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*body->rigid, ToBullet(desc.frame));
    record->constraint->setFrames(ToBullet(desc.connectedFrame), ToBullet(desc.frame));
  }
  ApplyJointLimits(*record->constraint, desc.limits);
  impl_->dynamics.addConstraint(record->constraint.get(), connected != nullptr);
  const JointId id = impl_->joints.Add(std::move(record));
  body->joints.push_back(id);
  body->rigid->activate(true);
  if (connected != nullptr) {
    connected->joints.push_back(id);
    connected->rigid->activate(true);
  }
  return id;
}

void PhysicsWorld::RemoveJoint(JointId id) {
  const JointRecord* joint = impl_->Find(id);
  if (joint == nullptr) {
    return;
  }
  impl_->dynamics.removeConstraint(joint->constraint.get());
  for (BodyId side : {joint->body, joint->connected}) {
    if (BodyRecord* body = impl_->Find(side)) {
      std::erase(body->joints, id);
      body->rigid->activate(true);
    }
  }
  impl_->joints.Remove(id);
}

bool PhysicsWorld::Contains(JointId id) const { return impl_->Find(id) != nullptr; }

void PhysicsWorld::SetJointLimits(JointId id, const TwistSwingLimits& limits) {
  const JointRecord* joint = impl_->Find(id);
  if (joint == nullptr) {
    return;
  }
  ApplyJointLimits(*joint->constraint, limits);
  if (BodyRecord* body = impl_->Find(joint->body)) {
    body->rigid->activate(true);
  }
}

}  // namespace engine
