/*
 * Builds, converts and blends rotations held as quaternions, with angles in degrees at the
 * interface. FromEuler composes three AngleAxis turns, and ToEuler reads the same product back
 * from its matrix, so their axis order must change together. The blends work on the four
 * components and treat q and -q as one rotation. Slerp and RotateTowards both end in
 * SlerpUnclamped, which hands nearly equal inputs to ShortestBlend.
 */
#include "engine/math/rotation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar_math.h"
#include "engine/math/vector_math.h"

namespace engine {
namespace {

const Vector3 kRight(1, 0, 0);
const Vector3 kUp(0, 1, 0);
const Vector3 kForward(0, 0, 1);

// Negative angles come out positive: -90 gives 270.
float WrapDegrees(float degrees) {
  const float wrapped = Repeat(degrees, 360.0f);
  // Rounding can leave a hair below a whole turn, which reads as 0.
  return wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped + 0.0f;  // + 0 turns -0 into 0
}

// Since b and -b are the same rotation, a negative dot means the other sign is nearer, so b is
// flipped. The sum of two unit quaternions is shorter than 1 between them, hence the division.
Quaternion ShortestBlend(const Quaternion& a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = -b;
  const Quaternion blend(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  const float length = glm::length(blend);
  return length > 0.0f ? blend / length : Identity();
}

}  // namespace

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion FromEuler(float pitch, float yaw, float roll) {
  return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quaternion FromEuler(const Vector3& degrees) { return FromEuler(degrees.x, degrees.y, degrees.z); }

Vector3 ToEuler(const Quaternion& rotation) {
  // Rows of R = Ry Rx Rz: R[1][2] = -sin(pitch), R[0][2] / R[2][2] give yaw, R[1][0] / R[1][1] roll.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // GLM indexes columns first, so the swap lets the formulas below use row and column as written.
  const auto at = [&](int row, int column) { return m[column][row]; };
  // Rounding can push the entry just past 1, where asin would give NaN.
  const float sin_pitch = Clamp(-at(1, 2), -1.0f, 1.0f);
  float pitch = std::asin(sin_pitch);
  float yaw = 0;
  float roll = 0;
  // Beyond this limit, a pitch within about 0.26 degrees of vertical, the entries for yaw and roll
  // shrink towards zero and their ratio is mostly rounding noise.
  if (std::fabs(sin_pitch) < 0.99999f) {
    yaw = std::atan2(at(0, 2), at(2, 2));
    roll = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; give it all to yaw.
    yaw = std::atan2(-at(2, 0), at(0, 0));
  }
  return {WrapDegrees(pitch * kRadiansToDegrees), WrapDegrees(yaw * kRadiansToDegrees),
          WrapDegrees(roll * kRadiansToDegrees)};
}

// The axis may have any length; one too short for Normalized gives no turn.
Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = Normalized(axis);
  if (unit == Vector3(0.0f)) return Identity();
  return glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3(0.0f)) return Identity();
  const Vector3 x = Normalized(glm::cross(up, z));
  if (x == Vector3(0.0f)) return FromToRotation(kForward, z);
  // `up` need not be perpendicular to `forward`, so y is rebuilt from the other two. Both are unit
  // and perpendicular, so y is unit as well.
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Identity();
  const float cos_angle = glm::dot(a, b);
  // Close to opposite, both 1 + cos and the cross product vanish, leaving nothing to normalise.
  // The helper axis is the one `a` is not nearly parallel to.
  if (cos_angle < -1.0f + 1e-6f) {
    // Opposite: half a turn about any axis perpendicular to both.
    const Vector3 axis = glm::cross(a, std::fabs(a.x) < 0.9f ? kRight : kUp);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  const Vector3 axis = glm::cross(a, b);
  // This is the wanted quaternion up to length, with no half angle to compute: for a quarter turn,
  // w = 1 and the axis part has length 1, so w becomes 0.7071, the cosine of 45 degrees.
  return glm::normalize(Quaternion(1.0f + cos_angle, axis.x, axis.y, axis.z));
}

float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// The dot is the cosine of half the angle, hence the doubling: 0.7071 gives 90 degrees.
float Angle(const Quaternion& a, const Quaternion& b) {
  const float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRadiansToDegrees;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion target = b;
  float cos_theta = Dot(a, b);
  if (cos_theta < 0.0f) {
    target = -b;
    cos_theta = -cos_theta;
  }
  // sin(theta) is close to zero here and the weights below would divide by it. Over such a small
  // arc the linear blend is almost the same.
  if (cos_theta > 0.9995f) return ShortestBlend(a, target, t);
  const float theta = std::acos(Clamp(cos_theta, -1.0f, 1.0f));
  const float sin_theta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sin_theta;
  const float wb = std::sin(t * theta) / sin_theta;
  return glm::normalize(Quaternion(a.w * wa + target.w * wb, a.x * wa + target.x * wb, a.y * wa + target.y * wb,
                                   a.z * wa + target.z * wb));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return ShortestBlend(a, b, Clamp01(t)); }
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) { return ShortestBlend(a, b, t); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float max_degrees) {
  const float angle = Angle(from, to);
  // The zero test keeps a negative max_degrees from dividing by zero. Otherwise the step is a
  // fraction of the arc: 30 of 90 degrees gives t = 1/3.
  if (angle == 0.0f || max_degrees >= angle) return to;
  return SlerpUnclamped(from, to, max_degrees / angle);
}

}  // namespace engine
