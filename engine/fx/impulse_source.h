#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

// Sends knocks that shake every virtual camera whose ImpulseListener shares a channel.
class ImpulseSource final : public Behaviour {
  ENGINE_COMPONENT(ImpulseSource)

 public:
  ImpulseSource() = default;

  Vector3 defaultVelocity{0.0f, -1.0f, 0.0f};
  float impulseDuration = 0.2f;
  std::uint32_t channels = 1;

  void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
  void GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }
  void GenerateImpulse(const Vector3& velocity);
};

// Lets the virtual camera on its object feel impulses of its channels, scaled by `gain`.
class ImpulseListener final : public Behaviour {
  ENGINE_COMPONENT(ImpulseListener)

 public:
  ImpulseListener() = default;

  float gain = 1.0f;
  std::uint32_t channelMask = 1;

  // What it feels at `now` (game time).
  Vector3 Signal(float now) const;
};

}  // namespace engine
