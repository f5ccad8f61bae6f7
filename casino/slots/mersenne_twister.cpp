/*
 * Seeds the twister from the engine's entropy source and scales its 32-bit outputs to a range.
 */
#include "casino/slots/mersenne_twister.h"

#include <limits>
#include <stdexcept>

#include "engine/math/random.h"

MersenneTwister::MersenneTwister() : engine_(engine::RandomSource::FromEntropy().NextUInt32() >> 1) {}

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t minValue, std::uint32_t maxValue) {
  // Equal bounds throw too, so a caller with one possible value must not draw here.
  if (maxValue <= minValue) throw std::out_of_range("MersenneTwister: maxValue must be greater than minValue");
  return ScaleToRange(NextUInt32(), minValue, maxValue);
}

std::uint32_t MersenneTwister::ScaleToRange(std::uint32_t output, std::uint32_t minValue, std::uint32_t maxValue) {
  constexpr double kTop = std::numeric_limits<std::uint32_t>::max();
  // From 0 to 5, output 2147483648 lands just above 2.5 and gives 2; only 4294967295 gives 5.
  const double span = static_cast<double>(maxValue) - static_cast<double>(minValue);
  return static_cast<std::uint32_t>(static_cast<double>(minValue) + static_cast<double>(output) * span / kTop);
}
