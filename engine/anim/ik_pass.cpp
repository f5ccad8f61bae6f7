/*
 * Collects the look-at and limb goals that game code asks for during a pass. Begin opens a fresh
 * record, the setters edit it while running_ is true, and End appends it to records_. Setters
 * check first that a pass is running and then check or clamp the value, so a refused call leaves
 * the record as it was.
 */
#include "engine/anim/ik_pass.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object_format.h"
#include "engine/core/vector_format.h"
#include "engine/math/scalar_math.h"

namespace engine {
namespace {

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void IkPass::Begin(int layer, const std::array<LimbGoal, kLimbGoalCount>& animated) {
  // Resets the whole record first, so the last pass's look-at goal and its position flag do not
  // leak into this one.
  current_ = IkPassRecord{};
  current_.layer = layer;
  current_.limbs = animated;
  running_ = true;
}

void IkPass::End() {
  running_ = false;
  // Stores a copy, so current() still shows the finished pass until the next Begin.
  records_.push_back(current_);
}

bool IkPass::Heard(const Component& animator, std::string_view operation) const {
  if (!running_) Log::Warning("{}: {} is only heard inside OnAnimatorIK", animator, operation);
  return running_;
}

// Hands out a pointer into the current record, or null after a warning when no pass runs. The
// enumerator is used directly as the array index, so AvatarIKGoal must stay numbered from 0 and
// within kLimbGoalCount.
LimbGoal* IkPass::Limb(const Component& animator, AvatarIKGoal goal, std::string_view operation) {
  return Heard(animator, operation) ? &current_.limbs[static_cast<std::size_t>(goal)] : nullptr;
}

bool IkPass::Weight(const Component& animator, std::string_view operation, float weight) const {
  // Only NaN and infinities are refused here; a finite weight such as 1.5 passes, and the callers
  // clamp it to 1.
  if (std::isfinite(weight)) return true;
  Log::Warning("{}: {} of {}, which is not a weight", animator, operation, weight);
  return false;
}

void IkPass::SetLookAtWeight(const Component& animator, float weight, float bodyWeight, float headWeight,
                             float eyesWeight, float clampWeight) {
  if (!Heard(animator, "SetLookAtWeight")) return;
  // A NaN look-at weight becomes 0 without a warning, whereas a NaN limb weight is refused and the
  // old one stays.
  auto unit = [](float value) { return std::isnan(value) ? 0.0f : Clamp01(value); };
  LookAtGoal& lookAt = current_.lookAt;
  lookAt.weight = unit(weight);
  lookAt.bodyWeight = unit(bodyWeight);
  lookAt.headWeight = unit(headWeight);
  lookAt.eyesWeight = unit(eyesWeight);
  lookAt.clampWeight = unit(clampWeight);
}

void IkPass::SetLookAtPosition(const Component& animator, const Vector3& position) {
  if (!Heard(animator, "SetLookAtPosition")) return;
  if (!IsFinite(position)) {
    Log::Warning("{}: SetLookAtPosition of {}, which is not a point", animator, position);
    return;
  }
  current_.lookAt.position = position;
  // Tells a point set at the origin from no point at all, since position is zero by default.
  current_.lookAtPositionSet = true;
}

void IkPass::SetPosition(const Component& animator, AvatarIKGoal goal, const Vector3& position) {
  LimbGoal* limb = Limb(animator, goal, "SetIKPosition");
  if (!limb) return;
  if (!IsFinite(position)) {
    Log::Warning("{}: SetIKPosition of {}, which is not a point", animator, position);
    return;
  }
  limb->position = position;
}

void IkPass::SetRotation(const Component& animator, AvatarIKGoal goal, const Quaternion& rotation) {
  LimbGoal* limb = Limb(animator, goal, "SetIKRotation");
  if (!limb) return;
  const float length = glm::length(rotation);
  // Covers NaN and infinite components through the length, and a zero length that would make the
  // division below fail.
  if (!std::isfinite(length) || length <= 0.0f) {
    Log::Warning("{}: SetIKRotation of {}, which is not a rotation", animator, rotation);
    return;
  }
  // Stored at unit length: a quaternion of length 2 has each component halved.
  limb->rotation = rotation / length;
}

void IkPass::SetPositionWeight(const Component& animator, AvatarIKGoal goal, float weight) {
  LimbGoal* limb = Limb(animator, goal, "SetIKPositionWeight");
  // The limb test comes first, so a call outside a pass logs one warning and not a second about
  // the weight.
  if (limb && Weight(animator, "SetIKPositionWeight", weight)) limb->positionWeight = Clamp01(weight);
}

void IkPass::SetRotationWeight(const Component& animator, AvatarIKGoal goal, float weight) {
  LimbGoal* limb = Limb(animator, goal, "SetIKRotationWeight");
  if (limb && Weight(animator, "SetIKRotationWeight", weight)) limb->rotationWeight = Clamp01(weight);
}

LimbGoal IkPass::Goal(const Component& animator, AvatarIKGoal goal, std::string_view operation) const {
  return Heard(animator, operation) ? current_.limbs[static_cast<std::size_t>(goal)] : LimbGoal{};
}

}  // namespace engine
