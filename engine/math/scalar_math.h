#pragma once

#include <cmath>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi * 2.0f / 360.0f;
inline constexpr float kRadiansToDegrees = 1.0f / kDegreesToRadians;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Scalar helpers in single precision. Angles are in degrees.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Steps towards the target by at most max_delta, never past it.
float MoveTowards(float current, float target, float max_delta);
// t wrapped into [0, length]; t bounced between 0 and length.
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float max_delta);
float LerpAngle(float a, float b, float t);
float SmoothStep(float from, float to, float t);

// Critically damped smoothing towards target: w = 2 / T, x = w dt,
// k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3), the change clamped to max_speed * T, never past the
// target. T is at least 0.0001; a zero or negative dt leaves value and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float max_speed, float delta_time);
inline float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time) {
  return SmoothDamp(current, target, velocity, smooth_time, kInfinity, delta_time);
}
// The same along the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smooth_time, float max_speed,
                      float delta_time);

// |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace engine
