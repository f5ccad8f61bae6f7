// Arbitrary bytes as a URL-encoded form body sent to the loopback peers: the fields decode
// without a crash, and the same fields encoded again decode to themselves.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "tools/peers/server/form_body.h"

namespace {

std::string Encoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return encoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::pair<std::string, std::string>> fields = peers::DecodeFormBody(fuzz::TextOf(data, size));
  std::string body;
  for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Encoded(name) + "=" + Encoded(value);
  if (peers::DecodeFormBody(body) != fields) __builtin_trap();
  return 0;
}
