#pragma once

#include "engine/math/vector.h"

namespace engine {

// Rotations in a Y-up, Z-forward, X-right frame; a positive yaw turns +Z towards +X. Euler
// angles are degrees (pitch about X, yaw about Y, roll about Z) applied roll first, then
// pitch, then yaw: yaw is outermost.
Quaternion Identity();
Quaternion FromEuler(const Vector3& degrees);
Quaternion FromEuler(float pitch, float yaw, float roll);
// Euler angles of a rotation, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Turns +Z to `forward` with +Y as near `up` as it gets. A (nearly) zero forward gives the
// identity; an up parallel to forward gives the shortest turn from +Z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
// The shortest turn taking the direction of `from` to that of `to`; identity for zero vectors.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

float Dot(const Quaternion& a, const Quaternion& b);
// The angle in degrees between two rotations; 0 when |dot| exceeds 0.999999.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear blend along the shorter way.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Turns at most max_degrees towards `to`; returns `to` itself once within reach.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float max_degrees);

}  // namespace engine
