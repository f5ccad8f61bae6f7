#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float in_tangent = 0;   // slope arriving at the key
  float out_tangent = 0;  // slope leaving the key
};

// A keyframed curve: cubic Hermite between keys, the first or last value outside them, 0
// without keys. An infinite tangent on either side of a segment holds the segment's first
// value (a step).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float start_time, float start_value, float end_time, float end_value);
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float start_time, float start_value, float end_time, float end_value);
  static AnimationCurve Constant(float start_time, float end_time, float value);

  // Inserts in time order and returns the index; a key at an existing time replaces it.
  std::size_t AddKey(const Keyframe& key);
  std::size_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::size_t Length() const { return keys_.size(); }

  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
