/*
 * Builds log text with sensitive values replaced by a fixed mask. Forms are masked by field name
 * while they are encoded. Replies are scanned as plain text, not parsed, so malformed or truncated
 * JSON can still be handled.
 */
#include "backend/transport/request_log.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Drennic {
namespace {

// The width is constant, so the log does not show how long the hidden value was.
constexpr std::string_view kMask = "********";

bool IsMaskedField(std::string_view name) { return name == "Password" || name == "UGUID" || name == "Code"; }

std::size_t BackslashesBefore(std::string_view text, std::size_t end) {
  std::size_t count = 0;
  while (end > count && text[end - count - 1] == '\\') ++count;
  return count;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

struct Span {
  std::size_t begin;
  std::size_t end;
};

// The value after the key "GUID" that ends at `keyEnd`, quoted with `depth` backslashes before
// each of its quotes (0 in the text itself, 1 inside a string, 3 inside a string in a string...).
std::optional<Span> GuidValue(std::string_view text, std::size_t keyEnd, std::size_t depth) {
  const std::string quote = std::string(depth, '\\') + '"';
  if (text.substr(keyEnd, quote.size()) != quote) return std::nullopt;
  std::size_t at = SkipBlanks(text, keyEnd + quote.size());
  if (at >= text.size() || text[at] != ':') return std::nullopt;
  at = SkipBlanks(text, at + 1);
  if (text.substr(at, quote.size()) == quote) {
    const std::size_t begin = at + quote.size();
    for (std::size_t end = begin; end < text.size(); ++end) {
      // The closing quote carries exactly as many backslashes as the opening one; a quote escaped
      // within the value carries more. At depth 1, in \"ab\" the scan stops at the last quote, and
      // stepping back 1 leaves the span holding just ab.
      if (text[end] == '"' && BackslashesBefore(text, end) == depth) return Span{begin, end - depth};
    }
    // The value was cut off before its closing quote, so everything to the end of the text is
    // masked.
    return Span{begin, text.size()};
  }
  // A bare value (a number): up to the next separator.
  const std::size_t end = std::min(text.find_first_of(",}] \t\r\n\\", at), text.size());
  return Span{at, end};
}

}  // namespace

std::string MaskedFormBody(const engine::WebForm& form) {
  std::string body;
  for (const engine::FormField& field : form.fields()) {
    if (!body.empty()) body += '&';
    body += engine::FormUrlEncode(field.name);
    body += '=';
    body += IsMaskedField(field.name) ? std::string(kMask) : engine::FormUrlEncode(field.value);
  }
  return body;
}

std::string MaskedReplyText(std::string_view text) {
  constexpr std::string_view kKey = "GUID";
  std::string masked;
  std::size_t copied = 0;
  for (std::size_t key = text.find(kKey); key != std::string_view::npos; key = text.find(kKey, key + 1)) {
    // Skips matches inside a value already masked. The test for 0 must come before text[key - 1]
    // is read.
    if (key < copied || key == 0 || text[key - 1] != '"') continue;
    // The backslashes before the key's opening quote give the nesting depth that its other quotes
    // must match.
    const std::optional<Span> value = GuidValue(text, key + kKey.size(), BackslashesBefore(text, key - 1));
    if (!value) continue;
    masked.append(text.substr(copied, value->begin - copied));
    masked.append(kMask);
    // Copying resumes at the value's end, so its closing quote is kept.
    copied = value->end;
  }
  masked.append(text.substr(copied));
  return masked;
}

}  // namespace Drennic
