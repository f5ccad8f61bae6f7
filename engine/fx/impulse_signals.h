#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// One knock sent to the camera rig: its strength fades linearly from full at `start` to
// nothing after `duration` seconds.
struct Impulse {
  Vector3 velocity{0.0f};
  float start = 0.0f;
  float duration = 0.2f;
  std::uint32_t channels = 1;  // bit mask; a listener hears impulses that share a bit
};

// The impulses in flight. Listeners read the sum of what they hear at a moment.
class ImpulseSignals {
 public:
  // The run's impulses; none at the start of each runtime.
  static ImpulseSignals& Active();

  void Add(const Impulse& impulse) { impulses_.push_back(impulse); }
  // Forgets the impulses that have faded by `now`.
  void DropFinished(float now);
  Vector3 SignalAt(float now, std::uint32_t channelMask) const;
  bool empty() const { return impulses_.empty(); }
  void Clear() { impulses_.clear(); }

 private:
  std::vector<Impulse> impulses_;
};

}  // namespace engine
