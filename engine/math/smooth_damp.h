#pragma once

#include <cmath>
#include <glm/geometric.hpp>

namespace engine::math_detail {

// The critically damped spring shared by floats and vectors (see SmoothDamp in scalar_math.h).
template <typename V>
V SmoothDampValue(const V& current, V target, V& velocity, float smooth_time, float max_speed, float delta_time) {
  if (!(delta_time > 0.0f)) return current;
  smooth_time = std::fmax(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * delta_time;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V original_target = target;
  V change = current - target;
  const float max_change = max_speed * smooth_time;
  if (const float change_length = glm::length(change); change_length > max_change) {
    change = change / change_length * max_change;
  }
  target = current - change;
  const V temp = (velocity + omega * change) * delta_time;
  velocity = (velocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;
  // Arrived past the target: stop on it.
  if (glm::dot(original_target - current, output - original_target) > 0.0f) {
    output = original_target;
    velocity = V(0.0f);
  }
  return output;
}

}  // namespace engine::math_detail
