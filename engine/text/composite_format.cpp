/*
 * Expands a composite format into text by scanning it once from left to right. Literal bytes and
 * doubled braces go straight to the output. At a single opening brace, FormatComposite hands the
 * position to an ItemReader, which parses the index, alignment and specifier. The chosen argument
 * then renders itself through FormatArg::ToText, and AppendAligned pads the result before the scan
 * resumes after the closing brace. A malformed format ends in a FormatError, so no partial text is
 * returned.
 */
#include "engine/text/composite_format.h"

#include <charconv>

#include "engine/text/format_error.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Also the cap on an item's index, which goes through the same ReadNumber.
constexpr int kMaxAlignment = 1'000'000;  // keeps a hostile format from asking for gigabytes

// Joins several lambdas into one callable, so std::visit picks the overload that matches the type
// the variant holds.
template <typename... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The position reported is a byte offset into the format, not a character count.
[[noreturn]] void ThrowMalformed(std::string_view format, std::size_t at, std::string_view why) {
  throw FormatError("Input string was not in a correct format: " + std::string(why) + " at " + std::to_string(at) +
                    " in \"" + std::string(format) + "\"");
}

// A cursor over one item, starting just after its opening brace. The format is only viewed, so it
// must outlive the reader and any specifier taken from it.
class ItemReader {
 public:
  ItemReader(std::string_view format, std::size_t at) : format_(format), at_(at) {}

  std::size_t Position() const { return at_; }
  bool AtEnd() const { return at_ >= format_.size(); }
  // Returning '\0' at the end lets callers test for an expected character without checking AtEnd
  // first; an unfinished item then fails at the check for the closing brace.
  char Peek() const { return AtEnd() ? '\0' : format_[at_]; }
  void Skip() { ++at_; }
  void SkipBlanks() {
    while (Peek() == ' ') Skip();
  }
  [[noreturn]] void Fail(std::string_view why) const { ThrowMalformed(format_, at_, why); }

  int ReadNumber(int limit) {
    const char* begin = format_.data() + at_;
    const char* end = format_.data() + format_.size();
    // The digits are counted by hand first, so a sign is refused here and a minus has to be
    // consumed by the caller.
    std::size_t digits = 0;
    while (begin + digits < end && begin[digits] >= '0' && begin[digits] <= '9') ++digits;
    if (digits == 0) Fail("a number was expected");
    int value = 0;
    const auto result = std::from_chars(begin, begin + digits, value);
    // The first test catches values that overflow int, the second those that fit but pass the
    // limit.
    if (result.ec != std::errc() || value > limit) Fail("the number is too large");
    at_ += digits;
    return value;
  }

  // The format part of an item, up to its closing brace.
  std::string_view ReadSpecifier() {
    const std::size_t start = at_;
    while (!AtEnd() && Peek() != '}') {
      if (Peek() == '{') Fail("'{' inside a format specifier");
      Skip();
    }
    return format_.substr(start, at_ - start);
  }

 private:
  std::string_view format_;
  std::size_t at_;
};

void AppendAligned(std::string& out, const std::string& text, int alignment) {
  // Negating is defined here because ReadNumber caps the magnitude at kMaxAlignment.
  const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
  const std::size_t length = Utf16Length(text);
  // Sizes are unsigned, so text wider than the field must be caught before subtracting. Text "ab"
  // with alignment -5 gets three blanks on its right; "abcdef" is kept whole.
  const std::size_t padding = width > length ? width - length : 0;
  if (alignment > 0) out.append(padding, ' ');
  out += text;
  if (alignment < 0) out.append(padding, ' ');
}

}  // namespace

std::string FormatArg::ToText(std::string_view format, const Culture& culture) const {
  return std::visit(Overloaded{
                        [&](IntegerValue value) { return FormatInteger(value, format, culture); },
                        [&](float value) { return FormatFloat(value, format, culture); },
                        [&](double value) { return FormatDouble(value, format, culture); },
                        [](std::string_view text) { return std::string(text); },
                        [](const std::string& text) { return text; },
                        [&](DateTime value) { return value.ToText(format, culture); },
                        [&](TimeSpan value) {
                          // Time spans take just the empty format and "c"; both give the same
                          // text.
                          if (!format.empty() && format != "c") {
                            throw FormatError("Unsupported time span format: \"" + std::string(format) + "\"");
                          }
                          return value.ToText();
                        },
                    },
                    value_);
}

std::string FormatComposite(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      // A doubled brace is recognised only outside an item. Within one, the first '}' ends the
      // specifier.
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      ThrowMalformed(format, i, "unmatched '}'");
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    ItemReader item(format, i + 1);
    item.SkipBlanks();
    const int index = item.ReadNumber(kMaxAlignment);
    // The index is known to be non-negative, so the cast keeps its value, and with no arguments
    // even index 0 is refused.
    if (static_cast<std::size_t>(index) >= args.size()) {
      item.Fail("index " + std::to_string(index) + " is past the " + std::to_string(args.size()) + " arguments");
    }
    item.SkipBlanks();
    int alignment = 0;
    if (item.Peek() == ',') {
      item.Skip();
      item.SkipBlanks();
      const bool left = item.Peek() == '-';
      if (left) item.Skip();
      alignment = item.ReadNumber(kMaxAlignment) * (left ? -1 : 1);
      item.SkipBlanks();
    }
    std::string_view specifier;
    if (item.Peek() == ':') {
      item.Skip();
      specifier = item.ReadSpecifier();
    }
    if (item.Peek() != '}') item.Fail("'}' expected");
    AppendAligned(out, args[static_cast<std::size_t>(index)].ToText(specifier, culture), alignment);
    // Position is still on the closing brace, so one more step resumes after it.
    i = item.Position() + 1;
  }
  return out;
}

}  // namespace engine
