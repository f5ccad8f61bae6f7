#pragma once

#include <cstdint>
#include <random>

// The published MT19937 generator (the standard library's holds its state, seeding, twist and
// tempering), with the slot engine's ranged draw.
class MersenneTwister {
 public:
  // Seeded with a non-negative 31-bit integer from a fresh time-seeded source, so the sequence
  // differs from run to run (and is the session's while a session seed is set).
  MersenneTwister();
  explicit MersenneTwister(std::uint32_t seed) : engine_(seed) {}

  // The next tempered 32-bit output.
  std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(engine_()); }
  // From min to max inclusive, where max comes out only for the top output; throws
  // std::out_of_range unless max > min.
  std::uint32_t NextUInt32(std::uint32_t minValue, std::uint32_t maxValue);

  // The integer part of min + output × (max − min) / (2^32 − 1), in double precision.
  static std::uint32_t ScaleToRange(std::uint32_t output, std::uint32_t minValue, std::uint32_t maxValue);

 private:
  std::mt19937 engine_;
};
