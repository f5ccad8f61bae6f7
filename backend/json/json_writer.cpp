#include "backend/json/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "engine/text/unicode.h"

namespace Drennic {
namespace {

constexpr std::size_t kInitialCapacity = 2000;
// "%.15g": every double written this way reads back to one that writes the same text again,
// except near the largest doubles, where rounding to 15 digits goes past the range.
constexpr int kSignificantDigits = 15;

// Below this, 15 significant digits never round past the largest double.
constexpr double kRoundsPastRange = 1e308;
// Whole numbers under this have at most 15 digits, which "%.15g" writes out in full.
constexpr double kWholeDigitsLimit = 1e15;

bool WritesAsInteger(double value) {
  // A negative zero keeps its sign in "%.15g" ("-0"); an integer would lose it.
  return std::fabs(value) < kWholeDigitsLimit && value == std::trunc(value) && !(value == 0 && std::signbit(value));
}

bool ReadsBackInRange(const char* first, const char* last) {
  double value = 0;
  return std::from_chars(first, last, value).ec != std::errc::result_out_of_range;
}

class Writer {
 public:
  Writer() { out_.reserve(kInitialCapacity); }

  bool Write(const JsonValue& value) {
    return value.Visit([this](const auto& item) { return WriteItem(item); });
  }

  bool WriteItem(std::nullptr_t) {
    out_ += "null";
    return true;
  }
  bool WriteItem(bool value) {
    out_ += value ? "true" : "false";
    return true;
  }
  bool WriteItem(double value) { return AppendNumber(out_, value); }
  bool WriteItem(const std::string& text) {
    WriteText(text);
    return true;
  }

  bool WriteItem(const JsonTable& table) {
    out_ += '{';
    bool first = true;
    for (const auto& [key, value] : table) {
      if (!first) out_ += ", ";
      first = false;
      WriteText(key);
      out_ += ':';
      if (!Write(value)) return false;
    }
    out_ += '}';
    return true;
  }

  bool WriteItem(const JsonList& list) {
    out_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ", ";
      if (!Write(list[i])) return false;
    }
    out_ += ']';
    return true;
  }

  std::string Take() { return std::move(out_); }

  static bool AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) return false;
    std::array<char, 32> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    char* end;
    if (WritesAsInteger(value)) {
      // What "%.15g" writes for a whole number of fewer than 16 digits, without its digit search.
      end = std::to_chars(first, last, static_cast<std::int64_t>(value)).ptr;
    } else {
      end = std::to_chars(first, last, value, std::chars_format::general, kSignificantDigits).ptr;
      if (std::fabs(value) >= kRoundsPastRange && !ReadsBackInRange(first, end)) {
        end = std::to_chars(first, last, value).ptr;  // the shortest exact text
      }
    }
    out.append(first, static_cast<std::size_t>(end - first));
    return true;
  }

 private:
  void WriteText(const std::string& text) {
    out_ += '"';
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
      // Runs that need no escape go in whole; only the characters between them one by one.
      const char* run = text.data();
      const char* const end = run + text.size();
      for (const char* at = run; at != end; ++at) {
        if (WritesItself(static_cast<unsigned char>(*at))) continue;
        out_.append(run, at);
        WriteUnit(static_cast<unsigned char>(*at));
        run = at + 1;
      }
      out_.append(run, end);
    } else {
      for (const char16_t unit : engine::ToUtf16(text)) WriteUnit(unit);
    }
    out_ += '"';
  }

  static bool WritesItself(char16_t unit) { return unit >= 32 && unit <= 126 && unit != '"' && unit != '\\'; }

  void WriteUnit(char16_t unit) {
    switch (unit) {
      case '"':
        out_ += "\\\"";
        return;
      case '\\':
        out_ += "\\\\";
        return;
      case '\b':
        out_ += "\\b";
        return;
      case '\t':
        out_ += "\\t";
        return;
      case '\n':
        out_ += "\\n";
        return;
      case '\f':
        out_ += "\\f";
        return;
      case '\r':
        out_ += "\\r";
        return;
      default:
        break;
    }
    if (unit >= 32 && unit <= 126) {
      out_ += static_cast<char>(unit);
      return;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    out_ += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out_ += kHex[(unit >> shift) & 0xF];
  }

  std::string out_;
};

template <typename Value>
std::optional<std::string> WriteWhole(const Value& value) {
  Writer writer;
  if (!writer.WriteItem(value)) return std::nullopt;
  return writer.Take();
}

}  // namespace

std::optional<std::string> toJson(const JsonValue& value) {
  return value.Visit([](const auto& item) { return WriteWhole(item); });
}
std::optional<std::string> toJson(const JsonTable& table) { return WriteWhole(table); }
std::optional<std::string> toJson(const JsonList& list) { return WriteWhole(list); }
std::optional<std::string> toJson(const std::map<std::string, std::string>& map) {
  return WriteWhole(JsonTable(map.begin(), map.end()));
}

std::optional<std::string> NumberText(double value) {
  std::string text;
  if (!Writer::AppendNumber(text, value)) return std::nullopt;
  return text;
}

}  // namespace Drennic
