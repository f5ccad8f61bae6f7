/*
 * Holds a joint's settings and passes changes to the simulation along two paths. A new connected
 * body, anchor or axis discards the rest pose and has the module join the bodies again; a new
 * limit updates the existing joint through its id and leaves the rest pose alone. Twist limits are
 * checked as a pair before either is stored.
 */
#include "engine/physics/twist_swing_joint.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object_format.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"

namespace engine {

TwistSwingJoint::TwistSwingJoint() : module_(&PhysicsModule::Current()) {}

// A copy takes its own rest pose when it first joins.
TwistSwingJoint::TwistSwingJoint(const TwistSwingJoint& other)
    : Component(other),
      module_(other.module_),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      swingAxis_(other.swingAxis_),
      lowTwist_(other.lowTwist_),
      highTwist_(other.highTwist_),
      swing1_(other.swing1_),
      swing2_(other.swing2_),
      enablePreprocessing_(other.enablePreprocessing_) {}

TwistSwingJoint::~TwistSwingJoint() { module_->Forget(*this); }

void TwistSwingJoint::SetConnectedBody(const Ref<Rigidbody>& body) {
  connectedBody_ = body;
  FrameChanged();
}

void TwistSwingJoint::SetAnchor(Vector3 anchor) {
  anchor_ = anchor;
  FrameChanged();
}

void TwistSwingJoint::SetAxis(Vector3 axis) {
  axis_ = axis;
  FrameChanged();
}

void TwistSwingJoint::SetSwingAxis(Vector3 axis) {
  swingAxis_ = axis;
  FrameChanged();
}

// Equal limits pass. A NaN on either side fails the comparison and is refused too.
bool TwistSwingJoint::TwistLimitsHold(float low, float high) const {
  if (low <= high) {
    return true;
  }
  Log::Error("{}: the low twist limit {} is above the high twist limit {}; the limits stay as they were", *this, low,
             high);
  return false;
}

void TwistSwingJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
  // Checked against the high limit stored now, so the order of calls matters: going from -20..70
  // to 80..100 needs the high limit set first, because a low of 80 is refused while the high is
  // still 70.
  if (!TwistLimitsHold(limit.limit, highTwist_.limit)) {
    return;
  }
  lowTwist_ = limit;
  LimitsChanged();
}

void TwistSwingJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
  if (!TwistLimitsHold(lowTwist_.limit, limit.limit)) {
    return;
  }
  highTwist_ = limit;
  LimitsChanged();
}

void TwistSwingJoint::SetSwing1Limit(const SoftJointLimit& limit) {
  swing1_ = limit;
  LimitsChanged();
}

void TwistSwingJoint::SetSwing2Limit(const SoftJointLimit& limit) {
  swing2_ = limit;
  LimitsChanged();
}

TwistSwingLimits TwistSwingJoint::Limits() const {
  // The world takes one bounciness for the twist: 0.2 on the low limit and 0.5 on the high one
  // give 0.5 at both ends. Contact distances are not passed on.
  return {lowTwist_.limit,
          highTwist_.limit,
          swing1_.limit,
          swing2_.limit,
          std::max(lowTwist_.bounciness, highTwist_.bounciness),
          swing1_.bounciness,
          swing2_.bounciness};
}

void TwistSwingJoint::LimitsChanged() { module_->world().SetJointLimits(id_, Limits()); }

void TwistSwingJoint::FrameChanged() {
  // Must be cleared before rejoining, or the old rest pose would still count as valid for the new
  // frame.
  framed_ = false;
  module_->Rejoin(*this);
}

}  // namespace engine
