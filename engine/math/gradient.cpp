/*
 * Evaluates colour and alpha as two independent key lists that share one mode. SetKeys sorts both
 * lists, and Sample relies on that order to find the keys around a time. SetKeys leaves the mode
 * as it was.
 */
#include "engine/math/gradient.h"

#include <algorithm>

#include "engine/math/scalar_math.h"

namespace engine {
namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Interpolates a key value at `time`; `value_of` reads a key's value.
template <typename Key, typename Value, typename ValueOf>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, ValueOf value_of) {
  if (keys.empty()) return fallback;
  // The first key at or after the time; among keys with equal times, the earliest given wins at
  // exactly that time.
  const auto after = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time >= time; });
  if (after == keys.begin()) return value_of(keys.front());
  if (after == keys.end()) return value_of(keys.back());
  // With keys at 0 and 1, a time of 0.25 already takes the key at 1.
  if (mode == GradientMode::Fixed) return value_of(*after);
  const Key& before = *(after - 1);
  const float span = after->time - before.time;
  // For keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
  const float t = span > 0.0f ? (time - before.time) / span : 1.0f;
  return value_of(before) + (value_of(*after) - value_of(before)) * t;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys) {
  SetKeys(std::move(color_keys), std::move(alpha_keys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys) {
  color_keys_ = std::move(color_keys);
  alpha_keys_ = std::move(alpha_keys);
  SortByTime(color_keys_);
  SortByTime(alpha_keys_);
}

Color Gradient::Evaluate(float time) const {
  time = Clamp01(time);
  // The colour keys' alpha is zeroed here and replaced by the alpha sample below.
  Color color = Sample(color_keys_, time, mode_, Color::White(),
                       [](const GradientColorKey& key) { return Color(key.color.r, key.color.g, key.color.b, 0.0f); });
  color.a = Sample(alpha_keys_, time, mode_, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
  return color;
}

}  // namespace engine
