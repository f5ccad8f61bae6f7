#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/handle_table.h"
#include "engine/core/missing_reference.h"

namespace engine {

class Object;

namespace detail {
HandleTable::Handle HandleOf(const Object& object);
[[noreturn]] void ThrowMissingReference(std::string_view kind);
}  // namespace detail

// A weak reference to an engine object. It tests false once the object is destroyed (from the end
// of the frame in which the destroy took effect) and all absent references compare equal.
// Dereferencing an absent one throws MissingReference. Copies of a Ref made while an object
// hierarchy is copied point into the copy when their target is part of it.
template <class T>
class Ref {
  static_assert(!std::is_reference_v<T>);

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : handle_(detail::HandleOf(object)) {}
  Ref(T* object) : handle_(object ? detail::HandleOf(*object) : detail::HandleTable::Handle{}) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(Copied(other.handle_)) {}

  Ref(const Ref& other) : handle_(Copied(other.handle_)) {}
  Ref& operator=(const Ref& other) {
    handle_ = Copied(other.handle_);
    return *this;
  }

  // The object, or nullptr when absent. Not to be kept past the frame.
  T* get() const {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
      return detail::HandleTable::Resolve(handle_);
    } else {
      return static_cast<T*>(detail::HandleTable::Resolve(handle_));
    }
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) {
      if constexpr (requires { T::kKindName; }) {
        detail::ThrowMissingReference(T::kKindName);
      } else {
        detail::ThrowMissingReference({});
      }
    }
    return *object;
  }

  // The same object seen as a U, absent when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    const void* mine = get();
    const void* theirs = other.get();
    if (!mine || !theirs) return !mine && !theirs;
    return handle_ == other.handle_;
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  static detail::HandleTable::Handle Copied(detail::HandleTable::Handle handle) {
    return detail::CloneRemap::active() ? detail::CloneRemap::Map(handle) : handle;
  }

  detail::HandleTable::Handle handle_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
