#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/data/json_record.h"
#include "scripting/core/any_value.h"

namespace Velmora::Core {

class SaveRecord;

// What a save participant's records are read into: a type's name, whether it has a JSON form
// (a typed record, engine/data/json_record.h) and its reader. One per type, for the whole run.
class SaveDataType {
 public:
  template <class T>
  static const SaveDataType& Of();

  const std::string& name() const { return name_; }
  bool serializable() const { return read_ != nullptr; }
  // A record of this type read from the text; throws engine::DataError for text that does not
  // read, std::logic_error for a type without a JSON form.
  SaveRecord Read(std::string_view json) const;

 private:
  using Reader = SaveRecord (*)(std::string_view json);
  using Writer = std::string (*)(const AnyValue& record);
  SaveDataType(std::string name, Reader read, Writer write) : name_(std::move(name)), read_(read), write_(write) {}
  friend class SaveRecord;

  std::string name_;
  Reader read_;
  Writer write_;
};

// A participant's saved state: a copy of a record of one type, or none (nothing to save).
class SaveRecord {
 public:
  SaveRecord() = default;
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, SaveRecord>) SaveRecord(T record)
      : value_(std::move(record)), type_(&SaveDataType::Of<T>()) {}

  bool IsNone() const { return type_ == nullptr; }
  // Absent for none.
  const SaveDataType* type() const { return type_; }
  // The record when it is of type T, else nullptr.
  template <class T>
  const T* As() const {
    return value_.As<T>();
  }
  // Its compact JSON; std::logic_error for none or a type without a JSON form.
  std::string ToJson() const {
    if (type_ == nullptr || type_->write_ == nullptr) throw std::logic_error("This record has no JSON form.");
    return type_->write_(value_);
  }

 private:
  AnyValue value_;
  const SaveDataType* type_ = nullptr;
};

namespace detail {
inline std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
}  // namespace detail

template <class T>
const SaveDataType& SaveDataType::Of() {
  if constexpr (engine::JsonRecord<T>) {
    static const SaveDataType type(
        detail::ReadableTypeName(typeid(T)),
        [](std::string_view json) { return SaveRecord(engine::FromJson<T>(json)); },
        [](const AnyValue& record) { return engine::ToJson(*record.As<T>()); });
    return type;
  } else {
    static const SaveDataType type(detail::ReadableTypeName(typeid(T)), nullptr, nullptr);
    return type;
  }
}

inline SaveRecord SaveDataType::Read(std::string_view json) const {
  if (read_ == nullptr) throw std::logic_error("Unable to read a record of " + name_);
  return read_(json);
}

}  // namespace Velmora::Core
