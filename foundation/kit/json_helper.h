#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_record.h"

// Reads and writes a JSON array through a one-member wrapper object: {"Items":[...]}.
class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;

    static constexpr auto Fields() { return engine::JsonFields(engine::Field("Items", &Wrapper::Items)); }
  };

  // Throws engine::DataError for text that is not such an object.
  template <class T>
  static std::vector<T> FromJson(std::string_view text) {
    return engine::FromJson<Wrapper<T>>(text).Items;
  }

  template <class T>
  static std::string ToJson(std::vector<T> array) {
    return engine::ToJson(Wrapper<T>{std::move(array)});
  }
};
