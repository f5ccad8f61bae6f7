#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmora::Core {

// Any value or none: what an igniter or caller hands down to actions and conditions, what a timed
// action yields, what a variable holds. It holds one copyable value of any type, told apart by its
// exact type (an int is not a float, a long is not an int); a text literal is kept as std::string.
// Scene objects are held as engine::Ref, so a destroyed one reads as absent through it.
class AnyValue {
 public:
  AnyValue() = default;
  AnyValue(const char* text) : value_(std::string(text)) {}
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, AnyValue> && std::is_copy_constructible_v<std::decay_t<T>>)
      AnyValue(T&& value)
      : value_(std::forward<T>(value)) {}

  bool IsNone() const { return !value_.has_value(); }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }
  // The value when it is exactly a T, else nullptr.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&value_);
  }
  template <class T>
  T* As() {
    return std::any_cast<T>(&value_);
  }

 private:
  std::any value_;
};

// The extra values of a run, empty by default.
using Parameters = std::vector<AnyValue>;

}  // namespace Velmora::Core
