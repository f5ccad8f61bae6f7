#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace SolvaneGames {

class DamageInfo;

// The simple health component that the game's shots hurt.
class DamageReceiver : public engine::Behaviour {
  ENGINE_COMPONENT(DamageReceiver)

 public:
  float health = 100.0f;

  bool isDead() const { return dead_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // A hit's amount is added to the health, so the game's shots carry negative amounts.
  void OnDamageDealt(engine::Ref<DamageReceiver> receiver, DamageInfo& damage);

  bool dead_ = false;
};

}  // namespace SolvaneGames
