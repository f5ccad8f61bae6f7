/*
 * Builds world poses from transforms, expresses one pose in another's frame, and compares poses
 * exactly or within rounding.
 */
#pragma once

#include "engine/core/transform.h"
#include "engine/physics/physics_types.h"

namespace engine {

inline Pose WorldPose(const Transform& transform) { return {transform.position(), transform.rotation()}; }

// `child` seen from `parent`'s frame.
inline Pose RelativePose(const Pose& parent, const Pose& child) {
  // Undoes the parent's turn on both parts: with an unrotated parent at x 10, a child at x 12
  // comes out at x 2.
  const Quaternion inverse = glm::inverse(parent.rotation);
  return {inverse * (child.position - parent.position), inverse * child.rotation};
}

inline bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

// Recomputed poses carry rounding; tell a real move from that.
inline bool NearlySamePose(const Pose& a, const Pose& b) {
  constexpr float kTolerance = 1e-5f;
  const Vector3 d = glm::abs(a.position - b.position);
  // A quaternion and its negation are the same rotation, hence the absolute dot product. The
  // tolerance lets through turns of up to about half a degree.
  return d.x <= kTolerance && d.y <= kTolerance && d.z <= kTolerance &&
         glm::abs(glm::dot(a.rotation, b.rotation)) >= 1.0f - kTolerance;
}

}  // namespace engine
