#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/ui/button.h"

class UserManager;
namespace SolvaneGames::Managers {
class PlayerManager;
}

// The account button opens the login manager's account panel (filled through the event hub);
// as a back button it closes it. Settings are read when it is created.
class MyAccountButton : public engine::Behaviour {
  ENGINE_COMPONENT(MyAccountButton)

 public:
  bool autoListenForClick = true;
  bool isBackButton = false;
  // Raises the account screen on the hub; the login manager adds its own handler for each click.
  engine::SceneEvent<> EventOnAccountButtonClick;
  // Hides the account panel.
  engine::SceneEvent<> EventOnBackButtonClick;
  engine::Ref<engine::Button> button;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
  engine::Ref<UserManager> userManager;

  void OnButtonClick();
  void OnBackButtonClick();

  void Awake() override;

 private:
  void RaiseShowAccountScreen();
  void HideAccountPanel();
};
