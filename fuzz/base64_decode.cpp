// Arbitrary text to the base64 decoder: text outside the standard form is a DataError, and
// text that decodes is the one encoding of its bytes. The bytes as data encode and decode back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/base64.h"
#include "engine/data/data_error.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  try {
    if (engine::Base64Encode(engine::Base64Decode(text)) != text) __builtin_trap();
  } catch (const engine::DataError&) {
  }
  if (engine::Base64Decode(engine::Base64Encode(text)) != text) __builtin_trap();
  return 0;
}
