/*
 * Interprets a list of actions as one coroutine. Execute and ExecuteCoroutine both get their
 * routine from Interpret; the first claims the list and starts the routine on the host, the second
 * leaves the start to its caller. Cancel and Stop set a flag that Interpret reads at the head of
 * its loop, between actions. An exception caught by CallAction ends the run through the same
 * cleanup and callback as a normal finish.
 */
#include "scripting/core/i_actions_list.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "scripting/core/coroutines_manager.h"

namespace Velmora::Core {
namespace {

// Runs one call into an action (given as itself or as a Ref); an exception is logged with the
// action and its index, the action as the line's context, and then the answer is empty.
template <class Action, class F>
auto CallAction(const Action& action, int index, F&& call) -> std::optional<decltype(call())> {
  try {
    return call();
  } catch (const std::exception& error) {
    engine::Log::Error(action, "Action {} of {}: {}", index, engine::ToText(action), error.what());
  } catch (...) {
    engine::Log::Error(action, "Action {} of {}: unknown exception", index, engine::ToText(action));
  }
  return std::nullopt;
}

// A condition that is no longer asked once the routine's object is gone.
ActionRoutine::ConditionWait Guarded(ActionRoutine::ConditionWait wait, const engine::Ref<engine::Object>& owner) {
  // Answers true without calling the action's condition once the owner is gone, since that
  // condition may use the object.
  wait.condition = [owner, condition = std::move(wait.condition)] { return !owner || condition(); };
  return wait;
}

}  // namespace

bool IActionsList::Execute(Target target, Callback callback, Parameters parameters) {
  if (isExecuting_) return false;
  engine::Ref<CoroutinesManager> host = CoroutinesManager::Instance();
  if (!host) return false;
  // Claimed before the start, because the host runs the routine at once; the claimed argument
  // keeps Interpret from refusing its own list.
  isExecuting_ = true;
  if (!host->StartRoutine(Interpret(*this, std::move(target), std::move(callback), std::move(parameters), true))) {
    isExecuting_ = false;
    return false;
  }
  return true;
}

engine::Routine IActionsList::ExecuteCoroutine(Target target, Callback callback, Parameters parameters) {
  return Interpret(*this, std::move(target), std::move(callback), std::move(parameters), false);
}

void IActionsList::Cancel() {
  if (isExecuting_) cancelExecution_ = true;
}

void IActionsList::Stop() {
  if (!isExecuting_) return;
  cancelExecution_ = true;
  // The actions may have changed during a wait, so the index is checked again before use.
  if (executingIndex_ >= 0 && executingIndex_ < static_cast<int>(actions.size())) {
    if (IAction* running = actions[executingIndex_].get()) running->Stop();
  }
  executingIndex_ = 0;
}

engine::Routine IActionsList::Interpret(engine::Ref<IActionsList> list, Target target, Callback callback,
                                        Parameters parameters, bool claimed) {
  if (!list || (!claimed && list->isExecuting_)) co_return;
  // A cancel that ended the previous run is still set at this point.
  list->cancelExecution_ = false;
  list->isExecuting_ = true;
  std::int32_t i = 0;
  // Destroys take effect at the end of a frame, so the list and its actions are resolved again only
  // after a wait: then they may be gone, cancelled or changed.
  IActionsList* self = list.get();
  while (self) {
    if (i >= static_cast<std::int32_t>(self->actions.size()) || self->cancelExecution_) break;
    IAction* instant = self->actions[i].get();
    if (!instant) {
      ++i;
      continue;
    }
    self->executingIndex_ = i;
    const std::optional<bool> done =
        CallAction(*instant, i, [&] { return instant->InstantExecute(target, self->actions, i, parameters); });
    if (!done) break;
    if (*done) {
      ++i;
      continue;
    }

    // Held as a Ref because the action may be destroyed while its routine waits.
    const engine::Ref<IAction> action(*instant);
    std::optional<ActionRoutine> routine =
        CallAction(action, i, [&] { return action->Execute(target, self->actions, i, parameters); });
    if (!routine) break;
    AnyValue last;
    bool failed = false;
    while (true) {
      const std::optional<bool> yielded = CallAction(action, i, [&] { return routine->Advance(); });
      // False means the routine finished, empty means it threw; only the second sets failed.
      if (!yielded || !*yielded) {
        failed = !yielded;
        break;
      }
      // Each yield overwrites the one before, so the final value steers the run.
      last = routine->yielded();
      ActionRoutine::Instruction instruction = routine->TakeInstruction();
      if (auto* wait = std::get_if<ActionRoutine::Wait>(&instruction)) {
        co_await *wait;
      } else if (auto* condition = std::get_if<ActionRoutine::ConditionWait>(&instruction)) {
        co_await Guarded(std::move(*condition), routine->owner());
      } else if (auto* handle = std::get_if<engine::RoutineHandle>(&instruction)) {
        if (handle->IsRunning()) co_await *handle;
      } else if (auto* nested = std::get_if<engine::Routine>(&instruction)) {
        engine::Ref<CoroutinesManager> host = CoroutinesManager::Instance();
        const engine::RoutineHandle started = host ? host->StartRoutine(std::move(*nested)) : engine::RoutineHandle();
        if (started.IsRunning()) co_await started;
      } else {
        co_await engine::NextFrame();
      }
    }
    if (failed || last.IsNone()) break;
    if (const std::int32_t* step = last.As<std::int32_t>()) {
      // Added as unsigned so that an overflow wraps instead of being undefined. At index 2, a step
      // of 1 gives 3 and the run goes on at 4; a step of -1 gives 1 and then 2 again; a step of -3
      // gives -1, which restarts at 0.
      i = static_cast<std::int32_t>(static_cast<std::uint32_t>(i) + static_cast<std::uint32_t>(*step));
    }
    self = list.get();
    // Checked before 1 is added, which would overflow at the largest index.
    if (!self || i >= static_cast<std::int32_t>(self->actions.size())) break;
    i = i < 0 ? 0 : i + 1;
  }
  if ((self = list.get())) {
    self->executingIndex_ = -1;
    // Released before the callback, so that the callback can start this list again.
    self->isExecuting_ = false;
  }
  if (callback) callback();
}

}  // namespace Velmora::Core
