/*
 * Fixes the conventions of the rotation and vector functions: angles in degrees, +Z as forward, +Y
 * as up, and positive yaw turning +Z to +X. Rotations are mostly compared by the angle between
 * them or by what they do to a vector, since different quaternions or Euler angles can describe
 * the same turn. Degenerate input such as a zero direction or axis gives the identity.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

#include "engine/math/vector_math.h"
#include "tests/support/vector_near.h"

namespace engine {
namespace {

using test_support::ExpectNear;

// Compares by angle and not by component, because a quaternion and its negative are the same
// rotation. The tolerance is a tenth of a degree.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
  EXPECT_LT(Angle(actual, expected), 0.1f) << actual.w << " " << actual.x << " " << actual.y << " " << actual.z;
}

const Vector3 kForward(0, 0, 1);

TEST(Rotation, EulerAxesFollowTheFrame) {
  ExpectNear(FromEuler(0, 90, 0) * kForward, Vector3(1, 0, 0));   // positive yaw turns +Z to +X
  ExpectNear(FromEuler(90, 0, 0) * kForward, Vector3(0, -1, 0));  // positive pitch looks down
  ExpectNear(FromEuler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
  // Roll first, then pitch, then yaw.
  const Quaternion combined = FromEuler(30, 45, 60);
  // In a product the right factor acts first, so the roll stands last.
  ExpectSameRotation(combined, FromEuler(0, 45, 0) * FromEuler(30, 0, 0) * FromEuler(0, 0, 60));
}

TEST(Rotation, EulerRoundTripsInto0To360) {
  const Vector3 cases[] = {{10, 20, 30}, {350, 200, 5}, {-10, -20, -30}, {0, 0, 0}, {45, 359.5f, 180}, {89, 10, 0}};
  for (const Vector3& euler : cases) {
    // The angles may come back in another form, such as 350 for -10, so they are checked for range
    // and the comparison is made on the rotation they build.
    const Vector3 back = ToEuler(FromEuler(euler));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      EXPECT_LT(back[axis], 360.0f);
    }
    ExpectSameRotation(FromEuler(back), FromEuler(euler));
  }
  ExpectNear(ToEuler(FromEuler(-10, -20, -30)), Vector3(350, 340, 330), 1e-3f);
  // With the pitch at 90, yaw and roll turn about the same line and many pairs of them give one
  // rotation. The recovered angles are therefore not compared directly.
  const Vector3 straight_down = ToEuler(FromEuler(90, 30, 0));
  ExpectSameRotation(FromEuler(straight_down), FromEuler(90, 30, 0));
}

TEST(Rotation, LookRotation) {
  ExpectNear(LookRotation(Vector3(1, 0, 0)) * kForward, Vector3(1, 0, 0));
  ExpectNear(LookRotation(Vector3(1, 0, 0)) * Vector3(0, 1, 0), Vector3(0, 1, 0));  // up kept
  // The length of the direction has no influence: -5 faces the same way as -1.
  ExpectNear(LookRotation(Vector3(0, 0, -5)) * kForward, Vector3(0, 0, -1));
  ExpectSameRotation(LookRotation(Vector3(0)), Identity());                 // zero direction
  ExpectNear(LookRotation(Vector3(0, 1, 0)) * kForward, Vector3(0, 1, 0));  // up parallel to forward
}

TEST(Rotation, FromToAndAngleAxis) {
  ExpectNear(FromToRotation(Vector3(1, 0, 0), Vector3(0, 2, 0)) * Vector3(1, 0, 0), Vector3(0, 1, 0));
  // Opposite directions leave the axis open, so the test looks at where the vector ends and not at
  // the quaternion.
  ExpectNear(FromToRotation(kForward, -kForward) * kForward, -kForward);
  ExpectSameRotation(FromToRotation(Vector3(0), kForward), Identity());
  ExpectSameRotation(AngleAxis(90, Vector3(0, 2, 0)), FromEuler(0, 90, 0));
  ExpectSameRotation(AngleAxis(90, Vector3(0)), Identity());
}

TEST(Rotation, InterpolationClampedUnclampedAndNormalisedBlend) {
  const Quaternion a = Identity();
  const Quaternion b = FromEuler(0, 90, 0);
  ExpectSameRotation(Slerp(a, b, 0.5f), FromEuler(0, 45, 0));
  ExpectSameRotation(Slerp(a, b, 2.0f), b);
  // Twice the 90 degree turn, where the clamped call above stops at b.
  ExpectSameRotation(SlerpUnclamped(a, b, 2.0f), FromEuler(0, 180, 0));
  ExpectSameRotation(Lerp(a, b, 0.5f), FromEuler(0, 45, 0));  // symmetric: nlerp meets slerp halfway
  EXPECT_NEAR(glm::length(Lerp(a, b, 0.3f)), 1.0f, 1e-6f);
  // Here -b is the same rotation as b with the opposite sign. Blending the raw components would
  // give a yaw of -135, so the sign has to be flipped first.
  ExpectSameRotation(Lerp(a, -b, 0.5f), FromEuler(0, 45, 0));  // the shorter way round
  EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
  EXPECT_EQ(Angle(b, -b), 0.0f);
}

TEST(Rotation, RotateTowardsStepsAndArrives) {
  const Quaternion target = FromEuler(0, 90, 0);
  ExpectSameRotation(RotateTowards(Identity(), target, 30), FromEuler(0, 30, 0));
  const Quaternion arrived = RotateTowards(Identity(), target, 120);
  // Exact equality holds because a step of 120 exceeds the 90 degrees left and yields the target
  // itself.
  EXPECT_EQ(arrived, target);
}

TEST(VectorMath, NormalisingAnglesAndEquality) {
  // A vector this short counts as zero, which avoids scaling rounding noise up to unit length.
  EXPECT_EQ(Normalized(Vector3(0, 0, 9e-6f)), Vector3(0));
  ExpectNear(Normalized(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f));
  EXPECT_EQ(Angle(Vector3(0), Vector3(1, 0, 0)), 0.0f);
  EXPECT_NEAR(Angle(Vector3(1, 0, 0), Vector3(0, 0, 1)), 90.0f, 1e-4f);
  // The sign follows the third argument, the axis: +Z to +X about +Y is positive like yaw, and
  // swapping the vectors flips it.
  EXPECT_NEAR(SignedAngle(Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -90.0f, 1e-4f);
  // The differences of 0.000009 and 0.00002 enclose the tolerance.
  EXPECT_TRUE(NearlyEqual(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f)));
  EXPECT_FALSE(NearlyEqual(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f)));
  ExpectNear(Reflect(Vector3(1, -1, 0), Vector3(0, 1, 0)), Vector3(1, 1, 0));
  ExpectNear(ClampMagnitude(Vector3(0, 3, 4), 1), Vector3(0, 0.6f, 0.8f));
  // The normal has length 5, so it has to be normalised for exactly the y part to be removed.
  ExpectNear(ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3));
}

TEST(VectorMath, InterpolationAndMovement) {
  ExpectNear(Lerp(Vector3(0), Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
  ExpectNear(LerpUnclamped(Vector3(0), Vector3(10, 0, 0), 2.0f), Vector3(20, 0, 0));
  const float diagonal = std::sqrt(0.5f);
  // Direction and length are blended separately: 45 degrees of the 90, and 1.5 between lengths 1
  // and 2.
  ExpectNear(Slerp(Vector3(1, 0, 0), Vector3(0, 0, 2), 0.5f), Vector3(diagonal, 0, diagonal) * 1.5f);
  ExpectNear(Slerp(Vector3(1, 0, 0), Vector3(-1, 0, 0), 1.0f), Vector3(-1, 0, 0));
  ExpectNear(MoveTowards(Vector3(0), Vector3(0, 0, 10), 3), Vector3(0, 0, 3));
  ExpectNear(MoveTowards(Vector3(0), Vector3(0, 0, 1), 3), Vector3(0, 0, 1));
  Vector3 velocity(0);
  Vector3 position(0);
  for (int frame = 0; frame < 300; ++frame) {
    // The velocity is carried from call to call. 300 frames make 5 seconds, or 25 times the
    // smoothing time, enough to settle.
    position = SmoothDamp(position, Vector3(3, 0, 4), velocity, 0.2f, kInfinity, 1.0f / 60.0f);
  }
  ExpectNear(position, Vector3(3, 0, 4));
}

}  // namespace
}  // namespace engine
