#include "action/damage_receiver.h"

#include "action/damage_info.h"
#include "game/events/game_events.h"

namespace SolvaneGames {

using Events::GameEvents;

void DamageReceiver::OnEnable() { GameEvents::Gameplay::damageDealt.Add(*this, &DamageReceiver::OnDamageDealt); }

void DamageReceiver::OnDisable() { GameEvents::Gameplay::damageDealt.Remove(*this, &DamageReceiver::OnDamageDealt); }

void DamageReceiver::OnDamageDealt(engine::Ref<DamageReceiver> receiver, DamageInfo& damage) {
  if (receiver.get() != this || dead_) return;
  health += static_cast<float>(damage.amount);
  if (health > 0.0f) return;
  // Running out of health announces one death and nothing else.
  dead_ = true;
  GameEvents::Player::playerKilled.Raise();
}

}  // namespace SolvaneGames
