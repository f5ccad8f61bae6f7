#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named axes. The raw value is what was fed; the smoothed value moves towards it at the axis's
// smoothing rate (units per second, 0 = follows at once) and snaps to 0 when the raw value
// reverses direction, the way keyboard axes usually respond.
class AxisStates {
 public:
  // The usual keyboard response for "Horizontal" and "Vertical".
  static constexpr float kKeyboardSmoothing = 3.0f;

  AxisStates();

  void SetRaw(std::string_view name, float value);
  void SetSmoothing(std::string_view name, float unitsPerSecond);
  // Moves every smoothed value `seconds` further towards its raw value.
  void Advance(float seconds);

  float Raw(std::string_view name) const;
  float Smoothed(std::string_view name) const;

 private:
  struct Axis {
    float raw = 0.0f;
    float smoothed = 0.0f;
    float smoothing = 0.0f;
  };

  Axis& At(std::string_view name);
  const Axis* Find(std::string_view name) const;

  std::map<std::string, Axis, std::less<>> axes_;
};

}  // namespace engine
