#include "backend/json/backend_json.h"

#include <algorithm>

#include "engine/core/static_reset.h"

namespace Drennic {
namespace {

constexpr std::size_t kSnippetBefore = 5;
constexpr std::size_t kSnippetAfter = 15;

struct LastDecode {
  std::ptrdiff_t error_index = -1;
  std::string error_snippet;  // kept instead of the whole text: only the spot is ever asked for
  std::string_view error_reason;
};

// Back to "no error" with every fresh runtime, so one test's failure never shows in the next.
LastDecode& Last() {
  static engine::Resettable<LastDecode> last;
  return last.get();
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The snippet is widened to whole UTF-8 characters so that it is valid text for a log line.
std::string SnippetAround(std::string_view text, std::size_t index) {
  std::size_t start = index > kSnippetBefore ? index - kSnippetBefore : 0;
  std::size_t end = std::min(text.size(), index + kSnippetAfter);
  start = std::min(start, end);
  while (start > 0 && IsContinuationByte(text[start])) --start;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  return std::string(text.substr(start, end - start));
}

}  // namespace

std::optional<JsonValue> BackendJson::Decode(std::string_view text) {
  JsonReadResult result = ReadJson(text);
  LastDecode& last = Last();
  if (result.value) {
    last = {};
  } else {
    last.error_index = static_cast<std::ptrdiff_t>(result.error.index);
    last.error_snippet = SnippetAround(text, result.error.index);
    last.error_reason = result.error.reason;
  }
  return std::move(result.value);
}

bool BackendJson::lastDecodeSuccessful() { return Last().error_index == -1; }
std::ptrdiff_t BackendJson::getLastErrorIndex() { return Last().error_index; }
std::string BackendJson::getLastErrorSnippet() { return Last().error_snippet; }
std::string_view BackendJson::getLastErrorReason() { return Last().error_reason; }

}  // namespace Drennic
