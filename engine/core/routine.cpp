/*
 * Links nested coroutines into one run and hands their waits to the scheduler. Awaiting a Routine
 * makes the nested frame the run's current one; its end passes control back to the caller. The
 * awaiter, kept in the caller's frame, owns the nested Routine, so destroying the outermost frame
 * destroys the whole chain.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<detail::RoutinePromise> caller) {
  detail::RoutinePromise& promise = nested.handle_.promise();
  promise.run_ = caller.promise().run_;
  promise.caller_ = caller;
  promise.run_->current = nested.handle_;
  // The nested routine may belong to another object than the host, so from here on the owners
  // along the chain are checked too.
  promise.run_->checkOwners = true;
  return nested.handle_;
}

namespace detail {

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> self) noexcept {
  RoutinePromise& promise = self.promise();
  RoutineRun& run = *promise.run_;
  // After an exception the caller is not resumed, so it cannot catch what a nested routine threw.
  // Control returns to the scheduler's Step, which sees the error and ends the whole run.
  if (promise.caller_ && !run.error) {
    run.current = promise.caller_;
    return promise.caller_;
  }
  if (!promise.caller_) run.finished = true;
  return std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() { run_->error = std::current_exception(); }

bool RoutinePromise::OwnersAlive() const {
  for (const RoutinePromise* promise = this; promise;
       promise = promise->caller_ ? &promise->caller_.promise() : nullptr) {
    // hasOwner_ tells a routine that never had an owner from one whose owner is gone; the Ref is
    // absent in both cases.
    if (promise->hasOwner_ && !promise->owner_) return false;
  }
  return true;
}

void SetWait(RoutinePromise& promise, WaitKind kind, float seconds) {
  RoutineRun& run = *promise.run();
  run.scheduler->SetWait(run, kind, seconds);
}

void SetCondition(RoutinePromise& promise, std::function<bool()> condition, bool fromThisFrame) {
  RoutineRun& run = *promise.run();
  run.scheduler->SetCondition(run, std::move(condition), fromThisFrame);
}

}  // namespace detail

detail::ConditionWait Until(std::function<bool()> condition) { return {std::move(condition), false}; }
detail::ConditionWait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const { return run_ && !run_->ended && !run_->stopRequested; }

detail::ConditionWait RoutineHandle::operator co_await() const {
  // The captured pointer keeps the run's state readable after it ends. An empty handle counts as
  // ended.
  return Until([run = run_] { return !run || run->ended || run->stopRequested; });
}

}  // namespace engine
