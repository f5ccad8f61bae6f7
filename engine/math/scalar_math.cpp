/*
 * Steps, wraps and smooths single floats. The angle variants first turn the target into a signed
 * shortest difference with DeltaAngle, then reuse the plain arithmetic from `current`, so their
 * results may lie outside 0 to 360.
 */
#include "engine/math/scalar_math.h"

#include "engine/math/smooth_damp.h"

namespace engine {

float MoveTowards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + Sign(target - current) * max_delta;
}

// floor rounds down, so negatives wrap upwards: -90 over 360 gives 270. The clamp absorbs rounding
// at either end.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
  // With length 3, t = 4 stays 4 in the doubled range and folds back to 2.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowardsAngle(float current, float target, float max_delta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the caller's own target is returned, so 350 towards 10 ends on 10 and not 370.
  if (-max_delta < delta && delta < max_delta) return target;
  return MoveTowards(current, current + delta, max_delta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float max_speed, float delta_time) {
  return math_detail::SmoothDampValue(current, target, velocity, smooth_time, max_speed, delta_time);
}

float SmoothDampAngle(float current, float target, float& velocity, float smooth_time, float max_speed,
                      float delta_time) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smooth_time, max_speed, delta_time);
}

}  // namespace engine
