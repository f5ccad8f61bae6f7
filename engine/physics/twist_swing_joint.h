#pragma once

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"

namespace engine {

class PhysicsModule;
class Rigidbody;

// One limit of a twist-and-swing joint: an angle in degrees, the bounciness (0..1) with which the
// joint comes off it, and the contact distance from which it starts to act.
struct SoftJointLimit {
  float limit = 0.0f;
  float bounciness = 0.0f;
  float contactDistance = 0.0f;
};

// Holds the rigid body on its object to `connectedBody` (to the world when that is absent) at
// `anchor`, letting it twist about `axis` between the low and high twist limits and swing about
// `swingAxis` (up to the first swing limit, at most 89 degrees) and about the axis across both (up
// to the second). Anchor and axes are in the object's local space. The poses in which the joint
// joins the simulation are its rest pose, where every angle is 0; it is taken again only when the
// anchor, an axis or the connected body changes. A positive twist turns the body counter-clockwise
// about `axis` as seen from its tip, relative to the connected body.
//
// It is in the simulation while its object is active, with its body and the connected body (when
// there is one) in the simulation too: a joint whose body leaves leaves with it, and comes back,
// with the same rest pose, when the body does. The two bodies it links do not collide with each
// other. Bullet's limits act once they are reached and the twist has one bounciness, the larger of
// the two limits'; contact distance and the preprocessing flag are kept for game code to read.
class TwistSwingJoint final : public Component {
  ENGINE_COMPONENT(TwistSwingJoint)

 public:
  TwistSwingJoint();
  TwistSwingJoint(const TwistSwingJoint& other);
  ~TwistSwingJoint() override;

  Ref<Rigidbody> connectedBody() const { return connectedBody_; }
  void SetConnectedBody(const Ref<Rigidbody>& body);
  Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 anchor);
  Vector3 axis() const { return axis_; }
  void SetAxis(Vector3 axis);
  Vector3 swingAxis() const { return swingAxis_; }
  void SetSwingAxis(Vector3 axis);

  // A low limit above the high one is refused with an error naming the joint.
  const SoftJointLimit& lowTwistLimit() const { return lowTwist_; }
  void SetLowTwistLimit(const SoftJointLimit& limit);
  const SoftJointLimit& highTwistLimit() const { return highTwist_; }
  void SetHighTwistLimit(const SoftJointLimit& limit);
  const SoftJointLimit& swing1Limit() const { return swing1_; }
  void SetSwing1Limit(const SoftJointLimit& limit);
  const SoftJointLimit& swing2Limit() const { return swing2_; }
  void SetSwing2Limit(const SoftJointLimit& limit);

  bool enablePreprocessing() const { return enablePreprocessing_; }
  void SetEnablePreprocessing(bool enable) { enablePreprocessing_ = enable; }

 private:
  friend class PhysicsModule;
  // Logs the refusal when they do not.
  bool TwistLimitsHold(float low, float high) const;
  TwistSwingLimits Limits() const;
  void LimitsChanged();
  // Joins again with a fresh rest pose.
  void FrameChanged();

  PhysicsModule* module_;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{0.0f};
  Vector3 axis_{1.0f, 0.0f, 0.0f};
  Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
  SoftJointLimit lowTwist_{-20.0f};
  SoftJointLimit highTwist_{70.0f};
  SoftJointLimit swing1_{40.0f};
  SoftJointLimit swing2_{40.0f};
  bool enablePreprocessing_ = true;
  // Kept by the physics module: the joint in the world, and the rest pose it was made with.
  JointId id_;
  bool listed_ = false;
  bool framed_ = false;
  bool framedToWorld_ = false;
  Ref<Rigidbody> framedConnected_;
  Pose frame_;
  Pose connectedFrame_;
};

}  // namespace engine
