#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

namespace detail {

class RoutineRun;
class RoutinePromise;
class RoutineScheduler;

enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until, FixedStep, EndOfFrame };

void SetWait(RoutinePromise& promise, WaitKind kind, float seconds);
// Resume once the condition answers true. Tested once per routine phase from the next frame on,
// or from this frame on for awaited operations that may complete before it.
void SetCondition(RoutinePromise& promise, std::function<bool()> condition, bool fromThisFrame);

}  // namespace detail

// What a routine (a coroutine member of a component) returns:
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::Seconds(0.5f); } }
// A routine does nothing until it is started with Behaviour::StartRoutine, which runs it at once up
// to its first wait. `co_await` of another Routine runs that one nested, in the same frame, and
// goes on in the frame in which it ends. A routine stops when its host component is destroyed or
// its host object becomes inactive (not when the component is only disabled), when the component
// whose member it is is destroyed, or when stopped. An exception leaving a step is logged as an
// error and ends the routine. A lambda cannot be a routine: that is refused at compile time (see
// detail::CallOfClosure).
class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  struct NestedAwaiter;
  NestedAwaiter operator co_await() &&;

 private:
  friend class detail::RoutinePromise;
  friend class detail::RoutineRun;
  explicit Routine(std::coroutine_handle<detail::RoutinePromise> handle) : handle_(handle) {}
  std::coroutine_handle<detail::RoutinePromise> handle_;
};

namespace detail {

class RoutinePromise {
 public:
  RoutinePromise() = default;
  // The object whose member the coroutine is (its first parameter), so the routine ends with it.
  // (GCC deduces Self as a reference type here, hence remove_cvref.)
  template <class Self, class... Rest>
  explicit RoutinePromise(Self& self, Rest&...) {
    using Class = std::remove_cvref_t<Self>;
    if constexpr (std::is_base_of_v<Object, Class>) {
      owner_ = Ref<Object>(const_cast<Class&>(self));
      hasOwner_ = true;
    }
  }

  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  RoutineRun* run() const { return run_; }
  // False once the object whose member this coroutine is, or that of any caller, is gone.
  bool OwnersAlive() const;

 private:
  friend class RoutineScheduler;
  friend struct engine::Routine::NestedAwaiter;
  RoutineRun* run_ = nullptr;
  std::coroutine_handle<RoutinePromise> caller_;
  Ref<Object> owner_;
  bool hasOwner_ = false;
};

// Awaiting one suspends the routine until the scheduler finds the wait satisfied.
struct Wait {
  WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine) const { SetWait(routine.promise(), kind, seconds); }
  void await_resume() const noexcept {}
};
struct ConditionWait {
  std::function<bool()> condition;
  bool fromThisFrame = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine) {
    SetCondition(routine.promise(), std::move(condition), fromThisFrame);
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::NestedAwaiter {
  Routine nested;
  bool await_ready() const noexcept { return !nested.handle_; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<detail::RoutinePromise> caller);
  void await_resume() const noexcept {}
};

// Waits. Each lets at least one frame pass unless stated otherwise. (Inline: routines make one
// at every step.)
// Resumes in the routine phase of the next frame (a routine's "yield null").
inline detail::Wait NextFrame() { return {detail::WaitKind::NextFrame, 0.0f}; }
// Game time: stands still while the time scale is 0. A wait of 0 seconds still lets one frame pass.
inline detail::Wait Seconds(float seconds) { return {detail::WaitKind::GameSeconds, seconds}; }
// Unscaled real time: runs on while the time scale is 0.
inline detail::Wait RealSeconds(float seconds) { return {detail::WaitKind::RealSeconds, seconds}; }
// Tested once per frame in the routine phase, from the next frame on.
detail::ConditionWait Until(std::function<bool()> condition);
detail::ConditionWait While(std::function<bool()> condition);
// Resumes right after the next fixed step (after its physics step and contact callbacks).
inline detail::Wait FixedStep() { return {detail::WaitKind::FixedStep, 0.0f}; }
// Resumes at the end of this frame, after the render point and the UI event pass.
inline detail::Wait EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0.0f}; }

namespace detail {

// A coroutine that is the call operator of a lambda: `[this]() -> Routine {...}()` keeps its captures
// in a closure that is gone long before the routine ends, so it is refused. Its object is the
// closure, which is not yet complete inside its own body; a generic lambda's, instantiated later,
// is a function object callable with the coroutine's parameters. Member routines of engine objects
// end with their object; free ones hold their parameters.
template <class Self, class... Params>
concept CallOfClosure = std::is_lvalue_reference_v<Self> && std::is_class_v<std::remove_reference_t<Self>> &&
    (!requires { sizeof(std::remove_reference_t<Self>); } ||
     (!std::is_base_of_v<Object, std::remove_cvref_t<Self>> && std::is_invocable_v<Self, Params...>));

template <class Closure>
struct RefusedRoutinePromise {
  static_assert(!std::is_same_v<Closure, Closure>,
                "a routine cannot be a lambda: its captures die with the closure while the routine runs on; make "
                "it a member routine of the component");
};

// Whether a coroutine with these parameters (for a member, its object first) may return Routine.
template <class... Params>
concept RoutineSignature =
    std::is_same_v<typename std::coroutine_traits<Routine, Params...>::promise_type, RoutinePromise>;

}  // namespace detail

// A started routine. Empty when the start was refused. Awaiting it from another routine waits
// until it ends (tested once per frame in the routine phase).
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return run_ != nullptr; }
  bool operator==(const RoutineHandle& other) const { return run_ == other.run_; }

  detail::ConditionWait operator co_await() const;

 private:
  friend class detail::RoutineRun;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}
  std::shared_ptr<detail::RoutineRun> run_;
};

}  // namespace engine

template <class Self, class... Params>
requires engine::detail::CallOfClosure<Self, Params...>
struct std::coroutine_traits<engine::Routine, Self, Params...> {
  using promise_type = engine::detail::RefusedRoutinePromise<std::remove_cvref_t<Self>>;
};
