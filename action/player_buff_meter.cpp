/*
 * Runs one buff's countdown and eases the bar towards the time left. The buff has to be set before
 * the ApplyBuff message arrives, and Initialize must have stored the parent, or running duplicates
 * go unnoticed. The routine changes timeRemaining_ once a second, while Update only reads it.
 */
#include "action/player_buff_meter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/pool_manager.h"

using SolvaneGames::Events::GameEvents;

namespace {

// A buff without duration has no time left to show.
float RemainingShare(float remaining, std::int32_t duration) {
  return duration == 0 ? 0.0f : remaining / static_cast<float>(duration);
}

}  // namespace

void PlayerBuffMeter::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("ApplyBuff", &PlayerBuffMeter::ApplyBuff);
}

void PlayerBuffMeter::Initialize() { parent_ = transform().parent(); }

void PlayerBuffMeter::ResetTimeRemaining() {
  if (buffData_) timeRemaining_ = static_cast<float>(buffData_->duration);
}

void PlayerBuffMeter::Despawn() {
  buffData_.reset();
  timeRemaining_ = -1.0f;
  if (timeIndicator) timeIndicator->SetFillAmount(1.0f);
  KORVEX::ObjectPooling::PoolManager::ReleaseGameObjectToPool(sceneObject());
}

void PlayerBuffMeter::ApplyBuff() {
  if (!buffData_) return;
  if (parent_) {
    for (const engine::Ref<PlayerBuffMeter>& sibling : parent_->GetComponentsInChildren<PlayerBuffMeter>()) {
      // Buffs match by shared pointer, not by content: two equal but separate BuffData objects run
      // side by side.
      if (sibling.get() == this || sibling->buffData_ != buffData_) continue;
      sibling->ResetTimeRemaining();
      Despawn();
      return;
    }
  }
  StartRoutine(ApplyBuffEffect(buffData_));
}

engine::Routine PlayerBuffMeter::ApplyBuffEffect(std::shared_ptr<BuffData> buff) {
  timeRemaining_ = static_cast<float>(buff->duration);
  // The effect is raised at zero too: a duration of 3 raises it at 3, 2, 1 and 0, four times in
  // three seconds, and a duration of 0 raises it once before the removal.
  while (timeRemaining_ >= 0.0f) {
    GameEvents::Gameplay::applyBuffEffect.Raise(buff);
    if (timeRemaining_ > 0.0f) {
      co_await engine::Seconds(1.0f);
      // Read again: a duplicate may have refreshed the time during the wait.
      timeRemaining_ -= 1.0f;
    } else {
      timeRemaining_ = -1.0f;
    }
  }
  GameEvents::Gameplay::removeBuff.Raise(buff);
  co_await engine::Seconds(0.2f);
  Despawn();
}

void PlayerBuffMeter::Update() {
  if (!buffData_) {
    Despawn();
    return;
  }
  if (!timeIndicator) return;
  const float target = RemainingShare(timeRemaining_, buffData_->duration);
  const float fill = timeIndicator->fillAmount();
  if (fill == target) return;
  float next =
      fill + (target - fill) * std::clamp(engine::Time::deltaTime() * static_cast<float>(lerpSpeed), 0.0f, 1.0f);
  // Easing alone would only creep towards the target, so the last tenth is jumped. With lerpSpeed
  // 8 and a 0.02 second frame, a bar at 1.0 heading for 0.5 moves to 0.92.
  if (std::abs(next - target) < 0.1f) next = target;
  timeIndicator->SetFillAmount(next);
}
