#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/fx/particle_system.h"

namespace KORVEX {

namespace Events {

// Raises `m_onTimeReached` after a number of seconds of game time or of frames. Each start adds
// one more pending run; a cancel, or a disable, drops every pending one.
class TimedEvent : public engine::Behaviour {
  ENGINE_COMPONENT(TimedEvent)

 public:
  enum class TimingMode { Seconds = 0, Frames = 1 };

  TimingMode m_mode = TimingMode::Seconds;
  float m_duration = 0.0f;
  int m_frames = 0;
  bool m_activateOnStart = true;
  engine::SceneEvent<> m_onTimeReached;

  TimingMode mode() const { return m_mode; }
  void SetMode(TimingMode mode) { m_mode = mode; }
  float duration() const { return m_duration; }
  void SetDuration(float seconds) { m_duration = seconds; }
  int frames() const { return m_frames; }
  void SetFrames(int frames) { m_frames = frames; }
  bool activateOnStart() const { return m_activateOnStart; }
  void SetActivateOnStart(bool activate) { m_activateOnStart = activate; }

  // In frames mode the seconds are not used.
  void StartTimer();
  void StartTimer(float seconds);
  void CancelTimer();
  void TimeReached();
  void DestroyTargetObject(const engine::Ref<engine::SceneObject>& object);

  void Start() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  engine::Routine CountFrames();
};

}  // namespace Events

namespace ParticleSystems {

// Gathers the particle systems of its object and its children and raises `_onAllSystemsStopped`
// once every gathered system has stopped after one of them was seen playing; a destroyed one
// counts as stopped. It is raised again only after some system played again.
class ParticleSystemsStoppedEvent : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleSystemsStoppedEvent)

 public:
  engine::SceneEvent<> _onAllSystemsStopped;
  std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;

  // Appends those on its own object, then those on its object and all its children, so its own
  // are listed twice; each call appends again.
  void Initialize();

  void Start() override { Initialize(); }
  void Update() override;

 private:
  bool sawPlaying_ = false;
};

}  // namespace ParticleSystems

}  // namespace KORVEX
