#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class JsonStyle { kCompact, kPretty };

// Writes JSON text token by token. Numbers take their shortest text that reads back as the
// same value; NaN and the infinities, which JSON cannot spell, become the strings "NaN",
// "Infinity" and "-Infinity". Text that is not valid UTF-8 is written with U+FFFD in place of
// the bad bytes, so the output is always valid JSON. The caller keeps keys and values paired.
class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style = JsonStyle::kCompact) : style_(style) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);

  void Bool(bool value);
  void Integer(std::int64_t value);
  void Unsigned(std::uint64_t value);
  void Number(double value);
  void Number(float value);
  void String(std::string_view value);

  std::string TakeText() { return std::move(text_); }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void NewLine();
  template <typename Float>
  void FloatingPoint(Float value);

  JsonStyle style_;
  std::string text_;
  std::vector<bool> levelHasItems_;  // one per open object or array
  bool afterKey_ = false;
};

}  // namespace engine
