#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The slot engine's cryptographic source: each draw reads fresh bytes from the engine's
// cryptographic generator.
class RNCrypto : public engine::Behaviour {
  ENGINE_COMPONENT(RNCrypto)

 public:
  // An unbiased integer from minValue to maxValue − 1. Throws std::invalid_argument when
  // maxValue ≤ minValue, or when the span is above 2^31 (no 31-bit draw could cover it).
  static int GetRandomIntBetween(int minValue, int maxValue);
};

// The same source under its other name.
class RNGCrypto : public engine::Behaviour {
  ENGINE_COMPONENT(RNGCrypto)

 public:
  static int GetRandomIntBetween(int minValue, int maxValue) { return RNCrypto::GetRandomIntBetween(minValue, maxValue); }
};
