/*
 * Turns each applied buff into a running meter: the handler bound while enabled takes an object
 * from the pool, parents it, then initializes it, hands it the buff and starts it by message, in
 * that order. No list of running buffs is kept here; a lookup reads them back from the meters in
 * the hierarchy.
 */
#include "action/buff_display.h"

#include "action/player_buff_meter.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/pool_manager.h"

using SolvaneGames::Events::GameEvents;

std::shared_ptr<BuffData> BuffDisplay::HasBuff(BuffTypes buffType) const {
  for (const engine::Ref<PlayerBuffMeter>& meter : GetComponentsInChildren<PlayerBuffMeter>()) {
    // A meter may hold no buff, so the pointer is tested before its type is read.
    if (meter->buffData() && meter->buffData()->buffType == buffType) return meter->buffData();
  }
  return nullptr;
}

void BuffDisplay::OnEnable() { GameEvents::Gameplay::applyBuff.Add(*this, &BuffDisplay::OnApplyBuff); }

void BuffDisplay::OnDisable() { GameEvents::Gameplay::applyBuff.Remove(*this, &BuffDisplay::OnApplyBuff); }

// The meter learns its siblings only once it stands among them.
void BuffDisplay::OnApplyBuff(std::shared_ptr<BuffData> buff) {
  if (!buff || !buff->buffMeterPrefab) return;
  const engine::Ref<engine::SceneObject> made =
      KORVEX::ObjectPooling::PoolManager::GetGameObjectFromPool(buff->buffMeterPrefab);
  if (!made) return;
  const auto meter = made->GetComponent<PlayerBuffMeter>();
  if (!meter) return;
  made->transform().SetParent(buffGrid ? buffGrid : engine::Ref<engine::Transform>(transform()), false);
  meter->Initialize();
  meter->SetBuffData(std::move(buff));
  made->SendMessage("ApplyBuff");
}
