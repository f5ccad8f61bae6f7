#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/data/data_error.h"
#include "engine/data/json_components.h"
#include "engine/data/json_writer.h"

namespace engine {

// Typed JSON records. A record type lists its members next to its declaration:
//
//   struct Volume {
//     float music = 1;
//     std::vector<int> levels;
//     Ref<SceneObject> owner;
//     static constexpr auto Fields() {
//       return JsonFields(Field("music", &Volume::music), Field("levels", &Volume::levels),
//                         ReferenceField("owner", &Volume::owner));
//     }
//   };
//
// Members are written in the order listed. A member may be a bool, an integer, a float or
// double, a std::string, an enum (written as its integer), a vector, quaternion or colour
// (written as an object of its components, engine/data/json_components.h), another record, or a
// std::vector of any of these (so std::vector<std::vector<int>> is a two-dimensional array). A
// reference member, of any type, is written as {"instanceID":0} and never read back. Reading
// leaves members the text does not name as they were and ignores members the record does not have.
//
// A record that keeps a member in a form JSON has no shape for (a map, say) declares hooks that
// move it through members that have one:
//
//   void BeforeJsonWrite();  // called on a copy of the record before its members are written,
//                            // so writing leaves the caller's record as it was
//   void AfterJsonRead();    // called after the members the text names have been read

using OrderedJson = nlohmann::ordered_json;

template <typename Record, typename Member, bool kReference>
struct JsonFieldDescriptor {
  std::string_view name;
  Member Record::*member;
};

template <typename Record, typename Member>
constexpr auto Field(std::string_view name, Member Record::*member) {
  return JsonFieldDescriptor<Record, Member, false>{name, member};
}

template <typename Record, typename Member>
constexpr auto ReferenceField(std::string_view name, Member Record::*member) {
  return JsonFieldDescriptor<Record, Member, true>{name, member};
}

template <typename... Descriptors>
constexpr auto JsonFields(Descriptors... descriptors) {
  return std::tuple<Descriptors...>{descriptors...};
}

template <typename T>
concept JsonRecord = requires {
  T::Fields();
};

template <typename T>
concept JsonBeforeWriteHook = requires(T& record) {
  record.BeforeJsonWrite();
};

template <typename T>
concept JsonAfterReadHook = requires(T& record) {
  record.AfterJsonRead();
};

namespace json_detail {

// A value of the wrong kind, with the path of members down to it ("items[2].level").
class ValueError {
 public:
  explicit ValueError(std::string problem) : problem_(std::move(problem)) {}
  ValueError Within(std::string_view member) const;
  ValueError WithinElement(std::size_t index) const;
  DataError ToDataError() const;

 private:
  ValueError Prefixed(std::string segment) const;

  std::string path_;
  std::string problem_;
};

[[noreturn]] void ThrowExpected(std::string_view expected, const OrderedJson& found);
OrderedJson Parse(std::string_view text);
const OrderedJson& RequireObject(const OrderedJson& json);
const OrderedJson& RequireArray(const OrderedJson& json);
bool ReadBool(const OrderedJson& json);
std::int64_t ReadSigned(const OrderedJson& json, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const OrderedJson& json, std::uint64_t max);
double ReadDouble(const OrderedJson& json);
float ReadFloat(const OrderedJson& json);
std::string ReadString(const OrderedJson& json);
void WriteReference(JsonWriter& writer);
// The component `name` of a vector, quaternion or colour object.
float ReadComponent(const OrderedJson& object, std::string_view name);

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

template <typename T>
inline constexpr bool kUnsupported = false;

template <typename T>
void WriteValue(JsonWriter& writer, const T& value);
template <typename T>
void ReadValue(const OrderedJson& json, T& value);

template <typename Record, typename Member, bool kReference>
void WriteField(JsonWriter& writer, const JsonFieldDescriptor<Record, Member, kReference>& field,
                const Record& record) {
  writer.Key(field.name);
  if constexpr (kReference) {
    WriteReference(writer);
  } else {
    WriteValue(writer, record.*field.member);
  }
}

template <JsonRecord T>
void WriteMembers(JsonWriter& writer, const T& record) {
  writer.BeginObject();
  std::apply([&](const auto&... field) { (WriteField(writer, field, record), ...); }, T::Fields());
  writer.EndObject();
}

template <JsonRecord T>
void WriteRecord(JsonWriter& writer, const T& record) {
  if constexpr (JsonBeforeWriteHook<T>) {
    T prepared = record;
    prepared.BeforeJsonWrite();
    WriteMembers(writer, prepared);
  } else {
    WriteMembers(writer, record);
  }
}

template <typename Record, typename Member, bool kReference>
void ReadField(const OrderedJson& object, const JsonFieldDescriptor<Record, Member, kReference>& field,
               Record& record) {
  if constexpr (!kReference) {
    const auto found = object.find(field.name);
    if (found == object.end()) return;
    try {
      ReadValue(*found, record.*field.member);
    } catch (const ValueError& error) {
      throw error.Within(field.name);
    }
  }
}

template <JsonRecord T>
void ReadRecord(const OrderedJson& json, T& record) {
  const OrderedJson& object = RequireObject(json);
  std::apply([&](const auto&... field) { (ReadField(object, field, record), ...); }, T::Fields());
  if constexpr (JsonAfterReadHook<T>) record.AfterJsonRead();
}

template <JsonComponentValue T>
void WriteComponents(JsonWriter& writer, const T& value) {
  writer.BeginObject();
  for (const auto& component : JsonComponents<T>::kList) {
    writer.Key(component.name);
    writer.Number(value.*component.member);
  }
  writer.EndObject();
}

template <JsonComponentValue T>
void ReadComponents(const OrderedJson& json, T& value) {
  const OrderedJson& object = RequireObject(json);
  for (const auto& component : JsonComponents<T>::kList)
    value.*component.member = ReadComponent(object, component.name);
}

template <typename T>
void WriteValue(JsonWriter& writer, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    WriteValue(writer, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::signed_integral<T>) {
    writer.Integer(value);
  } else if constexpr (std::unsigned_integral<T>) {
    writer.Unsigned(value);
  } else if constexpr (std::floating_point<T>) {
    writer.Number(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.String(value);
  } else if constexpr (JsonComponentValue<T>) {
    WriteComponents(writer, value);
  } else if constexpr (JsonRecord<T>) {
    WriteRecord(writer, value);
  } else if constexpr (IsVector<T>::value) {
    writer.BeginArray();
    for (const auto& element : value) WriteValue(writer, element);
    writer.EndArray();
  } else {
    static_assert(kUnsupported<T>, "this member type has no JSON form");
  }
}

template <typename T>
void ReadValue(const OrderedJson& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = ReadBool(json);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    ReadValue(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::signed_integral<T>) {
    value = static_cast<T>(ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::unsigned_integral<T>) {
    value = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, float>) {
    value = ReadFloat(json);
  } else if constexpr (std::is_same_v<T, double>) {
    value = ReadDouble(json);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = ReadString(json);
  } else if constexpr (JsonComponentValue<T>) {
    ReadComponents(json, value);
  } else if constexpr (JsonRecord<T>) {
    ReadRecord(json, value);
  } else if constexpr (IsVector<T>::value) {
    const OrderedJson& array = RequireArray(json);
    T elements;
    elements.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      typename T::value_type element{};
      try {
        ReadValue(array[i], element);
      } catch (const ValueError& error) {
        throw error.WithinElement(i);
      }
      elements.push_back(std::move(element));
    }
    value = std::move(elements);
  } else {
    static_assert(kUnsupported<T>, "this member type has no JSON form");
  }
}

}  // namespace json_detail

template <JsonRecord T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::kCompact) {
  JsonWriter writer(style);
  json_detail::WriteRecord(writer, record);
  return writer.TakeText();
}

// Reads the members the text names into `record`. Throws DataError for text that is not JSON,
// is not an object, or holds a member of the wrong kind; `record` is then left as it was
// (reading goes into a copy, so record types are copyable).
template <JsonRecord T>
void FromJsonOverwrite(std::string_view text, T& record) {
  const OrderedJson json = json_detail::Parse(text);
  T updated = record;
  try {
    json_detail::ReadRecord(json, updated);
  } catch (const json_detail::ValueError& error) {
    throw error.ToDataError();
  }
  record = std::move(updated);
}

// A default record with the members the text names read into it.
template <JsonRecord T>
T FromJson(std::string_view text) {
  T record{};
  FromJsonOverwrite(text, record);
  return record;
}

}  // namespace engine
