#pragma once

#include "engine/math/scalar_math.h"
#include "engine/math/vector.h"

namespace engine {

// Vector helpers on top of GLM. Directions shorter than 1e-5 count as zero.
inline constexpr float kZeroLength = 1e-5f;

Vector3 Normalized(const Vector3& v);
Vector2 Normalized(const Vector2& v);
Vector3 ClampMagnitude(const Vector3& v, float max_length);
Vector3 Project(const Vector3& v, const Vector3& on_normal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plane_normal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);

// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
float Angle(const Vector3& from, const Vector3& to);
// Positive when turning from `from` to `to` is counter-clockwise seen against `axis`
// (dot(cross(from, to), axis) >= 0).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// Equal when the squared distance is below 1e-10.
bool NearlyEqual(const Vector3& a, const Vector3& b);
bool NearlyEqual(const Vector2& a, const Vector2& b);

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
// Interpolates direction by angle and length linearly.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float max_distance);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float max_distance);
// Turns the direction of `current` towards that of `target` by at most max_radians (a negative
// turn goes away from it, at most to the opposite direction) and moves its length towards the
// target's by at most max_magnitude_delta. When either is (nearly) zero there is no direction to
// turn, and the vector moves towards the target by at most max_magnitude_delta.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float max_radians, float max_magnitude_delta);

// The critically damped smoothing of scalar_math.h, on the vector as a whole.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smooth_time, float max_speed,
                   float delta_time);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smooth_time, float max_speed,
                   float delta_time);

}  // namespace engine
