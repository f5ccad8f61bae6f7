#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle_group.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// Keeps the betting panel's play button interactable exactly while a bet toggle is on, and caches
// the chosen bet in the player manager.
class BetWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(BetWatcher)

 public:
  engine::Ref<engine::ToggleGroup> betsToggleGroup;
  // The button on its object, taken when it first runs.
  engine::Ref<engine::Button> button;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  // The slot bet and pay lines, or the poker bet (see PlayerManager::CacheBet).
  virtual void SetCasinoBet(const engine::Ref<engine::ToggleGroup>& toggleGroup);

  void Awake() override;
  void Start() override;
  void Update() override;
};
