#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"

namespace KORVEX::ObjectPooling {

// Releases its object to its pool after a time of game time. A timer stops when the object
// becomes inactive, so each hand-out from the pool starts a full one.
class DespawnTimer : public engine::Behaviour {
  ENGINE_COMPONENT(DespawnTimer)

 public:
  // Taking the time here lets a timer added at run time start its first countdown with it.
  explicit DespawnTimer(float time = 5.0f) : _time(time) {}

  float _time;
  bool _startTimerWhenEnabled = true;
  // Raised just before the object is released.
  engine::SceneEvent<> _onDespawn;

  // Unless one is running.
  void StartTimer();
  // For the next timer.
  void SetTime(float seconds) { _time = seconds; }
  // At once, through PoolManager.
  void Despawn();
  bool isTiming() const { return timer_.IsRunning(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Countdown();

  engine::RoutineHandle timer_;
};

}  // namespace KORVEX::ObjectPooling
