// Arbitrary bytes into the backend client's JSON reader and back out through its writer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/backend_json_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (backend_json_round_trip::BrokenPromise(text)) __builtin_trap();
  return 0;
}
