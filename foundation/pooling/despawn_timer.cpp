/*
 * Counts down game time and then returns its own object through PoolManager, unless disabling
 * cancels the countdown first.
 */
#include "foundation/pooling/despawn_timer.h"

#include "engine/core/scene_object.h"
#include "foundation/pooling/pool_manager.h"

namespace KORVEX::ObjectPooling {

void DespawnTimer::OnEnable() {
  if (_startTimerWhenEnabled) StartTimer();
}

void DespawnTimer::OnDisable() {
  StopRoutine(timer_);
  timer_ = {};
}

void DespawnTimer::StartTimer() {
  if (timer_.IsRunning()) return;
  timer_ = StartRoutine(Countdown());
}

void DespawnTimer::Despawn() { PoolManager::ReleaseGameObjectToPool(sceneObject()); }

engine::Routine DespawnTimer::Countdown() {
  co_await engine::Seconds(_time);
  _onDespawn.Invoke();
  // Cleared before the release, because deactivating the object runs OnDisable, which would
  // otherwise stop this routine from within.
  timer_ = {};
  Despawn();
}

}  // namespace KORVEX::ObjectPooling
