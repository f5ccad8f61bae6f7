// Arbitrary text as a base address and a reference (the first line and the rest): resolving
// never fails, and a reference with a scheme of its own resolves the same whatever the base.
#include "engine/net/uri_reference.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [base, reference] = fuzz::SplitAt(fuzz::TextOf(data, size), '\n');
  const std::string resolved = engine::ResolveUriReference(base, reference);
  const std::size_t colon = reference.find_first_of(":/?#");
  if (colon != std::string_view::npos && colon > 0 && reference[colon] == ':' &&
      engine::ResolveUriReference("http://other.example/a/b?q", reference) != resolved) {
    __builtin_trap();
  }
  (void)engine::ResolveUriReference(resolved, base);
  return 0;
}
