#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/static_reset.h"
#include "scripting/core/any_value.h"
#include "scripting/core/i_actions_list.h"

namespace Velmora::Core {

// The component that owns one action list and is what triggers, clauses, buttons and other
// actions start. A start is dropped, not queued, while its list runs. A foreground run
// (runInBackground false) passes one game-wide gate: while one is in progress every other
// foreground start is dropped; the gate opens when that run finishes or its Actions is destroyed.
class Actions final : public engine::Behaviour {
  ENGINE_COMPONENT(Actions)

 public:
  // A foreground run is in progress somewhere in the game.
  static inline engine::Resettable<bool> IS_BLOCKING_ACTION_RUNNING{false};

  // Its object's own list, added when it has none (on creation and on every enable).
  engine::Ref<IActionsList> actionsList;
  bool runInBackground = true;
  bool destroyAfterFinishing = false;
  engine::SceneEvent<Target> onExecute;
  engine::SceneEvent<> onFinish;

  Actions() = default;
  // A copy starts idle, holding no gate.
  Actions(const Actions& other);

  bool isDestroyed() const { return isDestroyed_; }

  // Answers whether the run started.
  bool Execute(const Target& target, const Parameters& parameters);
  bool Execute(const Parameters& parameters) { return Execute({}, parameters); }
  bool Execute() { return Execute({}, {}); }
  bool ExecuteWithTarget(const Target& target) { return Execute(target, {}); }
  // The run's completion: onFinish, the gate opened again, and the object destroyed when asked.
  void OnFinish();
  void Stop();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // "Execute", "ExecuteWithTarget" (a scene object) and "Stop", for scene events such as a
  // button's click.
  static void RegisterMembers(engine::MemberTable& table);

 private:
  void RequireList();
  void ReleaseGate();

  bool isDestroyed_ = false;
  bool holdsGate_ = false;
};

}  // namespace Velmora::Core
