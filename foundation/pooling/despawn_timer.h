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
  DespawnTimer() = default;
  // The countdown that starts when the timer is added enabled reads this time.
  explicit DespawnTimer(float time) : _time(time) {}

  float _time = 5.0f;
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
