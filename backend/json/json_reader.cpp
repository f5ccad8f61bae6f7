/*
 * Turns JSON text into a JsonValue tree by recursive descent over one byte position that the
 * reading steps share. Run skips a byte-order mark and blanks, then ReadValue chooses a reader
 * from the first character, and objects and arrays come back to it for what they hold. Each value
 * reader starts on the first byte of its piece and, on success, leaves the position just past the
 * last. A failure records one reason with its byte offset and returns false up through the
 * callers, so no partial tree is handed out.
 */
#include "backend/json/json_reader.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/text/unicode.h"

namespace Drennic {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Decides only how far a number's text reaches, not whether it is well formed: "1-2" is gathered
// whole and then refused by ReadNumber.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// from_chars reports a number beyond the double range without saying which end; the position
// of its first significant digit plus its exponent tells whether it is huge or vanishingly small.
bool UnderflowsToZero(std::string_view number) {
  // The number must not be empty, since its first character is read untested.
  std::size_t i = number[0] == '-' ? 1 : 0;
  std::int64_t magnitude = 0;  // decimal exponent of the first significant digit, plus one
  bool seen_significant = false;
  bool after_point = false;
  // Leading zeros before the point count for nothing, digits from the first significant one up to
  // the point add one each, and zeros between the point and the first significant digit take one
  // away: "123.4" gives 3, "0.004" gives -2.
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      after_point = true;
    } else if (c != '0' || seen_significant) {
      seen_significant = true;
      if (!after_point) ++magnitude;
    } else if (after_point) {
      --magnitude;
    }
  }
  std::int64_t exponent = 0;
  bool negative_exponent = false;
  for (++i; i < number.size(); ++i) {
    if (number[i] == '-') negative_exponent = true;
    // Digits are no longer taken once the value reaches a billion, so an exponent of any length
    // stays within 64 bits.
    if (number[i] >= '0' && number[i] <= '9' && exponent < 1'000'000'000) {
      exponent = exponent * 10 + (number[i] - '0');
    }
  }
  // "0.004e-400" gives -2 - 400 = -402 and counts as zero, while "123e400" gives 3 + 400 = 403 and
  // counts as huge.
  return magnitude + (negative_exponent ? -exponent : exponent) <= 0;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  JsonReadResult Run() {
    // Files saved with a byte-order mark are a common slip; RFC 8259 lets a reader ignore one.
    if (text_.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
    SkipBlanks();
    JsonValue value;
    if (!ReadValue(value, 0)) return {std::nullopt, error_};
    return {std::move(value), {}};
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Peek(char c) const { return !AtEnd() && text_[pos_] == c; }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }

  // Returns false so that a reader can fail and return in one statement. The index recorded is the
  // current position, so a reader that wants to point at the start of a bad piece moves pos_ back
  // first.
  bool Fail(std::string_view reason) {
    error_ = {pos_, reason};
    return false;
  }

  // Blanks must be skipped beforehand, and whatever follows the value is left unread. `out` is
  // assigned only on success. `depth` counts the containers around this value, 0 at the top.
  bool ReadValue(JsonValue& out, int depth) {
    if (AtEnd()) return Fail("unexpected end of text");
    switch (const char c = text_[pos_]) {
      case '{':
        return ReadObject(out, depth + 1);
      case '[':
        return ReadArray(out, depth + 1);
      case '"': {
        std::string text;
        if (!ReadString(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        return ReadLiteral("true", true, out);
      case 'f':
        return ReadLiteral("false", false, out);
      case 'n':
        return ReadLiteral("null", nullptr, out);
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber(out);
        return Fail("unexpected character");
    }
  }

  // At the end of the text the input was cut short rather than wrong.
  bool FailExpecting(std::string_view what) { return Fail(AtEnd() ? "unexpected end of text" : what); }

  // The items of an object or an array, separated by commas, up to `close`.
  template <typename Container, typename ReadItem>
  bool ReadContainer(JsonValue& out, int depth, char close, std::string_view expected, ReadItem read_item) {
    // Tested before the bracket is consumed and before any recursion, so 512 nested containers
    // pass and the 513th fails with the index of its own bracket.
    if (depth > kMaxJsonDepth) return Fail("nesting deeper than 512");
    ++pos_;
    Container container;
    SkipBlanks();
    // Only an empty container closes before its first item, so "[1,]" stays an error.
    if (!Peek(close)) {
      while (true) {
        SkipBlanks();
        if (!read_item(container)) return false;
        SkipBlanks();
        // The closing mark is left in place here, because the single step after the loop consumes
        // it for empty and filled containers alike.
        if (Peek(close)) break;
        if (!Peek(',')) return FailExpecting(expected);
        ++pos_;
      }
    }
    ++pos_;
    out = std::move(container);
    return true;
  }

  bool ReadObject(JsonValue& out, int depth) {
    return ReadContainer<JsonTable>(out, depth, '}', "expected ',' or '}'",
                                    [&](JsonTable& table) { return ReadMember(table, depth); });
  }

  // Each item is read straight into a new null element at the end of the list. Nested lists fill
  // containers of their own, so the reference to that element stays valid while it is being read.
  bool ReadArray(JsonValue& out, int depth) {
    return ReadContainer<JsonList>(out, depth, ']', "expected ',' or ']'",
                                   [&](JsonList& list) { return ReadValue(list.emplace_back(), depth); });
  }

  bool ReadMember(JsonTable& table, int depth) {
    if (!Peek('"')) return FailExpecting("expected a text key");
    std::string key;
    if (!ReadString(key)) return false;
    SkipBlanks();
    if (!Peek(':')) return FailExpecting("expected ':'");
    ++pos_;
    SkipBlanks();
    JsonValue value;
    if (!ReadValue(value, depth)) return false;
    // A repeated key keeps its last value, as storing into a table would.
    table.insert_or_assign(std::move(key), std::move(value));
    return true;
  }

  bool ReadLiteral(std::string_view word, JsonValue value, JsonValue& out) {
    // substr shortens at the end of the text, so "tru" fails the comparison instead of being read
    // past its end. On failure the position stays on the word's first byte.
    if (text_.substr(pos_, word.size()) != word) return Fail("unknown literal");
    pos_ += word.size();
    out = std::move(value);
    return true;
  }

  bool ReadNumber(JsonValue& out) {
    const std::size_t start = pos_;
    while (!AtEnd() && IsNumberChar(text_[pos_])) ++pos_;
    const std::string_view number = text_.substr(start, pos_ - start);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Out of range counts only when the whole token matched as a number; "1e999-" goes on to the
    // malformed branch.
    if (ec == std::errc::result_out_of_range && end == number.data() + number.size()) {
      if (!UnderflowsToZero(number)) {
        pos_ = start;
        return Fail("number out of range");
      }
      // A vanishing number keeps its sign: "-1e-400" becomes -0.0.
      value = number[0] == '-' ? -0.0 : 0.0;
    } else if (ec != std::errc() || end != number.data() + number.size()) {
      pos_ = start;
      return Fail("malformed number");
    }
    out = value;
    return true;
  }

  // Appends raw bytes, replacing what is not valid UTF-8; a run never splits a character
  // because it ends at a quote or a backslash.
  void AppendRaw(std::string& out, std::size_t start, bool has_non_ascii) const {
    const std::string_view run = text_.substr(start, pos_ - start);
    if (has_non_ascii) {
      // The round trip through decoding does the replacing. ASCII bytes cannot be invalid UTF-8,
      // so runs made only of them are copied directly.
      out += engine::EncodeUtf8(engine::DecodeUtf8(run));
    } else {
      out += run;
    }
  }

  // Starts on the opening quote and ends past the closing one, building the text from raw runs and
  // escapes in turn: "ab\ncd" gives the run "ab", a line feed, then the run "cd".
  bool ReadString(std::string& out) {
    ++pos_;
    while (true) {
      const std::size_t run_start = pos_;
      bool has_non_ascii = false;
      while (!AtEnd() && text_[pos_] != '"' && text_[pos_] != '\\') {
        has_non_ascii |= static_cast<unsigned char>(text_[pos_]) >= 0x80;
        ++pos_;
      }
      AppendRaw(out, run_start, has_non_ascii);
      if (AtEnd()) return Fail("unterminated text");
      if (text_[pos_] == '"') {
        ++pos_;
        return true;
      }
      if (!ReadEscape(out)) return false;
    }
  }

  bool ReadEscape(std::string& out) {
    // Remembered so that an unknown or malformed escape is reported at its backslash.
    const std::size_t backslash = pos_++;
    if (AtEnd()) return Fail("unterminated text");
    const char c = text_[pos_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        return ReadUnicodeEscape(out, backslash);
      default:
        pos_ = backslash;
        return Fail("unknown escape");
    }
  }

  // Four hex digits at `at`, or none.
  std::optional<char32_t> HexUnitAt(std::size_t at) const {
    if (at + 4 > text_.size()) return std::nullopt;
    char32_t unit = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
      const int digit = HexDigit(text_[i]);
      if (digit < 0) return std::nullopt;
      unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
  }

  bool ReadUnicodeEscape(std::string& out, std::size_t backslash) {
    const std::optional<char32_t> unit = HexUnitAt(pos_);
    if (!unit) {
      pos_ = backslash;
      return Fail("\\u needs four hexadecimal digits");
    }
    pos_ += 4;
    if (IsHighSurrogate(*unit) && text_.substr(pos_, 2) == "\\u") {
      const std::optional<char32_t> low = HexUnitAt(pos_ + 2);
      if (low && IsLowSurrogate(*low)) {
        pos_ += 6;
        engine::AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        return true;
      }
    }
    const bool lone_surrogate = IsHighSurrogate(*unit) || IsLowSurrogate(*unit);
    engine::AppendUtf8(out, lone_surrogate ? engine::kReplacementCharacter : *unit);
    return true;
  }

  // Only a view, so the caller's text must outlive the run. The result does not refer to it: texts
  // are copied and reasons are literals.
  std::string_view text_;
  std::size_t pos_ = 0;
  JsonSyntaxError error_;
};

}  // namespace

JsonReadResult ReadJson(std::string_view text) { return Parser(text).Run(); }

}  // namespace Drennic
