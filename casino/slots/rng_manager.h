#pragma once

#include <cstdint>
#include <functional>

#include "casino/slots/mersenne_twister.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The random sources a machine may draw its symbols from (stored as int in its configuration).
enum class pRNGs {
  RngNativeDotNet = 0,           // the engine's shared generator
  RngMersenneTwister = 1,        // the twister shared by every machine
  RngCryptoServiceProvider = 2,  // the engine's cryptographic bytes
  RngSolvaneGamesProvider = 3,   // the remote random-number provider
};

// The slot engine's source selector; used only through its static members.
class RNGManager : public engine::Behaviour {
  ENGINE_COMPONENT(RNGManager)

 public:
  // Answers an integer from min to max − 1, or reports a failed draw (ReportRemoteFailure) while
  // it answers; none is set until the remote provider is.
  using RemoteProvider = std::function<int(int min, int max)>;

  // One sequence for the whole run, shared by every machine: made on first use after each new
  // Runtime and never reseeded.
  static MersenneTwister& rng();

  // An integer from the source: from min to max − 1 for the engine's and the cryptographic
  // sources and the remote one, from min to max for the twister (max only for its top output),
  // 0 for an unknown source or a remote one with no provider. A failed remote draw is drawn from
  // the engine's generator instead, so it never lands as symbol 0.
  static std::uint32_t getRandomRange(pRNGs activeRNG, int min, int max);

  static void SetRemoteProvider(RemoteProvider provider);
  // Called by the remote provider when the value it is answering is no draw.
  static void ReportRemoteFailure();
};
