#include "engine/services/persistent_identifier.h"

#include <algorithm>
#include <random>

#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

constexpr std::size_t kDigits = 32;

bool IsIdentifier(const std::string& text) {
  return text.size() == kDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewIdentifier() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string identifier;
  while (identifier.size() < kDigits) {
    for (unsigned bits = source(), nibble = 0; nibble < 8 && identifier.size() < kDigits; ++nibble, bits >>= 4) {
      identifier += kHex[bits & 0xF];
    }
  }
  return identifier;
}

}  // namespace

std::string LoadOrCreateIdentifier(const std::filesystem::path& file) {
  if (std::optional<std::string> stored = ReadWholeFile(file); stored && IsIdentifier(*stored)) return *stored;
  std::string identifier = NewIdentifier();
  WriteFileAtomically(file, identifier);
  return identifier;
}

}  // namespace engine
