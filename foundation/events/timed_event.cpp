/*
 * Raises scene events after a delay or once particle effects have ended. A timed run goes from
 * StartTimer through either a delayed call by name or a frame-counting routine, and both end in
 * TimeReached. The particle watcher instead polls its gathered systems every frame.
 */
#include "foundation/events/timed_event.h"

#include <algorithm>

namespace KORVEX {

namespace Events {

namespace {
// Registration, Invoke and CancelInvoke share this name; if they differed, the delayed call would
// not be found or could not be cancelled.
constexpr const char* kTimeReached = "TimeReached";
}

void TimedEvent::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage(kTimeReached, &TimedEvent::TimeReached);
  table.RegisterMessage("StartTimer", static_cast<void (TimedEvent::*)()>(&TimedEvent::StartTimer));
  table.RegisterMessage("CancelTimer", &TimedEvent::CancelTimer);
  table.RegisterMessage("DestroyTargetObject", &TimedEvent::DestroyTargetObject);
}

void TimedEvent::Start() {
  if (m_activateOnStart) StartTimer(m_duration);
}

void TimedEvent::StartTimer() { StartTimer(m_duration); }

void TimedEvent::StartTimer(float seconds) {
  if (m_mode == TimingMode::Frames) {
    StartRoutine(CountFrames());
  } else {
    Invoke(kTimeReached, seconds);
  }
}

void TimedEvent::CancelTimer() {
  // Both kinds are dropped whatever `m_mode` says now, since the mode may have changed after a run
  // was started.
  CancelInvoke(kTimeReached);
  StopAllRoutines();
}

void TimedEvent::OnDisable() { CancelTimer(); }

void TimedEvent::TimeReached() { m_onTimeReached.Invoke(); }

void TimedEvent::DestroyTargetObject(const engine::Ref<engine::SceneObject>& object) { engine::Destroy(object); }

engine::Routine TimedEvent::CountFrames() {
  // `m_frames` is read again on each pass, so changing it alters a running count; at 0 or below
  // there is no wait at all.
  for (int i = 0; i < m_frames; ++i) co_await engine::NextFrame();
  TimeReached();
}

}  // namespace Events

namespace ParticleSystems {

void ParticleSystemsStoppedEvent::Initialize() {
  for (const auto& own : GetComponents<engine::ParticleSystem>()) _particleSystems.push_back(own);
  for (const auto& all : GetComponentsInChildren<engine::ParticleSystem>()) _particleSystems.push_back(all);
}

void ParticleSystemsStoppedEvent::Update() {
  const bool anyPlaying = std::ranges::any_of(_particleSystems, [](const engine::Ref<engine::ParticleSystem>& system) {
    return system && !system->isStopped();
  });
  if (anyPlaying) {
    // Remembers that something played, so systems that are still idle at the start, or an empty
    // list, raise nothing.
    sawPlaying_ = true;
  } else if (sawPlaying_) {
    sawPlaying_ = false;
    _onAllSystemsStopped.Invoke();
  }
}

}  // namespace ParticleSystems

}  // namespace KORVEX
