/*
 * Compiles a pattern with RE2 once, in the constructor, and runs the compiled program over text
 * the caller passes in. Single and repeated searches share FindFrom, which copies RE2's views of
 * the text into a byte offset and owned strings. FindAll alternates it with NextStart to walk the
 * text, and ReplaceAll builds its result from the list FindAll returns.
 */
#include "engine/data/regex.h"

#include <re2/re2.h>

#include "engine/data/data_error.h"

namespace engine {

Regex::Regex(std::string_view pattern, RegexOptions options) {
  RE2::Options compileOptions;
  compileOptions.set_case_sensitive(!options.caseInsensitive);
  compileOptions.set_log_errors(false);  // the reason travels in the exception instead
  compiled_ = std::make_unique<re2::RE2>(re2::StringPiece(pattern.data(), pattern.size()), compileOptions);
  if (!compiled_->ok()) {
    throw DataError("Bad regular expression \"" + std::string(pattern) + "\": " + compiled_->error());
  }
}

// Defined here, where re2::RE2 is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::FullMatch(std::string_view text) const {
  return RE2::FullMatch(re2::StringPiece(text.data(), text.size()), *compiled_);
}

bool Regex::PartialMatch(std::string_view text) const {
  return RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), *compiled_);
}

std::optional<RegexMatch> Regex::FindFrom(std::string_view text, std::size_t start) const {
  // One extra slot for the whole match: a pattern with two groups needs three.
  std::vector<re2::StringPiece> pieces(static_cast<std::size_t>(compiled_->NumberOfCapturingGroups()) + 1);
  const re2::StringPiece whole(text.data(), text.size());
  // RE2 gets the whole text plus an offset, not a cut-off tail, so ^ and \b still see what comes
  // before start.
  if (!compiled_->Match(whole, start, whole.size(), RE2::UNANCHORED, pieces.data(), static_cast<int>(pieces.size()))) {
    return std::nullopt;
  }
  RegexMatch match;
  match.position = static_cast<std::size_t>(pieces[0].data() - text.data());
  match.groups.reserve(pieces.size());
  for (const re2::StringPiece& piece : pieces) {
    match.groups.push_back(piece.data() == nullptr ? std::string() : std::string(piece.data(), piece.size()));
  }
  return match;
}

// After an empty match the search moves on by one whole UTF-8 character, so it neither
// stalls nor starts inside a character.
std::size_t Regex::NextStart(std::string_view text, const RegexMatch& match) {
  std::size_t next = match.position + match.groups[0].size();
  if (!match.groups[0].empty()) return next;
  // One past the size ends FindAll's loop; returning the size itself would find the same empty
  // match forever.
  if (next >= text.size()) return text.size() + 1;
  ++next;
  while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  return next;
}

std::optional<RegexMatch> Regex::Find(std::string_view text) const { return FindFrom(text, 0); }

std::vector<RegexMatch> Regex::FindAll(std::string_view text) const {
  std::vector<RegexMatch> matches;
  // start may equal the size, since an empty match can sit at the end: x* on "ab" matches at 0, 1
  // and 2.
  for (std::size_t start = 0; start <= text.size();) {
    std::optional<RegexMatch> match = FindFrom(text, start);
    if (!match) break;
    // Must come before the move below, which empties the groups NextStart reads.
    start = NextStart(text, *match);
    matches.push_back(std::move(*match));
  }
  return matches;
}

std::string Regex::ReplaceAll(std::string_view text,
                              const std::function<std::string(const RegexMatch&)>& replacement) const {
  std::string result;
  std::size_t copied = 0;
  for (const RegexMatch& match : FindAll(text)) {
    // copied is the end of the previous match. Replacing b with X in "abcb" appends "a", X, "c",
    // X, and the tail after the loop is empty.
    result.append(text, copied, match.position - copied);
    result += replacement(match);
    copied = match.position + match.groups[0].size();
  }
  result.append(text, copied);
  return result;
}

}  // namespace engine
