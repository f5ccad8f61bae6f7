#include "engine/data/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/assert.h"

namespace engine {

namespace {

constexpr int kPrettyIndent = 4;

// Printable ASCII other than the quote and the backslash stands for itself inside a JSON string.
bool NeedsNoEscape(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

template <typename Integer>
void AppendInteger(std::string& text, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

}  // namespace

void JsonWriter::NewLine() {
  if (style_ != JsonStyle::kPretty) return;
  text_ += '\n';
  text_.append(levelHasItems_.size() * kPrettyIndent, ' ');
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levelHasItems_.empty()) return;
  if (levelHasItems_.back()) text_ += ',';
  levelHasItems_.back() = true;
  NewLine();
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  levelHasItems_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  ENGINE_ASSERT(!levelHasItems_.empty(), "every end of an object or array follows its begin");
  const bool hadItems = levelHasItems_.back();
  levelHasItems_.pop_back();
  if (hadItems) NewLine();
  text_ += bracket;
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
  String(name);
  text_ += style_ == JsonStyle::kPretty ? ": " : ":";
  afterKey_ = true;
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  AppendInteger(text_, value);
}

void JsonWriter::Unsigned(std::uint64_t value) {
  BeforeValue();
  AppendInteger(text_, value);
}

template <typename Float>
void JsonWriter::FloatingPoint(Float value) {
  if (std::isnan(value)) return String("NaN");
  if (std::isinf(value)) return String(value > 0 ? "Infinity" : "-Infinity");
  BeforeValue();
  char digits[64];
  // to_chars without a format is the shortest text that reads back as the same value.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text_.append(digits, end);
  // "-0" would read back as the integer 0 and lose its sign.
  if (value == 0 && std::signbit(value)) text_ += ".0";
}

void JsonWriter::Number(double value) { FloatingPoint(value); }
void JsonWriter::Number(float value) { FloatingPoint(value); }

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  // Most keys and texts are plain: they skip the library's escaping and its copy of the text.
  if (NeedsNoEscape(value)) {
    text_ += '"';
    text_ += value;
    text_ += '"';
    return;
  }
  text_ += nlohmann::ordered_json(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
