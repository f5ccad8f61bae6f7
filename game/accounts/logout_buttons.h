#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class UserManager;

// The account panel's two ways out. Each asks the login manager's logout question as a routine
// of its own, so the question ends when the button's object goes away before the player answers.

// Logs the guest out so that a new account can be made; its own button when none is set.
class CreateNewAccountFromGuest : public engine::Behaviour {
  ENGINE_COMPONENT(CreateNewAccountFromGuest)

 public:
  engine::Ref<engine::Button> button;
  engine::Ref<UserManager> userManager;

  void OnButtonDown();

  void Awake() override;
};

// Bound to its button in the scene.
class LogoutButton : public engine::Behaviour {
  ENGINE_COMPONENT(LogoutButton)

 public:
  engine::Ref<UserManager> userManager;

  void OnButtonClick();

  void Awake() override;
};
