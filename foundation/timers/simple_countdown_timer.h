#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "foundation/timers/simple_timer_object.h"
#include "foundation/utils/callback_trigger.h"

// Counts `quickTimerSeconds` down to zero from each enable, running `countdownCallbacks` on every
// frame in which it advances and, one frame after it reached zero, `eventTimerExpired` and
// `timeUpCallbacks` once.
class SimpleCountdownTimer : public engine::Behaviour {
  ENGINE_COMPONENT(SimpleCountdownTimer)

 public:
  std::string timerName;
  bool isPaused = false;
  float quickTimerSeconds = 0.0f;
  float timeSpeedMultiplier = 1.0f;
  bool useUnscaledTime = false;
  engine::SceneEvent<> eventTimerExpired;
  std::vector<CallbackTrigger> countdownCallbacks;
  std::vector<CallbackTrigger> timeUpCallbacks;
  SimpleTimerObject timer;

  // A fresh timer of `quickTimerSeconds`, counting from now.
  void Initialize();
  // `timeFormat` with {0} the minutes component ("00"), {1} the seconds component ("00") and {2}
  // the tenths digit of the remaining time rounded to the millisecond; hours are not shown. A
  // remaining time below zero shows as zero.
  std::string RemainingTimeString(std::string_view timeFormat) const;
  float RemainingSeconds() const { return timer.secondsRemaining; }
  float RemainingTimerPercent() const { return timer.secondsRemaining / timer.maxSeconds; }
  // The countdown runs out on its next frame.
  void KillTimer() { timer.secondsRemaining = 0.0f; }
  void PauseTimer() { isPaused = true; }
  void UnpauseTimer() { isPaused = false; }
  void RestartTimer();

  void EnableComponent(const engine::Ref<engine::Behaviour>& component);
  void DisableComponent(const engine::Ref<engine::Behaviour>& component);
  void EnableGameObject(float delay);
  void DisableGameObject(float delay);
  void DestroyObject(const engine::Ref<engine::SceneObject>& object);

  void OnEnable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  engine::Routine Countdown();
  engine::Routine SetActiveAfter(float delay, bool active);

  engine::RoutineHandle countdown_;
};
