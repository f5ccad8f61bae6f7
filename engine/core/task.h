#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/core/routine.h"

namespace engine {

namespace detail {

template <class T>
struct TaskState {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  std::optional<Value> value;
  std::exception_ptr error;
  bool done() const { return value.has_value() || error != nullptr; }
};

}  // namespace detail

template <class T>
class TaskSource;

// An operation whose result arrives later (a web reply, a loaded scene). A routine that awaits it
// resumes in the routine phase of the frame in which it completed, or at once when it already
// has; the await yields the result or rethrows the failure. A default Task never completes.
template <class T = void>
class Task {
 public:
  Task() = default;

  bool IsCompleted() const { return state_ && state_->done(); }
  bool IsFaulted() const { return state_ && state_->error; }
  // Throws std::logic_error while pending and rethrows a failure.
  decltype(auto) Result() const {
    if (!IsCompleted()) throw std::logic_error("The task has not completed");
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
  }

  struct Awaiter {
    std::shared_ptr<detail::TaskState<T>> state;
    bool await_ready() const noexcept { return state && state->done(); }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) {
      detail::SetCondition(
          routine.promise(), [state = state] { return state && state->done(); }, true);
    }
    T await_resume() const {
      if (state->error) std::rethrow_exception(state->error);
      if constexpr (!std::is_void_v<T>) return *state->value;
    }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  friend class TaskSource<T>;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::TaskState<T>> state_;
};

// The producing side of a Task. Completing twice is a programming error (std::logic_error).
template <class T = void>
class TaskSource {
 public:
  TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> task() const { return Task<T>(state_); }
  bool IsCompleted() const { return state_->done(); }

  template <class... Value>
  void SetResult(Value&&... value) {
    EnsurePending();
    state_->value.emplace(std::forward<Value>(value)...);
  }
  void SetException(std::exception_ptr error) {
    EnsurePending();
    state_->error = std::move(error);
  }

 private:
  void EnsurePending() const {
    if (state_->done()) throw std::logic_error("The task has already completed");
  }
  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
