#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace engine {

namespace detail {
class World;
struct AsyncOperationState {
  float progress = 0.0f;
  bool done = false;
  bool allowActivation = true;
};
}  // namespace detail

// A scene load or unload in progress. A refused operation (unknown scene) tests false, is never
// done and has already logged its error. A load's progress stops at 0.9 while activation is held;
// it is done only after the activation. Awaiting it from a routine waits until done.
class AsyncOperation {
 public:
  AsyncOperation() = default;

  explicit operator bool() const { return state_ != nullptr; }
  float progress() const { return state_ ? state_->progress : 0.0f; }
  bool isDone() const { return state_ && state_->done; }
  bool allowSceneActivation() const { return state_ && state_->allowActivation; }
  void SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowActivation = allow;
  }

  detail::ConditionWait operator co_await() const;

 private:
  friend class detail::World;
  explicit AsyncOperation(std::shared_ptr<detail::AsyncOperationState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::AsyncOperationState> state_;
};

}  // namespace engine
