/*
 * Reads single values from parsed JSON with strict checks of type and range. A mismatch throws a
 * ValueError that at first knows only the problem; the callers it passes through add member names
 * and element indexes, innermost first, and ToDataError turns the result into the final message.
 * Syntax errors have no such path and leave Parse as DataError directly.
 */
#include "engine/data/json_record.h"

#include <cmath>
#include <string>

namespace engine::json_detail {

// Puts the new segment in front of the path gathered so far. An error in "x", wrapped by element 2
// and then by member "points", grows from "x" to "[2].x" to "points[2].x"; no dot goes before a
// bracket.
ValueError ValueError::Prefixed(std::string segment) const {
  ValueError outer(problem_);
  outer.path_ = std::move(segment);
  if (!path_.empty() && path_.front() != '[') outer.path_ += '.';
  outer.path_ += path_;
  return outer;
}

ValueError ValueError::Within(std::string_view member) const { return Prefixed(std::string(member)); }

ValueError ValueError::WithinElement(std::size_t index) const { return Prefixed("[" + std::to_string(index) + "]"); }

DataError ValueError::ToDataError() const {
  if (path_.empty()) return DataError("JSON value: " + problem_);
  return DataError("JSON member \"" + path_ + "\": " + problem_);
}

void ThrowExpected(std::string_view expected, const OrderedJson& found) {
  throw ValueError("expected " + std::string(expected) + ", found " + found.type_name());
}

OrderedJson Parse(std::string_view text) {
  try {
    return OrderedJson::parse(text);
  } catch (const OrderedJson::exception& error) {  // a syntax error, or a number past double's range
    // The library's message starts with its own exception id, which says nothing to a reader.
    std::string_view message = error.what();
    if (const auto idEnd = message.find("] "); message.starts_with('[') && idEnd != message.npos) {
      message.remove_prefix(idEnd + 2);
    }
    throw DataError("Bad JSON: " + std::string(message));
  }
}

const OrderedJson& RequireObject(const OrderedJson& json) {
  if (!json.is_object()) ThrowExpected("an object", json);
  return json;
}

const OrderedJson& RequireArray(const OrderedJson& json) {
  if (!json.is_array()) ThrowExpected("an array", json);
  return json;
}

bool ReadBool(const OrderedJson& json) {
  if (!json.is_boolean()) ThrowExpected("true or false", json);
  return json.get<bool>();
}

namespace {
[[noreturn]] void ThrowOutOfRange(const OrderedJson& json) {
  throw ValueError(json.dump() + " is out of range for this member");
}
}  // namespace

std::int64_t ReadSigned(const OrderedJson& json, std::int64_t min, std::int64_t max) {
  // The parser stores non-negative integers as unsigned, so 5 takes this branch and -5 the one
  // below. Comparing before the cast keeps values past the signed range from wrapping to negative
  // ones. min is not compared here, which relies on the range including zero.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(max)) ThrowOutOfRange(json);
    return static_cast<std::int64_t>(value);
  }
  if (!json.is_number_integer()) ThrowExpected("an integer", json);
  const auto value = json.get<std::int64_t>();
  if (value < min || value > max) ThrowOutOfRange(json);
  return value;
}

std::uint64_t ReadUnsigned(const OrderedJson& json, std::uint64_t max) {
  // An integer not stored as unsigned is a negative one, so -1 is reported as out of range,
  // whereas 1.5 or a string fails the next check as not an integer.
  if (json.is_number_integer() && !json.is_number_unsigned()) ThrowOutOfRange(json);
  if (!json.is_number_unsigned()) ThrowExpected("an integer", json);
  const auto value = json.get<std::uint64_t>();
  if (value > max) ThrowOutOfRange(json);
  return value;
}

double ReadDouble(const OrderedJson& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) {
    // The spellings JsonWriter uses for the values JSON has no number for.
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::nan("");
    if (text == "Infinity") return HUGE_VAL;
    if (text == "-Infinity") return -HUGE_VAL;
  }
  // Any other string ends up here too; the three spellings must match exactly, including case.
  ThrowExpected("a number", json);
}

float ReadFloat(const OrderedJson& json) {
  const double value = ReadDouble(json);
  // NaN and the infinities pass through as they are; only finite values can be out of range.
  if (!std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
  // Up to half a step past the largest float still rounds to it; the shortest text of the
  // largest float lies there.
  constexpr double kFirstBeyondFloat = 0x1.ffffffp127;
  // The limit lies midway between the largest float and the next step, 2^128. So 3.4028235e38,
  // slightly above the largest float, is read as that float, while 3.5e38 is refused. The midpoint
  // itself is refused, since it would round up.
  if (std::abs(value) >= kFirstBeyondFloat) ThrowOutOfRange(json);
  return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(value));
}

std::string ReadString(const OrderedJson& json) {
  if (!json.is_string()) ThrowExpected("a string", json);
  return json.get<std::string>();
}

float ReadComponent(const OrderedJson& object, std::string_view name) {
  const auto found = object.find(name);
  // A vector with a component left out is damaged, not partly given: no default would be right.
  if (found == object.end()) throw ValueError("missing").Within(name);
  // ReadFloat does not know which component it reads, so the name is added on the way out: {"x":
  // true} is reported against "x".
  try {
    return ReadFloat(*found);
  } catch (const ValueError& error) {
    throw error.Within(name);
  }
}

// Takes no object to refer to: the output is the same {"instanceID":0} each time.
void WriteReference(JsonWriter& writer) {
  writer.BeginObject();
  writer.Key("instanceID");
  writer.Integer(0);
  writer.EndObject();
}

}  // namespace engine::json_detail
