#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace SolvaneGames {

// Shows the new-game button before a round and the continue button during one, by the UI
// manager's game state; when it first runs it presses its first-focus button once. With none of
// its buttons left it disables itself.
class MainMenuCanvas : public engine::Behaviour {
  ENGINE_COMPONENT(MainMenuCanvas)

 public:
  engine::Ref<engine::Button> _firstFocusButton;
  engine::Ref<engine::Button> _newGameButton;
  engine::Ref<engine::Button> _continueGameButton;

  void Start() override;
  void Update() override;
};

}  // namespace SolvaneGames
