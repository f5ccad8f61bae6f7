#include "casino/slots/rn_crypto.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/math/crypto_bytes.h"

int RNCrypto::GetRandomIntBetween(int minValue, int maxValue) {
  constexpr std::int64_t kRange = std::int64_t{1} << 31;
  const std::int64_t span = std::int64_t{maxValue} - minValue;
  if (span <= 0 || span > kRange) {
    throw std::invalid_argument("GetRandomIntBetween: the range from " + std::to_string(minValue) + " to " +
                                std::to_string(maxValue) + " is empty or wider than 2^31");
  }
  // Every draw from 2^31 up is refused, and so is the short tail below it that would favour the
  // low remainders.
  const std::int64_t limit = (kRange / span) * span;
  std::uint32_t draw = 0;
  do {
    std::array<std::uint8_t, 4> bytes{};
    engine::CryptoBytes::Fill(bytes);
    draw = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
  } while (draw >= limit);
  return static_cast<int>(minValue + static_cast<std::int64_t>(draw) % span);
}
