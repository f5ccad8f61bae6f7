#pragma once

#include <functional>
#include <utility>

namespace engine {

// Static channels, singleton slots, registries and queues return to a clean state whenever a
// Runtime is constructed, so every test starts from the same slate.
class StaticReset {
 public:
  // The function runs at every Runtime construction from now on, in registration order.
  static void Register(std::function<void()> reset);
  // Runs every registered reset and every live ResetHook. Runtime construction calls it.
  static void RunAll();
};

// A base for objects that reset themselves; registered while they live.
class ResetHook {
 public:
  ResetHook();
  virtual ~ResetHook();
  ResetHook(const ResetHook&);
  ResetHook& operator=(const ResetHook&) { return *this; }

  virtual void Reset() = 0;

 private:
  friend class StaticReset;
  ResetHook* previous_ = nullptr;
  ResetHook* next_ = nullptr;
};

// A static value that returns to its initial value at each Runtime construction:
//   static inline engine::Resettable<int> difficulty{1};
template <class T>
class Resettable final : public ResetHook {
 public:
  Resettable() : initial_(), value_() {}
  explicit Resettable(T initial) : initial_(initial), value_(std::move(initial)) {}

  Resettable& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  T& get() { return value_; }
  const T& get() const { return value_; }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  // Reaches through to the value's own operator-> (a Ref) or to the value's members.
  auto operator->() {
    if constexpr (requires { value_.operator->(); }) {
      return value_.operator->();
    } else {
      return &value_;
    }
  }

  void Reset() override { value_ = initial_; }

 private:
  T initial_;
  T value_;
};

}  // namespace engine
