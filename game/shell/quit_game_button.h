#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class UserManager;
namespace SolvaneGames::Managers {
class PlayerManager;
}

// The game's quit button (not the action mode's KORVEX::QuitGameButton). A click asks whether to
// quit; on "yes" the profile is saved (waiting at most 5 seconds of real time for the outcome when
// a save went out), a signed-in player is logged out, and the application quits. Any other
// answer, or no dialog to ask with, does nothing.
class QuitGameButton : public engine::Behaviour {
  ENGINE_COMPONENT(QuitGameButton)

 public:
  static constexpr float kSaveWaitSeconds = 5.0f;

  std::int32_t messageFontSize = 64;
  // Found when created.
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
  engine::Ref<UserManager> userManager;

  void OnButtonClick();

  void Awake() override;

 private:
  engine::Routine AskAndQuit();
};
