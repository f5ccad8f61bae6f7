#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/fx/light.h"
#include "engine/physics/collider.h"
#include "foundation/timers/simple_timer_object.h"

namespace KORVEX {

// A countdown of `quickTimerSeconds` from each enable: `timeStartEvent` one frame later,
// `countdownEvent` at each of the `ticksOverTime` - 1 inner marks, `timeUpEvent` on the first
// frame that finds no time left. Scene content binds the events and the operations.
class QuarnTimer : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnTimer)

 public:
  float quickTimerSeconds = 0.0f;
  std::int32_t ticksOverTime = 0;
  float timeSpeedMultiplier = 1.0f;
  bool useUnscaledTime = false;
  bool isTimerPaused = false;
  bool isRepeating = false;
  bool destroyOnTimeUp = false;
  bool logDebugInfo = false;
  engine::SceneEvent<> timeStartEvent;
  engine::SceneEvent<> countdownEvent;
  engine::SceneEvent<> timeUpEvent;
  SimpleTimerObject timer;

  void PauseTimer() { isTimerPaused = true; }
  void UnpauseTimer() { isTimerPaused = false; }
  // "m:ss.t" of the remaining time rounded to the millisecond, hours dropped; "0:00.0" below
  // zero. The format is not used.
  std::string RemainingTimeString(std::string_view format = {}) const;
  // 0 for a countdown of no length.
  float RemainingTimerPercent() const;

  void EnableLight(const engine::Ref<engine::Light>& light);
  void DisableLight(const engine::Ref<engine::Light>& light);
  void EnableComponent(const engine::Ref<engine::Behaviour>& component);
  void DisableComponent(const engine::Ref<engine::Behaviour>& component);
  void EnableCollider(const engine::Ref<engine::Collider>& collider);
  void DisableCollider(const engine::Ref<engine::Collider>& collider);
  // After `delay` seconds of game time.
  void EnableSceneObject(float delay);
  void DisableSceneObject(float delay);
  void DestroyComponent(const engine::Ref<engine::Component>& component);
  void DestroyObject(const engine::Ref<engine::SceneObject>& object);

  void OnEnable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  void Raise(engine::SceneEvent<>& event, std::string_view name) const;
  engine::Routine Countdown(float startDelay);
  engine::Routine SetActiveAfter(float delay, bool active);

  engine::RoutineHandle countdown_;
};

}  // namespace KORVEX
