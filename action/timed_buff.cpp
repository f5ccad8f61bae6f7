/*
 * Counts a running buff down and applies or stacks its activations.
 */
#include "action/timed_buff.h"

void TimedBuff::Tick(float delta) {
  Duration -= delta;
  if (Duration <= 0.0f) {
    End();
    IsFinished = true;
  }
}

void TimedBuff::Activate() {
  // Both conditions see the time left before any is added: with 3 seconds left, a stacking
  // duration of 5 gives 8.
  if (Buff->IsEffectStacked || Duration <= 0.0f) {
    ApplyEffect();
    ++EffectStacks;
  }
  if (Buff->IsDurationStacked || Duration <= 0.0f) Duration += Buff->Duration;
}

std::unique_ptr<TimedBuff> SpeedBuff::InitializeBuff(engine::Ref<engine::SceneObject> obj) {
  return std::make_unique<TimedSpeedBuff>(shared_from_this(), std::move(obj));
}
