/*
 * Checks the scalar helpers for interpolation, repetition, angles and damped movement. Plain forms
 * stop at the target, while unclamped ones run past it. Angle functions work on the shorter
 * difference between two headings, and the damping functions keep their velocity in a variable of
 * the caller.
 */
#include "engine/math/scalar_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScalarMath, InterpolationHelpers) {
  EXPECT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_EQ(InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
  // An empty range has no position within it; the result is 0 instead of a division by zero.
  EXPECT_EQ(InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  EXPECT_EQ(MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
  EXPECT_EQ(MoveTowards(1.0f, 1.1f, 0.25f), 1.1f);  // never past the target
  EXPECT_EQ(MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
}

TEST(ScalarMath, RepeatAndPingPong) {
  struct Case {
    float t;
    float repeat;
    float ping_pong;
  };
  // With length 2, Repeat restarts every 2 and PingPong runs up and back over 4. So 2.5 gives 0.5
  // and 1.5, and -0.5 counts back from the end, giving 1.5 and 0.5.
  const Case cases[] = {{0.5f, 0.5f, 0.5f}, {2.5f, 0.5f, 1.5f},  {3.0f, 1.0f, 1.0f},
                        {4.0f, 0.0f, 0.0f}, {-0.5f, 1.5f, 0.5f}, {5.5f, 1.5f, 1.5f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Repeat(c.t, 2.0f), c.repeat) << c.t;
    EXPECT_FLOAT_EQ(PingPong(c.t, 2.0f), c.ping_pong) << c.t;
  }
}

TEST(ScalarMath, AnglesGoTheShorterWay) {
  EXPECT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);  // (-180, 180]
  EXPECT_EQ(DeltaAngle(0.0f, -180.0f), 180.0f);
  EXPECT_EQ(DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
  EXPECT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The 20 degrees left are fewer than the step, so the target is returned as given, 10 and not
  // 370.
  EXPECT_EQ(MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  // The result is not wrapped: 350 plus half of 20 is 360, not 0.
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(ScalarMath, SmoothDampSettlesWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 600; ++frame) {
    value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);  // approaches monotonically
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-4f);
  EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(ScalarMath, SmoothDampClosedFormSpeedLimitAndZeroDelta) {
  float velocity = 0.0f;
  // One step of w = 2 / 1, x = 0.2: k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3), value 1 - (1 + w dt) k.
  const float k = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
  // With these numbers k is about 0.819 and the value about 0.017: starting from rest, the first
  // step is small.
  EXPECT_FLOAT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 1.0f, 0.1f), 1.0f - (1.0f + 0.2f) * k);
  float limited_velocity = 0.0f;
  float limited = 0.0f;
  for (int frame = 0; frame < 10; ++frame) limited = SmoothDamp(limited, 100.0f, limited_velocity, 1.0f, 2.0f, 0.1f);
  EXPECT_LE(limited, 2.0f);  // a speed limit of 2 per second over one second
  float kept_velocity = 3.0f;
  // No time has passed, so neither the value nor the velocity may change.
  EXPECT_EQ(SmoothDamp(5.0f, 10.0f, kept_velocity, 1.0f, 0.0f), 5.0f);
  EXPECT_EQ(kept_velocity, 3.0f);
  float angle_velocity = 0.0f;
  // Moving towards 10 the shorter way raises the angle above 350 instead of lowering it.
  EXPECT_GT(SmoothDampAngle(350.0f, 10.0f, angle_velocity, 0.5f, kInfinity, 0.1f), 350.0f);  // through 360
}

TEST(ScalarMath, ApproximatelyIsRelative) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  // The tolerance grows with the values: half a unit is accepted at a million, while 0.00001 is
  // refused at 1.
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Approximately(0.0f, 0.0f));
  // Near zero the tolerance shrinks along with the values, so even 1e-40 differs from 0.
  EXPECT_FALSE(Approximately(0.0f, 1e-40f));
}

}  // namespace
}  // namespace engine
