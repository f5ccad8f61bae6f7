/*
 * Runs a countdown as a coroutine on each enable, raising events at the start, at evenly spaced
 * ticks and at the end. The routine lowers the seconds in `timer`, which the text and fraction
 * readers query at any moment. The registered messages let callers pause the timer or switch and
 * destroy objects by name. `countdown_` holds the current routine so that a new enable can replace
 * it.
 */
#include "foundation/timers/quarn_timer.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/composite_format.h"

namespace KORVEX {

void QuarnTimer::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("PauseTimer", &QuarnTimer::PauseTimer);
  table.RegisterMessage("UnpauseTimer", &QuarnTimer::UnpauseTimer);
  table.RegisterMessage("EnableLight", &QuarnTimer::EnableLight);
  table.RegisterMessage("DisableLight", &QuarnTimer::DisableLight);
  table.RegisterMessage("EnableComponent", &QuarnTimer::EnableComponent);
  table.RegisterMessage("DisableComponent", &QuarnTimer::DisableComponent);
  table.RegisterMessage("EnableCollider", &QuarnTimer::EnableCollider);
  table.RegisterMessage("DisableCollider", &QuarnTimer::DisableCollider);
  table.RegisterMessage("EnableSceneObject", &QuarnTimer::EnableSceneObject);
  table.RegisterMessage("DisableSceneObject", &QuarnTimer::DisableSceneObject);
  table.RegisterMessage("DestroyComponent", &QuarnTimer::DestroyComponent);
  table.RegisterMessage("DestroyObject", &QuarnTimer::DestroyObject);
}

void QuarnTimer::OnEnable() {
  // Both values get the full length, so a reader sees a full timer even before the routine first
  // runs.
  timer = SimpleTimerObject{quickTimerSeconds, quickTimerSeconds};
  // Disabling leaves the earlier countdown running; a second one would count the same timer twice.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown(0.0f));
}

// The layout is fixed and the format argument has no effect. Integer division cuts milliseconds
// down to tenths: 83.46 seconds reads as 1:23.4.
std::string QuarnTimer::RemainingTimeString(std::string_view /*format*/) const {
  const engine::TimeSpan remaining = timer.remainingSpan();
  return engine::Format(engine::Culture::Invariant(), "{0}:{1:00}.{2}", remaining.Minutes(), remaining.Seconds(),
                        remaining.Milliseconds() / 100);
}

// Returns a fraction, not a number out of a hundred: 15 of 60 seconds gives 0.25. A timer of zero
// length gives 0 and avoids the division.
float QuarnTimer::RemainingTimerPercent() const {
  if (timer.maxSeconds == 0.0f) return 0.0f;
  return timer.secondsRemaining / timer.maxSeconds;
}

void QuarnTimer::EnableLight(const engine::Ref<engine::Light>& light) { light->SetEnabled(true); }

void QuarnTimer::DisableLight(const engine::Ref<engine::Light>& light) { light->SetEnabled(false); }

void QuarnTimer::EnableComponent(const engine::Ref<engine::Behaviour>& component) { component->SetEnabled(true); }

void QuarnTimer::DisableComponent(const engine::Ref<engine::Behaviour>& component) { component->SetEnabled(false); }

void QuarnTimer::EnableCollider(const engine::Ref<engine::Collider>& collider) { collider->SetEnabled(true); }

void QuarnTimer::DisableCollider(const engine::Ref<engine::Collider>& collider) { collider->SetEnabled(false); }

// Each request runs as its own routine, so a later call does not cancel one that is still waiting.
void QuarnTimer::EnableSceneObject(float delay) { StartRoutine(SetActiveAfter(delay, true)); }

void QuarnTimer::DisableSceneObject(float delay) { StartRoutine(SetActiveAfter(delay, false)); }

void QuarnTimer::DestroyComponent(const engine::Ref<engine::Component>& component) { engine::Destroy(component); }

void QuarnTimer::DestroyObject(const engine::Ref<engine::SceneObject>& object) { engine::Destroy(object); }

// The name serves only the log line; the event is raised whether or not logging is on.
void QuarnTimer::Raise(engine::SceneEvent<>& event, std::string_view name) const {
  if (logDebugInfo) engine::Log::Info("Timer.{}", name);
  event.Invoke();
}

engine::Routine QuarnTimer::Countdown(float startDelay) {
  co_await engine::Seconds(startDelay);
  // A repeat does not pass through OnEnable, so the seconds used up by the previous round are
  // refilled here.
  timer.secondsRemaining = timer.maxSeconds;
  // Ten seconds with 5 ticks gives a spacing of 2 seconds. A tick count below 1 turns ticks off
  // and avoids dividing by zero.
  const float tickStep = ticksOverTime >= 1 ? timer.maxSeconds / static_cast<float>(ticksOverTime) : 0.0f;
  std::int32_t tickCount = 1;
  Raise(timeStartEvent, "timeStartEvent");
  // A timer of zero length skips the loop, so the time-up event directly follows the start event.
  while (timer.secondsRemaining > 0.0f) {
    // While paused the routine still wakes each frame but changes nothing, so unpausing resumes
    // from the same second.
    if (!isTimerPaused) {
      const float elapsed = timer.maxSeconds - timer.secondsRemaining;
      // At most one tick is raised per frame, and a late one catches up on the next. The count
      // starts at 1 and must stay below the total, so 5 ticks over ten seconds are due at 2, 4, 6
      // and 8; the end has its own event.
      if (ticksOverTime >= 1 && tickCount < ticksOverTime && elapsed >= tickStep * static_cast<float>(tickCount)) {
        Raise(countdownEvent, "countdownEvent");
        ++tickCount;
      }
      const float step = useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
      // A multiplier of 2 makes a ten-second timer finish in five seconds of the chosen clock.
      timer.secondsRemaining -= step * timeSpeedMultiplier;
    }
    co_await engine::NextFrame();
  }
  Raise(timeUpEvent, "timeUpEvent");
  if (isRepeating) {
    // The handle must move to the new routine, or the next enable would stop the finished one and
    // leave two counting. Repeating takes precedence over destruction.
    countdown_ = StartRoutine(Countdown(0.0f));
  } else if (destroyOnTimeUp) {
    // Destroys this component only; the scene object stays.
    engine::Destroy(*this);
  }
}

engine::Routine QuarnTimer::SetActiveAfter(float delay, bool active) {
  co_await engine::Seconds(delay);
  sceneObject().SetActive(active);
}

}  // namespace KORVEX
