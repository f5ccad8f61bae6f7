/*
 * Keeps the run's impulses and sums, for a moment and a channel mask, what is left of each.
 */
#include "engine/fx/impulse_signals.h"

#include "engine/core/static_reset.h"

namespace engine {

ImpulseSignals& ImpulseSignals::Active() {
  static Resettable<ImpulseSignals> active;
  return active.get();
}

void ImpulseSignals::DropFinished(float now) {
  std::erase_if(impulses_, [now](const Impulse& impulse) { return now - impulse.start >= impulse.duration; });
}

Vector3 ImpulseSignals::SignalAt(float now, std::uint32_t channelMask) const {
  Vector3 signal{0.0f};
  for (const Impulse& impulse : impulses_) {
    float age = now - impulse.start;
    // Skipping ages at or past the duration also keeps a zero duration out of the division below.
    if ((impulse.channels & channelMask) == 0 || age < 0.0f || age >= impulse.duration) continue;
    // At age 0.05 of 0.2 seconds, 0.75 of the velocity is left.
    signal += impulse.velocity * (1.0f - age / impulse.duration);
  }
  return signal;
}

}  // namespace engine
