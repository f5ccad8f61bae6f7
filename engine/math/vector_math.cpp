/*
 * Gives vectors the stepping, blending and angle helpers that GLM lacks in this form. Lengths
 * below kZeroLength have no usable direction, so the normalising and turning functions branch on
 * them before dividing. Slerp and RotateTowards split a vector into direction and length, turn the
 * one about TurnAxis, change the other separately and multiply them again. Two- and
 * three-component versions share templates where the arithmetic is the same.
 */
#include "engine/math/vector_math.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/smooth_damp.h"

namespace engine {
namespace {

template <typename V>
V NormalizedOrZero(const V& v) {
  // Callers can compare the result with the zero vector to detect a missing direction, as the
  // rotation code does.
  const float length = glm::length(v);
  return length > kZeroLength ? v / length : V(0.0f);
}

template <typename V>
V MoveTowardsImpl(const V& current, const V& target, float max_distance) {
  const V to_target = target - current;
  const float distance = glm::length(to_target);
  // The zero test prevents a division by zero below. A negative max_distance skips the second test
  // and moves away from the target.
  if (distance == 0.0f || (max_distance >= 0.0f && distance <= max_distance)) return target;
  return current + to_target / distance * max_distance;
}

}  // namespace

Vector3 Normalized(const Vector3& v) { return NormalizedOrZero(v); }
Vector2 Normalized(const Vector2& v) { return NormalizedOrZero(v); }

Vector3 ClampMagnitude(const Vector3& v, float max_length) {
  const float length = glm::length(v);
  return length > max_length ? v / length * max_length : v;
}

// Dividing by the squared length lets on_normal have any length: (3, 4, 0) on (2, 0, 0) gives 6 /
// 4 = 1.5, hence (3, 0, 0). A normal that is too short gives zero, which makes ProjectOnPlane
// return v unchanged.
Vector3 Project(const Vector3& v, const Vector3& on_normal) {
  const float squared = glm::dot(on_normal, on_normal);
  if (squared < std::numeric_limits<float>::epsilon()) return Vector3(0.0f);
  return on_normal * (glm::dot(v, on_normal) / squared);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plane_normal) { return v - Project(v, plane_normal); }

// The normal must be unit length, as it is not normalised here: (1, -1, 0) against (0, 1, 0) gives
// (1, 1, 0).
Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

float Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can take the cosine slightly outside -1 to 1, where acos gives NaN.
  return std::acos(Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * kRadiansToDegrees;
}

// Sign counts 0 as positive, so opposite vectors give +180 whatever the axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Sign(glm::dot(glm::cross(from, to), axis));
}

bool NearlyEqual(const Vector3& a, const Vector3& b) { return glm::dot(a - b, a - b) < 1e-10f; }
bool NearlyEqual(const Vector2& a, const Vector2& b) { return glm::dot(a - b, a - b) < 1e-10f; }

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

namespace {

// An axis that turns `direction` towards `toward`; any perpendicular one when they are opposite.
Vector3 TurnAxis(const Vector3& direction, const Vector3& toward) {
  const Vector3 axis = glm::cross(direction, toward);
  // Parallel and opposite directions have almost no cross product, so it cannot be normalised.
  if (glm::length(axis) >= kZeroLength) return glm::normalize(axis);
  // Crossing with X only when |x| is below 0.9 keeps the product's length above about 0.43.
  return glm::normalize(glm::cross(direction, std::fabs(direction.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0)));
}

}  // namespace

Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float length_a = glm::length(a);
  const float length_b = glm::length(b);
  if (length_a < kZeroLength || length_b < kZeroLength) return LerpUnclamped(a, b, t);
  const Vector3 direction_a = a / length_a;
  const Vector3 direction_b = b / length_b;
  const float angle = std::acos(Clamp(glm::dot(direction_a, direction_b), -1.0f, 1.0f));
  const float length = LerpUnclamped(length_a, length_b, t);
  // Nearly parallel directions define no turning axis, so only the length changes. Otherwise (1,
  // 0, 0) to (0, 3, 0) at t = 0.5 turns 45 degrees with length 2.
  if (angle < 1e-6f) return direction_a * length;
  return glm::angleAxis(angle * t, TurnAxis(direction_a, direction_b)) * direction_a * length;
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float max_radians, float max_magnitude_delta) {
  const float length_current = glm::length(current);
  const float length_target = glm::length(target);
  if (length_current < kZeroLength || length_target < kZeroLength) {
    return MoveTowards(current, target, max_magnitude_delta);
  }
  const Vector3 direction_current = current / length_current;
  const Vector3 direction_target = target / length_target;
  const float angle = std::acos(Clamp(glm::dot(direction_current, direction_target), -1.0f, 1.0f));
  // angle - kPi is the backward turn that ends opposite the target: at an angle of 1, a limit of
  // -3 is held to about -2.14.
  const float turn = max_radians >= 0.0f ? std::fmin(max_radians, angle) : std::fmax(max_radians, angle - kPi);
  const float length = MoveTowards(length_current, length_target, max_magnitude_delta);
  // fmin returns `angle` itself when the target is within reach, so the exact comparison works. It
  // lands on the target direction without rounding and needs no axis when the two already agree.
  if (turn == angle) return direction_target * length;
  return glm::angleAxis(turn, TurnAxis(direction_current, direction_target)) * direction_current * length;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float max_distance) {
  return MoveTowardsImpl(current, target, max_distance);
}
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float max_distance) {
  return MoveTowardsImpl(current, target, max_distance);
}

// `velocity` is read and rewritten, so the caller must keep it between steps. The speed limit
// applies to the length of the offset, not to each component, so limiting it keeps its direction.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smooth_time, float max_speed,
                   float delta_time) {
  return math_detail::SmoothDampValue(current, target, velocity, smooth_time, max_speed, delta_time);
}
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smooth_time, float max_speed,
                   float delta_time) {
  return math_detail::SmoothDampValue(current, target, velocity, smooth_time, max_speed, delta_time);
}

}  // namespace engine
