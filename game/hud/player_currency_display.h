#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// A balance label refreshed while enabled: on the next frame after each enable, then every
// `refreshTime` seconds of game time, it shows the profile's balance ("N0").
class PlayerCurrencyDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerCurrencyDisplay)

 public:
  // The label of its own object unless set.
  engine::Ref<engine::Text> currencyField;
  float refreshTime = 0.25f;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  void UpdatePlayerCurrency();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};
