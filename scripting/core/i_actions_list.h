#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "scripting/core/any_value.h"
#include "scripting/core/i_action.h"

namespace Velmora::Core {

// The action interpreter: runs its actions one after another on the framework's routine host
// (CoroutinesManager), so a run goes on while this object is disabled or inactive. One run at a
// time: a list is idle (executingIndex -1) or running.
//
// Per action at index i: a missing entry is skipped; InstantExecute answering true goes on with
// i + 1 in the same frame; otherwise the action's routine runs, and the run goes on in the frame
// in which it ends, by the last value it yielded: an integer r continues at i + r + 1 (0 the next
// action, -1 the same one again, 2 skips two; 32-bit wrapping), an index past the end finishes
// the run, a negative one restarts it at 0; any other value goes on with i + 1. A run ends
// (executingIndex -1, idle, then the callback) past the last action, at the loop head after a
// Cancel or Stop, when a timed action ended without a value or with an empty last yield, when
// an action threw (logged as "Action <i> of <action>: <message>"), or when the list is destroyed.
class IActionsList final : public engine::Behaviour {
  ENGINE_COMPONENT(IActionsList)

 public:
  using Callback = std::function<void()>;

  // In running order; entries may be missing.
  std::vector<engine::Ref<IAction>> actions;

  IActionsList() = default;
  // A copy starts idle, whatever the original is doing.
  IActionsList(const IActionsList& other) : Behaviour(other), actions(other.actions) {}

  int executingIndex() const { return executingIndex_; }
  bool isExecuting() const { return isExecuting_; }

  // Starts a run on the routine host, which runs it at once up to its first wait. A list that is
  // already running starts nothing and answers false, as it does when no host can be had.
  bool Execute(Target target, Callback callback, Parameters parameters);
  // The run as a routine that is not started, for a caller that waits on it in its own routine.
  // Started while another run holds the list, it ends at once without the callback.
  engine::Routine ExecuteCoroutine(Target target, Callback callback, Parameters parameters);
  // When running: the action running now finishes normally and no further one starts.
  void Cancel();
  // When running: as Cancel, and asks the running action to stop; executingIndex reads 0 until
  // the run ends. The action's routine itself ends when the action honours the request.
  void Stop();

 private:
  static engine::Routine Interpret(engine::Ref<IActionsList> list, Target target, Callback callback,
                                   Parameters parameters, bool claimed);

  int executingIndex_ = -1;
  bool isExecuting_ = false;
  bool cancelExecution_ = false;
};

}  // namespace Velmora::Core
