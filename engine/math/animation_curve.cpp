/*
 * Stores keys in time order and evaluates the curve between them. The constructor sorts its keys
 * and AddKey inserts at the sorted place, because Evaluate finds the segment for a time by binary
 * search. The factories only choose tangents; Evaluate gives the curve its shape.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys with equal times in the order given; they are not merged here, unlike
  // in AddKey.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float start_time, float start_value, float end_time, float end_value) {
  const float span = end_time - start_time;
  // Coinciding times would divide by zero, so the slope falls back to 0.
  const float slope = span != 0.0f ? (end_value - start_value) / span : 0.0f;
  return AnimationCurve({{start_time, start_value, 0, slope}, {end_time, end_value, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float start_time, float start_value, float end_time, float end_value) {
  return AnimationCurve({{start_time, start_value, 0, 0}, {end_time, end_value, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float start_time, float end_time, float value) {
  return AnimationCurve({{start_time, value, 0, 0}, {end_time, value, 0, 0}});
}

std::size_t AnimationCurve::AddKey(const Keyframe& key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float time) { return k.time < time; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
    return static_cast<std::size_t>(at - keys_.begin());
  }
  // Taken before the insert, which may reallocate and invalidate the iterator.
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<std::size_t>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN holds the first value too
  if (time >= keys_.back().time) return keys_.back().value;
  // The early returns leave a key on both sides of the time, and a.time <= time < b.time keeps the
  // span above zero even with duplicate times.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (std::isinf(a.out_tangent) || std::isinf(b.in_tangent)) return a.value;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // Tangents are slopes per unit of time, so the span scales them to the segment. Linear from (0,
  // 0) to (2, 4) has slope 2; at time 1 this gives 0 + 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
}

}  // namespace engine
