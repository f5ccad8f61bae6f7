#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "foundation/kit/ranged_value.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}
namespace KORVEX::Actors {
class QuarnActor;
}

// What the kill rewards share: each pays when the actor on its own object is reported killed
// (while a player manager with a profile exists), or, with applyOnDestroy set when created, once
// when the component itself is destroyed, without those tests. They keep no totals: a payment is
// only raised on the game's channels.
class KillReward : public engine::Behaviour {
 public:
  bool applyOnDestroy = false;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  void Awake() override;
  void OnDestroy() override;

 protected:
  KillReward() = default;
  KillReward(const KillReward&) = default;

  // The member's paying operation.
  virtual void Pay() = 0;
  // SpinSlots alone pays only by destruction.
  virtual bool ListensToKills() const { return true; }

 private:
  void OnActorKilled(engine::Ref<KORVEX::Actors::QuarnActor> victim, engine::Ref<KORVEX::Actors::QuarnActor> killer);
};

// Credits and the same action earnings, from one draw.
class IncreasePlayerCurrency : public KillReward {
  ENGINE_COMPONENT(IncreasePlayerCurrency)

 public:
  KORVEX::RangedInt currencyAmount{1, 3};
  void ApplyIncrease();

 protected:
  void Pay() override { ApplyIncrease(); }
};

class IncreaseCurrencyOnDeath : public IncreasePlayerCurrency {
  ENGINE_COMPONENT(IncreaseCurrencyOnDeath)
};

class IncreaseEnemyKills : public KillReward {
  ENGINE_COMPONENT(IncreaseEnemyKills)

 public:
  void ApplyIncrease();

 protected:
  void Pay() override { ApplyIncrease(); }
};

class IncreaseEnemyKillsOnDeath : public IncreaseEnemyKills {
  ENGINE_COMPONENT(IncreaseEnemyKillsOnDeath)
};

class IncreasePlayerAttacks : public KillReward {
  ENGINE_COMPONENT(IncreasePlayerAttacks)

 public:
  void ApplyIncrease();

 protected:
  void Pay() override { ApplyIncrease(); }
};

class IncreasePlayerScore : public KillReward {
  ENGINE_COMPONENT(IncreasePlayerScore)

 public:
  int scoreValue = 100;
  void ApplyIncrease();

 protected:
  void Pay() override { ApplyIncrease(); }
};

class IncreaseScoreOnDeath : public IncreasePlayerScore {
  ENGINE_COMPONENT(IncreaseScoreOnDeath)
};

// Raises one chance-game request per unit of one draw from spinsRange (none for 0 or less).
class SpinSlots : public KillReward {
  ENGINE_COMPONENT(SpinSlots)

 public:
  KORVEX::RangedInt spinsRange{2, 3};
  void SpinSlotReels();

 protected:
  void Pay() override { SpinSlotReels(); }
  bool ListensToKills() const override { return false; }
};

class SpinSlotsOnDeath : public KillReward {
  ENGINE_COMPONENT(SpinSlotsOnDeath)

 public:
  KORVEX::RangedInt spinsRange{2, 3};
  void SpinSlots();

 protected:
  void Pay() override { SpinSlots(); }
};
