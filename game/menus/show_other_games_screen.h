#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace SolvaneGames {

// On a button: each click asks for the other-games canvas with the chance `displayChance`.
class ShowOtherGamesScreen : public engine::Behaviour {
  ENGINE_COMPONENT(ShowOtherGamesScreen)

 public:
  float displayChance = 0.2f;

  void Awake() override;
  void TriggerDisplay();
};

}  // namespace SolvaneGames
