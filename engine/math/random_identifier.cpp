#include "engine/math/random_identifier.h"

#include "engine/math/crypto_bytes.h"

namespace engine {
namespace {

// Where the groups of the grouped form end, in bytes.
constexpr std::array<std::size_t, 4> kGroupEnds{4, 6, 8, 10};

}  // namespace

RandomIdentifier RandomIdentifier::New() {
  RandomIdentifier identifier;
  CryptoBytes::Fill(identifier.bytes_);
  return identifier;
}

std::string RandomIdentifier::ToDigits() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits;
  digits.reserve(bytes_.size() * 2);
  for (const std::uint8_t byte : bytes_) {
    digits += kHex[byte >> 4];
    digits += kHex[byte & 0xF];
  }
  return digits;
}

std::string RandomIdentifier::ToGroupedText() const {
  std::string text = ToDigits();
  // From the back, so the earlier insertions do not move the later positions.
  for (auto end = kGroupEnds.rbegin(); end != kGroupEnds.rend(); ++end) text.insert(*end * 2, 1, '-');
  return text;
}

}  // namespace engine
