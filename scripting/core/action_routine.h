#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "scripting/core/any_value.h"

namespace Velmora::Core {

// What a yielded engine wait leaves as the yielded value: not an integer, so the list goes on
// with the next action when it is the last yield.
struct WaitInstruction {};

// The routine of a timed action (IAction::Execute). Each co_yield hands the running list a value
// and lets time pass; the last value decides where the list goes on:
//   co_yield 0;                   an integer (added to the action's index); waits one frame
//   co_yield AnyValue();          an empty frame: waits one frame; as the last yield it ends the run
//   co_yield engine::Seconds(2);  any engine wait, a started routine's handle, or an engine routine,
//                                 which the list starts on the routine host and waits for
// It does nothing until its list advances it, and advancing it runs it up to its next yield.
// A routine that is a member of an engine object is never resumed once that object is destroyed,
// and a condition it waits on is no longer asked then. Write timed actions as member routines:
// the parameters they take by reference live as long as the run.
class ActionRoutine {
 public:
  using Wait = decltype(engine::NextFrame());
  using ConditionWait = decltype(engine::Until(nullptr));
  // What to wait for before the next advance: nothing named is one frame.
  using Instruction = std::variant<std::monostate, Wait, ConditionWait, engine::RoutineHandle, engine::Routine>;

  class promise_type {
   public:
    promise_type() = default;
    // The object whose member the routine is (its first parameter), so the routine ends with it.
    template <class Self, class... Rest>
    explicit promise_type(Self& self, Rest&...) {
      using Class = std::remove_cvref_t<Self>;
      if constexpr (std::is_base_of_v<engine::Object, Class>) {
        owner_ = engine::Ref<engine::Object>(const_cast<Class&>(self));
        hasOwner_ = true;
      }
    }

    ActionRoutine get_return_object() {
      return ActionRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    std::suspend_always yield_value(std::int32_t value) { return Yield(value, {}); }
    // A value that holds an engine wait or a routine handle is waited on as one.
    std::suspend_always yield_value(AnyValue value) {
      if (const Wait* wait = value.As<Wait>()) return yield_value(*wait);
      if (const engine::RoutineHandle* routine = value.As<engine::RoutineHandle>()) return yield_value(*routine);
      return Yield(std::move(value), {});
    }
    std::suspend_always yield_value(Wait wait) { return Yield(WaitInstruction{}, wait); }
    std::suspend_always yield_value(ConditionWait wait) { return Yield(WaitInstruction{}, std::move(wait)); }
    std::suspend_always yield_value(engine::RoutineHandle routine) {
      return Yield(WaitInstruction{}, std::move(routine));
    }
    std::suspend_always yield_value(engine::Routine&& routine) { return Yield(WaitInstruction{}, std::move(routine)); }

   private:
    friend class ActionRoutine;
    std::suspend_always Yield(AnyValue value, Instruction instruction) {
      yielded_ = std::move(value);
      instruction_ = std::move(instruction);
      return {};
    }

    AnyValue yielded_;
    Instruction instruction_;
    std::exception_ptr error_;
    engine::Ref<engine::Object> owner_;
    bool hasOwner_ = false;
  };

  ActionRoutine() = default;
  ActionRoutine(ActionRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ActionRoutine& operator=(ActionRoutine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~ActionRoutine() {
    if (handle_) handle_.destroy();
  }

  // Runs the routine up to its next yield. False once it has ended or its object is gone. An
  // exception from its body reaches the caller, and the routine has ended then.
  bool Advance() {
    if (!handle_ || handle_.done()) return false;
    promise_type& promise = handle_.promise();
    if (promise.hasOwner_ && !promise.owner_) return false;
    handle_.resume();
    if (promise.error_) std::rethrow_exception(std::exchange(promise.error_, nullptr));
    return !handle_.done();
  }
  // The value of the last yield: none before the first.
  const AnyValue& yielded() const { return handle_.promise().yielded_; }
  // The wait the last yield asked for, taken once.
  Instruction TakeInstruction() { return std::exchange(handle_.promise().instruction_, {}); }
  // The routine's object, absent for a free routine or once the object is gone.
  const engine::Ref<engine::Object>& owner() const { return handle_.promise().owner_; }

 private:
  explicit ActionRoutine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace Velmora::Core
