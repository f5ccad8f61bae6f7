/*
 * Turns the body, head and eyes toward a point by growing fractions of one bounded world rotation.
 * Posed rotations are read before any bone is written.
 */
#include "engine/anim/look_at.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/rotation.h"

namespace engine {

void ApplyLookAt(const LookAtGoal& goal, const Transform& object, const LookAtBones& bones) {
  if (goal.weight <= 0.0f) return;
  const Vector3 origin = bones.head ? bones.head->position() : object.position();
  const Quaternion full = FromToRotation(object.forward(), goal.position - origin);
  const Quaternion turn = RotateTowards(Identity(), full, 180.0f * (1.0f - goal.clampWeight));

  const float body = goal.weight * goal.bodyWeight;
  // The maximum stops an outer bone from turning less than the one carrying it: at weight 1 with
  // body 0.3, head 0.8 and eyes 0.5, the eyes also get 0.8.
  const float head = std::max(body, goal.weight * goal.headWeight);
  const float eyes = std::max(head, goal.weight * goal.eyesWeight);
  auto posed = [](const Ref<Transform>& bone) { return bone ? bone->rotation() : Identity(); };
  // Taken before the body turns and carries the rest along.
  const Quaternion headPosed = posed(bones.head);
  const Quaternion leftEyePosed = posed(bones.leftEye);
  const Quaternion rightEyePosed = posed(bones.rightEye);
  auto turnBy = [&turn](const Ref<Transform>& bone, const Quaternion& posedRotation, float fraction) {
    // Sets the world rotation from the posed one, replacing whatever turn the parent bone passed
    // on, so fractions do not add up.
    if (bone) bone->SetRotation(Slerp(Identity(), turn, fraction) * posedRotation);
  };
  turnBy(bones.body, posed(bones.body), body);
  turnBy(bones.head, headPosed, head);
  turnBy(bones.leftEye, leftEyePosed, eyes);
  turnBy(bones.rightEye, rightEyePosed, eyes);
}

}  // namespace engine
