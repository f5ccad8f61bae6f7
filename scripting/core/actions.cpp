/*
 * Wraps the action list's own run with the rules about who may start and what happens at the end.
 * Execute hands the list a callback that leads to OnFinish, and both OnFinish and OnDestroy end in
 * ReleaseGate. The static flag says that some foreground run is on, while holdsGate_ says that
 * this component claimed it.
 */
#include "scripting/core/actions.h"

#include <utility>

#include "engine/core/call_game_code.h"
#include "engine/core/scene_object.h"

namespace Velmora::Core {

Actions::Actions(const Actions& other)
    : Behaviour(other),
      actionsList(other.actionsList),
      runInBackground(other.runInBackground),
      destroyAfterFinishing(other.destroyAfterFinishing),
      onExecute(other.onExecute),
      onFinish(other.onFinish) {}

void Actions::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("Execute", static_cast<bool (Actions::*)()>(&Actions::Execute));
  table.RegisterMessage("ExecuteWithTarget", &Actions::ExecuteWithTarget);
  table.RegisterMessage("Stop", &Actions::Stop);
}

bool Actions::Execute(const Target& target, const Parameters& parameters) {
  RequireList();
  if (actionsList->isExecuting()) return false;
  if (!runInBackground) {
    if (IS_BLOCKING_ACTION_RUNNING) return false;
    // Claimed before onExecute is raised, so a foreground start made by one of its listeners is
    // dropped.
    IS_BLOCKING_ACTION_RUNNING = true;
    holdsGate_ = true;
  }
  onExecute.Invoke(target);
  const bool started = actionsList->Execute(
      target,
      [self = engine::Ref(*this)] {
        if (self) self->OnFinish();
      },
      parameters);
  // A list that refuses to start would otherwise leave the flag set and block later foreground
  // starts.
  if (!started) ReleaseGate();
  return started;
}

void Actions::OnFinish() {
  // A listener's failure is logged; the gate still opens.
  engine::CallGameCode("onFinish", this, [&] { onFinish.Invoke(); });
  ReleaseGate();
  if (destroyAfterFinishing && !isDestroyed_) engine::Destroy(sceneObject());
}

void Actions::Stop() {
  if (actionsList) actionsList->Stop();
}

void Actions::Awake() { RequireList(); }

void Actions::OnEnable() { RequireList(); }

void Actions::OnDestroy() {
  isDestroyed_ = true;
  ReleaseGate();
}

void Actions::RequireList() {
  if (actionsList) return;
  actionsList = GetComponent<IActionsList>();
  if (!actionsList) actionsList = sceneObject().AddComponent<IActionsList>();
}

void Actions::ReleaseGate() {
  // Only the holder clears the shared flag, so a background run that finishes leaves another
  // component's gate closed.
  if (std::exchange(holdsGate_, false)) IS_BLOCKING_ACTION_RUNNING = false;
}

}  // namespace Velmora::Core
