#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/managers/player_manager.h"

// The insert-credits button: its label reads "Add $" and the denomination, its press adds the
// denomination through the credit channel, and each frame an empty balance shows the add-money
// hint in place of the select-game text.
class AddCredits : public engine::Behaviour {
  ENGINE_COMPONENT(AddCredits)

 public:
  SolvaneGames::Managers::PlayerManager::CurrencyDenomination denomination =
      SolvaneGames::Managers::PlayerManager::CurrencyDenomination::Ten;
  engine::Ref<engine::SceneObject> addMoneyText;
  engine::Ref<engine::SceneObject> selectGameText;
  // The first rich-text label under its object.
  engine::Ref<engine::RichTextLabel> buttonText;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  void InsertCredits();

  void Awake() override;
  void Update() override;
};
