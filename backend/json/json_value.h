#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Drennic {

class JsonValue;
// Tables keep no order of their own; a sorted map makes the written text deterministic.
using JsonTable = std::map<std::string, JsonValue, std::less<>>;
using JsonList = std::vector<JsonValue>;

// One value of the backend's JSON: null, a boolean, a number (always a double, integers
// included), a text, a table or a list. Plain value semantics: copies are deep.
class JsonValue {
 public:
  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool value) : storage_(value) {}
  JsonValue(double value) : storage_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) JsonValue(T value)
      : storage_(static_cast<double>(value)) {}
  // A character is a one-character text, not its code.
  JsonValue(char value) : storage_(std::string(1, value)) {}
  JsonValue(const char* value) : storage_(std::string(value)) {}
  JsonValue(std::string_view value) : storage_(std::string(value)) {}
  JsonValue(std::string value) : storage_(std::move(value)) {}
  JsonValue(JsonTable value) : storage_(std::move(value)) {}
  JsonValue(JsonList value) : storage_(std::move(value)) {}

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(storage_); }
  // Each gives the value when it is of that kind, else nullptr.
  const bool* AsBool() const { return std::get_if<bool>(&storage_); }
  const double* AsNumber() const { return std::get_if<double>(&storage_); }
  const std::string* AsText() const { return std::get_if<std::string>(&storage_); }
  const JsonTable* AsTable() const { return std::get_if<JsonTable>(&storage_); }
  JsonTable* AsTable() { return std::get_if<JsonTable>(&storage_); }
  const JsonList* AsList() const { return std::get_if<JsonList>(&storage_); }
  JsonList* AsList() { return std::get_if<JsonList>(&storage_); }

  template <typename Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit(std::forward<Visitor>(visitor), storage_);
  }

  bool operator==(const JsonValue&) const = default;

 private:
  std::variant<std::nullptr_t, bool, double, std::string, JsonTable, JsonList> storage_;
};

}  // namespace Drennic
