#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A random 128-bit identifier. Its bits come from `CryptoBytes`, so a seeded session
// (engine/math/session_seed.h) draws the same identifiers again.
class RandomIdentifier {
 public:
  static RandomIdentifier New();

  // 32 lower-case hexadecimal digits in five groups of 8-4-4-4-12, joined by hyphens.
  std::string ToGroupedText() const;
  // The same 32 digits without separators.
  std::string ToDigits() const;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine
