/*
 * Returns the identifier stored in a file when it is well formed, and otherwise makes a new one
 * and tries to store it.
 */
#include "engine/services/persistent_identifier.h"

#include <algorithm>

#include "engine/math/random_identifier.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

constexpr std::size_t kDigits = 32;

bool IsIdentifier(const std::string& text) {
  // The match is exact: uppercase digits or a trailing newline, which makes 33 characters, get the
  // stored text replaced.
  return text.size() == kDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string LoadOrCreateIdentifier(const std::filesystem::path& file) {
  if (std::optional<std::string> stored = ReadWholeFile(file); stored && IsIdentifier(*stored)) return *stored;
  std::string identifier = RandomIdentifier::New().ToDigits();
  WriteFileAtomically(file, identifier);
  return identifier;
}

}  // namespace engine
