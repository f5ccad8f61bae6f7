/*
 * Stamps new impulses with game time and reads them back for listeners, so `now` has to come from
 * that same clock; a disabled listener feels nothing.
 */
#include "engine/fx/impulse_source.h"

#include "engine/core/time.h"
#include "engine/fx/impulse_signals.h"

namespace engine {

void ImpulseSource::GenerateImpulse(const Vector3& velocity) {
  ImpulseSignals::Active().Add(Impulse{velocity, Time::time(), impulseDuration, channels});
}

Vector3 ImpulseListener::Signal(float now) const {
  if (!isActiveAndEnabled()) return Vector3{0.0f};
  return ImpulseSignals::Active().SignalAt(now, channelMask) * gain;
}

}  // namespace engine
