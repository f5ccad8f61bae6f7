#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace SolvaneGames {

// Returns to the menu on each click of the button on its object: by spawning the menu screen, or
// by saving the player's character and loading the menu scene (a negative index loads nothing).
class MainMenuButton : public engine::Behaviour {
  ENGINE_COMPONENT(MainMenuButton)

 public:
  enum class TransitionType : std::int32_t { Load = 0, Spawn = 1 };

  TransitionType _transitionType = TransitionType::Load;
  std::int32_t _mainMenuSceneIndex = -1;
  engine::Ref<engine::Button> _button;

  void OnButtonDown();

  void Awake() override;

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnButtonDown", &MainMenuButton::OnButtonDown);
  }
};

}  // namespace SolvaneGames
