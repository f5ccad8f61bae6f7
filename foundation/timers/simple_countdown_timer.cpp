/*
 * Drives a countdown from a single routine that takes time off the shared timer state each frame
 * and raises the expiry events when its loop ends. The handle of that routine is kept so that
 * starting over can stop the old one first. Pausing and killing only change fields, which the
 * routine reads on its next frame.
 */
#include "foundation/timers/simple_countdown_timer.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/composite_format.h"
#include "engine/text/time_span.h"

void SimpleCountdownTimer::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("KillTimer", &SimpleCountdownTimer::KillTimer);
  table.RegisterMessage("PauseTimer", &SimpleCountdownTimer::PauseTimer);
  table.RegisterMessage("UnpauseTimer", &SimpleCountdownTimer::UnpauseTimer);
  table.RegisterMessage("RestartTimer", &SimpleCountdownTimer::RestartTimer);
  table.RegisterMessage("EnableComponent", &SimpleCountdownTimer::EnableComponent);
  table.RegisterMessage("DisableComponent", &SimpleCountdownTimer::DisableComponent);
  table.RegisterMessage("EnableGameObject", &SimpleCountdownTimer::EnableGameObject);
  table.RegisterMessage("DisableGameObject", &SimpleCountdownTimer::DisableGameObject);
  table.RegisterMessage("DestroyObject", &SimpleCountdownTimer::DestroyObject);
}

void SimpleCountdownTimer::OnEnable() { Initialize(); }

void SimpleCountdownTimer::Initialize() {
  timer = SimpleTimerObject{quickTimerSeconds, quickTimerSeconds};
  // Disabling leaves a routine running; a second one would count the same timer down twice.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
}

// Goes back to the length stored in the timer and does not read quickTimerSeconds again, unlike
// Initialize. A new routine is needed because the old one has ended if the timer already expired.
void SimpleCountdownTimer::RestartTimer() {
  StopRoutine(countdown_);
  timer.secondsRemaining = timer.maxSeconds;
  countdown_ = StartRoutine(Countdown());
}

std::string SimpleCountdownTimer::RemainingTimeString(std::string_view timeFormat) const {
  const engine::TimeSpan remaining = timer.remainingSpan();
  const engine::Culture& invariant = engine::Culture::Invariant();
  // With 83.456 seconds left the parts are "01", "23" and "4", so a format of "{0}:{1}.{2}" gives
  // 01:23.4. The tenths are cut, not rounded, by the integer division.
  const std::string minutes = engine::Format(invariant, "{0:00}", remaining.Minutes());
  const std::string seconds = engine::Format(invariant, "{0:00}", remaining.Seconds());
  const std::string tenths = engine::Format(invariant, "{0}", remaining.Milliseconds() / 100);
  return engine::Format(timeFormat, minutes, seconds, tenths);
}

void SimpleCountdownTimer::EnableComponent(const engine::Ref<engine::Behaviour>& component) {
  component->SetEnabled(true);
}

void SimpleCountdownTimer::DisableComponent(const engine::Ref<engine::Behaviour>& component) {
  component->SetEnabled(false);
}

void SimpleCountdownTimer::EnableGameObject(float delay) { StartRoutine(SetActiveAfter(delay, true)); }

void SimpleCountdownTimer::DisableGameObject(float delay) { StartRoutine(SetActiveAfter(delay, false)); }

void SimpleCountdownTimer::DestroyObject(const engine::Ref<engine::SceneObject>& object) { engine::Destroy(object); }

engine::Routine SimpleCountdownTimer::Countdown() {
  // Pause is tested inside the loop, so a paused routine stays alive, yet a killed timer expires
  // even while paused. A timer of zero length skips the loop and expires without any countdown
  // callbacks.
  while (timer.secondsRemaining > 0.0f) {
    if (!isPaused) {
      const float step = useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
      timer.secondsRemaining -= step * timeSpeedMultiplier;
      CallbackTrigger::ProcessCallbacks(countdownCallbacks);
    }
    co_await engine::NextFrame();
  }
  eventTimerExpired.Invoke();
  CallbackTrigger::ProcessCallbacks(timeUpCallbacks);
}

// The handle of this wait is not kept, so restarting the countdown leaves it pending, and several
// delayed calls each run on their own.
engine::Routine SimpleCountdownTimer::SetActiveAfter(float delay, bool active) {
  co_await engine::Seconds(delay);
  sceneObject().SetActive(active);
}
