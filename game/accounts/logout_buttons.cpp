/*
 * Both components look up the login manager once in Awake and start its AskToLogOut routine on a
 * click, with true for the guest's new account and false for a plain logout; without a manager a
 * click does nothing.
 */
#include "game/accounts/logout_buttons.h"

#include "engine/core/find.h"
#include "game/managers/user_manager.h"

void CreateNewAccountFromGuest::Awake() {
  userManager = engine::FindObjectOfType<UserManager>();
  if (!button) button = GetComponent<engine::Button>();
  if (button) button->onClick.AddListener(*this, &CreateNewAccountFromGuest::OnButtonDown);
}

void CreateNewAccountFromGuest::OnButtonDown() {
  if (userManager) StartRoutine(userManager->AskToLogOut(true));
}

void LogoutButton::Awake() { userManager = engine::FindObjectOfType<UserManager>(); }

void LogoutButton::OnButtonClick() {
  if (userManager) StartRoutine(userManager->AskToLogOut(false));
}
