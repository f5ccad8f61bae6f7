#pragma once

// What the backend client's JSON reader and writer promise each other, for any bytes: a refusal
// names its spot; whatever reads must write, read back to the same values (numbers to the text
// they travel as) and write again to the same text. The fuzz harness and a unit test table
// both hold inputs to it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "backend/json/json_reader.h"
#include "backend/json/json_writer.h"

namespace backend_json_round_trip {

bool Equivalent(const Drennic::JsonValue& a, const Drennic::JsonValue& b);

struct SameAs {
  const Drennic::JsonValue& other;

  bool operator()(std::nullptr_t) const { return other.IsNull(); }
  bool operator()(bool value) const { return other.AsBool() && *other.AsBool() == value; }
  bool operator()(double value) const {
    return other.AsNumber() && Drennic::NumberText(*other.AsNumber()) == Drennic::NumberText(value);
  }
  bool operator()(const std::string& text) const { return other.AsText() && *other.AsText() == text; }
  bool operator()(const Drennic::JsonTable& table) const {
    const Drennic::JsonTable* mine = other.AsTable();
    if (!mine || mine->size() != table.size()) return false;
    for (auto a = table.begin(), b = mine->begin(); a != table.end(); ++a, ++b) {
      if (a->first != b->first || !Equivalent(a->second, b->second)) return false;
    }
    return true;
  }
  bool operator()(const Drennic::JsonList& list) const {
    const Drennic::JsonList* mine = other.AsList();
    if (!mine || mine->size() != list.size()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!Equivalent(list[i], (*mine)[i])) return false;
    }
    return true;
  }
};

inline bool Equivalent(const Drennic::JsonValue& a, const Drennic::JsonValue& b) { return a.Visit(SameAs{b}); }

// The promise that `text` breaks, or none.
inline std::optional<std::string_view> BrokenPromise(std::string_view text) {
  const Drennic::JsonReadResult first = Drennic::ReadJson(text);
  if (!first.value) {
    if (first.error.index > text.size() || first.error.reason.empty()) return "a refusal names no spot in the text";
    return std::nullopt;
  }
  const std::optional<std::string> written = Drennic::toJson(*first.value);
  if (!written) return "what was read cannot be written";
  const Drennic::JsonReadResult second = Drennic::ReadJson(*written);
  if (!second.value) return "what was written cannot be read back";
  if (!Equivalent(*first.value, *second.value)) return "what was written reads back to other values";
  if (Drennic::toJson(*second.value) != written) return "what was read back writes another text";
  return std::nullopt;
}

}  // namespace backend_json_round_trip
