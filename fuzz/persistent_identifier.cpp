// Arbitrary bytes as the device's identifier file: an identifier in it is kept as it is, and
// anything else gives way to a fresh one that the file then holds.
#include "engine/services/persistent_identifier.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/storage/atomic_file.h"
#include "fuzz/fuzz_input.h"

namespace {

bool IsIdentifier(const std::string& text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string stored(fuzz::TextOf(data, size));
  const std::filesystem::path file = fuzz::ScratchFolder() / "device-id";
  fuzz::WriteFile(file, stored);
  const std::string identifier = engine::LoadOrCreateIdentifier(file);
  if (!IsIdentifier(identifier)) __builtin_trap();
  if (IsIdentifier(stored) && identifier != stored) __builtin_trap();
  if (engine::ReadWholeFile(file) != identifier) __builtin_trap();
  return 0;
}
