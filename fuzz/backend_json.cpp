// Arbitrary bytes into the backend client's reader; whatever reads must write, read back and
// write again to the same text, with the same values (numbers to the 15 digits they travel with).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/json/json_reader.h"
#include "backend/json/json_writer.h"

namespace {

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

bool Equivalent(const Drennic::JsonValue& a, const Drennic::JsonValue& b) { return a.Visit(SameAs{b}); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Drennic::JsonReadResult first = Drennic::ReadJson(text);
  if (!first.value) {
    if (first.error.index > size || first.error.reason.empty()) __builtin_trap();
    return 0;
  }
  const std::optional<std::string> written = Drennic::toJson(*first.value);
  if (!written) __builtin_trap();
  const Drennic::JsonReadResult second = Drennic::ReadJson(*written);
  if (!second.value || !Equivalent(*first.value, *second.value)) __builtin_trap();
  if (Drennic::toJson(*second.value) != written) __builtin_trap();
  return 0;
}
