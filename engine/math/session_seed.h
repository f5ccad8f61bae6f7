#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// A seed for everything the engine would otherwise draw from the system's entropy, so that a
// session can be played again draw for draw. While it is set, the shared generator `Random`
// starts from it, and `RandomSource::FromEntropy` and `CryptoBytes` draw from one generator
// seeded by it (so sources made in quick succession still differ). A new Runtime clears it.
class SessionSeed {
 public:
  // Also reseeds `Random`, so the shared sequence starts over from the seed.
  static void Set(std::uint32_t seed);
  // Back to the system's entropy; `Random` keeps its sequence.
  static void Clear();
  static std::optional<std::uint32_t> Get();

  // The generator behind the entropy draws while a seed is set; null otherwise.
  static std::mt19937* Entropy();
};

}  // namespace engine
