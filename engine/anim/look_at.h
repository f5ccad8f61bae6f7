#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Transform;

// What an inverse-kinematics pass asks of a humanoid's look-at; weights run 0..1.
struct LookAtGoal {
  float weight = 0.0f;
  float bodyWeight = 0.0f;
  float headWeight = 1.0f;
  float eyesWeight = 0.0f;
  // 0 lets the turn go all the way round, 1 holds it still, 0.5 bounds it to 90 degrees.
  float clampWeight = 0.5f;
  Vector3 position{0.0f};
};

// The bones a look-at turns; any may be absent.
struct LookAtBones {
  Ref<Transform> body;
  Ref<Transform> head;
  Ref<Transform> leftEye;
  Ref<Transform> rightEye;
};

// Turns the posed bones toward the goal's point. The full turn is the one taking the object's
// forward to the direction from the head (the object when there is none) to the point, bounded
// to 180 x (1 - clamp) degrees. The upper body turns by weight x body of it; the head, carried by
// the body, ends turned in the world by weight x the larger of body and head; the eyes likewise
// by the largest of the three. A plain rotation blend: no joint limits, no reach.
void ApplyLookAt(const LookAtGoal& goal, const Transform& object, const LookAtBones& bones);

}  // namespace engine
